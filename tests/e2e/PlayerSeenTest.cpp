// The player in sight where a player goes, on the built game: on the hall's
// spring, in the north-west corner, and in the cellar's south-east corner
// at the foot of the screen without the lamp and in every corner with it:
// the whole figure on the screen and its coat seen. Where it is hidden, the
// stress player knows why: behind the guard room's dais or the cellar's
// pillar, or under the crowd that stands in front of it. Along the ways a
// player walks where a wall or pillar once hid him (the dart gallery's
// corridor, onto the cellar's wand box, west from the cellar's stair in the
// atrium, on into the hall from the atrium), half of his figure at least is
// drawn on every frame, as the frame's own pixels show it.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "FigureSeen.h"
#include "IsoSteering.h"
#include "StressPlayer.h"
#include "TempleRun.h"
#include "com/corvex/behavior/Script.h"
#include "game/actors/World.h"
#include "game/actors/YCamera.h"
#include "game/map/MapNode.h"
#include "game/map/MetaActor.h"
#include "game/resources/ResourceHandler.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/display/Stage.h"
#include "runtime/Dynamic.h"

namespace {

using namespace temple_run;

class PlayerSeen : public TempleRun {
protected:
    /// The least share of the player's figure the screen shows over the
    /// frames while `keys` (a grid direction's key mask) are held until
    /// `done` (at most `most` frames), measured every other frame, and
    /// where that was.
    struct Least {
        double share = 1;
        std::string where;
        int measured = 0;
    };
    Least leastSeenWhile(int keys, const std::function<bool()>& done, long most) {
        Least least;
        e2e::ArrowKeys held(*runner);
        held.hold(keys);
        for (long f = 0; f < most && !done(); ++f) {
            runner->frames(1);
            const auto p = player();
            const ActorPtr explorer = p ? p->ownerActor() : nullptr;
            // A figure shown blinking after a blow counts where it shows.
            if (!explorer || f % 2 || !explorer->visible()) continue;
            const e2e::FigureSeen seen = meter.measure(*runner, *explorer);
            if (seen.figure == 0) continue;
            ++least.measured;
            if (seen.share() < least.share) least.share = seen.share(), least.where = where();
        }
        return least;
    }
    static std::string prompt() {
        const auto hud = ScenarioRunner::sceneBehavior("HUD Behavior");
        return hud && hud->script ? hud->script->getFieldByName("_PromptString").toText() : std::string();
    }
    e2e::FigureMeter meter;
};

TEST_F(PlayerSeen, OnTheSpringAndInEveryCornerOfTheCellar) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const auto prompt = [] {
        return ScenarioRunner::sceneBehavior("HUD Behavior")->script->getFieldByName("_PromptString").toText();
    };
    ASSERT_TRUE(walkTo(1, 0)) << "to the spring, " << where();
    EXPECT_EQ(prompt(), "Press Enter to drink.");
    EXPECT_TRUE(playerSeen()) << "on the spring";

    // Into the map at the middle of the cell (row, col).
    const auto into = [&](const char* map, int scene, int row, int col) {
        const auto data = game::resources::ResourceHandler::getMapData(std::string(map));
        ASSERT_TRUE(data) << map;
        game::actors::World::changeMap(data, (col + 0.5) * TILE, (row + 0.5) * TILE, 0);
        ASSERT_TRUE(runner->untilScene(scene, 120)) << map << "'s scene";
        arrivedIn(map);
    };
    // Into a corner from its cell, the key held until the walls or the
    // map's edges stop the player.
    const auto intoTheCorner = [&](int row, int col, const char* key) {
        ASSERT_TRUE(walkTo(row, col)) << where();
        runner->press(key);
        runner->frames(60);
        runner->release(key);
        runner->frames(10);
    };
    // Without the lamp the cellar stays dark but for the light of its
    // window and torches on what stands as it was drawn, and the player.
    ASSERT_NO_FATAL_FAILURE(into("Cellar", CELLAR, 2, 3));
    ASSERT_NO_FATAL_FAILURE(intoTheCorner(6, 6, "DOWN"));
    EXPECT_TRUE(playerSeen()) << "in the dark cellar's south-east corner";

