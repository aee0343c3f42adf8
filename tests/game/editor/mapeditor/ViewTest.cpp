// The map editor's view on the small keep (4 columns, 3 rows, 2 levels;
// sector 0 on columns 0 and 1, sector 1 on columns 2 and 3): what every
// layer shows per cell, the box, the grid types, the light and doorway
// markers, the editor camera and the cell image replacement.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "editor/EditorTestSupport.h"
#include "game/ai/Doorway.h"
#include "game/render/DrawStack.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"

namespace editor_test {
namespace {

using Wrapper = com::corvex::graphics::BitmapWrapper;

// Holds the editor's view against the map it draws. The fixture opens the keep, gives its tiles
// pictures with names and starts the editor; the cases then change the map or MapEditor's static
// state, redraw, and read the slots of the four layer lists back as names. The same wrappers also
// hang in sublayers, one for each sum of row, column and level, and several cases check that lists
// and sublayers stay in step. Wrapper identity matters as well: a redraw may keep an unchanged
// wrapper but must replace one that was altered or is held elsewhere.
class ViewTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A fatal failure in the base set-up returns from that function only, so it has to be
        // asked for here before its results are used.
        if (HasFatalFailure()) return;
        declareEditorImages();
        map = openKeep();
        // The keep's tiles get editor images of their own: "t<id>" on the
        // cursor's level, "u<id>" on the others.
        for (const auto& t : game::resources::ResourceHandler::getTileset("keep")->tiles) {
            // Pictures are told apart by pointer, not by pixels, so one pixel each is enough.
            t->editorTile = std::make_shared<platform::BitmapData>(1, 1);
            t->editorTile2 = std::make_shared<platform::BitmapData>(1, 1);
            tileNames[t->editorTile] = "t" + std::to_string(t->id);
            tileNames[t->editorTile2] = "u" + std::to_string(t->id);
        }
        // The editor starts last, when the map is open and each tile of its set has both pictures.
        startEditor();
    }
    std::string name(const MapEditor::BitmapPtr& image) const {
        // Tile pictures are looked up first; any other image is left to nameOf, which knows the
        // editor's own ones such as none2 or sector1.
        auto it = tileNames.find(image);
        return it != tileNames.end() ? it->second : nameOf(image);
    }
    /// What a view cell shows on the map, sprite, grid and effects layers.
    std::string cell(int vr, int vc, int vl) const {
        // The names come in a fixed order: "t2 none2 sector1 none2" is a tile, no sprite, a sector
        // mark and no effect.
        return name(shown(MapEditor::drawMap, vr, vc, vl)) + " " + name(shown(MapEditor::spriteMap, vr, vc, vl)) +
               " " + name(shown(MapEditor::gridMap, vr, vc, vl)) + " " + name(shown(MapEditor::fxMap, vr, vc, vl));
    }
    // Bare addresses, the map layer first, then sprite, grid and effects. Shared pointers here
    // would count as a holder from outside and make the next redraw replace every wrapper.
    static std::vector<const void*> wrappers() {
        std::vector<const void*> out;
        for (const auto& list : {MapEditor::drawMap, MapEditor::spriteMap, MapEditor::gridMap, MapEditor::fxMap})
            for (const auto& v : *list) out.push_back(v.object().get());
        return out;
    }

    std::shared_ptr<game::map::MapNode> map;
    // The keys share ownership of the pictures, so no other picture can turn up at the same
    // address while a case runs.
    std::map<MapEditor::BitmapPtr, std::string> tileNames;
};

