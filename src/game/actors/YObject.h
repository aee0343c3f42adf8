#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/actors/Statistic.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::map {
class MapNode;
class PGate;
class PMotor;
class PSwitch;
class Sector;
}  // namespace game::map

namespace game::actors {

class YActor;
class YObjectData;

/// One object of the game world: an item lying in a map, a chest, a door
/// or gate, a switch, an item inside a chest or in the player's inventory.
/// It is made from its template and keeps what changes in play: its own
/// copies of the template's statistics, its contents, its container, its
/// equipped mark, its place in a map, the mechanisms the map's specials
/// give it, and while its map is current the game actor that shows it.
///
/// Ownership: the World's registry, the map's and sector's object lists,
/// containers and the inventory hold objects. An object holds its
/// contents, its mechanisms and its game actor; its container, map and
/// sector are weak back-references.
class YObject : public runtime::Object {
    RUNTIME_CLASS(YObject, runtime::Object)

    using Ptr = std::shared_ptr<YObject>;

    std::shared_ptr<YObjectData> index;
    runtime::NullableText actions;
    bool equipped = false;
    Statistic::List statistics;
    std::vector<Ptr> contents;
    std::weak_ptr<YObject> contained_in;
    std::int32_t vnum = -1;
    std::shared_ptr<YActor> yactor;
    std::weak_ptr<map::MapNode> map;
    std::weak_ptr<map::Sector> sector;
    double gx = 0, gy = 0, gz = 0;
    bool coordsSet = false;
    std::shared_ptr<map::PMotor> motor;
    std::shared_ptr<map::PGate> gateControl;
    std::shared_ptr<map::PSwitch> switchControl;
    /// The game attribute of the chest whose contents this container holds:
    /// set to "1" once the container holds nothing to take. Empty for other
    /// objects.
    std::string chestFlag;

    /// Use `create`: registering the object needs its shared pointer.
    explicit YObject(const std::shared_ptr<YObjectData>& index);
    /// An object of the template with copies of its statistics; registered
    /// with the running World (or, with the flag false or before any World
    /// exists, waiting in the World's pending list).
    static Ptr create(const std::shared_ptr<YObjectData>& index, bool registerNow = true);

    runtime::NullableText displayName() const;
    /// The template's name (null without a template).
    runtime::NullableText templateName() const;
    /// The template's kind (null without a template).
    runtime::NullableText typeName() const;
    bool isType(const char* kind) const;
    std::shared_ptr<Statistic> getStatistic(const runtime::NullableText& name) const;
    /// OB82 and null when there is no statistic of that name.
    runtime::Dynamic getStatisticValue(const runtime::NullableText& name) const;
    bool hasStatistic(const runtime::NullableText& name) const;
    void setStatistic(const runtime::NullableText& name, const runtime::Dynamic& value);

    /// Places the object at grid pixels (x, y, z) in the sector of that cell;
    /// a cell in no sector reports OB86 and places nothing (the map is kept).
    void putInMap(const std::shared_ptr<map::MapNode>& map, double x, double y, double z);
    void putInMapRCL(const std::shared_ptr<map::MapNode>& map, std::int32_t row, std::int32_t column,
                     std::int32_t level);
    /// Leaves the object where it is.
    void pullFromMap();
    /// The object's engine actor and game actor in the scene of the current
    /// map (OB83, OB84, OB85, OB88 and null when it cannot be made).
    std::shared_ptr<YActor> drop();
    /// Kills the game actor; the object stays placed.
    void undrop();
    /// One world step: the gate's motion (a kind of object may add its own).
    virtual void update();
    /// The game actor's idle state and one state per name of the template.
    void makeStates();
    /// A chest shows "open" when empty, else "closed"; an emptied chest's
    /// container records its chest flag as "1".
    void setYActorState();

    void putInObject(const Ptr& container);
    void takeFromObject(const Ptr& container);
    /// The object taken out of the contents; null when it is not in them.
    Ptr takeObject(const Ptr& object);
    Ptr takeObjectByName(const runtime::NullableText& name);
    bool containsObjectByName(const runtime::NullableText& name) const;
    /// No contents, or only objects of the kind "utility".
    bool isEmpty() const;
    /// Operates the switch: a "gate" switch moves the gates of its target
    /// uid in the current map, a "goat" switch feeds the map's statue.
    void useSwitch();
    /// The thirteen values of the object's display row: template name, icon
    /// name and template (null without an icon), 1, description, actions,
    /// kind, equipped, the statistics as [name, value, hidden], the display
    /// name, the object, whether it holds anything, the display type.
    runtime::ListPtr objectAsList();

    Ptr self() { return std::static_pointer_cast<YObject>(shared_from_this()); }
};

using YObjectPtr = std::shared_ptr<YObject>;

}  // namespace game::actors