    ASSERT_NO_FATAL_FAILURE(into("Room A", ROOM, 1, 1));
    ASSERT_TRUE(walkTo(1, 1)) << "to the lamp, " << where();
    enter();
    ASSERT_TRUE(flag("Has Lamp"));
    ASSERT_NO_FATAL_FAILURE(into("Cellar", CELLAR, 2, 3));
    const struct {
        int row, col;
        const char* key;
        const char* corner;
    } corners[] = {{6, 6, "DOWN", "south-east"}, {6, 1, "LEFT", "south-west"}, {1, 1, "UP", "north-west"},
                   {1, 7, "RIGHT", "north-east"}};
    for (const auto& c : corners) {
        SCOPED_TRACE(std::string("the ") + c.corner + " corner");
        ASSERT_NO_FATAL_FAILURE(intoTheCorner(c.row, c.col, c.key));
        EXPECT_TRUE(playerSeen());
        EXPECT_GT(meter.measure(*runner, *player()->ownerActor()).share(), 0.6);
    }

    // Seed 2473 of the stress player: two rows north of the cellar's pillar,
    // which stands two levels tall, the player is hidden by it, and the
    // stress player knows why; a step further north it is seen.
    const auto p = player();
    const ActorPtr explorer = p->ownerActor();
    const auto put = [&](double row, double col) {
        p->set_gx(col * TILE), p->set_gy(row * TILE), p->set_gz(0);
        runner->frames(3);
    };
    put(2.9, 1.8);
    EXPECT_EQ(coatPixels(runner->screenshot(), explorer), 0) << "behind the pillar, " << where();
    EXPECT_LT(meter.measure(*runner, *explorer).share(), 0.25) << "behind the pillar";
    EXPECT_TRUE(e2e::stress::behindABlock(*game::map::MapNode::currentMap, *p)) << where();
    // The share of the figure drawn agrees: none of it behind the pillar,
    // all of it north of it; and the measure leaves the frame as it was.
    const platform::Image before = runner->screenshot();
    const e2e::FigureSeen behind = meter.measure(*runner, *explorer);
    EXPECT_GT(behind.figure, 50) << "the figure's picture";
    EXPECT_EQ(behind.drawn, 0) << where();
    EXPECT_TRUE(explorer->visible());
    EXPECT_TRUE(runner->screenshot().pixels == before.pixels) << "no frame stepped";
    put(2.2, 1.5);
    EXPECT_TRUE(playerSeen()) << "north of it";
    EXPECT_GT(meter.measure(*runner, *explorer).share(), 0.6) << "north of it, " << where();
    EXPECT_GE(meter.measure(*runner, *explorer).share(), 0.95) << where();
}

