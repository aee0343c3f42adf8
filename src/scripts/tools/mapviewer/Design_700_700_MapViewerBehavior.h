#pragma once

// "Map Viewer Behavior": the map and graph viewer of scene 20. Its code
// lies in two files:
//   MapViewerScene.cpp    attributes, init, the start, scrolling, the filter
//                         controls and the typed sector
//   MapViewerDrawing.cpp  the drawing listener: texts, lines and dots

#include <cstdint>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of MAP_VIEWER_BEHAVIOR_ATTRIBUTES stand in
// Design_700_700_MapViewerBehavior.attributes; the build makes this header of
// them.
#include "scripts/tools/mapviewer/Design_700_700_MapViewerBehavior.attributes.h"

/// Shows the grid graph the engine built for the map named by the game
/// attribute "maptoload" (the graph "YG" + the map's name): each node a dot
/// coloured by its sector, its connections as lines, the map's levels side
/// by side. The arrows scroll, Shift with "1" and "2" cycles the node and
/// connection filters, two typed characters choose a sector ("-" all of
/// them), "visible" opens the sector viewer (scene 21) on that sector and
/// "escape" returns to scene 6.
class Design_700_700_MapViewerBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_700_700_MapViewerBehavior, SceneScript)
    Design_700_700_MapViewerBehavior(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t FONT = 1010;
    static constexpr std::int32_t DRAWING_LAYER = 0;
    static constexpr std::int32_t SECTOR_VIEWER_SCENE = 21;
    static constexpr std::int32_t RETURN_SCENE = 6;
    /// The band of the header at the top, and of the status line at the
    /// bottom, where no dot is drawn.
    static constexpr double BAND = 18;
    static constexpr double MARGIN = 3;
    static constexpr std::int32_t FILTERED_LINE = 0x727272;
    static constexpr std::int32_t NO_GRAPH_BACKGROUND = 0x660000;

    MAP_VIEWER_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_Initialize();

    /// One update step's scrolling by the held arrows.
    void scroll();
    /// A typed character towards the sector number.
    void typed(const runtime::Dynamic& event);
    /// One drawn frame.
    void draw(const runtime::List& args);

    /// The labels of the filters as the status line shows them.
    static std::string nodeLabel(double mode);
    static std::string connectionLabel(double cmode);
    /// The colour of a sector number or a connection type.
    static std::int32_t colourOf(double value);
};

}  // namespace scripts
