#pragma once

// Two test benches on a scene's tile layer: the growing-square partition of
// a grid graph, and the cells a straight line covers.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of GROWING_SQUARES_BEHAVIOR_ATTRIBUTES,
// BRESENHAM_TEST_BEHAVIOR_ATTRIBUTES stand in GridTests.attributes; the build
// makes this header of them.
#include "scripts/tools/GridTests.attributes.h"

/// "Growing Squares Behavior": clicks toggle tiles of layer 0; "enter"
/// makes a grid graph "graph" of the cells that hold a tile, partitions it
/// into rectangles and paints each rectangle's cells with its colour tile;
/// "restart" reloads the scene, "escape" returns to scene 6.
class Design_706_706_GrowingSquaresBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_706_706_GrowingSquaresBehavior, SceneScript)
    Design_706_706_GrowingSquaresBehavior(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t FONT = 1277;
    static constexpr std::int32_t LAYER = 0;
    static constexpr std::int32_t MARK_TILE = 11;
    static constexpr const char* GRAPH = "graph";
    /// Over this many rectangles some share a colour, whatever "Max Colors".
    static constexpr double WARNING_COUNT = 10;
    static constexpr std::int32_t RETURN_SCENE = 6;

    GROWING_SQUARES_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void draw(const runtime::List& args);
    /// A mouse press: the tile under the pointer set or taken away.
    void toggle();
    /// "enter".
    void partition();
};

/// "Bresenham Test Behavior": a first click marks the start cell, a second
/// the end cell and every cell the straight line between their centres
/// covers, a third clears the board; "escape" returns to scene 6.
class Design_694_694_BresenhamTestBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_694_694_BresenhamTestBehavior, SceneScript)
    Design_694_694_BresenhamTestBehavior(std::int32_t, runtime::Dynamic);

    /// The board's cells are this many screen pixels, whatever the scene's
    /// tiles.
    static constexpr double CELL = 32;
    static constexpr std::int32_t TILESET = 4;
    static constexpr std::int32_t EMPTY_TILE = 0;
    static constexpr std::int32_t COVER_TILE = 2;
    static constexpr std::int32_t START_TILE = 3;
    static constexpr std::int32_t END_TILE = 4;
    static constexpr std::int32_t LAYER = 0;
    static constexpr std::int32_t LINE_COLOUR = 0xFFC800;
    static constexpr std::int32_t RETURN_SCENE = 6;

    BRESENHAM_TEST_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_bresenham();
    void _customEvent_reset();

    void press();
    void draw(const runtime::List& args);
};

}  // namespace scripts