// Seeds 107 and 113 of the stress player: the player just north-west of the
// guard room's dais is hidden by it, and at the barracks' wall the four
// enemies that stand in front of it cover it; in the open it is seen.
TEST_F(PlayerSeen, HiddenOnlyBehindTheDaisOrUnderTheCrowdInFrontOfIt) {
    newGameIn("Guard Room");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(runner->until([] { return !actorsOf("Hunter").empty(); }, 60)) << "the room's placement";
    const auto p = player();
    const ActorPtr explorer = p->ownerActor();
    const auto put = [](const std::shared_ptr<game::actors::YActor>& r, double row, double col) {
        if (r) r->set_gx(col * TILE), r->set_gy(row * TILE), r->set_gz(0);
    };
    const auto coat = [&] { return coatPixels(runner->screenshot(), explorer); };
    for (const auto& a : actorsOf("Archer")) com::corvex::behavior::Script::recycleActor(a);

    put(p, 1.66, 1.94);
    runner->frames(2);
    EXPECT_EQ(coat(), 0) << "north-west of the dais, " << where();
    const e2e::FigureSeen behindTheDais = meter.measure(*runner, *explorer);
    EXPECT_GT(behindTheDais.figure, 50) << "the figure's picture";
    EXPECT_LT(behindTheDais.share(), 0.25) << "north-west of the dais";
    EXPECT_TRUE(e2e::stress::behindABlock(*game::map::MapNode::currentMap, *p));
    put(p, 3.5, 4.5);
    runner->frames(2);
    EXPECT_GT(coat(), 12) << "in the open, " << where();
    EXPECT_GT(meter.measure(*runner, *explorer).share(), 0.6) << "in the open, " << where();
    EXPECT_FALSE(e2e::stress::behindABlock(*game::map::MapNode::currentMap, *p));
    EXPECT_FALSE(e2e::stress::coveredByFiguresInFront(explorer));

    // Into the barracks, its camera come to rest, at the foot of its wall.
    put(p, 6.0, 4.13);
    runner->frames(90);
    const ActorPtr guard = firstOf("Guard"), sentry = firstOf("Sentry"), hunter = firstOf("Hunter"),
                   wisp = firstOf("Wisp");
    ASSERT_TRUE(guard && sentry && hunter && wisp);
    put(p, 6.0, 4.13);
    put(recordOf(guard), 6.25, 4.09), put(recordOf(sentry), 6.20, 4.56), put(recordOf(hunter), 6.20, 4.32),
        put(recordOf(wisp), 6.14, 3.86);
    runner->frames(1);
    EXPECT_LT(coat(), 12) << "under the crowd, " << where();
    EXPECT_TRUE(e2e::stress::coveredByFiguresInFront(explorer));
    EXPECT_FALSE(e2e::stress::behindABlock(*game::map::MapNode::currentMap, *p)) << "the wall stands behind";
}

}  // namespace

namespace {

using namespace temple_run;

// The Trap Hall's dart gallery as a player first crosses it: the lever
// pulled, the gate up, Down along the gate onto its threshold and
// Down+Right along the corridor under the darts to its east end. The
// corridor's pillars once stood in the row south of it, where a block hides
// the cell north of it whole: the player walked there unseen, losing hit
// points to darts it could not see. Each frame at least half of its figure
// is drawn.
TEST_F(PlayerSeen, AlongTheDartGalleryFromTheGateToItsEastEnd) {
    newGameIn("Trap Hall");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(e2e::steerTo(*runner, 157, 5)) << "to the lever";
    ASSERT_TRUE(BrenicEngine::isNearObject()) << "beside the lever";
    enter();
    runner->frames(120);
    ASSERT_TRUE(walkTo(1, 5)) << where();
    const auto p = player();
    const Least onto = leastSeenWhile(4, [&] { return p->gx >= 6.5 * TILE; }, 200);
    EXPECT_GE(p->gx, 6.5 * TILE) << "Down walks onto the gate's threshold, " << where();
    const double hp0 = hp();
    const Least along = leastSeenWhile(6, [&] { return p->gx >= 11.4 * TILE; }, 400);
    EXPECT_GE(p->gx, 11.4 * TILE) << "Down+Right walks the corridor to its end, " << where();
    EXPECT_LT(hp(), hp0) << "under the darts";
    EXPECT_GT(onto.measured + along.measured, 40);
    EXPECT_GE(onto.share, 0.5) << "onto the threshold, at " << onto.where;
    EXPECT_GE(along.share, 0.5) << "along the corridor, at " << along.where;
}

}  // namespace

