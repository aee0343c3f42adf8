#pragma once

// The block editor: a scene of the isometric grid in which a cursor cell is
// moved by the arrows, blocks of a palette are placed at it and taken away
// again, and stairs are built; its mode buttons choose the palette shown.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of EDITOR_BEHAVIOR_ATTRIBUTES stand in
// Design_150_150_EditorBehavior.attributes; the build makes this header of
// them.
#include "scripts/console/Design_150_150_EditorBehavior.attributes.h"

/// "Editor Behavior": starts the isometric engine on its scene (three
/// levels of 32 in the stacked layout), lays the grid markers over the
/// scene, keeps the cursor cell ("Cusor Row", "Cursor Column", "Cursor
/// Level") that "left", "right", "up" and "down" move (Shift with "up" and
/// "down": the level), and shows the four mode buttons and, in the structure
/// mode, the palette. "enter" places "Selected Block" at the cursor, or runs
/// the editor event "Special" names instead (Stairs1, Delete); "Palette"
/// adds the widget "palette" of the "Simple GUI". Each frame renders the
/// isometric view into the world layer, the cursor's cell at the bottom
/// right and a highlight round "Selected Image".
class Design_150_150_EditorBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_150_150_EditorBehavior, SceneScript)
    Design_150_150_EditorBehavior(std::int32_t, runtime::Dynamic);

    /// The game data's IDs: the world and interface layers, the group of
    /// the placed blocks, the actor types the editor makes and the status
    /// line's font.
    static constexpr std::int32_t WORLD_LAYER = 0;
    static constexpr std::int32_t INTERFACE_LAYER = 1;
    static constexpr std::int32_t BLOCK_GROUP = 11;
    static constexpr std::int32_t CURSOR_TYPE = 272;
    static constexpr std::int32_t MARKER_TYPE = 268;
    /// The mode buttons, top to bottom.
    static constexpr std::int32_t MODE_BUTTONS[] = {346, 342, 344, 340};
    /// The structure palette in layout order: row by row, "Col 1" first.
    static constexpr std::int32_t STRUCTURE_PALETTE[] = {322, 324, 284, 280, 292, 312, 310};
    /// The stairs pieces, from the cursor's row backwards.
    static constexpr std::int32_t STAIRS[] = {302, 304, 306, 308};
    static constexpr std::int32_t STATUS_FONT = 339;
    /// A cell's grid pixels: 16 a column and a row, 32 a level.
    static constexpr double CELL = 16;
    static constexpr double LEVEL = 32;

    EDITOR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void _customEvent_UpdateCursor();
    void _customEvent_Delete();
    void _customEvent_Stairs1();
    void _customEvent_StructureButton();
    void _customEvent_SectorsButton();
    void _customEvent_LightingButton();
    void _customEvent_ThingsButton();
    void _customEvent_ClearPalette();
    /// The first live block of group 11 (the cursor aside) whose cell is
    /// the one given, or none.
    ActorPtr _customBlock_eb_getblock(double row, double column, double level);

    // The steps behind the listeners, open to the tests.
    /// 10 ms after init: the mode buttons and the palette's first row.
    void setUp();
    /// A press of a cursor control ("left", "right", "up", "down"), Shift
    /// held or not.
    void move(const std::string& control, bool shift);
    /// A press of "enter".
    void enterPressed();
    /// A press of "Palette".
    void palettePressed();
    void draw(const runtime::List& args);
    /// The status line of the cursor's cell.
    std::string statusLine() const;

private:
    /// A new actor of the type at the point of the layer; null when the game
    /// has no such type.
    ActorPtr create(const ActorTypePtr& type, double x, double y, std::int32_t layer);
    ActorPtr create(std::int32_t type, double x, double y, std::int32_t layer);
    /// Its actor at the cell, by the three grid axes in turn.
    static void place(const ActorPtr& a, double row, double column, double level);
    void say(const std::string& event);
};

}  // namespace scripts
