#pragma once

#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::actors {

class YObject;

/// What happens when the player chooses an action on an object's card:
/// drinking, equipping and removing, reading, refuelling a lamp, opening a
/// container and taking things out of it, the skills and statistics pages.
/// Handlers decide by the object's kind and statistics, change the player
/// through the player and character rules, and tell the interface to close
/// or refresh its cards through messages to the scene's behaviours. A class
/// of statics without state; results are "OK" or "FAIL".
class YObjectAction : public runtime::Object {
    RUNTIME_CLASS(YObjectAction, runtime::Object)

    using ObjectPtr = std::shared_ptr<YObject>;

    YObjectAction() = delete;

    /// Runs the handler of the action name; OA00 and "FAIL" for a name that
    /// has none.
    static std::string objectAction(const ObjectPtr& object, const std::string& action);
    /// Every non-pseudo object of the container to the player (gold as gold).
    static void takeAllFrom(const ObjectPtr& container, bool add = true);
    /// Every object of the object's template out of the container to the
    /// player, then the container's view refreshed while it holds more.
    static void takeFrom(const ObjectPtr& container, const ObjectPtr& object, bool add = true);
    /// The container's display rows, a stacking template's objects in one
    /// row with their count; every row's actions are "take".
    static runtime::ListPtr getContentsDisplayList(const ObjectPtr& container);
    static void closeInventory();
    static void consumeObject(const ObjectPtr& object);

    static std::string disarm(const ObjectPtr& object, const std::string& action);
    static std::string drink(const ObjectPtr& object, const std::string& action);
    static std::string equip(const ObjectPtr& object, const std::string& action);
    static std::string remove(const ObjectPtr& object, const std::string& action);
    static std::string use(const ObjectPtr& object, const std::string& action);
    static std::string read(const ObjectPtr& object);
};

}  // namespace game::actors
