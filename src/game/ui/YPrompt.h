#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::ui {

/// One message of the prompt line, and (class-level) the line itself: the
/// pending messages oldest first, at most MAX_ENTRIES of them, each removed
/// by itself after EXPIRY updates. The message overlay draws the newest.
/// The kinds are those of the floating labels (YLabel::typeConversion); the
/// prompt line only stores the number.
class YPrompt : public runtime::Object {
    RUNTIME_CLASS(YPrompt, runtime::Object)

    static constexpr std::int32_t EXPIRY = 400;
    static constexpr std::size_t MAX_ENTRIES = 20;

    std::string text;
    std::int32_t type = 0;
    std::int32_t expiry = EXPIRY;

    /// Handed out as it is: a list fetched before clear_prompt keeps its
    /// entries.
    static inline runtime::ListPtr prompt = std::make_shared<runtime::List>();

    YPrompt(const std::string& text, std::optional<std::int32_t> kind);

    /// Appends a message and drops the oldest beyond MAX_ENTRIES.
    static void send_to_char_gb(const std::string& text, std::optional<std::int32_t> kind);
    /// An entry point that shows nothing: the text is dropped.
    static void send_to_char(const std::string& text, std::optional<std::int32_t> kind);
    /// One update: every entry's expiry counts down; an entry at 0 or below
    /// leaves (the one that moves into its place waits for the next update).
    static void update_prompt();
    static void clear_prompt();
    static runtime::ListPtr get_prompt() { return prompt; }

    static void resetStatics();
};

/// A named message of the game definition: its text (with placeholders "%"
/// and an argument index), its kind and where it is meant to appear (0 the
/// prompt line, 1 a floating label).
class PromptMessage : public runtime::Object {
    RUNTIME_CLASS(PromptMessage, runtime::Object)

    std::string name;
    std::string message;
    std::int32_t type = 0;
    std::int32_t position = 0;

    /// The position text "prompt" gives 0, "label" 1; any other is reported
    /// as PM00 and leaves 0.
    PromptMessage(const std::string& name, const std::string& message, std::int32_t kind,
                  const std::string& positionText);
    static std::shared_ptr<PromptMessage> create(const std::string& name, const std::string& message,
                                                 std::int32_t kind, const std::string& positionText);
};

}  // namespace game::ui
