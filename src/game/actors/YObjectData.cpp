// Object templates: the kinds of objects as the definition files give them,
// with their statistics.

#include "game/actors/YObjectData.h"

#include "com/corvex/models/actor/ActorType.h"
#include "game/actors/YAStateAnimation.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MetaActor.h"
#include "game/resources/ResourceHandler.h"
#include "runtime/ClassTable.h"

namespace game::actors {

using facade::BrenicIsometric;

// Resolves the two meta actor names and stores the results only at the very end. One wrong name
// therefore leaves both object and icon null, even if the other name is valid; the template itself
// still exists and keeps its name.
YObjectData::YObjectData(const runtime::NullableText& name_, const runtime::NullableText& objectName,
                         const runtime::NullableText& iconName)
    : name(name_) {
    auto foundObject = resources::ResourceHandler::getMetaActor(objectName);
    auto foundIcon = resources::ResourceHandler::getMetaActor(iconName);
    // Null and empty both count as "no meta actor wanted", which is not an error. The test also
    // guards the dereference of the name in the messages below.
    const auto named = [](const runtime::NullableText& t) { return t && !t->empty(); };
    // The object's name is checked first, so when both names are wrong only OB00 is reported.
    if (!foundObject && named(objectName)) {
        BrenicIsometric::brenicError("OB00", "Object \"" + name.value_or("null") +
                                                 "\" has invalid object meta actor definition: " + *objectName);
        return;
    }
    if (!foundIcon && named(iconName)) {
        BrenicIsometric::brenicError("OB01", "Object \"" + name.value_or("null") +
                                                 "\" has invalid icon meta actor definition: " + *iconName);
        return;
    }
    // An empty name means no meta actor, even where one has that name.
    object = named(objectName) ? foundObject : nullptr;
    icon = named(iconName) ? foundIcon : nullptr;
}

std::shared_ptr<YObjectData> YObjectData::create(const runtime::NullableText& name,
                                                 const runtime::NullableText& objectName,
                                                 const runtime::NullableText& iconName) {
    return std::make_shared<YObjectData>(name, objectName, iconName);
}

std::shared_ptr<YObjectData> YObjectData::copy() const {
    // The meta actors are passed on by name and looked up again; a missing one goes as an empty
    // name, which the constructor accepts without a report.
    auto c = create(name, object ? object->name.value_or("") : std::string(), icon ? icon->name.value_or("") : std::string());
    c->canSave = canSave;
    return c;
}

std::shared_ptr<Statistic> YObjectData::getStatistic(const runtime::NullableText& wanted) const {
    return Statistic::find(statistics, wanted);
}

// The code and the template's name are handed along for the report on a missing statistic;
// hasStatistic passes neither and suits a test beforehand. Objects report the same case as OB82.
runtime::Dynamic YObjectData::getStatisticValue(const runtime::NullableText& wanted) const {
    return Statistic::valueOf(statistics, wanted, "OB02", name);
}

bool YObjectData::hasStatistic(const runtime::NullableText& wanted) const {
    return Statistic::find(statistics, wanted) != nullptr;
}

// Changes the template's own list. Objects hold copies made at their creation, so those already in
// the world keep their values.
void YObjectData::setStatistic(const runtime::NullableText& wanted, const runtime::Dynamic& v) {
    Statistic::set(statistics, wanted, v);
}

// "template" and "typename" are reserved words in C++, so these two fields have other member names
// and are listed under the script-side name explicitly.
RUNTIME_CLASS_TABLE(YObjectData, "game.actors.YObjectData")
    RUNTIME_FIELD(object)
    RUNTIME_FIELD(icon)
    RUNTIME_FIELD_AS("template", actorTemplate)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(displayName)
    RUNTIME_FIELD(description)
    RUNTIME_FIELD_AS("typename", typeName)
    RUNTIME_FIELD(subtypename)
    RUNTIME_FIELD(displayType)
    RUNTIME_FIELD(actions)
    RUNTIME_FIELD(canSave)
    RUNTIME_FIELD(stacks)
    RUNTIME_FIELD(psuedo)
    RUNTIME_FIELD(yatname)
    RUNTIME_FIELD(gold)
    RUNTIME_FIELD(usesanim)
    RUNTIME_FIELD(animdir)
    RUNTIME_FIELD(animations)
    RUNTIME_FIELD(statistics)
    RUNTIME_FIELD(states)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_METHOD(copy)
    RUNTIME_METHOD(getStatistic)
    RUNTIME_METHOD(getStatisticValue)
    RUNTIME_METHOD(hasStatistic)
    RUNTIME_METHOD(setStatistic)
    RUNTIME_METHOD(setDescription)
    RUNTIME_METHOD(setType)
    RUNTIME_METHOD(setSubType)
    RUNTIME_METHOD(setSaveFlag)
    RUNTIME_METHOD(setStacksFlag)
    RUNTIME_CONSTRUCTOR(runtime::NullableText, runtime::NullableText, runtime::NullableText)
RUNTIME_CLASS_TABLE_END(YObjectData)

}  // namespace game::actors
