// Graphs from the scene's tile collision: the top-down and the side-view
// generators over small scenes drawn as text, and the drawing of a graph.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ai/AiTestSupport.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/Tile.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/models/scene/Tileset.h"
#include "corvex/graphics/GFixtures.h"
#include "game/ai/AITools.h"
#include "game/ai/AutoGraph.h"
#include "platform/display/Graphics.h"

namespace {

using com::corvex::Engine;
using com::corvex::behavior::Script;
using com::corvex::models::Scene;
using com::corvex::models::scene::Layer;
using com::corvex::models::scene::Tile;
using com::corvex::models::scene::TileLayer;
using com::corvex::models::scene::Tileset;
using game::ai::AITools;
using game::ai::AutoGraph;
using runtime::Dynamic;
using namespace ai_test;

/// A running engine whose scene is a map of text rows: '#' a solid tile on
/// the first interactive layer, '%' one on the second, '.' a tile without
/// collision, ' ' no tile.
struct AutoGraphScene : RegistryTest {
    std::shared_ptr<Scene> scene = std::make_shared<Scene>(1, "Room");
    std::shared_ptr<Tileset> tileset =
        std::make_shared<Tileset>(7, -1, "Walls", 2, 2, 32, 32, false, std::make_shared<runtime::List>());
    std::shared_ptr<Tile> wall = std::make_shared<Tile>(0, 4, "", 0, nullptr, nullptr, nullptr, tileset);
    std::shared_ptr<Tile> plain = std::make_shared<Tile>(1, -1, "", 1, nullptr, nullptr, nullptr, tileset);
    g_fixtures::SavedEngineState saved;

    void SetUp() override {
        RegistryTest::SetUp();
        saved.save();
        Engine::engine = std::make_shared<Engine>();
        Script::engine = Engine::engine;
        Engine::engine->scene = scene;
        scene->tileWidth = scene->tileHeight = 32;
    }
    void TearDown() override {
        Script::engine = nullptr;
        Engine::engine = nullptr;
        saved.restore();
        RegistryTest::TearDown();
    }

    std::shared_ptr<Layer> layer(int id, int cols, int rows) {
        auto tiles = std::make_shared<TileLayer>(id, scene, cols, rows);
        tiles->rows = std::make_shared<runtime::List>();
        for (int r = 0; r < rows; ++r) tiles->rows->push_back(Dynamic(std::make_shared<runtime::List>(cols, Dynamic())));
        return std::make_shared<Layer>(id, "L" + std::to_string(id), id, 1.0, 1.0, 1.0, std::nullopt, tiles);
    }
    /// The scene is the map's size in tiles, plus `extra` pixels across.
    void map(const std::vector<std::string>& rows, int extra = 0) {
        const int h = static_cast<int>(rows.size()), w = h ? static_cast<int>(rows[0].size()) : 0;
        scene->sceneWidth = w * 32 + extra;
        scene->sceneHeight = h * 32;
        auto first = layer(1, w, h), second = layer(2, w, h);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                auto put = [&](const std::shared_ptr<Layer>& l, const std::shared_ptr<Tile>& t) {
                    (*(*l->tiles->rows)[r].list())[c] = Dynamic(t);
                };
                if (rows[r][c] == '#') put(first, wall);
                if (rows[r][c] == '%') put(second, wall);
                if (rows[r][c] == '.') put(first, plain);
            }
        Engine::engine->interactiveLayers = std::make_shared<runtime::List>();
        Engine::engine->interactiveLayers->push_back(Dynamic(first));
        Engine::engine->interactiveLayers->push_back(Dynamic(second));
    }
    /// The connections of the node at (r, c) as "r,c name cost" texts.
    std::vector<std::string> links(const std::string& graph, int r, int c) {
        std::vector<std::string> out;
        auto node = AITools::getGraph(graph)->nodeAt(r, c);
        if (!node) return {"no node"};
        for (const auto& k : node->connections)
            out.push_back(std::to_string(k->to()->r) + "," + std::to_string(k->to()->c) + " " + k->name() + " " +
                          Dynamic(k->cost()).toText());
        return out;
    }
    std::size_t nodeCount(const std::string& graph) { return AITools::exportGraph(graph)->size(); }
};

