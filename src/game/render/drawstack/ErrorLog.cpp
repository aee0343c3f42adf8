// The error log of the isometric engine: the reports kept in the draw
// stack's statics, the code listing and the error screen.

#include <cstddef>
#include <memory>
#include <string>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "game/render/DrawStack.h"

namespace game::render {

void DrawStack::recordError(const std::string& code, const std::string& message) {
    std::string line = code + ": " + message;
    // A reset always leaves lists behind, but a script may have written
    // null over one by name; a fresh list keeps the log whole.
    if (!errorStrings) errorStrings = std::make_shared<runtime::List>();
    if (!errorCodes) errorCodes = std::make_shared<runtime::List>();
    errorStrings->push_back(runtime::Dynamic(line));
    errorCodes->push_back(runtime::Dynamic(code));
    if (!errorState) {
        errorString = line;
        errorState = true;
    }
}

void DrawStack::resetErrors() {
    errorState = false;
    errorString.clear();
    errorStrings = std::make_shared<runtime::List>();
    errorCodes = std::make_shared<runtime::List>();
}

std::string DrawStack::errorCodeListing() {
    std::string out;
    if (!errorCodes) return out;
    const std::size_t count = errorCodes->size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i == 4) {
            out += " ... (" + std::to_string(count - 4) + " more)";
            break;
        }
        if (i > 0) out += " ";
        out += (*errorCodes)[i].toText();
    }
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
