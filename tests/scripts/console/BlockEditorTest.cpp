// The block editor on the isometric stage: its start-up (view, markers, mode
// buttons), the cursor's moves and bounds, Enter's placing and its commands
// (stairs, delete), the lookup of the block in a cell, the mode events and
// the palette they lay out, the palette items' selection and the toggle
// buttons of a group.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>

#include "RoomStage.h"

#include "com/corvex/behavior/Attribute.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/models/scene/Layer.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/console/Design_150_150_EditorBehavior.h"
#include "scripts/console/Design_192_192_ToggleButton.h"
#include "scripts/console/BlockEditorPiece.h"
#include "scripts/console/PaletteItems.h"
#include "scripts/editor/Design_714_714_SimpleGUI.h"

namespace {

using namespace room_test;
using runtime::Dynamic;
using Editor = scripts::Design_150_150_EditorBehavior;
using Piece = scripts::BlockEditorPiece;
using Generator = scripts::Design_156_156_PaletteGenerator;
using PaletteItem = scripts::Design_155_155_PaletteBehavior;
using Toggle = scripts::Design_192_192_ToggleButton;
using Cell = std::array<double, 3>;

class BlockEditorStage : public RoomStage {
protected:
    static constexpr std::int32_t PLAIN_BLOCK = 500;

    void SetUp() override {
        RoomStage::SetUp();
        // The scene of the editor's default grid: 20 by 20 cells of 16, three
        // levels side by side; a screen as wide as one level.
        Engine::screenWidth = 320;
        Engine::screenHeight = 64;
        engine->scene = std::make_shared<com::corvex::models::Scene>(48, "Block Editor");
        engine->scene->tileWidth = engine->scene->tileHeight = 16;
        engine->scene->sceneWidth = 960;
        engine->scene->sceneHeight = 320;
        engine->layers = std::make_shared<runtime::IntMap>();
        for (std::int32_t id : {0, 1})
            (*engine->layers)[id] = Dynamic(std::make_shared<com::corvex::models::scene::Layer>(
                id, id == 0 ? "World" : "Interface", 1 - id, 1.0, 1.0, 1.0, std::nullopt, nullptr));
        engine->groups = std::make_shared<runtime::IntMap>();
        for (const auto& [id, name] : {std::pair<int, const char*>{11, "Blocks"}, {12, "Buttons"}, {3, "Markers"}})
            (*engine->groups)[id] = Dynamic(std::make_shared<com::corvex::models::actor::Group>(id, name));
        image("plain", solid(32, 48, 0xFF808080u));

        grouped(Editor::CURSOR_TYPE, 3);
        grouped(Editor::MARKER_TYPE, 3, 32, 16);
        for (std::int32_t id : Editor::MODE_BUTTONS) grouped(id, 12, 72, 24, {"off", "over", "on"});
        for (std::int32_t id : Editor::STRUCTURE_PALETTE) grouped(id, 11);
        for (std::int32_t id : Editor::STAIRS) grouped(id, 11);
        grouped(PLAIN_BLOCK, 11);
    }
    void TearDown() override {
        editor = nullptr;
        RoomStage::TearDown();
    }

    /// An actor type of the game's kind: simple physics, its actors filed
    /// in their group.
    ActorTypePtr grouped(std::int32_t id, std::int32_t group, std::int32_t w = 32, std::int32_t h = 48,
                         const std::vector<std::string>& animations = {"default"}) {
        auto t = type(id, w, h, 0xFF808080u, animations);
        t->groupID = group;
        t->physicsMode = 1;
        resources->set(id, Dynamic(t));
        return t;
    }
    static ActorTypePtr typeOf(std::int32_t id) { return Script::getActorType(id); }

