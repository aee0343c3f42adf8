/*
 * Turns a map's per-sector cell graphs into one tile graph registered with AITools under a name
 * built from the map's. The order of the passes matters: in-sector graphs are built where missing,
 * then the tiles of each walkable cell become nodes, and only then are cells linked, since a cell
 * may link to one that is visited later. Tiles carries the graph's name and the scale from cells
 * to scene tiles through the passes.
 */
#include "scripts/enemies/PathGraph.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "com/corvex/behavior/Script.h"
#include "game/ai/AITools.h"
#include "game/ai/GenGraph.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"

namespace scripts::enemies {

using game::ai::AITools;
using game::ai::YGraphNode;

namespace {

struct Tiles {
    std::string graph;
    std::int32_t per = 1;       // scene tiles along a cell's side
    std::int32_t columns = 0;   // cells across one level
    /// The scene tiles of a cell: rows r0.., columns c0.., `per` each.
    std::int32_t row0(const YGraphNode& n) const { return n.gridr * per; }
    // The levels lie side by side, so a level shifts the column by a whole map width: with columns
    // 12 and per 2, gridc 3 on level 1 starts at (3 + 12) * 2 = 30.
    std::int32_t col0(const YGraphNode& n) const { return (n.gridc + n.gridl * columns) * per; }

    void addCell(const YGraphNode& n) const {
        for (std::int32_t i = 0; i < per; ++i)
            for (std::int32_t j = 0; j < per; ++j) AITools::addNode(graph, row0(n) + i, col0(n) + j, std::string());
        // Joins the cell's own tiles to each other. With per 1 the only pair is the tile with
        // itself, which link skips.
        link(n, n);
    }
    /// Every tile of `a` to each tile of `b` beside it, diagonals included.
    void link(const YGraphNode& a, const YGraphNode& b) const {
        for (std::int32_t i = 0; i < per; ++i)
            for (std::int32_t j = 0; j < per; ++j)
                for (std::int32_t k = 0; k < per; ++k)
                    for (std::int32_t l = 0; l < per; ++l) {
                        const std::int32_t r1 = row0(a) + i, c1 = col0(a) + j, r2 = row0(b) + k, c2 = col0(b) + l;
                        const std::int32_t dr = std::abs(r1 - r2), dc = std::abs(c1 - c2);
                        // Only touching tiles are joined. With per 2, a cell on columns 0 and 1
                        // meets its neighbour on 2 and 3 by the pair 1 and 2 alone; 0 and 2 are
                        // two apart and dropped.
                        if ((dr == 0 && dc == 0) || dr > 1 || dc > 1) continue;
                        AITools::connectNode(graph, r1, c1, r2, c2, dr + dc == 2 ? std::sqrt(2.0) : 1.0, std::string());
                    }
    }
};

// The link pass reads inSectorGraphNode without testing it again, so this check has to come first.
bool walkable(const YGraphNode* n) { return n && n->nodeType == YGraphNode::FLOOR && n->inSectorGraphNode; }

}  // namespace

std::string buildPathGraph(game::map::MapNode& map) {
    bool missing = false;
    // A sector without cells has nothing to link and does not count as missing.
    for (const auto& s : map.sectors)
        if (s && !s->myNodes.empty() && !s->inSectorGraph) missing = true;
    if (missing) map.buildInSectorGraph();

    Tiles t;
    t.graph = "Paths." + map.nameText();
    const double tile = com::corvex::behavior::Script::getTileWidth();
    // Map tiles of 32 over scene tiles of 16 give 2; a map tile no larger than the scene's, or a
    // tile width of 0, gives 1.
    t.per = tile > 0 && map.tileSize > tile ? std::int32_t(std::lround(map.tileSize / tile)) : 1;
    t.columns = map.width;
    AITools::createGraph(t.graph, true);

    for (const auto& s : map.sectors) {
        if (!s) continue;
        for (const auto& n : s->myNodes)
            if (walkable(n.get())) t.addCell(*n);
    }
    for (const auto& s : map.sectors) {
        if (!s) continue;
        for (const auto& n : s->myNodes) {
            if (!walkable(n.get())) continue;
            // Within the sector: as its in-sector graph links the cells.
            const auto& links = n->inSectorGraphNode->connections;
            for (std::size_t i = 0; i < links.size(); ++i) {
                const auto* e = links.link(i).to;
                if (!e) continue;
                const auto to = map.nodeAtGrid(e->r, e->c, n->gridl);
                // The cell at the link's row and column must own the very node the link points to;
                // a cell that merely shares the place is not joined.
                if (walkable(to.get()) && to->inSectorGraphNode.get() == e) t.link(*n, *to);
            }
            // Across sectors: a floor of another sector side by side.
            static const std::int32_t sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& d : sides) {
                const auto x = map.nodeAtGrid(n->gridr + d[0], n->gridc + d[1], n->gridl);
                // Neighbours within one sector are left to the links above, so two cells that the
                // in-sector graph keeps apart are not joined here.
                if (walkable(x.get()) && x->sector.lock() != n->sector.lock()) t.link(*n, *x);
            }
        }
    }
    return t.graph;
}

}  // namespace scripts::enemies
