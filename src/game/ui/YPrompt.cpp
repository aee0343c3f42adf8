// The prompt line and the named messages of the game definition.

#include "game/ui/YPrompt.h"

#include "game/facade/BrenicIsometric.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::ui {

// `expiry` is not a parameter: it starts at EXPIRY from its initializer in the class. A missing
// kind is stored as 0.
YPrompt::YPrompt(const std::string& text_, std::optional<std::int32_t> kind) : text(text_), type(kind.value_or(0)) {}

void YPrompt::send_to_char_gb(const std::string& text, std::optional<std::int32_t> kind) {
    if (!prompt) prompt = std::make_shared<runtime::List>();
    // Appended first and trimmed after: a full line of 20 grows to 21 and then loses its front
    // entry, the oldest. The trimming is a loop because the list is handed out and may have been
    // filled further elsewhere.
    prompt->push_back(runtime::Dynamic(std::make_shared<YPrompt>(text, kind)));
    while (prompt->size() > MAX_ENTRIES) prompt->erase(prompt->begin());
}

void YPrompt::send_to_char(const std::string&, std::optional<std::int32_t>) {}

void YPrompt::update_prompt() {
    runtime::ListPtr list = prompt;
    if (!list) return;
    for (std::size_t i = 0; i < list->size();) {
        const runtime::Dynamic entry = (*list)[i];
        // Moves on before a removal can shift the list: if the entry at index 0 is erased, the one
        // from index 1 takes its place and is passed over until the next update.
        ++i;
        auto p = entry.objectAs<YPrompt>();
        // A new message counts from 400 to 0 in 400 updates and is erased when an update finds it
        // at 0. Entries that are not a YPrompt fail the first test and are erased at once.
        if (p && p->expiry >= 1) {
            --p->expiry;
            continue;
        }
        // Expired, or written in by name as something that cannot age.
        for (std::size_t k = 0; k < list->size(); ++k) {
            // Looked up by identity and not by index, and the search ends with the erase, so one
            // entry at most goes per pass of the outer loop.
            if ((*list)[k].identical(entry)) {
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(k));
                break;
            }
        }
    }
}

// Replaces the list instead of emptying it, which also restores a list that was set to null.
void YPrompt::clear_prompt() { prompt = std::make_shared<runtime::List>(); }

void YPrompt::resetStatics() { clear_prompt(); }

PromptMessage::PromptMessage(const std::string& name_, const std::string& message_, std::int32_t kind,
                             const std::string& positionText)
    : name(name_), message(message_), type(kind) {
    // The comparison is exact and case-sensitive: "Prompt" ends in the error branch.
    if (positionText == "prompt") {
        position = 0;
    } else if (positionText == "label") {
        position = 1;
    } else {
        // `position` is not assigned here and keeps its initial 0, the same value "prompt" gives.
        facade::BrenicIsometric::brenicError("PM00", "Prompt Message no Position=" + positionText);
    }
}

std::shared_ptr<PromptMessage> PromptMessage::create(const std::string& name_, const std::string& message_,
                                                     std::int32_t kind, const std::string& positionText) {
    return std::make_shared<PromptMessage>(name_, message_, kind, positionText);
}

RUNTIME_CLASS_TABLE(YPrompt, "game.ui.YPrompt")
    RUNTIME_FIELD(text)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(expiry)
    RUNTIME_STATIC_FIELD_KEEP(prompt)
    RUNTIME_STATIC_METHOD(send_to_char_gb)
    RUNTIME_STATIC_METHOD(send_to_char)
    RUNTIME_STATIC_METHOD(update_prompt)
    RUNTIME_STATIC_METHOD(clear_prompt)
    RUNTIME_STATIC_METHOD(get_prompt)
    RUNTIME_CONSTRUCTOR(std::string, std::optional<std::int32_t>)
RUNTIME_CLASS_TABLE_END(YPrompt)

RUNTIME_STATICS_RESET(YPrompt, 300)

RUNTIME_CLASS_TABLE(PromptMessage, "game.ui.PromptMessage")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(message)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(position)
    RUNTIME_CONSTRUCTOR(std::string, std::string, std::int32_t, std::string)
    RUNTIME_STATIC_METHOD(create)
RUNTIME_CLASS_TABLE_END(PromptMessage)

}  // namespace game::ui
