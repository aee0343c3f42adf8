#pragma once

// How much of a figure the screen shows: the share of the pixels of its
// picture that the frame draws, measured in the frame's own pixels, whatever
// the figure's colours and the room's light.

#include <cstdint>
#include <memory>

#include "ScenarioRunner.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Matrix.h"
#include "platform/display/Stage.h"

namespace e2e {

/// The pixels of a figure's picture (those it covers, drawn alone at its
/// place on the screen), and how many of them the frame shows it in.
struct FigureSeen {
    int figure = 0;
    int drawn = 0;
    /// drawn / figure; 0 for a figure that covers no pixel of the screen.
    double share() const { return figure > 0 ? double(drawn) / figure : 0.0; }
};

/// The frame the stage shows now drawn twice, as it stands and with the
/// figure taken out, and the figure drawn alone where it stands: a pixel of
/// the figure's picture that differs between the two frames is one the
/// screen shows of it; one that does not is covered by what is drawn over it
/// (a wall, a pillar, the HUD's bars or a card). Only the pixels on the
/// screen count; a figure not shown (hidden, blinking after a blow, not yet
/// placed) covers none. Nothing is stepped: the game's state is the last
/// frame's, and the figure is shown again as it was. The meter keeps its
/// three pictures between calls, for a check every few frames.
class FigureMeter {
public:
    FigureSeen measure(ScenarioRunner& runner, platform::DisplayObject& figure) {
        const auto stage = runner.host().stage();
        const int w = stage->stageWidth(), h = stage->stageHeight();
        FigureSeen out;
        if (w <= 0 || h <= 0 || !figure.visible()) return out;
        if (!shown_ || shown_->width() != w || shown_->height() != h) {
            shown_ = std::make_shared<platform::BitmapData>(w, h, false, 0xFF000000u);
            without_ = std::make_shared<platform::BitmapData>(w, h, false, 0xFF000000u);
            alone_ = std::make_shared<platform::BitmapData>(w, h, true, 0);
        }
        stage->render(*shown_);
        figure.setVisible(false);
        stage->render(*without_);
        figure.setVisible(true);
        alone_->fillRect(platform::Rectangle(0, 0, w, h), 0);
        const platform::Matrix at = figure.concatenatedMatrix();
        alone_->draw(figure, &at);
        const std::uint32_t* a = shown_->data();
        const std::uint32_t* b = without_->data();
        const std::uint32_t* f = alone_->data();
        for (long i = 0, n = long(w) * h; i < n; ++i) {
            if ((f[i] >> 24) == 0) continue;
            ++out.figure;
            out.drawn += (a[i] & 0xFFFFFFu) != (b[i] & 0xFFFFFFu);
        }
        return out;
    }

private:
    std::shared_ptr<platform::BitmapData> shown_, without_, alone_;
};

/// One measure, with pictures of its own.
inline FigureSeen figureSeen(ScenarioRunner& runner, platform::DisplayObject& figure) {
    FigureMeter meter;
    return meter.measure(runner, figure);
}

}  // namespace e2e
