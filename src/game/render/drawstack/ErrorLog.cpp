// The error log of the isometric engine: the reports kept in the draw
// stack's statics, the code listing and the error screen.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "game/render/DrawStack.h"
#include "runtime/Trace.h"

namespace game::render {

std::string DrawStack::fitMessage(const std::string& message) {
    if (message.size() <= MAX_MESSAGE_BYTES) return message;
    std::size_t keep = MAX_MESSAGE_BYTES;
    // Back to the start of a character: never half a UTF-8 sequence.
    while (keep > 0 && (static_cast<unsigned char>(message[keep]) & 0xC0) == 0x80) --keep;
    return message.substr(0, keep) + " ... (" + std::to_string(message.size() - keep) + " bytes more)";
}

bool DrawStack::recordError(const std::string& code, const std::string& message) {
    // A reset always leaves lists behind, but a script may have written
    // null over one by name; a fresh list keeps the log whole.
    if (!errorStrings) errorStrings = std::make_shared<runtime::List>();
    if (!errorCodes) errorCodes = std::make_shared<runtime::List>();
    if (errorCodes->size() >= MAX_ERRORS) {
        if (errorsDropped++ == 0)
            RUNTIME_TRACE("BrenicEngine Error log full: the first " + std::to_string(MAX_ERRORS) +
                          " reports are kept, later ones only counted");
        return false;
    }
    std::string line = fitMessage(code) + ": " + fitMessage(message);
    errorStrings->push_back(runtime::Dynamic(line));
    errorCodes->push_back(runtime::Dynamic(fitMessage(code)));
    if (!errorState) {
        errorString = line;
        errorState = true;
    }
    return true;
}

void DrawStack::resetErrors() {
    errorState = false;
    errorString.clear();
    errorStrings = std::make_shared<runtime::List>();
    errorCodes = std::make_shared<runtime::List>();
    errorsDropped = 0;
}

DrawStack::ErrorMark DrawStack::errorMark() { return {errorCodes ? errorCodes->size() : 0, errorsDropped}; }

std::vector<std::string> DrawStack::takeErrors(const ErrorMark& from, const ErrorMark& to) {
    std::vector<std::string> taken;
    auto strings = std::make_shared<runtime::List>(), codes = std::make_shared<runtime::List>();
    const std::size_t n = errorCodes && errorStrings ? std::min(errorCodes->size(), errorStrings->size()) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= from.kept && i < to.kept) {
            taken.push_back((*errorStrings)[i].toText());
            continue;
        }
        strings->push_back((*errorStrings)[i]);
        codes->push_back((*errorCodes)[i]);
    }
    const std::int32_t counted = to.dropped - from.dropped;
    if (counted > 0) {
        taken.push_back("(" + std::to_string(counted) + " more reports)");
        errorsDropped -= counted;
    }
    errorStrings = strings;
    errorCodes = codes;
    errorState = !codes->empty();
    errorString = errorState ? (*strings)[0].toText() : std::string();
    return taken;
}

std::string DrawStack::errorCodeListing() {
    std::string out;
    if (!errorCodes) return out;
    const std::size_t kept = errorCodes->size();
    const std::size_t count = kept + static_cast<std::size_t>(errorsDropped > 0 ? errorsDropped : 0);
    for (std::size_t i = 0; i < kept && i < 4; ++i) {
        if (i > 0) out += " ";
        out += (*errorCodes)[i].toText();
    }
    if (count > 4) out += " ... (" + std::to_string(count - 4) + " more)";
    return out;
}

void DrawStack::drawErrorScreen(com::corvex::graphics::G& g) {
    g.fillColor = 0xC43200;
    g.fillRect(0, 0, com::corvex::Engine::screenWidth, com::corvex::Engine::screenHeight);
    if (errorStrings) {
        // By index: drawing a line may report, and a report appends here.
        const std::size_t count = errorStrings->size();
        for (std::size_t i = 0; i < count && i < errorStrings->size(); ++i)
            g.drawString((*errorStrings)[i].toText(), 6, 6 + 20 * static_cast<double>(i));
    }
    g.alpha = 1;
}

}  // namespace game::render
