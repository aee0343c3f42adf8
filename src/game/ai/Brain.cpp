/*
 * Gives brains message handlers that do nothing and passes contemplated tasks to their parent.
 */
#include "game/ai/Brain.h"

namespace game::ai {

Brain::Brain(const MobilePtr& owner) : AIHandler(owner) {}

void Brain::messageIn(const MobilePtr&, const std::string&) {}

void Brain::messageOut(const MobilePtr&) {}

void Brain::contemplate(const AITaskPtr& parent, const AITaskPtr& t, bool permanent, bool sort, bool think, bool) {
    if (!parent) {
        say("cantcontemplate");
        return;
    }
    // The other flags pass unchanged; the last parameter is ignored.
    parent->contemplate(t, permanent, sort, think);
}

void Brain::standardExternal() {}

}  // namespace game::ai
