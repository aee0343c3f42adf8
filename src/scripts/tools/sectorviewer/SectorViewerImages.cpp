// The sector viewer's events that fetch the sector's pictures from the
// engine and place them: the sector's picture on layer 0 at the screen's
// origin, the item inspected (a wall's or a subsector's outline, a wall's
// shadow) on layer 2 at the item's box.

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "game/facade/BrenicEngine.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/tools/sectorviewer/Design_704_704_SectorViewerBehavior.h"

namespace scripts {

using game::facade::BrenicEngine;

// Each call attaches a new wrapper and removes nothing. The caller must take the old picture off
// the layer first and keep the returned handle, which removeImage needs later.
Design_704_704_SectorViewerBehavior::BitmapWrapperPtr Design_704_704_SectorViewerBehavior::place(
    const BitmapDataPtr& image, std::int32_t layer, double x, double y) {
    auto wrapper = std::make_shared<com::corvex::graphics::BitmapWrapper>(std::make_shared<platform::Bitmap>(image));
    attachImageToLayer(wrapper, support::sceneLayer(layer), support::wholeOf(x),
                       support::wholeOf(y), 1);
    return wrapper;
}

void Design_704_704_SectorViewerBehavior::_customEvent_Initialize() {
    _Mode = 0;
    _MapName = getGameAttribute("maptoload").toText();
    // The map name and the sector come before the engine calls, which all depend on them.
    _Sector = asNumber(getGameAttribute("sectortoload"));
    _SectorImage = BrenicEngine::getSectorImage(_MapName, sectorId(), 0);
    _SectorImageInstance = place(_SectorImage, SECTOR_LAYER, 0, 0);
    _Faces = BrenicEngine::getWallCount(_MapName, sectorId());
    _Face = 0;
    _OVs = BrenicEngine::getOVCount(_MapName, sectorId());
    _OV = 0;
}

// Clears the inspected item before changing the sector's picture, so nothing from the previous
// mode stays on top. Walls, subsectors and shadows share _FaceImageInstance; the two flags tell
// whether it is on show, and resetting them prevents a second removal.
void Design_704_704_SectorViewerBehavior::_customEvent_UpdateImage() {
    if (_WallFacesShowing) {
        removeImage(_FaceImageInstance);
        _WallFacesShowing = false;
    }
    if (_ShadowsShowing) {
        removeImage(_FaceImageInstance);
        _ShadowsShowing = false;
    }
    setColorBackground(_Mode == 5 ? RENDER_BACKGROUND : BACKGROUND);
    // The old picture has to go before place overwrites the handle, or it would stay on the layer
    // with nothing left to remove it by.
    removeImage(_SectorImageInstance);
    // The mode number itself selects the sector's picture.
    _SectorImage = BrenicEngine::getSectorImage(_MapName, sectorId(), support::wholeOf(_Mode));
    _SectorImageInstance = place(_SectorImage, SECTOR_LAYER, 0, 0);
}

void Design_704_704_SectorViewerBehavior::_customEvent_UpdateFace() {
    if (_WallFacesShowing) {
        removeImage(_FaceImageInstance);
        _WallFacesShowing = false;
    }
    _WallVisibleCode = BrenicEngine::getWallVisible(_MapName, sectorId(), face());
    // In mode 4 the recast runs before the picture is fetched, and again for every wall stepped
    // to.
    if (_Mode == 4) {
        BrenicEngine::doRecastByName(_MapName, sectorId());
        _FaceImage = BrenicEngine::getWallImageWithShadow(_MapName, sectorId(), face());
    } else {
        _FaceImage = BrenicEngine::getWallImage(_MapName, sectorId(), face());
    }
    // The box is kept in members because _customEvent_UpdateShadow places its picture by the same
    // _Fx and _Fy.
    _Fx = BrenicEngine::getWallX(_MapName, sectorId(), face());
    _Fy = BrenicEngine::getWallY(_MapName, sectorId(), face());
    _Fw = BrenicEngine::getWallWidth(_MapName, sectorId(), face());
    _Fh = BrenicEngine::getWallHeight(_MapName, sectorId(), face());
    _ly = BrenicEngine::getSRLayer(_MapName, sectorId(), face());
    _FaceImageInstance = place(_FaceImage, ITEM_LAYER, _Fx, _Fy);
    _WallFacesShowing = true;
}

// Shows a subsector through the same fields and the same flag as a wall, so the other events can
// remove it without knowing which kind it is.
void Design_704_704_SectorViewerBehavior::_customEvent_UpdateOV() {
    removeImage(_SectorImageInstance);
    // Asks for picture 5 whatever _Mode holds, unlike _customEvent_UpdateImage.
    _SectorImage = BrenicEngine::getSectorImage(_MapName, sectorId(), 5);
    _SectorImageInstance = place(_SectorImage, SECTOR_LAYER, 0, 0);
    if (_WallFacesShowing) {
        removeImage(_FaceImageInstance);
        _WallFacesShowing = false;
    }
    _FaceImage = BrenicEngine::getOVImage(_MapName, sectorId(), ov());
    _Fx = BrenicEngine::getOVX(_MapName, sectorId(), ov());
    _Fy = BrenicEngine::getOVY(_MapName, sectorId(), ov());
    _Fw = BrenicEngine::getOVWidth(_MapName, sectorId(), ov());
    _Fh = BrenicEngine::getOVHeight(_MapName, sectorId(), ov());
    _FaceImageInstance = place(_FaceImage, ITEM_LAYER, _Fx, _Fy);
    _WallFacesShowing = true;
}

// Relies on _customEvent_UpdateFace having run for the same wall: it does not fetch the position
// itself but uses the last one stored.
void Design_704_704_SectorViewerBehavior::_customEvent_UpdateShadow() {
    if (_ShadowsShowing) {
        removeImage(_FaceImageInstance);
        _ShadowsShowing = false;
    }
    _FaceImage = BrenicEngine::getWallFaceShadow(_MapName, sectorId(), face());
    // A wall without a shadow ends here: the previous shadow is already gone and the flag stays
    // false, so nothing is removed later on its account.
    if (!_FaceImage) return;
    _FaceImageInstance = place(_FaceImage, ITEM_LAYER, _Fx, _Fy);
    _ShadowsShowing = true;
}

// Only passes the map and sector on to the engine; the viewer's own pictures and flags stay as
// they are.
void Design_704_704_SectorViewerBehavior::_customEvent_dtest() { BrenicEngine::drawtest2(_MapName, sectorId()); }

}  // namespace scripts
