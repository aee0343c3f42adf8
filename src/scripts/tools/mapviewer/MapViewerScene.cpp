// The map viewer's attributes, its start, its scrolling, the filter
// controls and the typed sector number.

#include <algorithm>
#include <cmath>

#include "com/corvex/graphics/fonts/TextCodes.h"
#include "game/facade/BrenicEngine.h"
#include "platform/display/Event.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/tools/mapviewer/Design_700_700_MapViewerBehavior.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

Design_700_700_MapViewerBehavior::Design_700_700_MapViewerBehavior(std::int32_t, Dynamic) {
    nameMap = support::names({MAP_VIEWER_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_700_700_MapViewerBehavior::init() {
    // Initialize is sent after a delay, so frames may be drawn before it; _Ready keeps them to the
    // waiting text.
    runLater(10, makeFunction([](const List&) {
                 sayToScene("Map Viewer Behavior", "_customEvent_Initialize", nullptr);
             }),
             nullptr);
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) {
                               if (enabled(*this)) scroll();
                           }));
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (enabled(*this)) draw(args);
                           }));
    addAnyKeyPressedListener(makeFunction([this](const List& args) {
        if (enabled(*this) && !args.empty()) typed(args[0]);
    }));
    addKeyStateListener("1", makeFunction([this](const List& args) {
                            if (!enabled(*this) || !support::pressed(args) || !isShiftDown()) return;
                            // Cycles 0, 1, 2, 3 and back to 0. These are the values nodeLabel
                            // knows.
                            _mode = _mode + 1 >= 4 ? 0 : _mode + 1;
                        }));
    addKeyStateListener("2", makeFunction([this](const List& args) {
                            if (!enabled(*this) || !support::pressed(args) || !isShiftDown()) return;
                            // Runs one step further than the node filter: after 3 comes -1, the
                            // drawstack view, then 0 again.
                            _cmode = _cmode + 1 > 3 ? -1 : _cmode + 1;
                        }));
    addKeyStateListener("visible", makeFunction([this](const List& args) {
                            if (!enabled(*this) || !support::pressed(args)) return;
                            // With every sector shown ("-"), the sector
                            // viewer opens on the first: it shows one sector,
                            // and "-" is none.
                            setGameAttribute("sectortoload", Dynamic(_sector < 0 ? 0.0 : _sector));
                            // The sector is stored before the fade starts, because the sector
                            // viewer reads "sectortoload" when it initializes.
                            support::fadeToScene(SECTOR_VIEWER_SCENE, 0.25);
                        }));
    addKeyStateListener("escape", makeFunction([this](const List& args) {
                            if (enabled(*this) && support::pressed(args)) support::fadeToScene(RETURN_SCENE, 0.25);
                        }));
}

// Loads the graph and sets the starting view. If the graph is not defined, it returns with _Ready
// untouched, so only the changed background and the waiting text appear.
void Design_700_700_MapViewerBehavior::_customEvent_Initialize() {
    RUNTIME_TRACE("Map Viewer Behavior.Initialize");
    _ygraphName = getGameAttribute("maptoload").toText();
    // The prefix belongs to the graph's name only; the size queries below take the plain map name.
    const std::string graph = "YG" + _ygraphName;
    if (!BrenicEngine::graphDefined(graph)) {
        setColorBackground(NO_GRAPH_BACKGROUND);
        return;
    }
    _cx = 0;
    _cy = 0;
    _YGraphData = BrenicEngine::exportGraph(graph);
    // Starts with walkable nodes and walk connections shown.
    _mode = 2;
    _cmode = 1;
    _width = asNumber(Dynamic(BrenicEngine::getMapWidth(_ygraphName)));
    _height = asNumber(Dynamic(BrenicEngine::getMapHeight(_ygraphName)));
    _depth = asNumber(Dynamic(BrenicEngine::getMapDepth(_ygraphName)));
    _DataString = _ygraphName;
    // Set last, since draw takes it as the sign that the graph and the sizes, _width as a divisor
    // among them, are there.
    _Ready = true;
}

void Design_700_700_MapViewerBehavior::scroll() {
    const double screenWidth = getScreenWidth(), screenHeight = getScreenHeight();
    const double step = 4;
    if (isKeyDown("left")) _cx = std::max(0.0, _cx - step);
    // The limit is the width of all levels less the screen: 2 levels of 50 columns at spacing 10
    // on a 640 screen stop at 360. For a map narrower than the screen the limit is negative, and
    // the outer max holds the scroll at 0.
    if (isKeyDown("right")) _cx = std::max(0.0, std::min(_cx + step, _depth * _width * _NodeSpacing - screenWidth));
    if (isKeyDown("up")) _cy = std::max(0.0, _cy - step);
    if (isKeyDown("down"))
        _cy = std::max(0.0, std::min(_cy + step, _NodeSpacing * _height - (screenHeight - BAND)));
}

// Collects characters until they form a command: "-" at once, anything else after two characters.
// Sector 7 is therefore typed as "07". Events that are not keyboard events are ignored.
void Design_700_700_MapViewerBehavior::typed(const Dynamic& value) {
    auto event = value.objectAs<platform::KeyboardEvent>();
    if (!event) return;
    _Keypresses += charFromCharCode(event->charCode).value_or("");
    // Matches only when the minus comes first; after a digit it counts as the second character.
    if (_Keypresses == "-") {
        _sector = -1;
        _Keypresses.clear();
        return;
    }
    namespace text = com::corvex::graphics::fonts::text;
    // Counts characters rather than bytes, as a typed character may take several bytes.
    if (text::characterCount(_Keypresses) != 2) return;
    std::size_t first = 0;
    // codeAt moves first past the character it read, so the substr below drops the leading zero:
    // "07" becomes "7" and "00" becomes "0".
    const bool zero = text::codeAt(_Keypresses, 0, first) == '0';
    _s = asNumber(Dynamic(zero ? _Keypresses.substr(first) : _Keypresses));
    // Accepts 0 to 98. For "99", or text that yields NaN, the comparison fails and the old sector
    // stays; the buffer is emptied either way.
    if (_s >= 0 && _s < 99) _sector = _s;
    _Keypresses.clear();
}

// _customEvent_Initialize is listed because init reaches it by its name, not by a direct call.
RUNTIME_CLASS_TABLE(Design_700_700_MapViewerBehavior, "scripts.Design_700_700_MapViewerBehavior")
    MAP_VIEWER_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_700_700_MapViewerBehavior)

}  // namespace scripts