namespace {

using namespace temple_run;

// The cellar's wand box as a player takes it: down the stair from the
// atrium onto it, then off and back onto it from each side the pillar
// stands beside. The box once lay two rows north of the pillar, which
// stands two levels tall: a player stepping onto it from the south was
// hidden whole. On every frame of the walks at least half of the figure is
// drawn, and standing on the box under its prompt.
TEST_F(PlayerSeen, OntoTheCellarsWandBoxFromEverySide) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const auto data = game::resources::ResourceHandler::getMapData("Cellar");
    ASSERT_TRUE(data);
    int row = -1, col = -1;
    for (const auto& place : data->placements)
        if (place && place->asset && place->asset->name == std::optional<std::string>("wandchest")) row = int(place->row), col = int(place->column);
    ASSERT_GE(row, 0) << "the cellar places the wand's box";
    // The stair's foot, where the atrium's stair sets a player down.
    game::actors::World::changeMap(data, 2.4 * TILE, 0.55 * TILE, 0);
    ASSERT_TRUE(runner->untilScene(CELLAR, 120));
    arrivedIn("Cellar");
    const auto p = player();
    const auto onTheBox = [&] { return int(p->gy / TILE) == row && int(p->gx / TILE) == col; };
    ASSERT_TRUE(walkTo(row - 1, col)) << where();
    // From the north, the south, the west and the south-west: the cell
    // beside the box and the key mask that walks from it onto the box.
    const struct {
        int dr, dc, keys;
        const char* side;
    } sides[] = {{-1, 0, 12, "north"}, {1, 0, 3, "south"}, {0, -1, 6, "west"}, {1, -1, 2, "south-west"}};
    for (const auto& s : sides) {
        SCOPED_TRACE(std::string("from the ") + s.side);
        ASSERT_TRUE(walkTo(row + s.dr, col + s.dc)) << where();
        const Least onto = leastSeenWhile(s.keys, onTheBox, 120);
        runner->frames(10);
        EXPECT_TRUE(onTheBox()) << where();
        EXPECT_GE(onto.share, 0.5) << "at " << onto.where;
        EXPECT_EQ(prompt(), "Press Enter to open it.") << where();
        EXPECT_GE(meter.measure(*runner, *p->ownerActor()).share(), 0.5) << "standing on it, " << where();
    }
}

