// The fixture room drawn headless, as a scene shows it: its map read and
// built, its sector loaded into a draw stack, lit by one light, and every
// layer of the draw stack drawn bottom to top; compared with its golden
// picture. And the walls out of the view, left stale while the light moves
// and relit once seen, against the room built afresh under the light.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "corvex/graphics/ScreenTestSupport.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "game/render/LayerDrawStack.h"
#include "game/render/SectorDrawStack.h"
#include "platform/assets/Image.h"
#include "platform/display/BitmapData.h"
#include "platform/files/DataFiles.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "world/WorldTestSupport.h"

namespace {

using game::render::MapDrawStack;

/// The picture of one cell face of the kind, of one colour, with a darker
/// rim: a floor diamond (64 x 32), or a wall 32 wide and 64 high seen along
/// y (rising to the right) or along x (rising to the left).
platform::Image facePicture(char kind, std::uint32_t argb) {
    const int w = kind == 'f' ? 64 : 32, h = kind == 'f' ? 32 : 80;
    platform::Image image(w, h, 0);
    const std::uint32_t rim = (argb & 0xFF000000u) | ((argb >> 1) & 0x7F7F7Fu);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double u = 0, v = 0;  // 0..1 across the face
            bool in = false;
            if (kind == 'f') {
                const double dx = std::abs(x + 0.5 - 32) / 32, dy = std::abs(y + 0.5 - 16) / 16;
                in = dx + dy <= 1, u = dx + dy, v = 0;
            } else {
                const double top = kind == 's' ? x / 2.0 : (31 - x) / 2.0;
                in = y >= top && y < top + 64;
                u = std::abs(x + 0.5 - 16) / 16, v = std::abs(y - top - 32) / 32;
            }
            if (in) image.at(x, y) = u > 0.9 || v > 0.94 ? rim : argb;
        }
    return image;
}

class RoomPicture : public render_test::KeepRenderTest {
protected:
    /// The room with tile planes of one colour each, dark and lit, each
    /// picture placed by its normal's offsets on the face it covers.
    void paintedRoom() {
        const struct {
            const char *plane, *face;
            char kind;
            // The picture in the dark and fully lit.
            std::uint32_t dimColour, litColour;
        } planes[] = {
            {"flagstones", "p-up", 'f', 0xFF806848u, 0xFFF0D8A8u},
            {"stoneXZ", "p-south", 's', 0xFF686C80u, 0xFFD0D8F0u},
            {"stoneYZ", "p-east", 'e', 0xFF505468u, 0xFFA8B0C8u},
            {"glass", "p-south", 's', 0xA0406078u, 0xA0A0D8FFu},
            {"oak", "p-south", 's', 0xFF704820u, 0xFFE09858u},
        };
        std::string library = "<library>"
                              "<asset type=\"normal\" name=\"p-up\" id=\"11\" x=\"0\" y=\"0\" z=\"1\" xoffset=\"-0.5\"/>"
                              "<asset type=\"normal\" name=\"p-south\" id=\"12\" x=\"0\" y=\"1\" z=\"0\" yoffset=\"-1\"/>"
                              "<asset type=\"normal\" name=\"p-east\" id=\"13\" x=\"1\" y=\"0\" z=\"0\" "
                              "xoffset=\"-0.5\" yoffset=\"-1\"/>";
        for (const auto& p : planes) {
            const std::string lit = std::string(p.plane) + "-d.png", dim = std::string(p.plane) + "-a.png";
            std::string error;
            ASSERT_TRUE(platform::DataFiles::get().saveImage(lit, facePicture(p.kind, p.litColour), &error)) << error;
            ASSERT_TRUE(platform::DataFiles::get().saveImage(dim, facePicture(p.kind, p.dimColour), &error)) << error;
            library += "<asset type=\"image\">" + lit + "</asset><asset type=\"image\">" + dim + "</asset>";
            library += std::string("<asset type=\"tileplane\" name=\"painted-") + p.plane + "\" face=\"" + p.face +
                       "\" lightmodel=\"17\" diffuse=\"" + dim + "\" ambient=\"" + lit + "\"/>";
        }
        readLibrary(library + "</library>", "painted.xml");
        room = render_test::fixtureText("room.xml");
        const auto replaceAll = [&](const std::string& from, const std::string& to) {
            for (std::size_t at = room.find(from); at != std::string::npos; at = room.find(from, at + to.size()))
                room.replace(at, from.size(), to);
        };
        for (const auto& p : planes)
            replaceAll(std::string("\"") + p.plane + "\"", std::string("\"painted-") + p.plane + "\"");
        replaceAll("name=\"room\"", "name=\"painted\"");
        replaceAll("tileset=\"room\"", "tileset=\"painted\"");
    }
    std::string room;

