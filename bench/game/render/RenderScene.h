#pragma once

// A scene for the renderer's benchmarks: one sector of 20 x 20 cells on 4
// levels, built from its map file as the game builds it, on tile planes with
// pictures (a floor diamond, walls seen along x and along y, each dark and
// lit), with a back wall of pillars two levels high holding a window and a
// door, four pillars, four statues and a flight of stairs inside; lights
// with the members the walls read, and engine actors with game records on
// the sector's layers. Written into a data folder of its own, beside the
// keep's normals (tests/game/map/fixtures/base.xml).

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/YCamera.h"
#include "game/actors/YLight.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/DrawStackWrapper.h"
#include "game/render/MapDrawStack.h"
#include "game/render/SectorDrawStack.h"
#include "game/render/SectorRenderer.h"
#include "game/world/Subsector.h"
#include "game/resources/ResourceHandler.h"
#include "platform/assets/Image.h"
#include "platform/files/DataFiles.h"
#include "runtime/Class.h"
#include "runtime/List.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace render_bench {

using Light = game::actors::YLight;

/// An actor's game record: where it is drawn, where it stands, its layer.
class Record : public runtime::Object {
    RUNTIME_CLASS(Record, runtime::Object)
public:
    double sx = 0, sy = 0, gx = 0, gy = 0, gz = 0;
    std::int32_t layerIndex = -9;
};

constexpr int SIDE = 20, LEVELS = 4;

/// How the room is furnished: the hall (pillars every fourth cell, statues
/// between them) or a crowded store room (pillars and statues every third).
enum class Layout { Hall, Crowded };

/// The tile of a cell (the tileset below).
inline int tileAt(int r, int c, int l, Layout layout) {
    enum { AIR, FLOOR, PILLAR, LOW_STEP, HIGH_STEP, WINDOW, DOOR, STATUE };
    const bool back = r == 0 || c == 0;
    if (l >= 2) return AIR;
    if (back) {
        if (l == 0 && r == 0 && c == 6) return WINDOW;
        if (l == 0 && r == 0 && c == 12) return DOOR;
        return PILLAR;
    }
    if (l == 1) return AIR;
    if (r == 10 && c == 17) return LOW_STEP;
    if (r == 11 && c == 17) return HIGH_STEP;
    const int step = layout == Layout::Hall ? 4 : 3;
    if (r % step == 2 && c % step == 2) return PILLAR;
    if (r % step == 0 && c % step == 0) return STATUE;
    if (layout == Layout::Crowded && r % 6 == 1 && c % 6 == 0) return LOW_STEP;
    return FLOOR;
}

/// The picture of one cell face: a floor diamond (64 x 32) or a wall 32
/// wide and 64 high seen along y ('s') or along x ('e').
inline platform::Image facePicture(char kind, std::uint32_t argb) {
    const int w = kind == 'f' ? 64 : 32, h = kind == 'f' ? 32 : 80;
    platform::Image image(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool in;
            if (kind == 'f') {
                in = std::abs(x + 0.5 - 32) / 32 + std::abs(y + 0.5 - 16) / 16 <= 1;
            } else {
                const double top = kind == 's' ? x / 2.0 : (31 - x) / 2.0;
                in = y >= top && y < top + 64;
            }
            if (in) image.at(x, y) = argb;
        }
    return image;
}

inline std::filesystem::path keepFixtures() {
    std::error_code ec;
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    for (; !at.empty() && at != at.root_path(); at = at.parent_path()) {
        std::filesystem::path candidate = at / "tests" / "game" / "map" / "fixtures";
        if (std::filesystem::exists(candidate / "base.xml", ec)) return candidate;
    }
    return {};
}

