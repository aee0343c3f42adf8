// The growing-squares test and the line-cover test.

#include <algorithm>
#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/tools/GridTests.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::numberText;
using support::wholeOf;

namespace {

// Yields a null layer while there is no engine, so the lookup itself never goes through a missing
// one.
com::corvex::behavior::Script::RegularLayerPtr tileLayer(std::int32_t id) {
    auto engine = com::corvex::Engine::engine;
    return engine ? engine->getLayerById(id) : nullptr;
}

/// The scene's grid in whole tiles: rows, columns.
std::pair<std::int32_t, std::int32_t> sceneGrid() {
    using Script = com::corvex::behavior::Script;
    // The sizes are taken as doubles so that the divisions below keep their fraction until trunc
    // drops it. A scene 500 high with tiles 32 high gives 15.625, hence 15 rows: a partly visible
    // last row is not counted.
    const double w = Script::getTileWidth(), h = Script::getTileHeight();
    // Guards the divisions against a zero tile size. With {0, 0} the loops over rows and columns
    // in partition and _customEvent_reset do not run at all.
    if (w <= 0 || h <= 0) return {0, 0};
    return {wholeOf(std::trunc(Script::getSceneHeight() / h)), wholeOf(std::trunc(Script::getSceneWidth() / w))};
}

}  // namespace

// ---- the growing squares --------------------------------------------------------------

Design_706_706_GrowingSquaresBehavior::Design_706_706_GrowingSquaresBehavior(std::int32_t, Dynamic) {
    // The same attribute rows are expanded three times: as members in the header, as names here
    // and as entries of the class table below. A row added to the list reaches all three.
    nameMap = support::names({GROWING_SQUARES_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_706_706_GrowingSquaresBehavior::init() {
    // The callbacks hold a bare this and ask enabled each time they fire, so switching the
    // behavior off silences them without removing a listener.
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (enabled(*this)) draw(args);
                           }));
    addMousePressedListener(makeFunction([this](const List&) {
        // Tiles can be edited only until a partition has counted at least one colour; after that a
        // click would alter cells that no longer match the graph. A partition of an empty board
        // leaves the count at 0, so editing stays open.
        if (enabled(*this) && _NumberofColors <= 0) toggle();
    }));
    addKeyStateListener("enter", makeFunction([this](const List& args) {
                            if (enabled(*this) && support::pressed(args)) partition();
                        }));
    addKeyStateListener("restart", makeFunction([this](const List& args) {
                            if (enabled(*this) && support::pressed(args))
                                reloadCurrentScene(nullptr, createCrossfadeTransition(0.25));
                        }));
    addKeyStateListener("escape", makeFunction([this](const List& args) {
                            if (enabled(*this) && support::pressed(args)) support::fadeToScene(RETURN_SCENE, 0.25);
                        }));
}

// The text depends on _NumberofColors alone: below 1 the instructions, otherwise the result of
// partition. The loop draws each string twice on the same spot, which makes any half-transparent
// glyph edges denser.
void Design_706_706_GrowingSquaresBehavior::draw(const List& args) {
    auto g = support::drawing(args);
    if (!g) return;
    g->translateToScreen();
    g->setFont(getFont(FONT));
    for (int copy = 0; copy < 2; ++copy) {
        if (_NumberofColors < 1) {
            g->drawString("Click to toggle tiles", 3, 3);
            g->drawString("ENTER to partition grid", 3, 17);
            g->drawString("r to restart", 3, 31);
        } else {
            g->drawString("Colors used = " + numberText(_NumberofColors), 3, 3);
            // The comparison is strict and uses the fixed constant, not _MaxColors: 10 rectangles
            // give no warning, 11 do.
            if (_NumberofColors > WARNING_COUNT)
                g->drawString("(Too many) some partitions may share a color.", 3, 17);
        }
    }
}