    /// The editor on the stage. The pieces of the types it makes get what
    /// the game data gives them: an "Editor Piece" (the cursor and the
    /// blocks), and the palette items their generator and palette
    /// behaviour.
    void start(std::function<void(Editor&)> setup = [](Editor&) {}) {
        editor = attach<Editor>(nullptr, "Editor Behavior", "scripts.Design_150_150_EditorBehavior", [&](Editor& e) {
            std::vector<std::int32_t> pieces = {Editor::CURSOR_TYPE, PLAIN_BLOCK};
            pieces.insert(pieces.end(), std::begin(Editor::STRUCTURE_PALETTE), std::end(Editor::STRUCTURE_PALETTE));
            pieces.insert(pieces.end(), std::begin(Editor::STAIRS), std::end(Editor::STAIRS));
            for (std::int32_t id : pieces)
                e.addWhenTypeGroupCreatedListener(Dynamic(runtime::ObjectPtr(typeOf(id))),
                                                  runtime::makeFunction([this, id](const runtime::List& args) {
                                                      if (!args.empty()) dress(args[0].objectAs<Actor>(), id);
                                                  }));
            setup(e);
        });
        ASSERT_TRUE(editor);
    }
    void dress(const ActorPtr& a, std::int32_t id) {
        // An actor made again from its pool has its behaviours already,
        // each made anew from its attributes.
        if (!a || a->hasBehavior("Editor Piece")) return;
        keep(attach<Piece>(a, "Editor Piece", "scripts.BlockEditorPiece",
                           [](Piece& p) {
                               p.ImageFile = "plain";
                               p.XOffset = 16;
                               p.YOffset = 32;
                           }),
             {{"Image File", "ImageFile", Dynamic(std::string("plain"))},
              {"X Offset", "XOffset", Dynamic(16.0)},
              {"Y Offset", "YOffset", Dynamic(32.0)}});
        const auto& palette = Editor::STRUCTURE_PALETTE;
        if (std::find(std::begin(palette), std::end(palette), id) == std::end(palette)) return;
        attach<Generator>(a, "Palette Generator", "scripts.Design_156_156_PaletteGenerator", [](Generator&) {});
        const std::string special = id == 284 ? "Stairs1" : id == 280 ? "Delete" : "";
        keep(attach<PaletteItem>(a, "Palette Behavior", "scripts.Design_155_155_PaletteBehavior",
                                 [&](PaletteItem& p) { p._Special = special; }),
             {{"Special", "_Special", Dynamic(special)}});
    }
    struct Value {
        const char* name;
        const char* field;
        Dynamic value;
    };
    /// The values a behaviour was given, kept as its attributes: a script
    /// made anew (its actor taken from its pool again) gets them too.
    static void keep(const std::shared_ptr<Script>& script, std::initializer_list<Value> values) {
        const auto b = script ? script->wrapper.lock() : nullptr;
        ASSERT_TRUE(b && b->attributes);
        std::int32_t id = 0;
        for (const Value& v : values)
            (*b->attributes)[v.name] = Dynamic(std::make_shared<com::corvex::behavior::Attribute>(
                id++, v.field, v.name, v.value, v.value.isText() ? "text" : "number", nullptr, false));
    }
    /// The mouse over a palette item in that state, as the engine tells its
    /// listeners.
    static void mouse(const ActorPtr& item, double state) { call(item->mouseOverListeners, {Dynamic(state)}); }
    static Dynamic baseType(const ActorPtr& item) { return item->getValue("Palette Behavior", "_BaseType"); }

    /// The cell of an actor's grid point, as the editor reads it.
    static Cell cellOf(const ActorPtr& a) {
        return {double(BrenicEngine::rowAtGridY(BrenicEngine::gridActorPosition(1, a))),
                double(BrenicEngine::columnAtGridX(BrenicEngine::gridActorPosition(0, a))),
                double(BrenicEngine::levelAtGridZ(BrenicEngine::gridActorPosition(2, a)))};
    }
    Cell cursor() const { return {editor->_CusorRow, editor->_CursorColumn, editor->_CursorLevel}; }
    void cursorTo(const Cell& c) {
        editor->_CusorRow = c[0];
        editor->_CursorColumn = c[1];
        editor->_CursorLevel = c[2];
        editor->_customEvent_UpdateCursor();
    }
    /// The live actors of an actor type, in the order the engine made them.
    static std::vector<ActorPtr> live(std::int32_t id) {
        return scripts::support::liveActors(Script::getActorsOfType(typeOf(id)));
    }
    void select(std::int32_t block, const std::string& special = "") {
        editor->_SelectedBlock = typeOf(block);
        editor->_Special = special;
    }