TEST_F(ViewTest, ARedrawOfFalseDrawsNothingAndAnyOtherRedrawsEveryCell) {
    // Every cell is made to show a picture of no cell; a redraw puts a new
    // wrapper of the cell's own picture in each slot.
    const auto stray = std::make_shared<platform::BitmapData>(1, 1);
    // Altering the picture matters: a redraw may leave an untouched wrapper in its slot, so only
    // scribbled ones can show that every cell was redrawn.
    auto scribble = [&] {
        for (const auto& list : {MapEditor::drawMap, MapEditor::spriteMap, MapEditor::gridMap, MapEditor::fxMap})
            for (const auto& v : *list) std::dynamic_pointer_cast<Wrapper>(v.object())->img->setBitmapData(stray);
    };
    const auto before = wrappers();
    // Four layers of 300 slots each: the window is 10 columns by 10 rows by 3 levels.
    ASSERT_EQ(before.size(), 4u * 300u);
    scribble();
    MapEditor::displayUpdate(false);
    EXPECT_EQ(wrappers(), before);
    EXPECT_EQ(shown(MapEditor::drawMap, 0, 0, 0), stray);
    // A null value counts as a request to redraw, just as true does.
    for (const runtime::Dynamic& redraw : {runtime::Dynamic(), runtime::Dynamic(true)}) {
        scribble();
        const auto old = wrappers();
        MapEditor::displayUpdate(redraw);
        const auto now = wrappers();
        for (std::size_t i = 0; i < now.size(); ++i) ASSERT_NE(now[i], old[i]) << i;
        EXPECT_EQ(cell(0, 0, 0), "t2 none2 sector1 none2");
    }
}

namespace {

// Each sublayer's children, bottom first, each as the list and slot that
// hold it and everything it shows.
std::vector<std::string> sublayers() {
    const std::pair<const char*, const runtime::ListPtr*> lists[] = {{"map", &MapEditor::drawMap},
                                                                      {"sprite", &MapEditor::spriteMap},
                                                                      {"grid", &MapEditor::gridMap},
                                                                      {"fx", &MapEditor::fxMap}};
    // Looked up by a child's address to name the slot that holds it, such as map[10]. A child that
    // sits in no slot gets an empty name and so stands out in the comparison.
    std::map<const platform::DisplayObject*, std::string> slotOf;
    for (const auto& [name, list] : lists)
        for (std::size_t i = 0; i < (*list)->size(); ++i)
            slotOf[(**list)[i].object() ? dynamic_cast<const platform::DisplayObject*>((**list)[i].object().get())
                                        : nullptr] = std::string(name) + "[" + std::to_string(i) + "]";
    // No wrapper address goes into the text: two views made of different wrappers must read the
    // same if they show the same.
    auto describe = [&](const platform::DisplayObject& o) {
        std::ostringstream out;
        out << o.x() << "," << o.y() << " s" << o.scaleX() << "x" << o.scaleY() << " r" << o.rotation() << " a"
            << o.alpha() << " v" << o.visible() << " f" << o.filters().size() << " m" << bool(o.mask()) << " l"
            << o.hasAnyEventListener() << " '" << o.name() << "'";
        return out.str();
    };
    std::vector<std::string> out;
    for (const auto* pseudo : {&MapEditor::psuedoMapLayers, &MapEditor::psuedoSpriteLayers,
                               &MapEditor::psuedoGridLayers, &MapEditor::psuedofxLayers})
        for (std::size_t p = 0; p < pseudo->size(); ++p) {
            std::string line = std::to_string(p) + ":";
            for (const auto& child : (*pseudo)[p]->children()) {
                auto w = std::dynamic_pointer_cast<Wrapper>(child);
                line += " " + slotOf[child.get()] + "=" + describe(*child);
                // A child of another type is described by its common properties only.
                if (!w) continue;
                std::ostringstream more;
                more << " img" << w->imgX << "," << w->imgY << " o" << w->offsetX << "," << w->offsetY << " n"
                     << w->numChildren() << " t" << bool(w->tweenProps);
                // The bitmap's address stands for the picture, since a replaced wrapper has to
                // show the very same bitmap and not merely an equal one.
                if (w->img)
                    more << " bmp" << w->img->bitmapData().get() << " sm" << w->img->smoothing() << " px"
                         << int(w->img->pixelSnapping()) << " " << describe(*w->img);
                line += more.str();
            }
            out.push_back(line);
        }
    return out;
}

}  // namespace