void Design_706_706_GrowingSquaresBehavior::toggle() {
    // The first argument picks the axis: 1 turns the mouse's y into a row, 0 its x into a column.
    // Swapping them would mirror the click across the diagonal.
    _r = getTilePosition(Dynamic(1), getMouseY());
    _c = getTilePosition(Dynamic(0), getMouseX());
    const auto layer = tileLayer(LAYER);
    const std::int32_t r = wholeOf(_r), c = wholeOf(_c);
    // Any tile counts as present here, not just MARK_TILE, so a click also removes a tile that the
    // scene brought along.
    if (tileExistsAt(r, c, layer))
        removeTileAt(r, c, layer);
    else
        setTileAt(r, c, layer, wholeOf(_Tileset), MARK_TILE);
}

// Runs in four passes that build on each other: a node for each occupied cell, links between
// neighbours, the engine's partition of the graph, then painting by the labels it left on the
// nodes.
void Design_706_706_GrowingSquaresBehavior::partition() {
    BrenicEngine::createGraph(GRAPH, true);
    const auto [rows, columns] = sceneGrid();
    RUNTIME_TRACE("DIM:" + std::to_string(rows) + "x" + std::to_string(columns));
    const auto layer = tileLayer(LAYER);
    // All nodes must exist before the first link is made, because link skips a target that is not
    // there yet. In a single merged pass, cell (0,0) would find no node at (0,1) and lose that
    // connection.
    for (std::int32_t i = 0; i < rows; ++i)
        for (std::int32_t j = 0; j < columns; ++j)
            if (tileExistsAt(i, j, layer)) BrenicEngine::addNode(GRAPH, i, j);
    // Makes one connectNode call from the first cell to the second. Two occupied neighbours each
    // come up in the loop below, so the pair is connected by two calls, one from either side.
    auto link = [](std::int32_t i, std::int32_t j, std::int32_t i2, std::int32_t j2) {
        if (BrenicEngine::isNodeAt(GRAPH, i2, j2)) BrenicEngine::connectNode(GRAPH, i, j, i2, j2, 0, 0);
    };
    for (std::int32_t i = 0; i < rows; ++i)
        for (std::int32_t j = 0; j < columns; ++j) {
            if (!BrenicEngine::isNodeAt(GRAPH, i, j)) continue;
            // The four tests keep the neighbour inside the grid. In a 2x3 grid the corner (0,0)
            // tries only (1,0) and (0,1).
            if (i > 0) link(i, j, i - 1, j);
            if (j > 0) link(i, j, i, j - 1);
            if (i < rows - 1) link(i, j, i + 1, j);
            if (j < columns - 1) link(i, j, i, j + 1);
        }
    // The last two arguments are the last row and column, not counts: a 15x20 grid passes 14 and
    // 19.
    BrenicEngine::growingSquarePartitionTest(GRAPH, 0, 0, rows - 1, columns - 1);
    // A colour count below one would leave no colour tile to take.
    const std::int32_t colours = std::max(1, wholeOf(_MaxColors));
    const std::int32_t tileset = wholeOf(_Tileset);
    // Starting at -1 makes an empty board end with a count of 0, which keeps the instructions on
    // screen and the tiles editable.
    std::int32_t highest = -1;
    for (std::int32_t i = 0; i < rows; ++i)
        for (std::int32_t j = 0; j < columns; ++j) {
            if (!BrenicEngine::isNodeAt(GRAPH, i, j)) continue;
            const std::int32_t label = BrenicEngine::getNodeColor(GRAPH, i, j);
            // The highest label is taken before the remainder wraps it. With _MaxColors at 4 and
            // labels 0 to 5, label 5 is painted with tile 1, yet the count becomes 6.
            highest = std::max(highest, label);
            setTileAt(i, j, layer, tileset, label % colours);
        }
    // Highest label plus one equals the number of rectangles only as long as labels run from 0
    // without gaps.
    _NumberofColors = highest + 1;
}

// ---- the line cover -------------------------------------------------------------------

