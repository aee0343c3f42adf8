// Map files no one here wrote, read through the definition reader's entry:
// sizes whose product overflows or whose cells would cost gigabytes,
// doorways that cover the grid again and again, view boxes no sector can
// draw, and more tiny maps than a game may have. Each is refused with its message before
// it costs what it asks, or read at a cost its size allows.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/ai/Doorway.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "map/MapTestSupport.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOSTILE_MAPS_HEAP 1
#endif
#endif
#if !defined(HOSTILE_MAPS_HEAP) && defined(__SANITIZE_ADDRESS__)
#define HOSTILE_MAPS_HEAP 1
#endif
#ifdef HOSTILE_MAPS_HEAP
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// g++ ships no header for the sanitizer runtime's allocator, which has the
// function all the same.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#else
#include <malloc.h>
#endif

namespace hostile_maps_test {

using game::map::MapNode;
using game::resources::ResourceHandler;

// The bytes the program holds on its heap now.
std::int64_t heapBytes() {
#ifdef HOSTILE_MAPS_HEAP
    return std::int64_t(__sanitizer_get_current_allocated_bytes());
#else
    return std::int64_t(mallinfo2().uordblks);
#endif
}

constexpr std::int64_t MiB = 1 << 20;

class HostileMapsTest : public map_test::KeepTest {};

// The keep's grid made another size: refused by MN37 at its first element,
// whatever follows, and nothing of the size is allocated.
TEST_F(HostileMapsTest, GridSizesThatOverflowOrPassTheBudgetAreRefusedBeforeAnythingIsMade) {
    // A floor plan file of 128 x 128 floors, named by 128 floor plans: a
    // 32 KB file naming two million cells.
    std::string floor;
    for (int r = 0; r < 128; ++r) {
        for (int c = 0; c < 128; ++c) floor += c ? ",1" : "1";
        floor += "\n";
    }
    write("floor.txt", floor);
    std::string plans;
    for (int l = 0; l < 128; ++l)
        plans += "<floorplan tileset=\"keep\" level=\"" + std::to_string(l) + "\" sector=\"0\" file=\"floor.txt\"/>";
    const std::string budget = std::to_string(MapNode::MAX_CELLS);
    const struct {
        const char* what;
        std::string width, height, depth;
        bool fits;
    } cases[] = {
        {"2^22 each: 2^66 cells, 0 in 64 bits", "4194304", "4194304", "4194304", false},
        {"2^21 each: 2^63 cells, negative in 64 bits", "2097152", "2097152", "2097152", false},
        {"2^31 - 1, 2^31 - 1 and 4: past 2^64", "2147483647", "2147483647", "4", false},
        {"no columns and 2^31 - 1 rows of them", "0", "2147483647", "2", false},
        {"128^3 cells", "128", "128", "128", false},
        {"one cell past the budget", std::to_string(MapNode::MAX_CELLS + 1), "1", "1", false},
        {"the budget exactly", std::to_string(MapNode::MAX_CELLS / 64), "32", "2", true},
        {"no cell at all", "0", "0", "0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearErrors();
        ResourceHandler::maps.clear();
        std::string text = keepWith("width=\"4\"", "width=\"" + c.width + "\"");
        text.replace(text.find("height=\"3\""), 10, "height=\"" + c.height + "\"");
        text.replace(text.find("depth=\"2\""), 9, "depth=\"" + c.depth + "\"");
        if (!c.fits) text.replace(text.find("</asset>"), 8, plans + "</asset>");
        // The keep's sector map and floor plans run along the wider grid's
        // first row: a view box twelve cells wide holds its sectors' cells.
        else text.replace(text.find("<viewbox width=\"4\""), 18, "<viewbox width=\"12\"");
        const std::int64_t before = heapBytes();
        const auto m = readMap(text);
        EXPECT_LT(heapBytes() - before, 64 * MiB);
        if (c.fits) {
            EXPECT_NE(m, nullptr) << (messages().empty() ? "" : messages().front());
            continue;
        }
        EXPECT_EQ(m, nullptr);
        ASSERT_EQ(codes(), std::vector<std::string>{"MN37"});
        EXPECT_EQ(messages().front(), "Map \"keep\" grid " + c.width + "x" + c.height + "x" + c.depth +
                                          " is not a size between 0 and " + budget +
                                          " cells: a map has at most " + budget +
                                          " cells, the most its build and its sectors' draw can hold.");
    }
}

// A view box that no sector's draw can take is refused where it is read,
// before the cells after it are made, and the map is not registered.
TEST_F(HostileMapsTest, AViewBoxOfTooManyBucketsIsRefusedWhileReading) {
    const struct {
        const char* what;
        std::string from, to;
    } cases[] = {
        {"the view box element", "<viewbox width=\"4\" height=\"3\" depth=\"2\"/>",
         "<viewbox width=\"3000\" height=\"3000\" depth=\"2\"/>"},
        // Without a view box element, the one made from the grid (its sizes
        // times the tile sizes) is the one every sector draws.
        {"the grid's own view box", "<viewbox width=\"4\" height=\"3\" depth=\"2\"/>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearErrors();
        ResourceHandler::maps.clear();
        std::string text = keepWith(c.from, c.to);
        if (c.to.empty()) {
            // A grid of 128 x 64 x 2 cells: 4096 x 2048 x 128 view box cells.
            text.replace(text.find("width=\"4\""), 9, "width=\"128\"");
            text.replace(text.find("height=\"3\""), 10, "height=\"64\"");
        }
        EXPECT_EQ(readMap(text), nullptr);
        ASSERT_EQ(codes(), std::vector<std::string>{"SE14"});
        EXPECT_NE(messages().front().find("buckets of each sector, beyond the 4194304 a sector's draw can take."),
                  std::string::npos)
            << messages().front();
    }
    // The keep's own view box is read as before.
    clearErrors();
    EXPECT_NE(readMap(keepText), nullptr);
    EXPECT_TRUE(codes().empty());
}

// Doorways whose boxes cover the grid again and again are refused at the
// first that passes the grid's cells, before its box is walked; doorways
// that share out the grid are read whole.
TEST_F(HostileMapsTest, DoorwaysCoveringTheGridAgainAndAgainAreRefused) {
    auto doorway = [](int owner, int to, const std::string& rows, const std::string& cols, const std::string& lvls) {
        auto range = [](const char* name, const std::string& r) {
            const auto dash = r.find(':');
            return std::string(" min") + name + "=\"" + r.substr(0, dash) + "\" max" + name + "=\"" +
                   r.substr(dash + 1) + "\"";
        };
        return "<doorway ownerid=\"" + std::to_string(owner) + "\" toid=\"" + std::to_string(to) + "\"" +
               range("row", rows) + range("col", cols) + range("lvl", lvls) + "/>";
    };
    const std::string everything = doorway(0, 1, "-2147483648:2147483647", "-2147483648:2147483647",
                                           "-2147483648:2147483647");
    std::string thousand;
    for (int i = 0; i < 1000; ++i) thousand += everything;
    const struct {
        const char* what;
        std::string doorways;
        bool registered;
        std::string message;  // of the one refused
    } cases[] = {
        {"a doorway over the whole grid beside the keep's own", everything, false,
         "doorway from sector 0 to sector 1 over rows -2147483648 to 2147483647, columns -2147483648 to "
         "2147483647, levels -2147483648 to 2147483647: the doorways of the map cover 27 cells, more than the 24 of its grid."},
        {"a thousand of them", thousand, false,
         "doorway from sector 0 to sector 1 over rows -2147483648 to 2147483647, columns -2147483648 to "
         "2147483647, levels -2147483648 to 2147483647: the doorways of the map cover 27 cells, more than the 24 of its grid."},
        // The keep's doorway and the other sector's side of it, then the
        // rest of the grid in two more: 24 cells in all.
        {"doorways that share out the grid",
         doorway(1, 0, "0:2", "2:2", "0:0") + doorway(0, 1, "0:2", "0:0", "0:1") +
             doorway(0, 1, "0:2", "1:1", "1:1") + doorway(1, 0, "0:2", "2:3", "1:1") + doorway(1, 0, "0:2", "3:3", "0:0"),
         true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearErrors();
        ResourceHandler::maps.clear();
        const auto m = readMap(keepWith("<sectorgraph>", c.doorways + "<sectorgraph>"));
        ASSERT_EQ(m != nullptr, c.registered) << (messages().empty() ? "" : messages().front());
        if (c.registered) {
            // Cells of no doorway's kind (the pillar, the air) are reported
            // by the doorway and passed by.
            for (const auto& code : codes()) EXPECT_EQ(code, "DO00");
            std::size_t doorways = 0, cells = 0;
            for (const auto& s : m->sectors)
                for (const auto& d : s->doorways.value_or(std::vector<game::ai::DoorwayPtr>{})) {
                    ++doorways;
                    cells += d->allNodes.size();
                }
            EXPECT_EQ(doorways, 6u);
            EXPECT_GT(cells, 0u);
            continue;
        }
        ASSERT_EQ(codes(), std::vector<std::string>{"RHG0"});
        EXPECT_EQ(messages().front(), "In file \"map.xml\", " + c.message);
    }
}

// More maps of four cells each than a game may have, read and built as the
// game does at start-up: those within the bound are read, each costing what
// its four cells ask, not a fixed reserve; the first beyond it is refused
// with a message that names the bound, and those after it unsaid.
TEST_F(HostileMapsTest, TinyMapsCostWhatTheirCellsAskAndTheirNumberIsBounded) {
    constexpr int MAPS = int(ResourceHandler::MAX_MAPS) + 50;
    std::string library = "<library>";
    for (int i = 0; i < MAPS; ++i)
        library += "<asset type=\"map\" name=\"m" + std::to_string(i) +
                   "\" width=\"2\" height=\"2\" depth=\"1\" tilesize=\"32\" tiledepth=\"64\">"
                   "<viewbox width=\"2\" height=\"2\" depth=\"1\"/>"
                   "<sector id=\"0\" cameraX=\"0\" cameraY=\"0\" cameraZ=\"0\" row=\"0\" col=\"0\" level=\"0\" "
                   "width=\"2\" height=\"2\" depth=\"1\"/>"
                   "<floorplan tileset=\"keep\" level=\"0\" sector=\"0\">1,1,1,2</floorplan>"
                   "<sectorgraph><node sec=\"0\"/></sectorgraph></asset>";
    library += "</library>";
    const std::int64_t before = heapBytes();
    readLibrary(library, "tiny.xml");
    ASSERT_EQ(ResourceHandler::maps.size(), ResourceHandler::MAX_MAPS);
    EXPECT_EQ(ResourceHandler::maps.back()->nameText(), "m" + std::to_string(ResourceHandler::MAX_MAPS - 1));
    ASSERT_EQ(codes(), std::vector<std::string>{"RHG1"});
    EXPECT_EQ(messages().front(), "Map \"m" + std::to_string(ResourceHandler::MAX_MAPS) +
                                      "\" of tiny.xml is not read, nor any map after it: a game has at most " +
                                      std::to_string(ResourceHandler::MAX_MAPS) + " maps.");
    ResourceHandler::startMapProcessing();
    while (!ResourceHandler::processNextMap()) {
    }
    const std::int64_t perMap = (heapBytes() - before) / std::int64_t(ResourceHandler::MAX_MAPS);
    EXPECT_EQ(codes().size(), 1u) << messages().back();
    // The cells' arena once reserved the first chunks of a large graph
    // (about 50 KB a map, some 60 KB in all); a map of four cells now holds
    // some 28 KB, most of it its sector's draw data.
    EXPECT_LT(perMap, 40 * 1024) << "bytes a map of four cells holds";
}

}  // namespace hostile_maps_test