TEST_F(ViewTest, AfterMovesPaintsAndSwitchesTheViewIsWhatReplacingEveryCellGives) {
    chooseStonePalette();
    // The stone tiles painted below need a picture for the cursor's level and one for the other
    // levels; those that already have them keep them.
    for (const auto& t : game::resources::ResourceHandler::getTileset("stone")->tiles) {
        if (!t->editorTile) t->editorTile = std::make_shared<platform::BitmapData>(1, 1);
        if (!t->editorTile2) t->editorTile2 = std::make_shared<platform::BitmapData>(1, 1);
    }
    ASSERT_TRUE(MapEditor::setTileByName(std::string("floor")));
    // Summed over all steps: how often a slot held the same wrapper before and after an action.
    std::size_t kept = 0;
    auto step = [&](auto&& action) {
        const auto old = wrappers();
        action();
        const auto now = wrappers();
        for (std::size_t i = 0; i < now.size(); ++i) kept += now[i] == old[i];
    };
    step([] { MapEditor::moveCursorBy(1, 0, 0); });
    step([] { MapEditor::moveCursorBy(0, 1, 0); });
    step([] { MapEditor::setOneTile(); });
    step([] { MapEditor::cycleSectorGridTypes(); });
    step([] { MapEditor::moveCursorBy(0, 0, 1); });  // another level: the tiles' other pictures
    step([] { MapEditor::moveCursorTo(0, 2, 1); });
    step([] {
        // The box begins where the step before left the cursor, so it spans rows 0 and 1 and
        // columns 2 and 3 on level 1.
        MapEditor::beginHighlight();
        MapEditor::moveCursorTo(1, 3, 1);
        MapEditor::endHighlight();
    });
    step([] { MapEditor::paintTiles(); });
    step([] { MapEditor::toggleGridDisplay(); });
    step([] { MapEditor::toggleSectorView(); });
    step([] { MapEditor::moveCursorBy(0, 0, -1); });
    step([] { MapEditor::toggleShowDoors(); });
    // Without a single kept wrapper the comparison below would hold one full rebuild against
    // another and prove nothing about partial redraws.
    EXPECT_GT(kept, 0u) << "the unchanged cells keep their wrappers";

    const auto view = sublayers();
    // Each sublayer holds the cells of its row + column + level, in the
    // order the view was built: by slot.
    for (std::size_t p = 0; p < MapEditor::psuedoMapLayers.size(); ++p) {
        std::vector<std::size_t> slots, expected;
        for (const auto& child : MapEditor::psuedoMapLayers[p]->children())
            for (std::size_t i = 0; i < MapEditor::drawMap->size(); ++i)
                if ((*MapEditor::drawMap)[i].object().get() == child.get()) slots.push_back(i);
        // Level, then row, then column is the order of the slot numbers. Sublayer 1, for example,
        // expects slots 1, 10 and 100: the cells (0, 1, 0), (1, 0, 0) and (0, 0, 1).
        for (int vl = 0; vl < MapEditor::view_depth; ++vl)
            for (int vr = 0; vr < MapEditor::view_height; ++vr)
                for (int vc = 0; vc < MapEditor::view_width; ++vc)
                    if (std::size_t(vr + vc + vl) == p)
                        expected.push_back(std::size_t((vl * MapEditor::view_height + vr) * MapEditor::view_width + vc));
        ASSERT_EQ(slots, expected) << "sublayer " << p;
    }

    // Held from here, no wrapper can stay: the same redraw replaces every
    // one, which must leave the view as it was.
    std::vector<runtime::ObjectPtr> held;
    // Besides forcing the replacement, holding the old wrappers keeps their memory in use, so that
    // no new one can appear at an old address and upset the check below.
    for (const auto& list : {MapEditor::drawMap, MapEditor::spriteMap, MapEditor::gridMap, MapEditor::fxMap})
        for (const auto& v : *list) held.push_back(v.object());
    const auto old = wrappers();
    MapEditor::displayUpdate();
    const auto now = wrappers();
    for (std::size_t i = 0; i < now.size(); ++i) ASSERT_NE(now[i], old[i]) << i;
    const auto rebuilt = sublayers();
    ASSERT_EQ(view.size(), rebuilt.size());
    // One line is one sublayer, so a failure shows the sublayer that differs instead of the whole
    // view.
    for (std::size_t k = 0; k < view.size(); ++k) EXPECT_EQ(view[k], rebuilt[k]);
}

