// The map viewer's drawing listener: the engine's view, the header with the
// map, the scroll and the cell under the mouse, the status line with the
// filters, then the graph's connections as lines and its nodes as dots.

#include <cmath>
#include <optional>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "game/facade/BrenicEngine.h"
#include "game/ui/ColorConvert.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/tools/mapviewer/Design_700_700_MapViewerBehavior.h"

namespace scripts {

using com::corvex::Engine;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using support::numberText;

namespace {

/// Entry i of an exported entry as a number; none when it is missing.
std::optional<double> entry(const List& list, std::size_t i) {
    // The length is tested first, so a short entry is never read past its end. Callers decide what
    // a gap means: 0 for positions and colours, no match for filters.
    if (i >= list.size() || list[i].isNull()) return std::nullopt;
    return Design_700_700_MapViewerBehavior::asNumber(list[i]);
}

// A missing value equals nothing, not even 0. A node without a sector entry is therefore hidden
// when sector 0 is chosen, although its dot would take the colour of 0.
bool equals(const List& list, std::size_t i, double value) {
    const auto v = entry(list, i);
    return v && *v == value;
}

}  // namespace

// The numbers follow the cycle of the "1" key in init, 0 to 3; anything else gives an empty label.
// Extend both together.
std::string Design_700_700_MapViewerBehavior::nodeLabel(double mode) {
    if (mode == 0) return "none (0)";
    if (mode == 1) return "wall (1)";
    if (mode == 2) return "walkable (2,4)";
    if (mode == 3) return "air (3)";
    return "";
}

std::string Design_700_700_MapViewerBehavior::connectionLabel(double cmode) {
    if (cmode == -1) return "drawstack (/)";
    if (cmode == 0) return "none (0)";
    if (cmode == 1) return "walk (1)";
    if (cmode == 2) return "fall (2)";
    if (cmode == 3) return "fly (3)";
    return "";
}

// Twelve hues lie 30 degrees apart, so values 12 apart share a colour: 14 leaves 2, hue 60.
// Infinity and NaN fall back to hue 0, since fmod has no usable remainder for them.
std::int32_t Design_700_700_MapViewerBehavior::colourOf(double value) {
    // The remainder keeps the sign of the value; the colour function wraps
    // a negative hue, so -1 is the hue of 11.
    const double hue = std::isfinite(value) ? 30 * std::fmod(value, 12.0) : 0;
    return game::ui::ColorConvert::getColorHSL(hue, 120, 160);
}

void Design_700_700_MapViewerBehavior::draw(const List& args) {
    auto g = support::drawing(args);
    if (!g) return;
    setDrawingLayer(engine ? engine->getLayerById(DRAWING_LAYER) : nullptr);
    // An engine error also clears _Ready. Once the error is gone, the waiting text below is drawn
    // until _customEvent_Initialize runs again.
    if (BrenicEngine::errorState()) {
        _Ready = false;
        return;
    }
    // Covers both the wait for the start and a map without a graph. Returning here also keeps the
    // code below from dividing by a _width that has not been set.
    if (!_Ready) {
        g->setFont(getFont(FONT));
        g->drawString("/!\\  " + getGameAttribute("maptoload").toText(), MARGIN, MARGIN);
        g->drawString("__", MARGIN, MARGIN);
        return;
    }
    BrenicEngine::renderScene();
    g->setFont(getFont(FONT));
    const double screenWidth = getScreenWidth(), screenHeight = getScreenHeight();

    // Inverts place: undo the scroll, divide by the spacing and round to the nearest node. With
    // spacing 10, _cx 40 and the mouse at 83, 12.3 becomes 12. This k counts columns across all
    // levels laid side by side.
    const double k = std::floor((getMouseX() + _cx) / _NodeSpacing + 0.5);
    _r = std::floor((getMouseY() + _cy - BAND) / _NodeSpacing + 0.5);
    // Splits k into level and column: with _width 10, k 12 is level 1, column 2.
    _l = std::floor(k / _width);
    _c = k - _l * _width;
    _m = _DataString + " (" + numberText(_cx) + "," + numberText(_cy) + ")" + " (" + numberText(_r) + "," +
         numberText(_c) + "," + numberText(_l) + ")";
    g->drawString(_m, MARGIN, MARGIN);

    // Font measurements are divided by Engine::SCALE to bring them into the units in which the
    // text is placed.
    const double lineY = screenHeight - (support::lineHeight(g->font) / Engine::SCALE + 1);
    if (!_Keypresses.empty()) {
        _m = "Change sector: " + _Keypresses;
        g->drawString(_m, screenWidth - (support::textWidth(g->font, _m) / Engine::SCALE + MARGIN), lineY);
    } else {
        // With _cmode at -1 the node filter is not applied below, so the line says "all" whatever
        // _mode holds.
        _m = "nodes: " + (_cmode == -1 ? std::string("all (/)") : nodeLabel(_mode)) +
             (_sector >= 0 ? "[s" + numberText(_sector) + "]" : std::string()) + " cons: " + connectionLabel(_cmode);
        g->drawString(_m, MARGIN, lineY);
    }
    if (!_YGraphData) return;

    const bool drawstack = _cmode == -1;
    // Reads the _x and _y that place last stored, so place must run for a node before this is
    // asked.
    auto onScreen = [&] { return _x >= 0 && _x < screenWidth && _y >= BAND && _y < screenHeight - BAND; };
    // Type 4 passes together with type 2, as the label "walkable (2,4)" tells.
    auto shown = [&](const List& n) {
        return equals(n, 3, _mode) || (equals(n, 3, 4) && _mode == 2);
    };
    // Entry 0 is the row, entry 1 the column. Row 5 with spacing 10 and _cy 20 lands at 50 - 20 +
    // 18 = 48.
    auto place = [&](const List& n) {
        _x = _NodeSpacing * entry(n, 1).value_or(0) - _cx;
        _y = _NodeSpacing * entry(n, 0).value_or(0) - _cy + BAND;
    };
    // The list is walked by index over a copy of its handle: a listener of
    // another behaviour may replace the attribute meanwhile.
    const runtime::ListPtr nodes = _YGraphData;

    // Lines go first so that the dots of the second loop lie on top of them.
    g->strokeSize = 1;
    if (!drawstack) g->strokeColor = FILTERED_LINE;
    for (std::size_t i = 0; i < nodes->size(); ++i) {
        _node = (*nodes)[i].list();
        if (!_node) continue;
        const List& n = *_node;
        place(n);
        // In drawstack mode even nodes off the screen go on, so a line that starts outside can
        // still reach into view. In the filtered modes a line is drawn only if its own node is
        // visible and passes the filter.
        if (!drawstack && (!onScreen() || !shown(n))) continue;
        if (_sector >= 0 && !equals(n, 4, _sector)) continue;
        const std::size_t which = drawstack ? 6 : 5;
        _Connections = which < n.size() ? n[which].list() : nullptr;
        if (!_Connections) continue;
        const runtime::ListPtr links = _Connections;
        for (std::size_t j = 0; j < links->size(); ++j) {
            _connection = (*links)[j].list();
            if (!_connection) continue;
            const List& e = *_connection;
            if (!drawstack && !equals(e, 4, _cmode)) continue;
            _x2 = _NodeSpacing * entry(e, 1).value_or(0) - _cx;
            _y2 = BAND + (_NodeSpacing * entry(e, 0).value_or(0) - _cy);
            if (!drawstack) {
                g->drawLine(_x, _y, _x2, _y2);
            } else {
                // Here each line has the colour of its connection type. The alpha goes back to 1
                // at once, or the dots would come out half transparent too.
                g->alpha = 0.5;
                g->strokeColor = colourOf(entry(e, 4).value_or(0));
                g->drawLine(_x, _y, _x2, _y2);
                g->alpha = 1;
            }
        }
    }

    g->strokeSize = 0;
    for (std::size_t i = 0; i < nodes->size(); ++i) {
        _node = (*nodes)[i].list();
        if (!_node) continue;
        const List& n = *_node;
        g->fillColor = colourOf(entry(n, 4).value_or(0));
        place(n);
        // Unlike the lines, dots off the screen or in the bands are skipped in every mode.
        if (!onScreen()) continue;
        if (!drawstack && !shown(n)) continue;
        if (_sector >= 0 && !equals(n, 4, _sector)) continue;
        g->fillCircle(_x, _y, _NodeRadius);
    }
}

}  // namespace scripts