TEST_F(AutoGraphScene, TopDownGraphOfAnOpenScene) {
    map(std::vector<std::string>(8, std::string(10, '.')));
    AITools::autoGraph("top", false);
    EXPECT_EQ(nodeCount("top"), 80u);
    struct Case {
        int r, c;
        std::size_t four, eight;
    } cases[] = {{3, 4, 4, 8}, {0, 4, 3, 5}, {3, 0, 3, 5}, {0, 0, 2, 3}, {7, 9, 2, 3}};
    for (const auto& c : cases) EXPECT_EQ(links("top", c.r, c.c).size(), c.four) << c.r << "," << c.c;
    EXPECT_EQ(links("top", 3, 4), (std::vector<std::string>{"2,4  1", "4,4  1", "3,3  1", "3,5  1"}));
    AITools::autoGraph("top", true);
    for (const auto& c : cases) EXPECT_EQ(links("top", c.r, c.c).size(), c.eight) << c.r << "," << c.c;
    EXPECT_EQ(links("top", 3, 4),
              (std::vector<std::string>{"2,4  1", "4,4  1", "3,3  1", "3,5  1", "2,3  1.414213562",
                                        "4,3  1.414213562", "4,5  1.414213562", "2,5  1.414213562"}));
    EXPECT_TRUE(traces.take().empty());
}

TEST_F(AutoGraphScene, TopDownGraphAvoidsSolidCellsOfEveryLayer) {
    map({
        "..#.",
        ".%..",
        "....",
    }, 20);  // a partial column at the right border is not part of the grid
    AITools::autoGraph("top", true);
    EXPECT_EQ(nodeCount("top"), 10u);
    EXPECT_FALSE(AITools::isNodeAt("top", 0, 2));
    EXPECT_FALSE(AITools::isNodeAt("top", 1, 1));
    EXPECT_FALSE(AITools::isNodeAt("top", 0, 4));
    // Diagonals pass between two solid cells.
    EXPECT_EQ(links("top", 0, 1), (std::vector<std::string>{"0,0  1", "1,0  1.414213562", "1,2  1.414213562"}));
    // Every connection has its twin the other way.
    auto record = AITools::exportGraph("top");
    for (const Dynamic& n : *record)
        for (const Dynamic& k : *(*n.list())[3].list())
            EXPECT_TRUE(AITools::isConnectionAt("top", (*k.list())[0].toInt(), (*k.list())[1].toInt(),
                                                (*n.list())[0].toInt(), (*n.list())[1].toInt()));
    // No tile size, no grid: an empty graph instead of a division by zero.
    scene->tileWidth = 0;
    AITools::autoGraph("top", true);
    EXPECT_EQ(nodeCount("top"), 0u);
}

TEST_F(AutoGraphScene, SideViewFloorsEdgesAndWalks) {
    map({
        "          ",
        "          ",
        "          ",
        "          ",
        "          ",
        "          ",
        "  ###   # ",
        "         #",
    });
    AITools::autoGraph2("side", 2);
    EXPECT_EQ(AITools::getNodeName("side", 5, 2), "floor,leftedge");
    EXPECT_EQ(AITools::getNodeName("side", 5, 3), "floor");
    EXPECT_EQ(AITools::getNodeName("side", 5, 4), "floor,rightedge");
    EXPECT_EQ(AITools::getNodeName("side", 5, 8), "floor,leftedge,rightedge");
    EXPECT_EQ(AITools::getNodeName("side", 6, 9), "floor,leftedge");  // the last column is no right edge
    EXPECT_EQ(nodeCount("side"), 5u);
    EXPECT_EQ(links("side", 5, 2), (std::vector<std::string>{"5,3 walk 1", "5,4 jump 2"}));
    EXPECT_EQ(links("side", 5, 3), (std::vector<std::string>{"5,2 walk 1", "5,4 walk 1"}));
    EXPECT_EQ(links("side", 5, 4), (std::vector<std::string>{"5,3 walk 1", "5,2 jump 2"}));
    // A one-cell floor jumps to itself from both sides, and from its right
    // side on to the left edge below it.
    EXPECT_EQ(links("side", 5, 8),
              (std::vector<std::string>{"5,8 jump 0", "5,8 jump 0", "6,9 jump " + Dynamic(std::sqrt(2.0)).toText()}));
    EXPECT_EQ(links("side", 6, 9), (std::vector<std::string>{"5,8 jump " + Dynamic(std::sqrt(2.0)).toText()}));

    // Over the same name: the old graph is replaced; no range, no jumps.
    AITools::autoGraph2("side", 0);
    EXPECT_EQ(links("side", 5, 2), (std::vector<std::string>{"5,3 walk 1"}));
    EXPECT_TRUE(links("side", 5, 8).empty());
    AITools::autoGraph2("side", std::nan(""));
    EXPECT_TRUE(links("side", 5, 8).empty());
    EXPECT_EQ(nodeCount("side"), 5u);
}