TEST_F(ViewTest, AWrapperChangedFromOutsideIsReplacedByTheNextRedraw) {
    MapEditor::displayUpdate();
    const std::size_t slot = 10;  // view cell (1, 0, 0), in sublayer 1
    auto stage = std::make_shared<platform::Stage>();
    const struct {
        const char* change;
        // A std::function rather than a plain function pointer, since the focus row captures the
        // stage.
        std::function<void(Wrapper&)> apply;
    } rows[] = {
        {"hidden", [](Wrapper& w) { w.setVisible(false); }},
        {"faded", [](Wrapper& w) { w.setAlpha(0.5); }},
        {"tinted", [](Wrapper& w) { w.setColorTransform(platform::ColorTransform(1, 0.5, 1, 1)); }},
        {"scaled", [](Wrapper& w) { w.setScaleX(2); }},
        {"turned", [](Wrapper& w) { w.setRotation(30); }},
        {"moved", [](Wrapper& w) { w.setX(w.x() + 1); }},
        {"moved by its place", [](Wrapper& w) { w.set_imgY(w.imgY + 1); }},
        {"given an origin", [](Wrapper& w) { w.setOrigin(1, 0); }},
        {"renamed", [](Wrapper& w) { w.setName("mine"); }},
        {"picture swapped", [](Wrapper& w) { w.img->setBitmapData(MapEditor::image_grid); }},
        {"picture faded", [](Wrapper& w) { w.img->setAlpha(0.25); }},
        {"unsmoothed", [](Wrapper& w) { w.set_smoothing(!com::corvex::Config::antialias); }},
        {"filtered", [](Wrapper& w) { w.setFilters({std::make_shared<platform::ColorMatrixFilter>()}); }},
        {"drawn into", [](Wrapper& w) { w.graphics()->drawRect(0, 0, 2, 2); }},
        {"listened to", [](Wrapper& w) { w.addEventListener("click", [](platform::Event&) {}); }},
        {"tweened", [](Wrapper& w) { w.get_tweenProps(); }},
        {"given a child", [](Wrapper& w) { w.addChild(std::make_shared<platform::Sprite>()); }},
        {"given the focus",
         [&](Wrapper& w) { stage->setFocus(std::static_pointer_cast<platform::InteractiveObject>(w.shared_from_this())); }},
    };
    // Each turn alters the wrapper that the redraw of the turn before put into the slot, so a
    // change that was carried over would show up in a later row too.
    for (const auto& r : rows) {
        auto old = std::dynamic_pointer_cast<Wrapper>((*MapEditor::drawMap)[slot].object());
        auto* sublayer = old->parent();
        ASSERT_EQ(sublayer, MapEditor::psuedoMapLayers[1].get());
        const int place = sublayer->getChildIndex(old.get());
        const auto picture = old->img->bitmapData();
        // Place, picture and position are read before the change, as several rows alter one of
        // them.
        const double x = old->x(), y = old->y();
        r.apply(*old);
        // The test must not own the wrapper when the redraw runs: a held wrapper is replaced for
        // that reason alone, which would hide whether the change itself was noticed.
        std::weak_ptr<Wrapper> changed = old;
        old.reset();
        MapEditor::displayUpdate();
        auto now = std::dynamic_pointer_cast<Wrapper>((*MapEditor::drawMap)[slot].object());
        // If the old wrapper is gone, lock() gives null, which differs from the new one; if
        // something still holds it, the two addresses are compared, and the next line checks that
        // it has left the sublayer.
        EXPECT_NE(now.get(), changed.lock().get()) << r.change;
        if (auto c = changed.lock()) EXPECT_EQ(c->parent(), nullptr) << r.change;
        EXPECT_EQ(now->parent(), sublayer) << r.change;
        // The replacement takes the very index of the old one; appended at the end it would be
        // drawn over its neighbours in the sublayer.
        EXPECT_EQ(sublayer->getChildIndex(now.get()), place)
            << r.change;
        // The cell's own picture is back, also after the row that put the grid image in its place.
        EXPECT_EQ(now->img->bitmapData(), picture) << r.change;
        EXPECT_TRUE(now->visible()) << r.change;
        EXPECT_EQ(now->alpha(), 1) << r.change;
        EXPECT_TRUE(now->colorTransform().isIdentity()) << r.change;
        EXPECT_EQ(now->img->alpha(), 1) << r.change;
        EXPECT_EQ(std::make_pair(now->x(), now->y()), std::make_pair(x, y)) << r.change;
        EXPECT_EQ(now->name(), "") << r.change;
        // The one child is the wrapper's picture, so a sprite added to the old wrapper has not
        // been carried over.
        EXPECT_EQ(now->numChildren(), 1) << r.change;
        EXPECT_TRUE(now->graphics()->commands().empty()) << r.change;
        EXPECT_FALSE(now->tweenProps) << r.change;
    }
    // A wrapper a script still holds is replaced too: the script's copy no
    // longer shows.
    auto held = std::dynamic_pointer_cast<Wrapper>((*MapEditor::drawMap)[slot].object());
    // Nothing was changed this time: being held is the whole reason for the replacement.
    MapEditor::displayUpdate();
    EXPECT_NE((*MapEditor::drawMap)[slot].object(), held);
    EXPECT_EQ(held->parent(), nullptr);
}

