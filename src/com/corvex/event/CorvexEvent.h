#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::event {

/// One event of a platform service (advertising, a game centre, the
/// on-screen keyboard), queued in the engine's EventMaster.
class CorvexEvent : public runtime::Object {
    RUNTIME_CLASS(CorvexEvent, runtime::Object)

    // Banner advertising.
    static constexpr std::int32_t AD_USER_OPEN = 100;
    static constexpr std::int32_t AD_USER_CLOSE = 101;
    static constexpr std::int32_t AD_LOADED = 102;
    static constexpr std::int32_t AD_FAILED = 103;
    static constexpr std::int32_t AD_CLICKED = 104;
    // Full-screen advertising.
    static constexpr std::int32_t FULL_AD_USER_OPEN = 105;
    static constexpr std::int32_t FULL_AD_USER_CLOSE = 106;
    static constexpr std::int32_t FULL_AD_LOADED = 107;
    static constexpr std::int32_t FULL_AD_FAILED = 108;
    static constexpr std::int32_t FULL_AD_CLICKED = 109;
    // Game centre.
    static constexpr std::int32_t GAME_CENTER_READY = 300;
    static constexpr std::int32_t GAME_CENTER_SCORE = 301;
    static constexpr std::int32_t GAME_CENTER_ACHIEVEMENT = 302;
    static constexpr std::int32_t GAME_CENTER_ACHIEVEMENT_RESET = 303;
    static constexpr std::int32_t GAME_CENTER_READY_FAIL = 304;
    static constexpr std::int32_t GAME_CENTER_SCORE_FAIL = 305;
    static constexpr std::int32_t GAME_CENTER_ACHIEVEMENT_FAIL = 306;
    static constexpr std::int32_t GAME_CENTER_ACHIEVEMENT_RESET_FAIL = 307;
    // On-screen keyboard.
    static constexpr std::int32_t KEYBOARD_EVENT = 400;
    static constexpr std::int32_t KEYBOARD_DONE = 401;
    static constexpr std::int32_t KEYBOARD_SHOW = 402;
    static constexpr std::int32_t KEYBOARD_HIDE = 403;

    CorvexEvent() = default;
    /// A null text is kept as the empty text.
    CorvexEvent(std::int32_t type, const runtime::NullableText& data1) : type(type), data1(data1.value_or("")) {}

    /// One of the constants above.
    std::int32_t type = 0;
    /// The text handed to game-centre and keyboard listeners.
    std::string data1;
};

using CorvexEventPtr = std::shared_ptr<CorvexEvent>;

}  // namespace com::corvex::event
