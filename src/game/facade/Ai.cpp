// The facade's forwards to the AI brains.

#include "game/ai/AIHandler.h"
#include "game/ai/aihandler/Senses.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapNode.h"
#include "game/player/Mobile.h"

namespace game::facade {

bool BrenicEngine::testAITarget() {
    auto m = map::MapNode::currentMap;
    if (!m) return false;
    const auto mobiles = m->mobiles;
    for (const auto& o : mobiles) {
        auto mob = ai::detail::asMobile(o);
        auto brain = mob ? ai::detail::brainOf(*mob) : nullptr;
        if (brain) return brain->goToOneEleven();
    }
    return false;
}

}  // namespace game::facade
