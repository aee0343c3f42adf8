// The full card, drawn every frame while the card is active: the heading,
// the description wrapped into lines, the two-column table and the extra
// lines, in screen units on the effects layer. The layout is made anew
// each frame; the drawing interface keeps the rendered texts.

#include <cstddef>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Font.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/hud/inventory/Design_551_551_CardBehavior.h"

namespace scripts {

using com::corvex::Engine;

void Design_551_551_CardBehavior::draw(const std::shared_ptr<com::corvex::graphics::G>& g) {
    if (!g || !support::enabled(*this)) return;
    if (_StatsFont) g->setFont(_StatsFont);
    g->translateToScreen();
    if (engine) setDrawingLayer(engine->getLayerByName(_EffectsLayerName));
    if (!_Active) return;

    const double h = support::lineHeight(g->font) / Engine::SCALE;
    const auto width = [&](const std::string& text) { return support::textWidth(g->font, text) / Engine::SCALE; };

    if (!_Caption.empty() && !_InMotion) {
        _m = _Selected ? _ObjectName : _Caption;
        _x = 40;
        g->drawString(_m, 40, (_MinY - h) * 0.5);
    }

    _y = _MinY;
    _x = _MinX;
    if (_DescriptionWords && !_DescriptionWords->empty()) {
        const double blank = width(" ");
        for (std::size_t i = 0; i < _DescriptionWords->size(); ++i) {
            const std::string word = (*_DescriptionWords)[i].toText();
            const double w = width(word);
            if (_x + w > _MaxX) {
                _x = _MinX;
                _y += h;
            }
            g->drawString(word, _x, _y);
            _x += w + blank;
        }
        _y += h + 8;
    }

    if (_StatsCaptions) {
        for (std::size_t i = 0; i < _StatsCaptions->size(); ++i) {
            g->drawString((*_StatsCaptions)[i].toText(), _MinX, _y);
            // A value beyond the captions is not drawn; one missing draws nothing.
            if (_StatsValues && i < _StatsValues->size()) {
                const runtime::Dynamic& v = (*_StatsValues)[i];
                g->drawString(v.isNumber() ? support::numberText(support::numberOf(v)) : v.toText(), _MinX2, _y);
            }
            _y += h + 1;
        }
    }

    if (_GenText && !_GenText->empty()) {
        _y += 3;
        for (std::size_t i = 0; i < _GenText->size(); ++i) {
            g->drawString((*_GenText)[i].toText(), _MinX, _y);
            _y += h + 1;
        }
    }
}

}  // namespace scripts