TEST_F(ViewTest, EachLayerShowsWhatItsCellHolds) {
    auto sprite = game::world::Tile::create(1);
    sprite->tileType = 3;
    sprite->editorTile = std::make_shared<platform::BitmapData>(1, 1);
    // The sprite shares id 1 with the keep's floor, so it gets a name of its own to be told from
    // t1.
    tileNames[sprite->editorTile] = "sprite";
    // The sprite joins the floor of the cell rather than replacing it: the row for (1, 2, 0) below
    // shows both.
    map->setPNTileAtGrid(1, 2, 0, sprite);
    map->setSectorAt(2, 1, 0, -1);
    MapEditor::displayUpdate();
    // In the grid column of this table, none stands on cells that are drawn but not marked, none2
    // on cells where nothing is drawn at all.
    const struct {
        int vr, vc, vl;
        const char* shows;
    } rows[] = {
        {0, 0, 0, "t2 none2 sector1 none2"},   // the pillar, sector 0 selected
        {0, 2, 0, "t1 none2 none none2"},      // a floor of sector 1
        {1, 2, 0, "t1 sprite none none2"},     // with a sprite tile
        {0, 0, 1, "u0 none2 sector1 none2"},   // air off the cursor's level
        {2, 1, 0, "t1 none2 none none2"},      // a cell of no sector
        {3, 0, 0, "none2 none2 none2 none2"},  // past the last row
        {0, 4, 0, "none2 none2 none2 none2"},  // past the last column
        {0, 0, 2, "none2 none2 none2 none2"},  // above the top level
    };
    for (const auto& r : rows) EXPECT_EQ(cell(r.vr, r.vc, r.vl), r.shows) << r.vr << "," << r.vc << "," << r.vl;

    // The sector view draws only the selected sector's cells.
    MapEditor::toggleSectorView();
    EXPECT_EQ(cell(0, 0, 0), "t2 none2 sector1 none2");
    // The cell belongs to sector 1, so with sector 0 selected even its tile and its sprite go.
    EXPECT_EQ(cell(1, 2, 0), "none2 none2 none2 none2");
    // With no sector selected every cell is drawn, and cells of no sector
    // take the selected sector's mark.
    MapEditor::selected_sector = nullptr;
    // Both selection fields are cleared together. The number -1 then equals that of a cell without
    // a sector, which is why (2, 1, 0) gets the sector1 mark below.
    MapEditor::currentSectorID = -1;
    MapEditor::displayUpdate();
    EXPECT_EQ(cell(1, 2, 0), "t1 sprite none none2");
    EXPECT_EQ(cell(2, 1, 0), "t1 none2 sector1 none2");
}