    /// The room of `text` read as the map `name` and built, its sector lit
    /// by one light at (x, y, z); null when the map was not read.
    std::shared_ptr<game::map::Sector> litSector(const std::string& text, const std::string& name, double x, double y,
                                                 double z) {
        auto m = readMap(text, name);
        if (!m) return nullptr;
        m->makeDrawData();
        auto sector = m->getSector(0);
        auto light = world_test::lightAt(x, y, z);
        light->fRadius = 160;
        light->power = 1.6;
        if (sector) sector->myLights = {light};
        return sector;
    }
    /// The painted room built again as a map of a name of its own, lit by
    /// one light at (x, y, z), every wall cast and drawn once: its visible
    /// walls, in the order of the painted room's.
    std::vector<std::shared_ptr<game::world::Wall>> builtAfresh(double x, double y, double z) {
        const std::string named = "type=\"map\" name=\"painted\"";
        std::string again = room;
        const std::size_t at = again.find(named);
        if (at == std::string::npos) return {};
        const std::string name = "fresh" + std::to_string(made++);
        again.replace(at, named.size(), "type=\"map\" name=\"" + name + "\"");
        const auto s = litSector(again, name, x, y, z);
        if (!s || !s->renderer) return {};
        s->castShadows();
        const auto walls = s->renderer->visible();
        for (const auto& w : walls)
            if (w && w->wallFaces) w->drawWall();
        return walls;
    }
    int made = 0;
    /// Each face of `walls` against the room built afresh under the light at
    /// (x, y, z), to the bit, each wall current; the faces compared.
    std::size_t expectAsBuiltAfresh(const std::vector<std::shared_ptr<game::world::Wall>>& walls, double x, double y,
                                    double z) {
        const auto ref = builtAfresh(x, y, z);
        EXPECT_EQ(ref.size(), walls.size());
        std::size_t built = 0;
        for (std::size_t i = 0; i < walls.size() && i < ref.size(); ++i) {
            if (!walls[i] || !walls[i]->wallFaces) continue;
            EXPECT_TRUE(ref[i] && ref[i]->wallFaces && ref[i]->wallFaces->size() == walls[i]->wallFaces->size());
            if (!ref[i] || !ref[i]->wallFaces || ref[i]->wallFaces->size() != walls[i]->wallFaces->size()) continue;
            EXPECT_TRUE(walls[i]->isCurrent) << "wall " << i;
            for (std::size_t k = 0; k < walls[i]->wallFaces->size(); ++k) {
                const auto& a = (*walls[i]->wallFaces)[k]->image_light;
                const auto& b = (*ref[i]->wallFaces)[k]->image_light;
                EXPECT_TRUE(a && b);
                if (!a || !b) continue;
                EXPECT_TRUE(a->toImage().pixels == b->toImage().pixels) << "wall " << i << " face " << k;
                ++built;
            }
        }
        return built;
    }
    /// The loaded room as the camera's sector, its draw stack the current
    /// sector's.
    std::shared_ptr<game::map::Sector> roomInView() {
        const auto sector = loadedRoom();
        if (!sector) return nullptr;
        game::actors::YCamera::currentSector = sector;
        MapDrawStack::loadSectorDrawStack(sector);
        return sector;
    }
    /// The painted room lit by its light, its sector's draw stack built as
    /// a scene's loading builds it.
    std::shared_ptr<game::map::Sector> loadedRoom() {
        auto sector = litSector(room, "painted", 72, 88, 40);
        if (!sector) return nullptr;
        MapDrawStack::loadMapDrawStack("painted", false);
        MapDrawStack::beginDrawWalls(MapDrawStack::currentDrawStack);
        while (!MapDrawStack::initUpdate()) {
        }
        return sector->renderer && sector->renderer->myDrawStack ? sector : nullptr;
    }
};