TEST_F(AutoGraphScene, SideViewFloorsAtTheBordersAndSolidTops) {
    // Row 0 makes no floors, nor a solid cell under a solid one, nor a tile
    // without collision.
    map({
        "#.#",
        "#..",
    });
    AITools::autoGraph2("side", 1);
    EXPECT_EQ(nodeCount("side"), 0u);
    // A floor in column 0 is no left edge, one in the last column no right edge.
    map({
        "     ",
        "#   #",
    });
    AITools::autoGraph2("side", 1);
    EXPECT_EQ(AITools::getNodeName("side", 0, 0), "floor,rightedge");
    EXPECT_EQ(AITools::getNodeName("side", 0, 4), "floor,leftedge");
}

TEST_F(AutoGraphScene, SideViewJumpRanges) {
    // Seen from the left edge at (4, 4): right edges around it.
    struct Case {
        double range;
        int r, c;
        bool reached;
        double cost;
    } cases[] = {
        {2.5, 2, 5, true, std::sqrt(5.0)},  // 2 up, 1 across
        {2.5, 2, 6, false, 0},              // 2.83 is over 2.5
        {2.5, 4, 7, false, 0},              // 3 across, outside the range
        {3, 4, 7, true, 3},                 // exactly 3 to the right
        {3, 4, 1, true, 3},                 // exactly 3 to the left
        {3, 7, 4, true, 3},                 // exactly 3 below
        {1e12, 0, 8, true, std::sqrt(16.0 + 16.0)},  // a huge range stays inside the grid
    };
    for (const auto& c : cases) {
        // A floor of two cells, (4, 4) and (4, 5), and one lone floor at the
        // other end.
        std::vector<std::string> rows(10, std::string(10, ' '));
        rows[5][4] = rows[5][5] = '#';
        rows[c.r + 1][c.c] = '#';
        map(rows);
        AITools::autoGraph2("j", c.range);
        ASSERT_EQ(AITools::getNodeName("j", 4, 4), "floor,leftedge") << c.r << "," << c.c;
        auto ks = links("j", 4, 4);
        std::string jump = std::to_string(c.r) + "," + std::to_string(c.c) + " jump " + Dynamic(c.cost).toText();
        bool found = std::find(ks.begin(), ks.end(), jump) != ks.end();
        EXPECT_EQ(found, c.reached) << c.range << " to " << c.r << "," << c.c;
    }
}

TEST_F(AutoGraphScene, DrawingAGraph) {
    map({"...", "..."});
    auto g = std::make_shared<com::corvex::graphics::G>();
    g->graphics = std::make_shared<platform::Graphics>();
    g->strokeSize = 3;
    g->strokeColor = 0x112233;
    g->fillColor = 0x445566;
    Engine::engine->g = g;
    Engine::cameraX = 100;
    Engine::cameraY = 50;

    AITools::createGraph("d", false);
    AITools::addNode("d", 0, 0, "");
    AITools::addNode("d", 1, 2, "");
    AITools::addNode("d", 1, 1, "");  // no connections: not drawn
    AITools::connectNode("d", 0, 0, 1, 2, 1, "");
    AITools::autoDrawGraph("d", true);
    const std::vector<std::string> onScreen{"line 3 112233 1", "move -84 -34", "lineto -20 -2", "noline",
                                            "line 3 112233 1", "fill 445566 1", "ellipse -90 -40 12 12", "end",
                                            "noline"};
    EXPECT_EQ(g_fixtures::commandsOf(*g->graphics), onScreen);
    g->graphics->clear();
    AITools::autoDrawGraph("d", false);
    auto inScene = g_fixtures::commandsOf(*g->graphics);
    ASSERT_GE(inScene.size(), 3u);
    EXPECT_EQ(inScene[1], "move 16 16");
    EXPECT_EQ(inScene[2], "lineto 80 48");
    EXPECT_TRUE(traces.take().empty());
}

}  // namespace