TEST_F(ViewTest, TheBoxIsMarkedOnEveryCellVisibleOrNot) {
    MapEditor::toggleSectorView();
    MapEditor::beginHighlight();
    // The box is still open and follows the cursor from (0, 0, 0) to (1, 2, 0), so it covers rows
    // 0 and 1 and columns 0 to 2 on level 0 alone.
    ASSERT_TRUE(MapEditor::moveCursorTo(1, 2, 0));
    EXPECT_EQ(cell(0, 0, 0), "t2 none2 cursor none2");
    EXPECT_EQ(cell(1, 2, 0), "none2 none2 cursor none2");  // sector 1: not drawn, still in the box
    EXPECT_EQ(cell(2, 2, 0), "none2 none2 none2 none2");
    // One level up the cell is outside the box and keeps its sector mark.
    EXPECT_EQ(cell(0, 0, 1), "u0 none2 sector1 none2");
}

TEST_F(ViewTest, TheGridTypesMarkTheSelectedSector) {
    // Type 2 marks the selected sector on the cursor's level only, while the marks the editor
    // starts with reach both levels.
    MapEditor::cycleSectorGridTypes();  // 2
    EXPECT_EQ(cell(0, 1, 0), "t1 none2 sector2 none2");
    EXPECT_EQ(cell(0, 1, 1), "u0 none2 none2 none2");
    EXPECT_EQ(cell(0, 2, 0), "t1 none2 none none2");
    MapEditor::cycleSectorGridTypes();  // 0: off
    EXPECT_EQ(cell(0, 1, 0), "t1 none2 none2 none2");
    MapEditor::toggleGridDisplay();  // on with type 0
    EXPECT_TRUE(MapEditor::showGrid);
    // Switched on over type 0, the grid shows the starting marks again, on both levels.
    EXPECT_EQ(cell(0, 1, 0), "t1 none2 sector1 none2");
    EXPECT_EQ(cell(0, 1, 1), "u0 none2 sector1 none2");
    // The query of one cell marks other sectors with the grid mark.
    EXPECT_EQ(nameOf(MapEditor::gridImage(0, 2, 0)), "grid");
    // A cell without a sector gets no grid mark from the query, unlike the cell of sector 1 that
    // it was a moment ago.
    map->setSectorAt(0, 2, 0, -1);
    EXPECT_EQ(nameOf(MapEditor::gridImage(0, 2, 0)), "none");
    EXPECT_EQ(nameOf(MapEditor::gridImage(0, 0, 0)), "sector1");
}

TEST_F(ViewTest, LightsAreMarkedOnTheirCell) {
    // The cursor is set field by field, without a redraw. The light goes to the cursor's cell, and
    // the number passed is the sector it belongs to.
    MapEditor::cursor_r = 1, MapEditor::cursor_c = 3;
    MapEditor::addSectorLight(1);
    MapEditor::cursor_r = 2, MapEditor::cursor_c = 0;
    MapEditor::addSectorLight(0);
    // A spot value of 0.25 gives the marker dir2, where the first light, left as it was made,
    // shows flood2.
    MapEditor::currentMap->myLights[1]->setFieldByName("spot", 0.25);
    MapEditor::cursor_r = 0, MapEditor::cursor_c = 1;
    MapEditor::addSectorLight(0);
    // Lights keep the order in which they were added, so index 2 is the one just made; with
    // autoSun set it gets no marker.
    MapEditor::currentMap->myLights[2]->setFieldByName("autoSun", true);
    MapEditor::cursor_r = MapEditor::cursor_c = 0;
    MapEditor::displayUpdate();
    EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 1, 3, 0)), "flood2");
    EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 2, 0, 0)), "dir2");
    EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 0, 1, 0)), "none2");
    // In the sector view only the selected sector's lights are marked.
    MapEditor::toggleSectorView();
    EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 1, 3, 0)), "none2");
    // This light belongs to the selected sector 0, the one that vanished to sector 1.
    EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 2, 0, 0)), "dir2");
}

