#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::graphics {
class G;
}

namespace game::render {

/// The bucketed draw stack of the map viewer, the map editor and the test
/// scenes. Its statics also hold the error log of the isometric engine:
/// every report of `BrenicIsometric::brenicError` since the last reset.
///
/// The class lives in several files, one per concern, under drawstack/:
/// drawstack/ErrorLog.cpp (the error log), drawstack/DrawStackTable.cpp
/// (the member table and the reset of the statics).
class DrawStack : public runtime::Object {
    RUNTIME_CLASS(DrawStack, runtime::Object)
    DrawStack() = delete;

    // The error log. Both lists always have the same length; entry i of
    // each belongs to the same report. `errorState` is true exactly while
    // the lists are not empty, and `errorString` is then their first line.

    /// One line per report, in report order: code + ": " + message.
    static inline runtime::ListPtr errorStrings = std::make_shared<runtime::List>();
    /// The code alone of each report, in the same order.
    static inline runtime::ListPtr errorCodes = std::make_shared<runtime::List>();
    /// The line of the first report since the last reset; "" while clear.
    static inline std::string errorString;
    /// Something went wrong: the frame drawing shows the error screen.
    static inline bool errorState = false;

    // The log is bounded, so that a file of a hundred thousand faults costs
    // no more than a thousand: it keeps the first MAX_ERRORS reports since
    // the last reset and counts the later ones in `errorsDropped`; a message
    // longer than MAX_MESSAGE_BYTES is kept cut (fitMessage).
    static constexpr std::size_t MAX_ERRORS = 1000;
    static constexpr std::size_t MAX_MESSAGE_BYTES = 1000;
    /// Reports not kept since the last reset because the log was full.
    static inline std::int32_t errorsDropped = 0;

    /// Appends one report to the log; the first since the last reset also
    /// becomes `errorString` and sets `errorState`. Once the log is full the
    /// report is counted instead (the first one so counted is traced) and
    /// false comes back. Never fails.
    static bool recordError(const std::string& code, const std::string& message);
    /// The message as the log keeps it: whole up to MAX_MESSAGE_BYTES, else
    /// its start (cut between characters) and " ... (N bytes more)".
    static std::string fitMessage(const std::string& message);
    /// Clears the log. The lists are replaced by new empty ones, so a list
    /// handed out earlier keeps the lines it had.
    static void resetErrors();
    /// The codes for a status line: the first four separated by single
    /// blanks, then " ... (" + the number of the others + " more)" when
    /// there are five or more (the dropped ones counted); "" when the log
    /// is clear.
    static std::string errorCodeListing();
    /// Paints the error screen over the whole view with the drawing API:
    /// a red rectangle the size of the screen and one line per report,
    /// 20 pixels apart, from (6, 6); leaves the drawing opaque.
    static void drawErrorScreen(com::corvex::graphics::G& g);

    /// Class-level state back to its start (a game reload, a test).
    static void resetStatics();
};

}  // namespace game::render
