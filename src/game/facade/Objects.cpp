// The facade's forwards to the objects and their actions.

#include "game/actors/YObject.h"
#include "game/actors/YObjectAction.h"
#include "game/facade/BrenicEngine.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"

namespace game::facade {

// Passes object actions and data queries on, and answers questions about the object near the
// player with a neutral value when there is none.
std::string BrenicEngine::objectAction(const std::shared_ptr<actors::YObject>& object, const std::string& action) {
    return actors::YObjectAction::objectAction(object, action);
}

void BrenicEngine::takeAllFrom(const std::shared_ptr<actors::YObject>& container, bool add) {
    actors::YObjectAction::takeAllFrom(container, add);
}

runtime::ListPtr BrenicEngine::objectDataAsList(const runtime::NullableText& name) {
    return resources::ResourceHandler::objectDataAsList(name);
}

namespace {

// Returns its own shared pointer, so the object outlives the call made on it even if the player's
// nearObject changes meanwhile.
std::shared_ptr<actors::YObject> nearObject() {
    return player::Player::nearObject;
}

}  // namespace

runtime::ListPtr BrenicEngine::nearObjectAsList() {
    const auto o = nearObject();
    return o ? o->objectAsList() : nullptr;
}

runtime::NullableText BrenicEngine::nearObjectDisplayName() {
    const auto o = nearObject();
    return o ? o->displayName() : std::nullopt;
}

// No object near counts as empty, so true does not prove that there is an object; nearObjectAsList
// gives null in that case.
bool BrenicEngine::nearObjectEmpty() {
    const auto o = nearObject();
    return !o || o->isEmpty();
}

void BrenicEngine::nearObjectSwitch() {
    if (const auto o = nearObject()) o->useSwitch();
}

}  // namespace game::facade