TEST_F(ViewTest, ADoorwayIsMarkedByTheFirstNeighbourOfItsFirstCellOnItsFirstLevel) {
    auto hall = map->sectors[0], stair = map->sectors[1];
    auto d = game::ai::Doorway::create(hall, stair);
    // The doorway spans rows 0 and 1 of column 1 on both levels, which makes (0, 1, 0) its first
    // cell.
    d->min_row = 0, d->max_row = 1, d->min_col = 1, d->max_col = 1, d->min_lvl = 0, d->max_lvl = 1;
    // Both lists are replaced, so that no other doorway of the hall or the stair can add a marker.
    hall->doorways = std::vector<game::ai::DoorwayPtr>{d};
    stair->doorways = std::vector<game::ai::DoorwayPtr>{};
    // The three numbers set the sectors around the first cell; the marker depends on which of them
    // is 1, the sector the doorway leads to.
    const struct {
        int below, above, right;  // sector of (1,1,0), (0,1,1), (0,2,0)
        const char* marker;
    } rows[] = {
        {0, 0, 1, "door6"},  // one column further
        {1, 1, 1, "door2"},  // one row further comes first, then one level up
        {0, 1, 0, "doorU"},
        {0, 0, 0, "none2"},  // no neighbour leads there: no marker
    };
    for (const auto& r : rows) {
        map->setSectorAt(1, 1, 0, r.below);
        map->setSectorAt(0, 1, 1, r.above);
        map->setSectorAt(0, 2, 0, r.right);
        // Forced off first, so that the toggle turns the markers on in each row, whatever the row
        // before left.
        MapEditor::showDoors = false;
        MapEditor::toggleShowDoors();
        EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 0, 1, 0)), r.marker) << r.marker;
        // Cell (1, 1, 0) takes the marker found from the first cell, not one from its own
        // neighbours; in the second row it even belongs to sector 1 itself.
        EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 1, 1, 0)), r.marker) << r.marker;
        EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 0, 1, 1)), "none2") << "only the first level is marked";
    }
    MapEditor::toggleShowDoors();
    EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 0, 1, 0)), "none2");
}

TEST_F(ViewTest, TheCameraGoesToASectorsCameraCellOrToItsFirstCells) {
    auto stair = map->sectors[1];
    // X is the column, Y the row and Z the level, while the camera is compared as row, column and
    // level: 2, 1, 1 becomes (1, 2, 1).
    stair->cameraX = 2, stair->cameraY = 1, stair->cameraZ = 1;
    EXPECT_TRUE(MapEditor::setCameraToSector(stair));
    EXPECT_EQ(std::tie(MapEditor::camera_r, MapEditor::camera_c, MapEditor::camera_l), std::make_tuple(1, 2, 1));
    stair->depth = 0;  // no size: the least cells of its own
    MapEditor::setCameraToSector(stair);
    // The stair fills columns 2 and 3 from row 0 and level 0 on, so its least row, column and
    // level are 0, 2 and 0.
    EXPECT_EQ(std::tie(MapEditor::camera_r, MapEditor::camera_c, MapEditor::camera_l), std::make_tuple(0, 2, 0));
    auto lone = game::map::Sector::create(2);
    map->addSector(lone);
    // A sector without cells has no least cell, so the camera lands on 99999999 in all three
    // directions, far past the map; the redraw must then show an empty window.
    MapEditor::setCameraToSector(lone);
    EXPECT_EQ(std::tie(MapEditor::camera_r, MapEditor::camera_c, MapEditor::camera_l),
              std::make_tuple(99999999, 99999999, 99999999));
    MapEditor::displayUpdate();
    EXPECT_EQ(cell(0, 0, 0), "none2 none2 none2 none2");
    // Without a sector the camera stays where it was, and the call still returns true.
    EXPECT_TRUE(MapEditor::setCameraToSector(nullptr));
    EXPECT_EQ(MapEditor::camera_r, 99999999);
}

