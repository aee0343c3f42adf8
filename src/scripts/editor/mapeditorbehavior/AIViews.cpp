// The map editor's AI graphs: rebuilding the map's sector graph and its
// in-sector graphs, and showing either as the back end draws it, in a
// dialog of the image's size with a close button below it.

#include "game/facade/BrenicEngine.h"
#include "game/ui/InterfaceManager.h"
#include "runtime/Dynamic.h"
#include "scripts/editor/Design_712_712_MapEditorBehavior.h"

namespace scripts {

using game::facade::BrenicEngine;
using game::ui::InterfaceManager;
using IM = InterfaceManager;
using runtime::Dynamic;

void Design_712_712_MapEditorBehavior::_customEvent_AIMapRebuild() {
    if (!BrenicEngine::buildSectorGraph()) _customBlock_makeAlertBox("Could not build sector AI Map");
}

void Design_712_712_MapEditorBehavior::_customEvent_AIMapRebuild2() {
    if (!BrenicEngine::buildInSectorGraph()) _customBlock_makeAlertBox("Could not build In-Sector AI Map");
}

// A view's dialog, once built, keeps its image, size and title until its
// close button deletes it; asking again only shows it again.
void Design_712_712_MapEditorBehavior::openAIView(const std::string& name, const char* failure, bool inSector) {
    _UIEName = name;
    _img = inSector ? BrenicEngine::showInSectorGraph() : BrenicEngine::showSectorGraph();
    if (!_img) {
        _customBlock_makeAlertBox(failure);
        return;
    }
    if (!IM::isInterfaceByName(name)) {
        const double width = inSector ? BrenicEngine::isssgWidth() : BrenicEngine::ssgWidth();
        const double height = inSector ? BrenicEngine::isssgHeight() : BrenicEngine::ssgHeight();
        placeDialog(width, height + 20);
        const std::string title = inSector ? "InSector AI Graph--Sector " + std::to_string(BrenicEngine::mapSectorNumber()) +
                                                 "." + std::to_string(BrenicEngine::mapCursorLvl())
                                           : std::string("AI Sector Graph");
        block("MEUI_MakeDialog", {Dynamic(name), _x, _y, _w, _h, Dynamic(title)});
        IM::setBackgroundImage(name, _img);
        IM::renderElement(name);
        block("meui_button", {Dynamic(name + ".CancelButton"), Dynamic(name), _w - 51, _h - 17, 48, 14, Dynamic("Close")});
        IM::setMouseFunction(name + ".CancelButton",
                             callback([name](Design_712_712_MapEditorBehavior& b) { b.closeDialog(name, true); }));
    }
    if (!IM::showingInterfaceByName(name)) openDialog(name);
}

void Design_712_712_MapEditorBehavior::_customEvent_AIMapView() {
    openAIView("sectorGraphIE", "Could not show AI Map", false);
}

void Design_712_712_MapEditorBehavior::_customEvent_AIMapView2() {
    openAIView("sectorGraphIE2", "Could not show In-Sector AI Map", true);
}

}  // namespace scripts
