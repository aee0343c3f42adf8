#pragma once

// "Sector Viewer Behavior": the sector viewer of scene 21. Its code lies in
// two files:
//   SectorViewerScene.cpp   attributes, init, the overlay, the frame counter,
//                           the controls and the modes
//   SectorViewerImages.cpp  the events that fetch the sector's pictures from
//                           the engine and place them on the layers

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of SECTOR_VIEWER_BEHAVIOR_ATTRIBUTES stand in
// Design_704_704_SectorViewerBehavior.attributes; the build makes this header
// of them.
#include "scripts/tools/sectorviewer/Design_704_704_SectorViewerBehavior.attributes.h"

/// Shows one sector of the map of "maptoload" (the sector of
/// "sectortoload") as the engine prepared it, in seven modes cycled by
/// "right" and "left": its diffuse, ambient and dark pictures, its walls one
/// at a time (Shift with the arrows steps through them), the walls after a
/// shadow cast, an empty render view and its subsectors one at a time. Two
/// test lights ("action1"), a shadow cast ("action2"), the wall graph
/// traced ("2") and a wall-redraw stress test; "escape" returns to the map
/// viewer (scene 20).
class Design_704_704_SectorViewerBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_704_704_SectorViewerBehavior, SceneScript)
    Design_704_704_SectorViewerBehavior(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t SHADOW_FONT = 1277;
    static constexpr std::int32_t FONT = 1010;
    static constexpr std::int32_t SECTOR_LAYER = 0;
    static constexpr std::int32_t VEIL_LAYER = 1;
    static constexpr std::int32_t ITEM_LAYER = 2;
    static constexpr std::int32_t RETURN_SCENE = 20;
    static constexpr std::int32_t MODES = 7;
    static constexpr std::int32_t BACKGROUND = 0x3F003F;
    static constexpr std::int32_t RENDER_BACKGROUND = 0x000000;
    static constexpr std::int32_t VEIL = 0xCCCCFF;

    SECTOR_VIEWER_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void _customEvent_Initialize();
    void _customEvent_UpdateImage();
    void _customEvent_UpdateFace();
    void _customEvent_UpdateOV();
    void _customEvent_UpdateShadow();
    void _customEvent_dtest();

    /// One drawn frame of the overlay.
    void draw(const runtime::List& args);
    /// The text of the mode line.
    std::string modeLine() const;
    /// "right" and "left": the next or previous mode, or with Shift the
    /// next or previous item.
    void step(int by);

private:
    void say(const std::string& event);
    /// A picture placed on a layer of the scene in a new wrapper (which
    /// shows nothing for no picture).
    BitmapWrapperPtr place(const BitmapDataPtr& image, std::int32_t layer, double x, double y);
    /// The sector and an item index as the facade takes them.
    std::int32_t sectorId() const;
    std::int32_t face() const;
    std::int32_t ov() const;
};

}  // namespace scripts
