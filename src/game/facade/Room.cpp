// The facade's forwards for the room scene's loading: the draw stacks
// built again by the following loading steps.

#include "game/facade/BrenicEngine.h"
#include "game/render/MapDrawStack.h"

namespace game::facade {

void BrenicEngine::forceRegenerate() {
    using render::MapDrawStack;
    // The sectors queue again; each loading step then builds one, and the
    // step after the last finds the placements done.
    if (MapDrawStack::currentDrawStack) MapDrawStack::beginDrawWalls(MapDrawStack::currentDrawStack);
}

}  // namespace game::facade