// A map maker's map whose east side has a sector of one cell, and on it an
// exit tile east into the atrium. Stepping onto the tile starts the
// camera's glide to that sector, and the tile takes the player out within
// a few frames, before the glide's 21 are over. In the atrium (a room of
// one sector, whose camera never moves again) he is seen where he is set
// down, and as he walks on.
TEST_F(PlayerSeen, ByAMadeMapsExitTileAsTheCameraGlidesToItsSectorAndSeenInTheAtrium) {
    static constexpr int N = 8, ROW = 4;
    newGameIn("Porch", [](const fs::path& game) {
        std::string cells, sectors;
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c) {
                cells += "\t<pt r=\"" + std::to_string(r) + "\" c=\"" + std::to_string(c) +
                         "\" l=\"0\" ts=\"Temple\" tid=\"1\"/>\n";
                sectors += std::string(sectors.empty() ? "" : ",") + (r == ROW && c == N - 1 ? "1" : "0");
            }
        const std::string last = std::to_string(N - 1), row = std::to_string(ROW);
        std::ofstream(game / "assets/data/Porch.xml")
            << "<asset type=\"map\" name=\"Porch\" width=\"" << N << "\" height=\"" << N
            << "\" depth=\"1\" tilesize=\"32\" tiledepth=\"32\" description=\"\">\n"
            << "\t<sector id=\"0\" cameraX=\"0\" cameraY=\"0\" cameraZ=\"0\" row=\"0\" col=\"0\" level=\"0\" width=\"" << N
            << "\" height=\"" << N << "\" depth=\"1\" refname=\"porch\" displayname=\"\"/>\n"
            << "\t<sector id=\"1\" cameraX=\"" << last << "\" cameraY=\"" << row << "\" cameraZ=\"0\" row=\"" << row
            << "\" col=\"" << last << "\" level=\"0\" width=\"1\" height=\"1\" depth=\"1\" refname=\"door\" "
            << "displayname=\"\"/>\n"
            << "\t<sectormap>" << sectors << "</sectormap>\n"
            << cells << "\t<pt r=\"" << row << "\" c=\"" << last << "\" l=\"0\" ts=\"Editor Tiles\" tid=\"3403\" sec=\"1\"/>\n"
            << "\t<pt r=\"" << row << "\" c=\"" << N - 3 << "\" l=\"0\" ts=\"Editor Tiles\" tid=\"3401\" sec=\"0\"/>\n"
            << "\t<text behavior=\"Grid Scene Exit\" attribute=\"EastExit\">Atrium</text>\n"
            << "\t<text behavior=\"Grid Scene Exit\" attribute=\"EastDoorNumber\">1</text>\n"
            << "</asset>\n";
        // The console's index names the libraries its boot reads.
        const fs::path index = game / "assets/data/brenic.xml";
        std::string text = e2e::fileText(index);
        const std::string games = "<library>games.xml</library>";
        ASSERT_NE(text.find(games), std::string::npos);
        text.insert(text.find(games), "<library>Porch.xml</library>\n\t");
        std::ofstream(index) << text;
    });
    if (HasFatalFailure()) return;
    const auto data = game::resources::ResourceHandler::getMapData("Porch");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->safeSectorAt(ROW, N - 1, 0), 1);
    // The tile is a door of the first key's: with the key, east along the
    // row onto it and Enter at once.
    com::corvex::behavior::Script::setGameAttribute("Has Key 1", runtime::Dynamic(true));
    bool onTheTile = false, gliding = false;
    {
        e2e::ArrowKeys keys(*runner);
        keys.hold(e2e::maskToward(1, 0));
        for (long f = 0; f < 200 && !onTheTile; ++f) {
            runner->frames(1);
            const auto p = player();
            onTheTile = p && int(p->gx / TILE) == N - 1;
        }
    }
    ASSERT_TRUE(onTheTile) << where();
    for (long f = 0; f < 60 && mapName() == "Porch"; ++f) {
        if (f % 4 == 1) runner->tap("ENTER");
        gliding = game::actors::YCamera::movingCamera;
        runner->frames(1);
    }
    ASSERT_EQ(mapName(), "Atrium") << where();
    EXPECT_TRUE(gliding) << "out by the tile before the camera's glide to its sector is over";
    arrivedIn("Atrium");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(playerSeen()) << "set down by the tile";
    ASSERT_TRUE(walkTo(2.5, 2.5)) << where();
    EXPECT_TRUE(playerSeen()) << "in the middle of the atrium";
}

}  // namespace

namespace {

using namespace temple_run;

// Up the cellar's stair into the atrium and west along its north side, as
// the way to the rest of the temple goes: a pillar east of the bomb's chest
// once hid the player there, a row south of the stair. Then from the
// atrium's south side into the hall, at each of its three exit cells, on
// south, south-east or south-west: the hall's pillar once stood where the
// player walked on from there and hid it. On every frame at least half of
// the figure is drawn.
TEST_F(PlayerSeen, UpFromTheCellarAlongTheAtriumAndOnIntoTheHall) {
    newGameIn("Atrium");
    if (HasFatalFailure()) return;
    const auto into = [&](const char* map, int scene, double row, double col) {
        const auto data = game::resources::ResourceHandler::getMapData(map);
        ASSERT_TRUE(data) << map;
        game::actors::World::changeMap(data, col * TILE, row * TILE, 0);
        ASSERT_TRUE(runner->untilScene(scene, 120)) << map;
        arrivedIn(map);
    };
    ASSERT_NO_FATAL_FAILURE(into("Cellar", CELLAR, 1.5, 2.5));
    {
        e2e::ArrowKeys keys(*runner);
        keys.hold(3);
        ASSERT_TRUE(runner->until([] { return mapName() == "Atrium"; }, 200)) << "up the stair, " << where();
    }
    arrivedIn("Atrium");
    const auto p = player();
    const Least west = leastSeenWhile(9, [&] { return p->gx < 2.6 * TILE; }, 300);
    EXPECT_LT(p->gx, 2.6 * TILE) << "west along the north side, " << where();
    EXPECT_GE(west.share, 0.5) << "at " << west.where;

    const struct {
        int col, keys;
        const char* way;
    } ways[] = {{1, 4, "south-east"}, {2, 12, "south"}, {3, 12, "south"}, {3, 8, "south-west"}};
    for (const auto& w : ways) {
        SCOPED_TRACE(std::string("from the atrium's column ") + std::to_string(w.col) + ", on " + w.way);
        ASSERT_NO_FATAL_FAILURE(into("Atrium", ROOM, 4.5, w.col + 0.5));
        {
            e2e::ArrowKeys keys(*runner);
            keys.hold(12);
            ASSERT_TRUE(runner->until([] { return mapName() == "Room A"; }, 200)) << where();
        }
        const Least on = leastSeenWhile(w.keys, [] { return false; }, 80);
        EXPECT_EQ(mapName(), "Room A");
        EXPECT_GT(on.measured, 20);
        EXPECT_GE(on.share, 0.5) << "at " << on.where;
    }
}

}  // namespace

