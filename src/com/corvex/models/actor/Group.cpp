/*
 * Keeps a named, numbered list of actors.
 */
#include "com/corvex/models/actor/Group.h"

#include "com/corvex/models/Actor.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::actor {

// `sID` is built once, as in "[Group 3,Players]", and does not follow later changes of `name` or
// `ID`.
Group::Group(int32_t ID_, const std::string& name_)
    : name(name_), ID(ID_), sID("[Group " + std::to_string(ID_) + "," + name_ + "]") {}

void Group::addChild(const std::shared_ptr<Actor>& actor) { list->push_back(runtime::Dynamic(actor)); }

void Group::removeChild(const std::shared_ptr<Actor>& actor) {
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].object() == actor) {
            // Removes only the first match and keeps the order of the rest; an actor added twice
            // stays listed once.
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

// Collision.cpp reads `ID` by name, so a rename must change both.
RUNTIME_CLASS_TABLE(Group, "com.corvex.models.actor.Group")
    RUNTIME_FIELD(list)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(sID)
    RUNTIME_METHOD(addChild)
    RUNTIME_METHOD(removeChild)
    RUNTIME_METHOD(toString)
    RUNTIME_CONSTRUCTOR(int32_t, std::string)
RUNTIME_CLASS_TABLE_END(Group)

}  // namespace com::corvex::models::actor
