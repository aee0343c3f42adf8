/*
 * Turns the vector commands of a drawing into short texts, and holds copies of five static
 * settings while a test changes them. A test draws, then compares the list from commandsOf() with
 * the texts it expects. SavedEngineState brackets that work: save() before the drawing and
 * restore() after it, because the statics outlive a single test.
 */
#pragma once

// Helpers of the drawing-context tests: the vector commands a drawing gave,
// as short texts, and the engine and configuration statics they change.

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "platform/display/Graphics.h"

namespace g_fixtures {

// Gives one text per command, at the same index as in graphics.commands(). Bitmap, gradient and
// curve commands give a bare word, so their details have to be checked on the command itself.
inline std::vector<std::string> commandsOf(const platform::Graphics& graphics) {
    using G = platform::Graphics;
    std::vector<std::string> out;
    for (const auto& command : graphics.commands()) {
        std::ostringstream s;
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, G::LineStyle>)
                    s << "line " << c.thickness << ' ' << std::hex << c.color << std::dec << ' ' << c.alpha;
                else if constexpr (std::is_same_v<T, G::NoLine>)
                    s << "noline";
                else if constexpr (std::is_same_v<T, G::SolidFill>)
                    s << "fill " << std::hex << c.color << std::dec << ' ' << c.alpha;
                else if constexpr (std::is_same_v<T, G::BitmapFill>)
                    s << "bitmap";
                else if constexpr (std::is_same_v<T, G::GradientFill>)
                    s << "gradient";
                else if constexpr (std::is_same_v<T, G::EndFill>)
                    s << "end";
                else if constexpr (std::is_same_v<T, G::MoveTo>)
                    s << "move " << c.x << ' ' << c.y;
                else if constexpr (std::is_same_v<T, G::LineTo>)
                    s << "lineto " << c.x << ' ' << c.y;
                else if constexpr (std::is_same_v<T, G::CurveTo>)
                    s << "curve";
                else if constexpr (std::is_same_v<T, G::Rect>)
                    s << "rect " << c.x << ' ' << c.y << ' ' << c.w << ' ' << c.h;
                else if constexpr (std::is_same_v<T, G::RoundRect>)
                    s << "roundrect " << c.x << ' ' << c.y << ' ' << c.w << ' ' << c.h << ' ' << c.ew << ' ' << c.eh;
                else if constexpr (std::is_same_v<T, G::Ellipse>)
                    s << "ellipse " << c.x << ' ' << c.y << ' ' << c.w << ' ' << c.h;
            },
            command);
        out.push_back(s.str());
    }
    return out;
}

/// The statics the drawing reads, put back as they were.
struct SavedEngineState {
    double scale = 1, cameraX = 0, cameraY = 0;
    bool antialias = false, disposeImages = false;
    // Besides copying, this sets the scale to 1 and the camera to 0, so expected positions and
    // cache keys start from known numbers. A second call before restore() would overwrite the
    // saved scale and camera with these neutral values.
    void save() {
        scale = com::corvex::Engine::SCALE;
        cameraX = com::corvex::Engine::cameraX;
        cameraY = com::corvex::Engine::cameraY;
        antialias = com::corvex::Config::antialias;
        disposeImages = com::corvex::Config::disposeImages;
        com::corvex::Engine::SCALE = 1;
        com::corvex::Engine::cameraX = com::corvex::Engine::cameraY = 0;
    }
    void restore() const {
        com::corvex::Engine::SCALE = scale;
        com::corvex::Engine::cameraX = cameraX;
        com::corvex::Engine::cameraY = cameraY;
        com::corvex::Config::antialias = antialias;
        com::corvex::Config::disposeImages = disposeImages;
    }
};

}  // namespace g_fixtures
