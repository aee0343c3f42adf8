#pragma once

// How much of a figure the screen shows: the share of the pixels of its
// picture that the frame draws, measured in the frame's own pixels, whatever
// the figure's colours and the room's light.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "ScenarioRunner.h"
#include "platform/assets/Image.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Matrix.h"

namespace e2e {

/// The pixels of a figure's picture (those it covers, drawn alone at its
/// place on the screen), and how many of them the frame shows it in.
struct FigureSeen {
    int figure = 0;
    int drawn = 0;
    /// drawn / figure; 0 for a figure that covers no pixel of the screen.
    double share() const { return figure > 0 ? double(drawn) / figure : 0.0; }
};

/// The figure drawn alone where it stands, in a picture of its own box, and
/// each pixel it covers looked up in the frame's picture: a pixel the frame
/// shows in the figure's own colour is one the screen shows of it; one of
/// another colour is covered by what is drawn over it (a wall, a pillar, the
/// HUD's bars or a card). The room's light is the figure's own colour: it is
/// drawn with the figure. Only the pixels on the screen count; a figure not
/// shown (hidden, blinking after a blow, not yet placed) covers none.
/// Nothing is drawn on the stage and nothing is stepped. Its cost is the
/// figure's own box, not the screen's: the stress player measures on the
/// picture it reads every few frames anyway. The meter keeps its picture of
/// the figure (and, measuring from the runner, of the frame) between calls.
class FigureMeter {
public:
    /// On `shot`, the frame as the screen shows it, a pixel of it for a
    /// pixel of the stage.
    FigureSeen measure(const platform::Image& shot, platform::DisplayObject& figure) {
        FigureSeen out;
        if (shot.width <= 0 || shot.height <= 0 || !figure.visible()) return out;
        const platform::Matrix at = figure.concatenatedMatrix();
        const platform::Rectangle box = at.transformRect(figure.getBounds(&figure));
        if (!(std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.width) && std::isfinite(box.height)))
            return out;
        // The box on the screen, a pixel wider each way for the edges' rounding.
        const double left = std::max(0.0, std::floor(box.x) - 1), top = std::max(0.0, std::floor(box.y) - 1);
        const double right = std::min(double(shot.width), std::ceil(box.x + box.width) + 1);
        const double bottom = std::min(double(shot.height), std::ceil(box.y + box.height) + 1);
        if (!(right > left && bottom > top)) return out;
        const int x0 = int(left), y0 = int(top), w = int(right) - x0, h = int(bottom) - y0;
        if (!alone_ || alone_->width() < w || alone_->height() < h)
            alone_ = std::make_shared<platform::BitmapData>(std::max(w, alone_ ? alone_->width() : 0),
                                                            std::max(h, alone_ ? alone_->height() : 0), true, 0);
        const int stride = alone_->width();
        alone_->fillRect(platform::Rectangle(0, 0, w, h), 0);
        const platform::Matrix here = at * platform::Matrix(1, 0, 0, 1, -x0, -y0);
        alone_->draw(figure, &here);
        const std::uint32_t* f = alone_->data();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = f[std::size_t(y) * std::size_t(stride) + std::size_t(x)];
                if ((p >> 24) == 0) continue;
                ++out.figure;
                out.drawn += (shot.at(x0 + x, y0 + y) & 0xFFFFFFu) == (p & 0xFFFFFFu);
            }
        return out;
    }
    /// On the frame the screen shows now.
    FigureSeen measure(ScenarioRunner& runner, platform::DisplayObject& figure) {
        runner.screenshot(shot_);
        return measure(shot_, figure);
    }

private:
    std::shared_ptr<platform::BitmapData> alone_;
    platform::Image shot_;
};

/// One measure, with pictures of its own.
inline FigureSeen figureSeen(ScenarioRunner& runner, platform::DisplayObject& figure) {
    FigureMeter meter;
    return meter.measure(runner, figure);
}

}  // namespace e2e