    std::shared_ptr<Editor> editor;
};

TEST_F(BlockEditorStage, StartUpLaysTheViewTheMarkersAndTheModeButtons) {
    start();
    EXPECT_EQ(editor->_Col2, 56);
    EXPECT_EQ(DrawStack::viewWidth, 320);
    EXPECT_EQ(DrawStack::viewHeight, 320);
    EXPECT_EQ(DrawStack::viewDepth, 96);
    EXPECT_EQ(BrenicIsometric::nLevels, 3);
    EXPECT_EQ(BrenicIsometric::tileSize, 16);
    EXPECT_EQ(BrenicIsometric::tileDepth, 32);
    EXPECT_TRUE(DrawStack::drawFrame);
    EXPECT_EQ(DrawStack::frameColor, 0x191615);
    ASSERT_TRUE(editor->_Cursor);
    EXPECT_EQ(editor->_Cursor->getX(), 0);
    EXPECT_EQ(editor->_Cursor->getY(), 0);
    EXPECT_EQ(cursor(), (Cell{0, 0, 0}));

    // The engine makes room for the projected grid and a screen beyond it:
    // 960 by 480. The markers cover the left third, one level's strip, row
    // by row: 30 rows of 20.
    ASSERT_EQ(Script::getSceneWidth(), 960);
    ASSERT_EQ(Script::getSceneHeight(), 480);
    const auto markers = live(Editor::MARKER_TYPE);
    ASSERT_EQ(markers.size(), 600u);
    EXPECT_EQ(markers[1]->getX(), 16);
    EXPECT_EQ(markers[19]->getX(), 304);
    EXPECT_EQ(markers[20]->getX(), 0);
    EXPECT_EQ(markers[20]->getY(), 16);
    EXPECT_EQ(markers.back()->getY(), 29 * 16);
    EXPECT_EQ(editor->_r, 29);
    EXPECT_EQ(editor->_c, 19);

    // 10 ms later: the four mode buttons down the first column, no palette.
    EXPECT_TRUE(live(346).empty());
    run(10);
    const double ys[] = {40, 76, 112, 148};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto button = live(Editor::MODE_BUTTONS[i]);
        ASSERT_EQ(button.size(), 1u) << i;
        EXPECT_EQ(button[0]->getX(), 16) << i;
        EXPECT_EQ(button[0]->getY(), ys[i]) << i;
        EXPECT_EQ(button[0]->getLayerID(), 1);
    }
    EXPECT_EQ(editor->_PaletteStart, 188);
    ASSERT_TRUE(editor->_Palette1);
    EXPECT_TRUE(editor->_Palette1->empty());
    EXPECT_EQ(editor->_SelectedBlock, nullptr);
    frame();
    EXPECT_EQ(editor->_m, "row: 0  col: 0  level: 0");
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

TEST_F(BlockEditorStage, TheCursorMovesOneCellAPressWithinTheGrid) {
    start([](Editor& e) {
        e._Rows = 4;
        e._Columns = 5;
    });
    const struct {
        Cell from;
        const char* control;
        bool shift;
        Cell to;
    } cases[] = {
        {{1, 1, 1}, "left", false, {1, 0, 1}},  {{1, 0, 1}, "left", false, {1, 0, 1}},
        {{1, 0, 1}, "left", true, {1, 0, 1}},   {{1, 3, 1}, "right", false, {1, 4, 1}},
        {{1, 4, 1}, "right", false, {1, 4, 1}}, {{1, 3, 1}, "right", true, {1, 4, 1}},
        {{1, 1, 1}, "up", false, {0, 1, 1}},    {{0, 1, 1}, "up", false, {0, 1, 1}},
        {{2, 1, 1}, "down", false, {3, 1, 1}},  {{3, 1, 1}, "down", false, {3, 1, 1}},
        {{1, 1, 1}, "up", true, {1, 1, 2}},     {{1, 1, 2}, "up", true, {1, 1, 2}},
        {{1, 1, 1}, "down", true, {1, 1, 0}},   {{1, 1, 0}, "down", true, {1, 1, 0}},
        {{0, 1, 0}, "up", true, {0, 1, 1}},     {{3, 1, 2}, "down", true, {3, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + (c.shift ? " with shift" : "") + " from " + std::to_string(c.from[0]) +
                     "," + std::to_string(c.from[1]) + "," + std::to_string(c.from[2]));
        // The cursor stands at the start cell's grid point, then is put a
        // long way off: only an UpdateCursor brings it back to its cell.
        cursorTo(c.from);
        EXPECT_EQ(cellOf(editor->_Cursor), c.from);
        BrenicEngine::setActorPosition(0, editor->_Cursor, 9 * 16);
        editor->move(c.control, c.shift);
        EXPECT_EQ(cursor(), c.to);
        EXPECT_EQ(cellOf(editor->_Cursor)[1], c.to == c.from ? 9 : c.to[1]) << "an UpdateCursor only on a move";
        if (c.to != c.from) {
            EXPECT_EQ(cellOf(editor->_Cursor), c.to);
        }
    }
    // The controls reach the moves, the press only.
    cursorTo({1, 1, 1});
    control("right", false);
    EXPECT_EQ(cursor(), (Cell{1, 1, 1}));
    control("right", true);
    EXPECT_EQ(cursor(), (Cell{1, 2, 1}));
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

TEST_F(BlockEditorStage, EnterPlacesTheSelectedBlockOrRunsItsCommand) {
    start();
    run(10);
    // Nothing chosen: Enter places nothing.
    cursorTo({3, 4, 1});
    control("enter", true);
    EXPECT_TRUE(live(PLAIN_BLOCK).empty());
    EXPECT_EQ(editor->_A, nullptr);
    // A block, placed at the cursor's cell; again on the occupied cell.
    select(PLAIN_BLOCK);
    control("enter", true);
    control("enter", false);
    control("enter", true);
    const auto placed = live(PLAIN_BLOCK);
    ASSERT_EQ(placed.size(), 2u);
    for (const auto& b : placed) EXPECT_EQ(cellOf(b), (Cell{3, 4, 1}));
    EXPECT_EQ(editor->_A, placed[1]);
    EXPECT_EQ(editor->_customBlock_eb_getblock(3, 4, 1), placed[0]) << "the first of group 11's list";

    // The stairs at row 1: four pieces back from the cursor's row, the last
    // two above the grid's top edge.
    cursorTo({1, 2, 0});
    select(284, "Stairs1");
    control("enter", true);
    const double rows[] = {1, 0, -1, -2};
    for (std::size_t k = 0; k < 4; ++k) {
        const auto piece = live(Editor::STAIRS[k]);
        ASSERT_EQ(piece.size(), 1u) << k;
        EXPECT_EQ(BrenicEngine::gridActorPosition(1, piece[0]), rows[k] * 16) << k;
        EXPECT_EQ(BrenicEngine::gridActorPosition(0, piece[0]), 32) << k;
        EXPECT_EQ(BrenicEngine::gridActorPosition(2, piece[0]), 0) << k;
    }
    EXPECT_EQ(editor->_A, live(308)[0]);
    EXPECT_TRUE(live(284).empty()) << "a command's own type is not placed";

    // Delete takes the first block of the cell, then the other; at an empty
    // cell it finds none and takes nothing.
    cursorTo({3, 4, 1});
    select(280, "Delete");
    control("enter", true);
    EXPECT_EQ(live(PLAIN_BLOCK), std::vector<ActorPtr>{placed[1]});
    control("enter", true);
    EXPECT_TRUE(live(PLAIN_BLOCK).empty());
    control("enter", true);
    EXPECT_EQ(editor->_A, nullptr);
    EXPECT_EQ(live(302).size(), 1u);
    // A command that names no event of the editor does nothing.
    select(PLAIN_BLOCK, "Nothing");
    control("enter", true);
    EXPECT_TRUE(live(PLAIN_BLOCK).empty());
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

TEST_F(BlockEditorStage, TheBlockOfACellIsTheFirstLiveOneOfGroup11ButTheCursor) {
    start();
    auto block = [&](std::int32_t type, const Cell& at) {
        auto a = actor(typeOf(type), 0, 0);
        dress(a, type);
        BrenicEngine::setActorPosition(0, a, at[1] * 16);
        BrenicEngine::setActorPosition(1, a, at[0] * 16);
        BrenicEngine::setActorPosition(2, a, at[2] * 32);
        return a;
    };
    const auto first = block(PLAIN_BLOCK, {2, 3, 1});
    const auto second = block(302, {2, 3, 1});
    const auto elsewhere = block(PLAIN_BLOCK, {2, 3, 0});
    const auto marker = actor(typeOf(Editor::MARKER_TYPE), 0, 0);
    dress(marker, Editor::MARKER_TYPE);
    BrenicEngine::setActorPosition(0, marker, 3 * 16);
    BrenicEngine::setActorPosition(1, marker, 5 * 16);
    // The cursor, filed in group 11 by a game whose data puts it there, is
    // never the cell's block.
    (*Script::getActorGroup(11)->list).insert(Script::getActorGroup(11)->list->begin(), Dynamic(editor->_Cursor));
    cursorTo({2, 3, 1});
    const struct {
        Cell cell;
        ActorPtr found;
    } cases[] = {{{2, 3, 1}, first}, {{2, 3, 0}, elsewhere}, {{5, 3, 0}, nullptr}, {{2, 3, 2}, nullptr},
                 {{-2, 3, 1}, nullptr}, {{0, 0, 0}, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(editor->_customBlock_eb_getblock(c.cell[0], c.cell[1], c.cell[2]), c.found)
            << c.cell[0] << "," << c.cell[1] << "," << c.cell[2];
    // A cell given by a fraction is no cell.
    EXPECT_EQ(editor->_customBlock_eb_getblock(2.5, 3, 1), nullptr);
    // Recycled, the first gives way to the second.
    Script::recycleActor(first);
    EXPECT_EQ(editor->_customBlock_eb_getblock(2, 3, 1), second);
    // By name, as the editor's events reach it.
    const Dynamic byName = Script::sayToScene(
        "Editor Behavior", "_customBlock_eb_getblock",
        std::make_shared<runtime::List>(runtime::List{Dynamic(2.0), Dynamic(3.0), Dynamic(0.0)}));
    EXPECT_EQ(byName.objectAs<Actor>(), elsewhere);
}

TEST_F(BlockEditorStage, TheModeEventsLayOutAndClearTheStructurePalette) {
    start();
    run(10);
    editor->_customEvent_StructureButton();
    ASSERT_TRUE(editor->_Palette1);
    ASSERT_EQ(editor->_Palette1->size(), 7u);
    const double at[7][2] = {{16, 188}, {56, 188}, {16, 248}, {56, 248}, {16, 308}, {56, 308}, {16, 368}};
    for (std::size_t i = 0; i < 7; ++i) {
        const auto item = (*editor->_Palette1)[i].objectAs<Actor>();
        ASSERT_TRUE(item) << i;
        EXPECT_EQ(item->getType()->ID, Editor::STRUCTURE_PALETTE[i]) << i;
        EXPECT_EQ(item->getX(), at[i][0]) << i;
        EXPECT_EQ(item->getY(), at[i][1]) << i;
        EXPECT_EQ(item->getLayerID(), 1) << i;
        EXPECT_TRUE(item->drawActor) << "a palette item is drawn as itself: " << i;
    }
    EXPECT_EQ(editor->_y, 188 + 280);
    EXPECT_FALSE(editor->_Cursor->drawActor) << "a piece of the world is drawn by the isometric view";
    // Chosen again: the first set goes (its actors back to their pools, to
    // be made again), a set of seven stays.
    editor->_customEvent_StructureButton();
    EXPECT_EQ(editor->_Palette1->size(), 7u);
    std::size_t liveItems = 0;
    for (std::int32_t id : Editor::STRUCTURE_PALETTE) liveItems += live(id).size();
    EXPECT_EQ(liveItems, 7u);
    // The other modes only clear it; the selection stays.
    select(322);
    for (const char* mode : {"_customEvent_SectorsButton", "_customEvent_LightingButton", "_customEvent_ThingsButton"}) {
        editor->_customEvent_StructureButton();
        traces.lines.clear();
        Script::sayToScene("Editor Behavior", mode, nullptr);
        EXPECT_TRUE(editor->_Palette1->empty()) << mode;
        EXPECT_TRUE(traces.contains("ClearPalette")) << mode;
        liveItems = 0;
        for (std::int32_t id : Editor::STRUCTURE_PALETTE) liveItems += live(id).size();
        EXPECT_EQ(liveItems, 0u) << mode;
    }
    EXPECT_EQ(editor->_SelectedBlock, typeOf(322));
    // A message the editor does not define changes nothing.
    editor->forwardMessage("_customEvent_Nothing");
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

TEST_F(BlockEditorStage, APaletteItemSelectsItsBlockOnAPressOnly) {
    start();
    run(10);
    editor->_customEvent_StructureButton();
    const auto item = [&](std::size_t i) { return (*editor->_Palette1)[i].objectAs<Actor>(); };
    // A palette item is its own image actor: it carries the palette
    // behaviour its generator tells.
    EXPECT_EQ(BrenicEngine::getImageActor(item(0)), item(0));
    // Before its generator's task, an item stands for no type: a press
    // selects none, and Enter then places nothing.
    EXPECT_TRUE(baseType(item(0)).isNull());
    mouse(item(0), 3);
    EXPECT_EQ(editor->_SelectedBlock, nullptr);
    EXPECT_EQ(editor->_SelectedImage, item(0));
    control("enter", true);
    EXPECT_EQ(live(322).size(), 1u) << "only the palette's own";
    run(10);
    EXPECT_EQ(baseType(item(0)).objectAs<com::corvex::models::actor::ActorType>(), typeOf(322));
    EXPECT_EQ(baseType(item(3)).objectAs<com::corvex::models::actor::ActorType>(), typeOf(280));
    // Entering, holding, releasing and leaving select nothing.
    editor->_SelectedImage = nullptr;
    for (double state : {1.0, 2.0, 4.0, 5.0, -1.0}) {
        mouse(item(1), state);
        EXPECT_EQ(editor->_SelectedImage, nullptr) << state;
    }
    // The delete command: all three values, then a plain block resets the
    // command to none.
    mouse(item(3), 3);
    EXPECT_EQ(editor->_SelectedBlock, typeOf(280));
    EXPECT_EQ(editor->_SelectedImage, item(3));
    EXPECT_EQ(editor->_Special, "Delete");
    mouse(item(1), 3);
    EXPECT_EQ(editor->_SelectedBlock, typeOf(324));
    EXPECT_EQ(editor->_SelectedImage, item(1));
    EXPECT_EQ(editor->_Special, "");
    control("enter", true);
    ASSERT_EQ(live(324).size(), 2u);
    EXPECT_EQ(cellOf(live(324)[1]), (Cell{0, 0, 0}));
    // The highlight's frame draws round the selected image.
    frame();
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();

    // An actor with no image actor: its generator's task does nothing.
    auto bare = actor(typeOf(Editor::MARKER_TYPE), 0, 0);
    ASSERT_TRUE(attach<Generator>(bare, "Palette Generator", "scripts.Design_156_156_PaletteGenerator",
                                  [](Generator&) {}));
    run(10);
    EXPECT_EQ(BrenicEngine::getImageActor(bare), nullptr);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

TEST_F(BlockEditorStage, TheStatusLineAndThePaletteKey) {
    start();
    cursorTo({3, 0, 2});
    EXPECT_EQ(editor->statusLine(), "row: 3  col: 0  level: 2");
    cursorTo({4, 12, 1});
    frame();
    EXPECT_EQ(editor->_m, "row: 4  col: 12  level: 1");
    // "Palette" twice: two widgets named "palette", the title on the first.
    auto gui = attach<scripts::Design_714_714_SimpleGUI>(nullptr, "Simple GUI", "scripts.Design_714_714_SimpleGUI",
                                                        [](scripts::Design_714_714_SimpleGUI&) {});
    ASSERT_TRUE(gui);
    control("Palette", true);
    control("Palette", false);
    control("Palette", true);
    ASSERT_EQ(gui->_GUIElements->size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto w = (*gui->_GUIElements)[i].list();
        EXPECT_EQ((*w)[0].toText(), "palette");
        EXPECT_EQ((*w)[2].toFloat(), 20);
        EXPECT_EQ((*w)[3].toFloat(), 20);
        EXPECT_EQ((*w)[4].toFloat(), 320 - 20);
        EXPECT_EQ((*w)[5].toFloat(), 64 - 20);
        EXPECT_EQ((*(*w)[1].list())[5].toText(), i == 0 ? "Select Tile" : "");
    }
}

TEST_F(BlockEditorStage, AToggleButtonSwitchesOffItsGroupAndShoutsItsEvent) {
    start();
    run(10);
    // Five buttons: three of group 3 (one of them outside actor group 12),
    // one of group 0 and one of group 5, all of group 12 but the one.
    struct Made {
        ActorPtr actor;
        std::shared_ptr<Toggle> toggle;
    };
    auto button = [&](std::int32_t type, double group, const std::string& event) {
        auto a = actor(typeOf(type), 0, 0);
        auto t = attach<Toggle>(a, "Toggle Button", "scripts.Design_192_192_ToggleButton", [&](Toggle& b) {
            b._GroupNumber = group;
            b._SceneEvent = event;
        });
        return Made{a, t};
    };
    const Made structure = button(346, 3, "StructureButton");
    const Made sectors = button(342, 3, "SectorsButton");
    const Made loose = button(Editor::CURSOR_TYPE, 3, "");
    const Made free = button(344, 0, "");
    const Made other = button(340, 5, "ThingsButton");
    for (const Made* m : {&sectors, &free, &other}) {
        m->toggle->_Enabled = true;
        m->actor->setAnimation("on");
    }
    loose.toggle->_Enabled = true;

    // The pointer over a button shows "over"; away again, "off".
    structure.toggle->pointerEntered();
    EXPECT_EQ(structure.actor->getAnimation(), "over");
    EXPECT_TRUE(structure.toggle->_Over);
    structure.toggle->pointerLeft();
    EXPECT_EQ(structure.actor->getAnimation(), "off");
    EXPECT_FALSE(structure.toggle->_Over);
    // A release elsewhere does nothing.
    structure.toggle->released();
    EXPECT_FALSE(structure.toggle->_Enabled);
    // A release over it: on, its group of group 12 off, the others kept,
    // and the structure palette laid out by the shouted event.
    sectors.toggle->_Over = true;
    structure.toggle->pointerEntered();
    structure.toggle->released();
    EXPECT_TRUE(structure.toggle->_Enabled);
    EXPECT_EQ(structure.actor->getAnimation(), "on");
    EXPECT_FALSE(sectors.toggle->_Enabled);
    EXPECT_EQ(sectors.actor->getAnimation(), "off");
    EXPECT_TRUE(sectors.toggle->_Over) << "its pointer state stays";
    EXPECT_TRUE(loose.toggle->_Enabled) << "outside group 12";
    EXPECT_TRUE(free.toggle->_Enabled);
    EXPECT_TRUE(other.toggle->_Enabled);
    EXPECT_EQ(other.actor->getAnimation(), "on");
    ASSERT_EQ(editor->_Palette1->size(), 7u);
    // On, it ignores clicks; the other of its group, still under the
    // pointer, switches on again and clears the palette.
    editor->_Palette1->clear();
    structure.toggle->released();
    EXPECT_TRUE(editor->_Palette1->empty());
    sectors.toggle->released();
    EXPECT_TRUE(sectors.toggle->_Enabled);
    EXPECT_FALSE(structure.toggle->_Enabled);
    EXPECT_EQ(structure.actor->getAnimation(), "off");
    // A button of no event shouts "_customEvent_", which nothing defines.
    free.toggle->_Enabled = false;
    free.toggle->_Over = true;
    free.toggle->released();
    EXPECT_TRUE(free.toggle->_Enabled);
    EXPECT_TRUE(sectors.toggle->_Enabled) << "group 0 switches nothing off";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

}  // namespace