Design_694_694_BresenhamTestBehavior::Design_694_694_BresenhamTestBehavior(std::int32_t, Dynamic) {
    nameMap = support::names({BRESENHAM_TEST_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_694_694_BresenhamTestBehavior::init() {
    // The event strings used in this class are the names of its methods, which the class table at
    // the end lists; rename them together.
    shoutToScene("_customEvent_reset", nullptr);
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (enabled(*this)) draw(args);
                           }));
    addKeyStateListener("escape", makeFunction([this](const List& args) {
                            if (enabled(*this) && support::pressed(args)) support::fadeToScene(RETURN_SCENE, 0.25);
                        }));
    addMousePressedListener(makeFunction([this](const List&) {
        if (enabled(*this)) press();
    }));
}

// The stored coordinates double as the state: a negative _r1 means no start yet, a negative _r2 no
// end yet. The third click only clears; it does not begin a new line.
void Design_694_694_BresenhamTestBehavior::press() {
    // Dividing by CELL and flooring gives the cell: a click at x 100, y 70 is column 3, row 2.
    const double row = std::floor(getMouseY() / CELL), column = std::floor(getMouseX() / CELL);
    const auto layer = tileLayer(LAYER);
    if (_r1 < 0) {
        _r1 = row;
        _c1 = column;
        setTileAt(wholeOf(_r1), wholeOf(_c1), layer, TILESET, START_TILE);
    } else if (_r2 < 0) {
        _r2 = row;
        _c2 = column;
        // The end must be stored before this event, since its handler reads both ends from the
        // members. The end tile is set afterwards, so that COVER_TILE does not have the last word
        // on that cell.
        shoutToScene("_customEvent_bresenham", nullptr);
        setTileAt(wholeOf(_r2), wholeOf(_c2), layer, TILESET, END_TILE);
    } else {
        shoutToScene("_customEvent_reset", nullptr);
    }
}

void Design_694_694_BresenhamTestBehavior::_customEvent_bresenham() {
    // Starts a new list for each line, so cells of an earlier one do not linger. Entries that are
    // not exactly a row and a column are dropped.
    _PathList = std::make_shared<List>();
    for (const auto& cell : BrenicEngine::bsCoverList(wholeOf(_r1), wholeOf(_c1), wholeOf(_r2), wholeOf(_c2)))
        if (cell.size() == 2)
            _PathList->push_back(Dynamic(std::make_shared<List>(List{Dynamic(cell[0]), Dynamic(cell[1])})));
    const auto layer = tileLayer(LAYER);
    for (const Dynamic& cell : *_PathList) {
        // Needs no check for null or length, because every entry was built just above as a list of
        // two.
        const List& rc = *cell.list();
        setTileAt(rc[0].toInt(), rc[1].toInt(), layer, TILESET, COVER_TILE);
    }
}

void Design_694_694_BresenhamTestBehavior::_customEvent_reset() {
    const auto [rows, columns] = sceneGrid();
    const auto layer = tileLayer(LAYER);
    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < columns; ++c) setTileAt(r, c, layer, TILESET, EMPTY_TILE);
    // The value -1 puts press back to waiting for a start and stops draw from showing the line.
    _r1 = _c1 = _r2 = _c2 = -1;
}

void Design_694_694_BresenhamTestBehavior::draw(const List& args) {
    auto g = support::drawing(args);
    // Until the second click there is no end point, hence no line.
    if (!g || _r2 <= -1) return;
    g->translateToScreen();
    g->strokeSize = 3;
    g->strokeColor = LINE_COLOUR;
    // Adding half a cell moves each end from the cell's corner to its centre: column 3 gives 3 *
    // 32 + 16 = 112.
    g->drawLine(_c1 * CELL + CELL / 2, _r1 * CELL + CELL / 2, _c2 * CELL + CELL / 2, _r2 * CELL + CELL / 2);
}

RUNTIME_CLASS_TABLE(Design_706_706_GrowingSquaresBehavior, "scripts.Design_706_706_GrowingSquaresBehavior")
    GROWING_SQUARES_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_706_706_GrowingSquaresBehavior)

RUNTIME_CLASS_TABLE(Design_694_694_BresenhamTestBehavior, "scripts.Design_694_694_BresenhamTestBehavior")
    BRESENHAM_TEST_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_bresenham)
    RUNTIME_METHOD(_customEvent_reset)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_694_694_BresenhamTestBehavior)

}  // namespace scripts