namespace {

using namespace temple_run;

/// The reference: the stage drawn again, as it stands and with the figure
/// taken out; a pixel of the figure's picture that differs between the two
/// is one the figure changes on the screen.
e2e::FigureSeen changedByTheFigure(e2e::ScenarioRunner& runner, platform::DisplayObject& figure) {
    const auto stage = runner.host().stage();
    const int w = stage->stageWidth(), h = stage->stageHeight();
    e2e::FigureSeen out;
    platform::BitmapData shown(w, h, false, 0xFF000000u), without(w, h, false, 0xFF000000u), alone(w, h, true, 0);
    stage->render(shown);
    figure.setVisible(false);
    stage->render(without);
    figure.setVisible(true);
    const platform::Matrix at = figure.concatenatedMatrix();
    alone.draw(figure, &at);
    for (long i = 0, n = long(w) * h; i < n; ++i) {
        if ((alone.data()[i] >> 24) == 0) continue;
        ++out.figure;
        out.drawn += (shown.data()[i] & 0xFFFFFFu) != (without.data()[i] & 0xFFFFFFu);
    }
    return out;
}

// The share of the figure drawn, read off the frame's picture, against the
// frame drawn again without the figure, over the hall and the guard room
// (its dais, its crowd, its barracks' wall): the same pixels of the figure,
// and every pixel the figure changes on the screen counted drawn. A pixel
// the figure draws in the colour of what lies behind it changes nothing,
// yet shows: a few more at most.
TEST_F(PlayerSeen, TheShareDrawnAgreesWithTheFrameDrawnAgainWithoutTheFigure) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    int spots = 0, partly = 0;
    const auto sweep = [&](int rows, int cols) {
        for (double r = 0.3; r < rows; r += 0.9)
            for (double c = 0.3; c < cols; c += 1.1) {
                const auto p = player();
                p->set_gx(c * TILE), p->set_gy(r * TILE), p->set_gz(0);
                runner->frames(3);
                const ActorPtr explorer = player()->ownerActor();
                const e2e::FigureSeen seen = meter.measure(*runner, *explorer);
                const e2e::FigureSeen changed = changedByTheFigure(*runner, *explorer);
                SCOPED_TRACE(where());
                ASSERT_EQ(seen.figure, changed.figure);
                EXPECT_GE(seen.drawn, changed.drawn);
                EXPECT_LE(seen.drawn, changed.drawn + changed.figure / 6);
                ++spots;
                partly += seen.figure > 0 && seen.drawn < seen.figure;
            }
    };
    sweep(8, 12);
    const auto data = game::resources::ResourceHandler::getMapData("Guard Room");
    ASSERT_TRUE(data);
    game::actors::World::changeMap(data, 4.5 * TILE, 2.5 * TILE, 0);
    ASSERT_TRUE(runner->untilScene(ROOM, 200));
    arrivedIn("Guard Room");
    sweep(data->height, data->width);
    EXPECT_GT(spots, 100);
    EXPECT_GT(partly, 5) << "spots where something covers a part of the figure";
}

