#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/actors/Statistic.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models::actor {
class ActorType;
}
namespace game::map {
class MetaActor;
}

namespace game::actors {

class YAStateAnimation;

/// An object template: one kind of thing the player can find, carry, wear,
/// drink, read, open or take out of a chest, as the definition files give
/// it. Templates are read once at start-up into the resource handler's
/// object registry and not changed in play: objects copy what they need.
///
/// By name `template` is the engine actor type and `typename` the kind.
class YObjectData : public runtime::Object {
    RUNTIME_CLASS(YObjectData, runtime::Object)

    std::shared_ptr<map::MetaActor> object;
    std::shared_ptr<map::MetaActor> icon;
    std::shared_ptr<com::corvex::models::actor::ActorType> actorTemplate;
    runtime::NullableText name;
    runtime::NullableText displayName;
    runtime::NullableText description;
    runtime::NullableText typeName;
    runtime::NullableText subtypename;
    runtime::NullableText displayType = std::string();
    runtime::NullableText actions;
    bool canSave = false;
    bool stacks = false;
    bool psuedo = false;
    runtime::NullableText yatname;
    std::int32_t gold = 0;
    bool usesanim = false;
    runtime::NullableText animdir;
    std::map<std::string, std::shared_ptr<YAStateAnimation>> animations;
    Statistic::List statistics;
    std::vector<std::string> states;

    /// Finds both meta actors by name. An object meta-actor name that names
    /// none is reported (OB00), else an icon name that names none (OB01);
    /// after either the template has no meta actors. Empty names mean none.
    YObjectData(const runtime::NullableText& name, const runtime::NullableText& objectName,
                const runtime::NullableText& iconName);
    static std::shared_ptr<YObjectData> create(const runtime::NullableText& name, const runtime::NullableText& objectName,
                                               const runtime::NullableText& iconName);

    /// A template of the same name and meta actors with `canSave`; nothing
    /// else is copied.
    std::shared_ptr<YObjectData> copy() const;
    std::shared_ptr<Statistic> getStatistic(const runtime::NullableText& name) const;
    /// OB02 and null when there is no statistic of that name.
    runtime::Dynamic getStatisticValue(const runtime::NullableText& name) const;
    bool hasStatistic(const runtime::NullableText& name) const;
    void setStatistic(const runtime::NullableText& name, const runtime::Dynamic& value);
    void setDescription(const runtime::NullableText& text) { description = text; }
    void setType(const runtime::NullableText& text) { typeName = text; }
    void setSubType(const runtime::NullableText& text) { subtypename = text; }
    void setSaveFlag(bool flag) { canSave = flag; }
    void setStacksFlag(bool flag) { stacks = flag; }

    /// Whether the kind is that text.
    bool isType(const char* kind) const { return typeName && *typeName == kind; }
};

}  // namespace game::actors
