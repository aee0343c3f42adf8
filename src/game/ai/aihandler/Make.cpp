// The brains by the names the NPC types give them.

#include "game/ai/AICamera.h"
#include "game/ai/AIHandler.h"
#include "game/ai/AIPawn.h"
#include "game/ai/AISpikeTrap.h"

namespace game::ai {

// The match is exact and case-sensitive, so "aipawn" finds nothing. The owner goes to the new
// brain's constructor.
std::shared_ptr<AIHandler> AIHandler::make(const std::string& name, const MobilePtr& owner) {
    if (name == "AIPawn") return std::make_shared<AIPawn>(owner);
    if (name == "AICamera") return std::make_shared<AICamera>(owner);
    if (name == "AISensor") return std::make_shared<AISensor>(owner);
    if (name == "AISpikeTrap") return std::make_shared<AISpikeTrap>(owner);
    // "none" still yields an object, unlike an unknown name.
    if (name == "none") return std::make_shared<AINull>(owner);
    // Unknown and empty names end here, so callers must check for null.
    return nullptr;
}

}  // namespace game::ai