// Where the draw order once covered a player who stood there: the guard
// room's doorway into the barracks beside the wall's block east of it, and
// the hall's doorway into the gallery above the block south of it (both
// blocks gone, the doorways reaching to the room's side); at nine places of
// the cell, walked to as a player walks, the screen shows half of his
// figure at least. West and north of the cellar's statue of Orvane its
// block is drawn over him, as a pillar's over whoever stands behind it: the
// stress player knows that place.
TEST_F(PlayerSeen, WhereADoorwaysBlockOnceCoveredHim) {
    const struct {
        const char* map;
        int scene, row, col;
        double inRow, inCol;
        bool seen;
        const char* what;
    } places[] = {
        {"Guard Room", ROOM, 5, 3, 2, 4, true, "the barracks' doorway, by the wall's east end"},
        {"Room A", ROOM, 4, 6, 3, 1, true, "the gallery's doorway, by the wall's south end"},
        {"Cellar", CELLAR, 3, 5, 2, 3, false, "west of the statue of Orvane"},
        {"Cellar", CELLAR, 2, 6, 2, 3, false, "north of the statue of Orvane"},
    };
    // The cellar is seen with the lamp, taken in the hall.
    newGameInTheHall();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(1, 1)) << "to the lamp, " << where();
    enter();
    ASSERT_TRUE(flag("Has Lamp"));
    for (const auto& at : places) {
        SCOPED_TRACE(std::string(at.map) + " at row " + std::to_string(at.row) + ", column " + std::to_string(at.col) +
                     ": " + at.what);
        // Into the map at the middle of an open cell (the arrival point lies
        // a type's origin, a quarter and a half of a cell, before the player).
        const auto data = game::resources::ResourceHandler::getMapData(std::string(at.map));
        ASSERT_TRUE(data);
        game::actors::World::changeMap(data, (at.inCol + 0.25) * TILE, at.inRow * TILE, 0);
        ASSERT_TRUE(runner->untilScene(at.scene, 120));
        arrivedIn(at.map);
        if (HasFatalFailure()) return;
        // No guard in the way of the walk, nor in front of the player.
        for (const char* type : {"Archer", "Guard", "Sentry", "Wisp", "Hunter"})
            for (const auto& a : actorsOf(type)) com::corvex::behavior::Script::recycleActor(a);
        ASSERT_TRUE(walkTo(at.row, at.col)) << where();
        const auto p = player();
        const ActorPtr explorer = p->ownerActor();
        int measured = 0;
        for (double fy : {0.25, 0.5, 0.75})
            for (double fx : {0.25, 0.5, 0.75}) {
                p->set_gx((at.col + fx) * TILE), p->set_gy((at.row + fy) * TILE), p->set_gz(0);
                runner->frames(2);
                ASSERT_EQ(mapName(), at.map);
                const double shown = meter.measure(*runner, *explorer).share();
                if (at.seen) {
                    // The hall's folk come up to the player: one that stands
                    // in front of him covers him as the draw order gives.
                    if (e2e::stress::coveredByFiguresInFront(explorer)) continue;
                    ++measured;
                    EXPECT_GE(shown, 0.5) << where();
                } else if (shown < 0.25) {
                    bool named = false;
                    for (const auto& h : e2e::stress::hidingPlaces())
                        named |= at.map == std::string(h.map) && at.row >= h.r0 && at.row <= h.r1 && at.col >= h.c0 &&
                                 at.col <= h.c1;
                    EXPECT_TRUE(named) << "hidden where the stress player names no hiding place, " << where();
                }
            }
        if (at.seen) EXPECT_GE(measured, 3) << "places of the cell with no one in front of the player";
    }
}

}  // namespace