TEST_F(RoomPicture, TheRoomLitByOneLight) {
    paintedRoom();
    ASSERT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
    const auto sector = loadedRoom();
    ASSERT_NE(sector, nullptr) << (messages().empty() ? "" : messages().front());
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
    const auto sds = sector->renderer->myDrawStack;
    const auto& light = sector->myLights.front();
    sds->showMe();

    const auto picture = [&] {
        platform::BitmapData screen(272, 200, true, 0xFF101018u);
        platform::Matrix at(1, 0, 0, 1, 8, -68);
        for (const auto& layer : sds->layers) screen.draw(*layer, &at);
        return screen.toImage();
    };
    screen_test::expectGolden(picture(), "tests/game/render/golden/room_one_light.png", 2);

    // The light moves to the back left corner; the next frame of the
    // camera's sector casts it again and redraws the walls.
    game::actors::YCamera::currentSector = sector;
    MapDrawStack::loadSectorDrawStack(sector);
    light->x = 40, light->y = 24, light->z = 72;
    sds->updateLightsFlag();
    MapDrawStack::update();
    EXPECT_FALSE(sds->lights_need_updating);
    screen_test::expectGolden(picture(), "tests/game/render/golden/room_light_moved.png", 2);
}

// A frame relights only the walls in the view; a wall out of it keeps its
// stale picture while the light moves, frame after frame, and once the view
// takes it in again its picture is, to the bit, that of the room built
// afresh under the light where it stands (no picture or term of before).
TEST_F(RoomPicture, AWallOutOfTheViewIsRelitWhenItIsSeenAgain) {
    paintedRoom();
    const auto sector = roomInView();
    ASSERT_NE(sector, nullptr) << (messages().empty() ? "" : messages().front());
    const auto sds = sector->renderer->myDrawStack;
    const auto& light = sector->myLights.front();
    const auto& walls = sector->renderer->visible();
    std::size_t built = 0;

    // The layers stand in no container: the view is in their coordinates,
    // those of the 272 x 200 screen of the golden pictures at (8, -68).
    struct Move {
        double x, y, z;
    };
    const struct {
        const char* what;
        platform::Rectangle view;
        std::vector<Move> moves;
    } cases[] = {
        {"the screen's left half seen, one move", {-8, 68, 136, 200}, {{40, 24, 72}}},
        {"its right half, two moves, the second near the start", {128, 68, 136, 200}, {{96, 40, 56}, {70, 86, 40}}},
        {"its top rows, three moves", {-8, 68, 272, 40}, {{60, 60, 48}, {62, 58, 48}, {30, 90, 60}}},
        {"nothing seen, two moves", {0, 0, 0, 0}, {{80, 30, 64}, {50, 70, 44}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapDrawStack::view = c.view;
        std::size_t unseen = 0;
        for (const Move& move : c.moves) {
            light->x = move.x, light->y = move.y, light->z = move.z;
            sds->updateLightsFlag();
            MapDrawStack::update();
            unseen = 0;
            for (const auto& w : walls) {
                if (!w || !w->wallFaces) continue;
                // A wall never redrawn is never stale.
                const bool seen = MapDrawStack::inView(*w);
                EXPECT_EQ(w->isCurrent, seen || w->no_redraw) << "wall " << w->id;
                unseen += !seen && !w->no_redraw;
            }
        }
        // The view leaves walls out, stale (their faces' images lie outside it).
        EXPECT_GT(unseen, 0u);
        // The whole room seen again.
        MapDrawStack::view.reset();
        MapDrawStack::update();
        const Move& last = c.moves.back();
        built += expectAsBuiltAfresh(walls, last.x, last.y, last.z);
    }
    EXPECT_GT(built, 0u);
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

// A frame relights only the blocks of a face's picture that the view shows:
// there its pixels are, to the bit, those of the room built afresh under the
// light where it stands, while the rest of the face keeps older pixels; a
// part left stale is worked out when the view takes it in, the light moved
// or not, and once the whole room is seen every picture is the fresh one.
TEST_F(RoomPicture, AFaceRelightsTheBlocksTheViewShows) {
    paintedRoom();
    const auto sector = roomInView();
    ASSERT_NE(sector, nullptr) << (messages().empty() ? "" : messages().front());
    const auto sds = sector->renderer->myDrawStack;
    const auto& light = sector->myLights.front();
    const auto& walls = sector->renderer->visible();

    // Each face's pixels that lie in the view, against the room built
    // afresh; and those out of it that differ (older pixels).
    std::size_t shown = 0, older = 0;
    const auto expectShownAsBuiltAfresh = [&](const platform::Rectangle& view) {
        const auto ref = builtAfresh(light->x, light->y, light->z);
        ASSERT_EQ(ref.size(), walls.size());
        for (std::size_t i = 0; i < walls.size(); ++i) {
            if (!walls[i] || !walls[i]->wallFaces || walls[i]->no_redraw) continue;
            ASSERT_TRUE(ref[i] && ref[i]->wallFaces && ref[i]->wallFaces->size() == walls[i]->wallFaces->size());
            for (std::size_t k = 0; k < walls[i]->wallFaces->size(); ++k) {
                const auto& face = *(*walls[i]->wallFaces)[k];
                const auto& a = face.image_light;
                const auto& b = (*ref[i]->wallFaces)[k]->image_light;
                ASSERT_TRUE(a && b && face.instance);
                ASSERT_EQ(a->width(), b->width());
                ASSERT_EQ(a->height(), b->height());
                // The layers stand in no container: each face's picture is
                // placed at a whole pixel of its layer, unscaled.
                const platform::DisplayObject* top = face.instance.get();
                while (top->parent()) top = top->parent();
                const platform::Rectangle at = face.instance->getBounds(top);
                ASSERT_EQ(at.width, a->width());
                ASSERT_EQ(at.height, a->height());
                for (int r = 0; r < a->height(); ++r)
                    for (int c = 0; c < a->width(); ++c) {
                        const double x = at.x + c + 0.5, y = at.y + r + 0.5;
                        const bool in = x > view.x && x < view.x + view.width && y > view.y && y < view.y + view.height;
                        const bool same = a->getPixel32(c, r) == b->getPixel32(c, r);
                        if (in) {
                            EXPECT_TRUE(same) << "wall " << i << " face " << k << " pixel " << c << ", " << r;
                            ++shown;
                        } else {
                            older += !same && walls[i]->isCurrent;
                        }
                    }
            }
        }
    };
    struct Step {
        platform::Rectangle view;
        bool moves;
        double x, y, z;
    };
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"the screen's left half, the light moved twice, then its right half with the light still",
         {{{-8, 68, 136, 200}, true, 40, 24, 72},
          {{-8, 68, 136, 200}, true, 96, 40, 56},
          {{128, 68, 136, 200}, false, 0, 0, 0}}},
        {"its top rows, the light moved, then the rows below with the light moved again",
         {{{-8, 68, 272, 40}, true, 60, 60, 48}, {{-8, 100, 272, 60}, true, 62, 58, 48}}},
        {"a window sliding right while the light moves at every step",
         {{{-8, 90, 100, 120}, true, 40, 40, 60},
          {{32, 90, 100, 120}, true, 48, 44, 58},
          {{72, 90, 100, 120}, true, 56, 48, 56},
          {{112, 90, 100, 120}, true, 64, 52, 54},
          {{152, 90, 100, 120}, true, 72, 56, 52}}},
        {"a small window in the middle, the light moved three times",
         {{{90, 120, 60, 50}, true, 30, 90, 60}, {{90, 120, 60, 50}, true, 80, 30, 64}, {{90, 120, 60, 50}, true, 50, 70, 44}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Step& step : c.steps) {
            MapDrawStack::view = step.view;
            if (step.moves) {
                light->x = step.x, light->y = step.y, light->z = step.z;
                sds->updateLightsFlag();
            }
            MapDrawStack::update();
            expectShownAsBuiltAfresh(step.view);
        }
        MapDrawStack::view.reset();
        MapDrawStack::update();
        EXPECT_GT(expectAsBuiltAfresh(walls, light->x, light->y, light->z), 0u);
    }
    EXPECT_GT(shown, 0u);
    // The views left parts of faces drawn in them with older pixels.
    EXPECT_GT(older, 0u);
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

}  // namespace