TEST_F(ViewTest, OnScreenTakesTheScreensEdges) {
    // With the engine's camera at 0, 0 the points are plain screen positions; the far edges 480
    // and 432 themselves still count as on screen.
    com::corvex::Engine::cameraX = 0;
    com::corvex::Engine::cameraY = 0;
    EXPECT_TRUE(MapEditor::onScreen(0, 0));
    EXPECT_TRUE(MapEditor::onScreen(480, 432));
    EXPECT_FALSE(MapEditor::onScreen(481, 10));
    EXPECT_FALSE(MapEditor::onScreen(10, -1));
}

TEST_F(ViewTest, ACellImageOutsideTheWindowIsRefusedAndAReplacedOneKeepsItsPlace) {
    game::render::DrawStack::resetErrors();
    const auto before = wrappers();
    // Level 3 is one past the window: (3 * 10 + 0) * 10 + 0 = 300, the first index beyond the 300
    // slots. Row -1 gives -10 in the same way.
    MapEditor::setImageLayer(0, 0, 3, MapEditor::drawMap, MapEditor::psuedoMapLayers, nullptr, 1);
    MapEditor::setImageLayer(-1, 0, 0, MapEditor::drawMap, MapEditor::psuedoMapLayers, nullptr, 1);
    // Slot 0 exists here, but the list of sublayers is empty. The refusal has to come before the
    // slot is touched, or the comparison of the wrappers below would fail.
    MapEditor::setImageLayer(0, 0, 0, MapEditor::drawMap, std::vector<MapEditor::SpritePtr>{}, nullptr, runtime::Dynamic());
    EXPECT_EQ(wrappers(), before);
    // Asserted before the list is indexed; the log was emptied at the start, so the three reports
    // come from the three refused calls.
    ASSERT_EQ(game::render::DrawStack::errorStrings->size(), 3u);
    EXPECT_EQ((*game::render::DrawStack::errorStrings)[0].toText(), "ME32: MAP ARRAY OUT OF BOUND. 300/300 1");
    EXPECT_EQ((*game::render::DrawStack::errorStrings)[1].toText(), "ME32: MAP ARRAY OUT OF BOUND. -10/300 1");
    EXPECT_EQ((*game::render::DrawStack::errorStrings)[2].toText(), "ME33: LAR ARRAY OUT OF BOUND. 0/0 null");

    // View cell (1, 0, 0) shares sublayer 1 with (0, 1, 0) and (0, 0, 1).
    auto old = std::dynamic_pointer_cast<Wrapper>((*MapEditor::drawMap)[10].object());
    auto* sublayer = old->parent();
    ASSERT_EQ(sublayer, MapEditor::psuedoMapLayers[1].get());
    const int place = sublayer->getChildIndex(old.get());
    MapEditor::setImageLayer(1, 0, 0, MapEditor::drawMap, MapEditor::psuedoMapLayers, MapEditor::image_grid, 1);
    auto now = std::dynamic_pointer_cast<Wrapper>((*MapEditor::drawMap)[10].object());
    // Holding old keeps it alive, so the two addresses cannot coincide and its parent can still be
    // asked for.
    EXPECT_NE(now, old);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(now->parent(), sublayer);
    EXPECT_EQ(sublayer->getChildIndex(now.get()), place);
    EXPECT_EQ(now->img->bitmapData(), MapEditor::image_grid);
    // Tiles 32 by 64 on a 480 x 432 screen: the origin is (400, 344).
    EXPECT_EQ(MapEditor::origin_x, 400);
    EXPECT_EQ(MapEditor::origin_y, 344);
    // View cell (1, 0, 0) therefore has its picture at x 336 and y 296.
    EXPECT_EQ(now->imgX, 400 - 32 - 32);
    EXPECT_EQ(now->imgY, 344 + 16 - 64);
}

}  // namespace
}  // namespace editor_test
