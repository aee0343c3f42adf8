#pragma once

// Helpers of the interface toolkit's tests: the trace lines a call wrote, a
// font of solid white boxes, and an engine with a HUD and one scene layer
// over a small screen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/scene/Layer.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceMGraph.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/InterfaceReader.h"
#include "game/ui/YLabel.h"
#include "game/ui/YPrompt.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tileset.h"
#include "runtime/Trace.h"

namespace ui_test {

/// Collects the text of every trace while it lives.
struct TraceLines {
    std::vector<std::string> lines;
    bool wasEnabled = runtime::traceEnabled();
    TraceLines() {
        runtime::setTraceEnabled(true);
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            lines.push_back(text);
        });
    }
    ~TraceLines() {
        runtime::setTraceSink(nullptr);
        runtime::setTraceEnabled(wasEnabled);
    }
    TraceLines(const TraceLines&) = delete;
    TraceLines& operator=(const TraceLines&) = delete;
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
};

/// A font whose every character of `letters` is a solid opaque white box
/// `glyphWidth` by `height` pixels advancing `advance`; measured and drawn
/// by the engine's bitmap font code.
inline std::shared_ptr<com::corvex::models::Font> boxFont(
    const std::string& letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -.,", int glyphWidth = 4,
    int advance = 5, int height = 6) {
    const int n = static_cast<int>(letters.size());
    auto image = std::make_shared<platform::BitmapData>(n * (glyphWidth + 1), height, true, 0xFFFFFFFFu);
    auto bitmapFont = com::corvex::graphics::fonts::BitmapFont::create();
    bitmapFont->reset();
    bitmapFont->_tileset = std::make_shared<platform::Tileset>(image);
    for (int i = 0; i < n; ++i)
        bitmapFont->setGlyph(static_cast<unsigned char>(letters[i]),
                             std::make_shared<platform::Rectangle>(i * (glyphWidth + 1), 0, glyphWidth, height), i, 0,
                             0, advance);
    auto font = std::make_shared<com::corvex::models::Font>(1, 0, "box", false);
    font->font = bitmapFont;
    font->letterSpacing = 0;
    return font;
}

/// An engine without a game: a HUD layer (-1) and scene layer 0 over a
/// screen of `width` by `height` logical pixels, drawn at asset scale 1.
/// The toolkit's class-level state is fresh before and after.
struct UiStage {
    std::shared_ptr<com::corvex::Engine> engine = std::make_shared<com::corvex::Engine>();
    std::shared_ptr<platform::Sprite> layer0 = std::make_shared<platform::Sprite>();

    explicit UiStage(int width = 320, int height = 240) {
        using com::corvex::Engine;
        resetToolkit();
        Engine::engine = engine;
        com::corvex::behavior::Script::engine = engine;
        Engine::SCALE = 1;
        Engine::screenWidth = width;
        Engine::screenHeight = height;
        engine->hudLayer =
            std::make_shared<com::corvex::models::scene::Layer>(-1, "hud", 0, 1, 1, 1, std::nullopt, nullptr);
        engine->actorsPerLayer = std::make_shared<runtime::IntMap>();
        (*engine->actorsPerLayer)[0] = runtime::Dynamic(layer0);
        pointer(-1000, -1000);
    }
    ~UiStage() {
        using com::corvex::Engine;
        resetToolkit();
        Engine::engine = nullptr;
        com::corvex::behavior::Script::engine = nullptr;
        Engine::SCALE = 1;
        Engine::screenWidth = Engine::screenHeight = 0;
        com::corvex::Input::mouseX = com::corvex::Input::mouseY = 0;
    }
    UiStage(const UiStage&) = delete;
    UiStage& operator=(const UiStage&) = delete;

    static void resetToolkit() {
        game::ui::InterfaceManager::resetStatics();
        game::ui::InterfaceReader::resetStatics();
        game::ui::InterfaceMGraph::resetStatics();
        game::ui::YPrompt::resetStatics();
        game::ui::YLabel::resetStatics();
    }
    /// The pointer at (x, y) logical pixels, as the input layer leaves it.
    static void pointer(double x, double y) {
        com::corvex::Input::mouseX = x * com::corvex::Engine::SCALE;
        com::corvex::Input::mouseY = y * com::corvex::Engine::SCALE;
    }
    /// A click at (x, y): the press and release handlers, as the engine's
    /// mouse lists call them.
    static void click(double x, double y) {
        pointer(x, y);
        game::ui::InterfaceManager::processMousePress();
        game::ui::InterfaceManager::processMouseRelease();
    }
    static void hover(double x, double y) {
        pointer(x, y);
        game::ui::InterfaceManager::processMouseMotion();
    }
};

/// The names of the showing list, in order.
inline std::vector<std::string> showingNames() {
    std::vector<std::string> out;
    for (const auto& e : game::ui::InterfaceManager::activeElements()) out.push_back(e ? e->id : "(null)");
    return out;
}

/// The warning of a second element given a name already taken.
inline std::string taken(const std::string& name) {
    return "WARNING: InterfaceElement by name \"" + name + "\" already defined.";
}

}  // namespace ui_test
