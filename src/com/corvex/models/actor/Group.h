#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models {
class Actor;
}

namespace com::corvex::models::actor {

/// The actors of one group of the game design in the order they joined. The
/// engine makes the groups at every scene load and adds and removes the
/// members; a recycled or dead actor may still be listed, so walkers skip
/// those.
class Group : public runtime::Object {
    RUNTIME_CLASS(Group, runtime::Object)
public:
    /// The member actors.
    runtime::ListPtr list = std::make_shared<runtime::List>();
    std::string name;
    int32_t ID = 0;
    /// "[Group " + ID + "," + name + "]", the text form.
    std::string sID;

    Group(int32_t ID, const std::string& name);

    /// Appends the actor, also when it is listed already.
    void addChild(const std::shared_ptr<Actor>& actor);
    /// Removes the first occurrence of the actor, if any.
    void removeChild(const std::shared_ptr<Actor>& actor);
    std::string toString() const override { return sID; }
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace com::corvex::models::actor