/// The scene's files in a data folder of its own, read and built.
class Scene {
public:
    explicit Scene(Layout layout = Layout::Hall) : layout(layout) {
        runtime::setTraceEnabled(false);
        savedRoot = platform::DataFiles::get().root();
        std::string pattern = (std::filesystem::temp_directory_path() / "brenic-render-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder = pattern;
        std::filesystem::copy_file(keepFixtures() / "base.xml", folder / "base.xml");
        platform::DataFiles::get().setRoot(folder);
        runtime::resetAllStatics();
        com::corvex::Engine::NO_PHYSICS = true;
        com::corvex::Engine::SCALE = 1;
        engine = std::make_shared<com::corvex::Engine>();
        writeFiles();
        game::resources::ResourceHandler::readAssets("base.xml");
        game::resources::ResourceHandler::readAssets("painted.xml");
        game::resources::ResourceHandler::readAssets("hall.xml");
        map = game::resources::ResourceHandler::getMapData("hall");
        if (!map) return;
        map->makeDrawData();
        sector = map->getSector(0);
    }
    ~Scene() {
        game::actors::YCamera::currentSector = nullptr;
        map.reset();
        sector.reset();
        actors.clear();
        runtime::resetAllStatics();
        engine.reset();
        platform::DataFiles::get().setRoot(savedRoot);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        runtime::setTraceEnabled(true);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Lights spread over the room, above the floor.
    void addLights(int n) {
        for (int i = 0; i < n; ++i) {
            auto l = std::make_shared<Light>();
            l->x = 64 + (i % 4) * 140, l->y = 64 + (i / 4) * 280, l->z = 48;
            l->fRadius = 160, l->power = 1.2;
            lights.push_back(l);
            sector->myLights.push_back(l);
        }
    }
    /// The map's draw stacks built as a scene loads them; the camera on the
    /// sector.
    void load() {
        using game::render::MapDrawStack;
        MapDrawStack::loadMapDrawStack("hall", false);
        MapDrawStack::beginDrawWalls(MapDrawStack::currentDrawStack);
        while (!MapDrawStack::initUpdate()) {
        }
        stack = sector->renderer->myDrawStack;
        game::actors::YCamera::currentSector = sector;
        MapDrawStack::loadSectorDrawStack(sector);
        stack->showMe();
    }
    /// Actors standing about the room, each on the layer of a subsector.
    void addActors(int n, std::uint32_t seed = 7) {
        std::mt19937 random(seed);
        for (int i = 0; i < n; ++i) {
            auto a = com::corvex::models::Actor::create(engine, 1, 3, 0, 0, -1, 24, 40, nullptr, nullptr, nullptr,
                                                        nullptr, false, false, false, false, runtime::Dynamic(), true,
                                                        false, 0);
            a->cacheWidth = 24, a->cacheHeight = 40;
            auto r = std::make_shared<Record>();
            r->gx = 32 + double(random() % (SIDE * 32 - 64));
            r->gy = 32 + double(random() % (SIDE * 32 - 64));
            r->sx = r->gx - r->gy + 640, r->sy = (r->gx + r->gy) / 2 - 40;
            const auto& subs = sector->subsectors;
            r->layerIndex = subs.empty() ? 0 : subs[random() % subs.size()]->layerIndex;
            a->brenicData = r;
            auto w = std::make_shared<game::render::DrawStackWrapper>(game::render::DrawStackWrapper::DS_ACTOR);
            w->setActor(a);
            stack->pushActorWrapper(w);
            actors.push_back(a);
            records.push_back(r);
            wrappers.push_back(w);
        }
    }

    Layout layout;
    std::filesystem::path folder, savedRoot;
    std::shared_ptr<com::corvex::Engine> engine;
    std::shared_ptr<game::map::MapNode> map;
    std::shared_ptr<game::map::Sector> sector;
    std::shared_ptr<game::render::SectorDrawStack> stack;
    std::vector<std::shared_ptr<Light>> lights;
    std::vector<std::shared_ptr<com::corvex::models::Actor>> actors;
    std::vector<std::shared_ptr<Record>> records;
    std::vector<std::shared_ptr<game::render::DrawStackWrapper>> wrappers;

private:
    void writeFiles() {
        const struct {
            const char *plane, *face;
            char kind;
            std::uint32_t dark, lit;
        } planes[] = {
            {"floor", "p-up", 'f', 0xFF806848u, 0xFFF0D8A8u}, {"xz", "p-south", 's', 0xFF686C80u, 0xFFD0D8F0u},
            {"yz", "p-east", 'e', 0xFF505468u, 0xFFA8B0C8u},  {"glass", "p-south", 's', 0xA0406078u, 0xA0A0D8FFu},
            {"oak", "p-south", 's', 0xFF704820u, 0xFFE09858u},
        };
        std::ostringstream lib;
        lib << "<library><asset type=\"normal\" name=\"p-up\" id=\"11\" x=\"0\" y=\"0\" z=\"1\" xoffset=\"-0.5\"/>"
               "<asset type=\"normal\" name=\"p-south\" id=\"12\" x=\"0\" y=\"1\" z=\"0\" yoffset=\"-1\"/>"
               "<asset type=\"normal\" name=\"p-east\" id=\"13\" x=\"1\" y=\"0\" z=\"0\" xoffset=\"-0.5\" "
               "yoffset=\"-1\"/>";
        for (const auto& p : planes) {
            const std::string dark = std::string(p.plane) + "-d.png", lit = std::string(p.plane) + "-a.png";
            platform::DataFiles::get().saveImage(dark, facePicture(p.kind, p.dark), nullptr);
            platform::DataFiles::get().saveImage(lit, facePicture(p.kind, p.lit), nullptr);
            lib << "<asset type=\"image\">" << dark << "</asset><asset type=\"image\">" << lit << "</asset>"
                << "<asset type=\"tileplane\" name=\"" << p.plane << "\" face=\"" << p.face
                << "\" lightmodel=\"17\" diffuse=\"" << dark << "\" ambient=\"" << lit << "\"/>";
        }
        lib << "<asset type=\"tileset\" name=\"painted\">"
               "<tile id=\"0\" type=\"tile\" structuretype=\"air\" name=\"air\"/>"
               "<tile id=\"1\" type=\"tile\" structuretype=\"floor\" xy=\"floor\" name=\"floor\"/>"
               "<tile id=\"2\" type=\"tile\" structuretype=\"pillar\" xy=\"floor\" xz=\"xz\" yz=\"yz\" name=\"pillar\"/>"
               "<tile id=\"3\" type=\"tile\" structuretype=\"stairs\" yslope=\"0.25\" yintercept=\"0\" xy=\"floor\" "
               "name=\"lowstep\"/>"
               "<tile id=\"4\" type=\"tile\" structuretype=\"stairs\" yslope=\"0.25\" yintercept=\"0.25\" xy=\"floor\" "
               "name=\"highstep\"/>"
               "<tile id=\"5\" type=\"tile\" structuretype=\"windowxz\" xz=\"glass\" name=\"window\"/>"
               "<tile id=\"6\" type=\"tile\" structuretype=\"doorxz\" xz=\"oak\" name=\"door\"/>"
               "<tile id=\"7\" type=\"tile\" structuretype=\"statue\" xy=\"floor\" xz=\"xz\" yz=\"yz\" name=\"statue\"/>"
               "</asset></library>";
        std::ofstream(folder / "painted.xml", std::ios::binary) << lib.str();

        std::ostringstream m;
        m << "<asset type=\"map\" name=\"hall\" width=\"" << SIDE << "\" height=\"" << SIDE << "\" depth=\"" << LEVELS
          << "\" tilesize=\"32\" tiledepth=\"64\" description=\"The hall\">"
          << "<viewbox width=\"" << SIDE << "\" height=\"" << SIDE << "\" depth=\"" << LEVELS << "\"/>"
          << "<sector id=\"0\" cameraX=\"0\" cameraY=\"0\" cameraZ=\"0\" row=\"0\" col=\"0\" level=\"0\" width=\""
          << SIDE << "\" height=\"" << SIDE << "\" depth=\"" << LEVELS
          << "\" displayname=\"Hall\" baseambient=\"0.3\" multambient=\"0.15\"/><sectormap>";
        for (int i = 0; i < SIDE * SIDE; ++i) m << (i ? "," : "") << 0;
        m << "</sectormap>";
        for (int l = 0; l < LEVELS; ++l) {
            m << "<floorplan tileset=\"painted\" level=\"" << l << "\" sector=\"map\">";
            for (int r = 0; r < SIDE; ++r)
                for (int c = 0; c < SIDE; ++c) m << (r || c ? "," : "") << tileAt(r, c, l, layout);
            m << "</floorplan>";
        }
        m << "<sectorgraph><node sec=\"0\"/></sectorgraph></asset>";
        std::ofstream(folder / "hall.xml", std::ios::binary) << m.str();
    }
};

}  // namespace render_bench
