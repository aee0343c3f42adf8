// The prompt line and the floating labels that the facade offers to
// behaviours.

#include "game/facade/BrenicEngine.h"

#include "game/ui/YLabel.h"
#include "game/ui/YPrompt.h"

namespace game::facade {

using ui::YLabel;
using ui::YPrompt;

// Hands text and refresh calls to the static methods of YPrompt and YLabel and keeps nothing
// itself. Both send calls fill the second argument with std::nullopt, so callers of the facade
// cannot choose it. Prompt calls go to YPrompt, message calls to YLabel.
void BrenicEngine::send_to_char_gb(const std::string& text) { YPrompt::send_to_char_gb(text, std::nullopt); }
void BrenicEngine::send_to_char(const std::string& text) { YPrompt::send_to_char(text, std::nullopt); }
void BrenicEngine::updatePrompt() { YPrompt::update_prompt(); }
runtime::ListPtr BrenicEngine::getPrompt() { return YPrompt::get_prompt(); }
void BrenicEngine::clearPrompt() { YPrompt::clear_prompt(); }
void BrenicEngine::updateMessages() { YLabel::update_messages(); }
runtime::ListPtr BrenicEngine::getMessages() { return YLabel::get_messages(); }
void BrenicEngine::clearMessages() { YLabel::clear_messages(); }

}  // namespace game::facade
