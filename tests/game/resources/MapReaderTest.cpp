// The map reader on bad map files: each one a change of the small keep,
// with the codes it reports, whether the map is still registered, and what
// its build reports then; and the forms of the elements' values.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "game/actors/YObject.h"
#include "game/ai/YGraph.h"
#include "game/iso/IsometricLight.h"
#include "game/map/MapSpecial.h"
#include "game/map/MetaActor.h"
#include "game/map/Sector.h"
#include "game/render/MapDrawStack.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/XmlElement.h"
#include "game/player/Flag.h"
#include "game/world/Tile.h"
#include "game/world/WallIndexData.h"
#include "map/MapTestSupport.h"

namespace map_reader_test {

using game::resources::ResourceHandler;

class MapReaderTest : public map_test::KeepTest {};

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST_F(MapReaderTest, BadMapFilesReportTheirCodes) {
    const std::string end = "</asset>";
    const std::string wid = "<wid se=\"0\" id=\"0\" nt=\"2\" nx=\"0\" ny=\"0\" nz=\"1\" a1=\"4\" a2=\"0,1,0,0\" ";
    // A node in each sector's graph and, open, a link from the first to the
    // second.
    const std::string twoGraphs =
        "<insectorgraph sector=\"0\"><node r=\"1\" c=\"0\"/></insectorgraph>"
        "<insectorgraph sector=\"1\"><node r=\"1\" c=\"2\"/></insectorgraph>"
        "<insectorgraph sector=\"0\"><cons fromrow=\"1\" fromcol=\"0\" torow=\"1\" tocol=\"2\"/>";
    const struct {
        const char* what;
        std::string from, to;
        std::vector<std::string> readCodes;
        bool registered;
        std::vector<std::string> buildCodes;
        // A second change, when one is not enough.
        std::string from2 = {}, to2 = {};
    } cases[] = {
        {"no name", "name=\"keep\"", "nom=\"keep\"", {"RH16"}, false, {}},
        {"no width", "width=\"4\"", "wide=\"4\"", {"RH17"}, false, {}},
        {"a grid too large to make", "width=\"4\"", "width=\"2000000\"", {"MN37"}, false, {}},
        {"a width that is no number", "width=\"4\"", "width=\"abc\"", {"MN37"}, false, {}},
        {"three sizes past 2^31 cells", "depth=\"2\"", "depth=\"2147483647\"", {"MN37"}, false, {}},
        {"importFile", "tiledepth=\"64\"", "tiledepth=\"64\" importFile=\"light.txt\"", {"RH76"}, false, {}},
        {"an unknown element", "<viewbox", "<viewbax", {"RH20"}, false, {}},
        {"a sector without id", "<sector id=\"0\"", "<sector ident=\"0\"", {"RH46"}, false, {}},
        {"a sector id used twice", "<sector id=\"1\"", "<sector id=\"0\"", {"RH49"}, false, {}},
        {"a sector without cameraY", "cameraY=\"0\"", "", {"RH48"}, false, {}},
        {"an unknown tileset", "tileset=\"keep\" level=\"0\"", "tileset=\"castle\" level=\"0\"", {"RH35"}, false, {}},
        {"a tile id not in the tileset", ">2,1,1,5", ">9,1,1,5", {"TS01", "RH42"}, false, {}},
        {"sectors by the map before its sector map", "<sectormap>0,0,1,1,0,0,1,1,0,0,1,1</sectormap>", "",
         {"RH77"}, false, {}},
        {"a sector list naming no sector", "level=\"0\" sector=\"map\"", "level=\"0\" sector=\"0,5\"", {"RH45"},
         false, {}},
        {"a sector map without text", "<sectormap>0,0,1,1,0,0,1,1,0,0,1,1</sectormap>", "<sectormap/>",
         {"RH0F"}, false, {}},
        {"a floor plan outside the grid", "tileset=\"keep\" level=\"1\"", "tileset=\"keep\" level=\"5\"",
         std::vector<std::string>(12, "MN39"), true, {}},
        {"a floor plan of width 0", "tileset=\"keep\" level=\"1\"", "tileset=\"keep\" level=\"1\" width=\"0\"",
         std::vector<std::string>(12, "MN39"), true, {}},
        {"a doorway of a missing sector", "ownerid=\"0\"", "ownerid=\"7\"", {"RHBS"}, false, {}},
        {"a doorway reaching far beyond the grid", "maxrow=\"2\"", "maxrow=\"2000000000\"", {}, true, {}},
        {"a map exit in a missing sector", "sector=\"1\"/>", "sector=\"9\"/>", {"RHDO"}, false, {}},
        {"a connection before its nodes", "<node sec=\"0\"/>", "", {"RHCG"}, false, {}},
        {"a graph node of a missing sector", "<node sec=\"1\"/>", "<node sec=\"5\"/>", {"RHCB"}, false, {}},
        {"a special of neither kind", end, "<special name=\"door\" row=\"1\" col=\"1\" lvl=\"0\"/>" + end,
         {"RHDW"}, false, {}},
        {"a special with a foreign child", end,
         "<special name=\"door\" row=\"1\" col=\"1\" lvl=\"0\" tilespecial=\"true\"><par/></special>" + end,
         {"RHDV"}, false, {}},
        // A cell outside the grid reads sector 0 from the sector map, as
        // every index outside it does.
        {"a special on no cell", end, "<special name=\"x\" row=\"1\" col=\"1\" lvl=\"5\" tilespecial=\"true\"/>" + end,
         {"SP02"}, true, {}},
        {"a special on a cell of no sector", ">0,0,1,1,0,0,1,1,0,0,1,1<", ">-1,0,1,1,0,0,1,1,0,0,1,1<", {"SP00"}, true,
         {}, end, "<special name=\"x\" row=\"0\" col=\"0\" lvl=\"0\" tilespecial=\"true\"/>" + end},
        {"a light of no sector", ">0,0,1,1,0,0,1,1,0,0,1,1<", ">-1,0,1,1,0,0,1,1,0,0,1,1<", {"RHBO"}, false, {},
         "1,1</sectormap>", "1,1</sectormap><ylight row=\"0\" col=\"0\" level=\"0\"/>"},
        {"a light at a cell that is no number", end, "<ylight row=\"nan\" col=\"inf\" level=\"0\" sector=\"0\"/>" + end,
         {}, true, {}},
        {"an in-sector link from no cell", end,
         "<insectorgraph sector=\"0\"><cons fromrow=\"5\" fromcol=\"0\" torow=\"0\" tocol=\"0\"/></insectorgraph>" +
             end,
         {"RHD1"}, false, {}},
        {"an in-sector graph of a missing sector", end, "<insectorgraph sector=\"3\"/>" + end, {"RHCT"}, false, {}},
        // A link between the two sectors' graphs is reported and made; a bad
        // link after it stops the map, its report coming after the first's.
        {"a bad in-sector link to no cell after a link to another graph", end,
         twoGraphs + "<cons fromrow=\"1\" fromcol=\"0\" torow=\"5\" tocol=\"0\"/></insectorgraph>" + end,
         {"GN00", "RHD2"}, false, {}},
        {"a bad in-sector link to a cell of no graph node after a link to another graph, before a worse", end,
         twoGraphs + "<cons fromrow=\"1\" fromcol=\"0\" torow=\"2\" tocol=\"0\"/>" +
             "<cons fromrow=\"1\" fromcol=\"0\" torow=\"5\" tocol=\"0\"/></insectorgraph>" + end,
         {"GN00", "RHD4"}, false, {}},
        {"an in-sector link to a cell of no graph node ending the file's links", end,
         twoGraphs + "<cons fromrow=\"1\" fromcol=\"0\" torow=\"2\" tocol=\"0\"/></insectorgraph>" + end,
         {"GN00", "RHD4"}, false, {}},
        {"an in-sector link without tocol after a link to another graph", end,
         twoGraphs + "<cons fromrow=\"1\" fromcol=\"0\" torow=\"1\"/></insectorgraph>" + end,
         {"GN00", "RHD0"}, false, {}},
        {"a wall record of a missing sector", end, "<wid se=\"4\"/>" + end, {"RHF2"}, false, {}},
        {"a wall record without layer", end, wid + "vw=\"-1\" ds=\"-1\"/>" + end, {"RHFD"}, false, {}},
        {"a wall record with su but no sv", end, wid + "vw=\"-1\" ds=\"-1\" li=\"0\" su=\"1\"/>" + end, {"RH0F"},
         false, {}},
        {"wall layers without number", end, "<wsd se=\"0\"/>" + end, {"RHFR"}, false, {}},
        {"a wall record naming a missing cell", end,
         "<wid se=\"0\" id=\"0\" nt=\"2\" nx=\"0\" ny=\"0\" nz=\"1\" a1=\"4\" a2=\"9,9,9,0\" vw=\"-1\" ds=\"-1\" "
         "li=\"-1\"/>" +
             end,
         {}, true, {"SE11"}},
        {"a wall record of a length not a multiple of four", end, wid.substr(0, wid.find("a2")) + "a2=\"0,1\" " +
                                                                      "vw=\"-1\" ds=\"-1\" li=\"-1\"/>" + end,
         {}, true, {}},
        {"a level height not a multiple of the tile size", "tiledepth=\"64\"", "tiledepth=\"48\"", {}, true,
         {"MN16"}},
        {"a tile size of 0", "tilesize=\"32\"", "tilesize=\"0\"", {}, true, {"MN16"}},
        {"an unknown tile at a point", end, "<pt ts=\"keep\" tid=\"42\" r=\"0\" c=\"0\" l=\"0\"/>" + end,
         {"TS01", "RHAZ"}, false, {}},
        {"a plain tile at a point, building its cell", "<floorplan tileset=\"keep\" level=\"1\"",
         "<pt ts=\"keep\" tid=\"1\" r=\"0\" c=\"0\" l=\"1\"/><floorplan tileset=\"keep\" level=\"1\"", {"MN13"},
         true, {}},
        {"a placement of an unknown asset", end, "<place asset=\"ghost\" row=\"0\" col=\"0\" level=\"0\"/>" + end,
         {"RH28"}, false, {}},
        {"a sector box past the 32-bit range", "width=\"2\" height=\"3\"", "width=\"2147483647\" height=\"3\"", {},
         true, {}},
        {"a three-level sector map past the grid", end,
         "<sectormap3D>" + repeat("0,", 99) + "0</sectormap3D>" + end, {}, true, {}},
        // Found by the map fuzzer: Int arithmetic at the limits.
        // The hall's twelve cells lie outside its view box, row -2^31 + r:
        // refused once, before a build reports each of them.
        {"a camera cell at the Int limit", "cameraY=\"0\"", "cameraY=\"-2147483648\"", {"RHG1"}, false, {}},
        // A sector wider than the view box, as the map editor let one be.
        {"a sector wider than the view box", "<viewbox width=\"4\"", "<viewbox width=\"1\"", {"RHG1"}, false, {}},
        // Refused while reading, before the cells after it are made.
        {"a view box of too many buckets", "<viewbox width=\"4\" height=\"3\" depth=\"2\"/>",
         "<viewbox width=\"2147483647\" height=\"2147483647\" depth=\"2147483647\"/>", {"SE14"}, false, {}},
    };
    for (const auto& c : cases) {
        clearErrors();
        ResourceHandler::maps.clear();
        game::render::MapDrawStack::resetStatics();
        std::string text = keepWith(c.from, c.to);
        if (!c.from2.empty()) text.replace(text.find(c.from2), c.from2.size(), c.to2);
        auto m = readMap(text);
        EXPECT_EQ(codes(), c.readCodes) << c.what << ": " << (messages().empty() ? "" : messages().front());
        EXPECT_EQ(m != nullptr, c.registered) << c.what;
        EXPECT_EQ(latest().size(), c.registered ? 1u : 0u) << c.what;
        if (!m) continue;
        clearErrors();
        m->makeDrawData();
        EXPECT_EQ(codes(), c.buildCodes) << c.what << ": " << (messages().empty() ? "" : messages().front());
    }
}

// The links of an in-sector graph as read: in the order written, each with
// its cost, colour and name (absent ones 1, 1 and none), on the node that
// the cell holds when the link is read.
TEST_F(MapReaderTest, InSectorLinksAsWritten) {
    const auto link = [](int fr, int fc, int tr, int tc, const std::string& rest) {
        return "<cons fromrow=\"" + std::to_string(fr) + "\" fromcol=\"" + std::to_string(fc) + "\" torow=\"" +
               std::to_string(tr) + "\" tocol=\"" + std::to_string(tc) + "\"" + rest + "/>";
    };
    const std::string graph = "<insectorgraph sector=\"0\"><node r=\"0\" c=\"0\"/><node r=\"1\" c=\"0\"/>"
                              "<node r=\"2\" c=\"0\"/></insectorgraph><insectorgraph sector=\"0\">" +
                              link(1, 0, 0, 0, " cost=\"1.5\" color=\"4\" name=\"up\"") + link(1, 0, 2, 0, "") +
                              link(0, 0, 1, 0, " name=\"\"") + link(1, 0, 0, 0, " cost=\"2\"") +
                              // Two links of one source with the same values after
                              // their targets, each with all of them.
                              link(2, 0, 1, 0, " cost=\"1.5\" color=\"4\" name=\"down\"") +
                              link(2, 0, 0, 0, " cost=\"1.5\" color=\"4\" name=\"down\"") +
                              // The cell gets a new node: the next links leave from it
                              // and lead to it.
                              "<node r=\"1\" c=\"0\"/>" + link(1, 0, 2, 0, " color=\"-3\"") +
                              link(0, 0, 1, 0, " cost=\"3\"") + "</insectorgraph>";
    auto m = readMap(keepWith("</asset>", graph + "</asset>"));
    ASSERT_NE(m, nullptr) << (messages().empty() ? "" : messages().front());
    EXPECT_TRUE(codes().empty());
    const auto& sector = m->getSector(0);
    ASSERT_TRUE(sector && sector->inSectorGraph);
    const auto& nodes = sector->inSectorGraph->nodes;
    ASSERT_EQ(nodes.size(), 4u);
    struct Expected {
        std::size_t to;
        double cost;
        std::int32_t color;
        std::string name;
    };
    const std::vector<std::vector<Expected>> expected = {
        {{1, 1, 1, ""}, {3, 3, 1, ""}},
        {{0, 1.5, 4, "up"}, {2, 1, 1, ""}, {0, 2, 1, ""}},
        {{1, 1.5, 4, "down"}, {0, 1.5, 4, "down"}},
        {{2, 1, -3, ""}}};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        ASSERT_EQ(nodes[i]->connections.size(), expected[i].size()) << i;
        for (std::size_t k = 0; k < expected[i].size(); ++k) {
            const auto& e = expected[i][k];
            const auto& got = *nodes[i]->connections[k];
            EXPECT_EQ(got.to(), nodes[e.to]) << i << "," << k;
            EXPECT_EQ(got.cost(), e.cost) << i << "," << k;
            EXPECT_EQ(got.color(), e.color) << i << "," << k;
            EXPECT_EQ(got.name(), e.name) << i << "," << k;
        }
    }
    // The second node of the cell is the one it holds.
    EXPECT_EQ(m->mapNodes[1][0]->inSectorGraphNode, nodes[3]);
}

// A link's attributes are known by their whole names in any order: names
// that share their first letters with one (or are one with more letters, or
// fewer) are passed over, and of a name written twice the first counts.
TEST_F(MapReaderTest, InSectorLinkAttributesByTheirWholeNames) {
    struct Case {
        const char* what;
        std::string attributes;
        std::size_t to;  // the node the link from (1, 0) leads to
        double cost;
        std::int32_t color;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"in the order written", R"(fromrow="1" fromcol="0" torow="2" tocol="0" cost="3" color="5" name="a")", 2, 3, 5,
         "a"},
        {"the order turned round", R"(name="b" color="6" cost="4" tocol="0" torow="0" fromcol="0" fromrow="1")", 0, 4,
         6, "b"},
        {"names that begin as the link's do",
         R"(from="9" fromr="9" fromrowx="9" fromco="9" to="9" tor="9" torows="9" toc="9" tocols="9" co="9" costs="9" )"
         R"(cos="9" colour="9" colors="9" nam="9" names="9" fromrow="1" fromcol="0" torow="2" tocol="0")",
         2, 1, 1, ""},
        {"names in another case and empty-looking ones",
         R"(FROMROW="9" Fromcol="9" fromrow="1" fromcol="0" torow="0" tocol="0" Cost="9" cost="2.5" NAME="x" r="9" )"
         R"(c="9")",
         0, 2.5, 1, ""},
        {"a name written twice", R"(fromrow="1" fromcol="0" torow="2" tocol="0" torow="0" cost="7" cost="8" )"
                                 R"(color="2" color="3" name="first" name="second")",
         2, 7, 2, "first"},
    };
    for (const auto& c : cases) {
        clearErrors();
        ResourceHandler::maps.clear();
        const std::string graph = "<insectorgraph sector=\"0\"><node r=\"0\" c=\"0\"/><node r=\"1\" c=\"0\"/>"
                                  "<node r=\"2\" c=\"0\"/><cons " +
                                  c.attributes + "/></insectorgraph>";
        auto m = readMap(keepWith("</asset>", graph + "</asset>"));
        ASSERT_NE(m, nullptr) << c.what << ": " << (messages().empty() ? "" : messages().front());
        EXPECT_TRUE(codes().empty()) << c.what;
        const auto& sector = m->getSector(0);
        ASSERT_TRUE(sector && sector->inSectorGraph) << c.what;
        const auto& nodes = sector->inSectorGraph->nodes;
        ASSERT_EQ(nodes.size(), 3u) << c.what;
        ASSERT_EQ(nodes[1]->connections.size(), 1u) << c.what;
        const auto& got = *nodes[1]->connections[0];
        EXPECT_EQ(got.to(), nodes[c.to]) << c.what;
        EXPECT_EQ(got.cost(), c.cost) << c.what;
        EXPECT_EQ(got.color(), c.color) << c.what;
        EXPECT_EQ(got.name(), c.name) << c.what;
    }
    // A node's attributes likewise: "row" and "rr" are no "r".
    clearErrors();
    ResourceHandler::maps.clear();
    readMap(keepWith("</asset>", "<insectorgraph sector=\"0\"><node row=\"1\" rr=\"1\" cc=\"0\" c=\"0\"/>"
                                 "</insectorgraph></asset>"));
    EXPECT_EQ(codes(), (std::vector<std::string>{"RHCU"}));
    // And a cell's: a floor tile at (2, 1, 1), its attributes turned round
    // among lookalikes, placed before the level's air (which finds it there).
    clearErrors();
    ResourceHandler::maps.clear();
    auto m = readMap(keepWith("<floorplan tileset=\"keep\" level=\"1\"",
                              "<pt l=\"1\" ll=\"0\" c=\"1\" cc=\"0\" t=\"3\" tidy=\"3\" tid=\"1\" s=\"x\" secs=\"x\" "
                              "r=\"2\" R=\"0\" tss=\"x\" ts=\"keep\" r=\"0\"/><floorplan tileset=\"keep\" level=\"1\""));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(codes(), (std::vector<std::string>{"MN13"}));
    const auto placed = m->nodeAtGrid(2, 1, 1);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->nodeType, game::ai::YGraphNode::FLOOR);
    // Without its tileset the cell is refused, whatever else it has.
    clearErrors();
    ResourceHandler::maps.clear();
    readMap(keepWith("</asset>", "<pt tss=\"keep\" t=\"keep\" tid=\"1\" r=\"0\" c=\"0\" l=\"1\"/></asset>"));
    EXPECT_EQ(codes(), (std::vector<std::string>{"RHAY"}));
}

// The numbers of a node's links, each read as its own text reads alone:
// costs, decimals repeated and alternating with others and with whole
// numbers (strtod, for these texts that are all a number); the whole
// numbers (the cells, the colour) whether a few digits or any other text,
// leading zeros, more digits than the short form takes, signs, fractions,
// exponents, blanks, nothing that is a number, as every number of the
// files is read.
TEST_F(MapReaderTest, InSectorLinkNumbersReadEachAsItsText) {
    // The links from (1, 0) to (0, 0), one for each text of the attribute.
    auto links = [&](const std::string& before, const std::string& attribute, const std::vector<std::string>& texts) {
        clearErrors();
        ResourceHandler::maps.clear();
        std::string graph = "<insectorgraph sector=\"0\"><node r=\"0\" c=\"0\"/><node r=\"1\" c=\"0\"/>";
        for (const auto& t : texts) graph += "<cons " + before + " " + attribute + "=\"" + t + "\"/>";
        graph += "</insectorgraph>";
        auto m = readMap(keepWith("</asset>", graph + "</asset>"));
        std::vector<game::ai::GenConnectionPtr> out;
        if (!m || !m->getSector(0) || !m->getSector(0)->inSectorGraph) return out;
        const auto& nodes = m->getSector(0)->inSectorGraph->nodes;
        if (nodes.size() != 2) return out;
        for (std::size_t k = 0; k < nodes[1]->connections.size(); ++k) {
            EXPECT_EQ(nodes[1]->connections[k]->to(), nodes[0]) << attribute << " " << k;
            out.push_back(nodes[1]->connections[k]);
        }
        return out;
    };
    const std::vector<std::string> costs = {"1.4142135623730951", "1.4142135623730951", "1", "1.4142135623730951",
                                            "2.5", "1.4142135623730951", "1.41421356237309", "-2.5", "-2.5",
                                            "7", "0.5", "0.50", "1.4142135623730951", "3.25"};
    const auto byCost = links(R"(fromrow="1" fromcol="0" torow="0" tocol="0")", "cost", costs);
    ASSERT_EQ(byCost.size(), costs.size()) << (messages().empty() ? "" : messages().front());
    for (std::size_t k = 0; k < costs.size(); ++k)
        EXPECT_EQ(byCost[k]->cost(), std::strtod(costs[k].c_str(), nullptr)) << k << " " << costs[k];
    const std::vector<std::string> wholes = {"0",   "7",  "0001", "0042", "9999", "12345", "123456789",   "-3",
                                             "-0",  "2.9", "1e1", " 5",   "5 ",   "+4",    "x",           "",
                                             "1x",  "3.",  ".5",  "99999999999", "-2147483649"};
    const auto byColor = links(R"(fromrow="0001" fromcol="0" torow="0.5" tocol="-0")", "color", wholes);
    ASSERT_EQ(byColor.size(), wholes.size()) << (messages().empty() ? "" : messages().front());
    for (std::size_t k = 0; k < wholes.size(); ++k)
        EXPECT_EQ(byColor[k]->color(), game::resources::detail::integer(wholes[k])) << wholes[k];
}

// The cells, nodes and links as the map's writer lays them out read as the
// same attributes read in any other layout (the order turned round, two
// blanks, single quotes): every text of a value, the short whole numbers and
// those of more digits, signs, fractions, character references and names
// that need them, so that the reading of the writer's tags from the text
// gives what the parsed document gives.
TEST_F(MapReaderTest, CellsNodesAndLinksReadAlikeInEveryLayout) {
    struct Link {
        std::string fromrow, fromcol, torow, tocol, cost, color, name;
    };
    const std::vector<Link> links = {
        {"1", "0", "2", "0", "1", "1", ""},
        {"1", "0", "0", "0", "1.4142135623730951", "4", "up"},
        {"0001", "00", "00002", "0.5", "-2.5", "0042", "a&amp;b"},
        {"1", "0", "2", "0", "0.50", "9999", "&#49;x"},
        {"1", "0", "2", "0", "1.4142135623730951", "12345", "a'b>c"},
        {"1", "0", "0", "0", "7", "-3", "  "},
        {"1", "0", "2", "0", "123456789012345", "2.9", ""},
        {"1", "0", "2", "0", "1234567890123456", "x", ""},
        {"1", "0", "2", "0", "-", "", ""},
        {"1", "0", "2", "0", "1e1", "&#55;", ""},
        {"1", "0", "2", "0", "", "+4", ""},
        {"1", "0", "2", "0", "&#49;.5", " 5", ""},
        {"1", "0", "2", "0", "-0", "-0", ""},
    };
    auto graphOf = [&](bool written) {
        std::string g = "<insectorgraph sector=\"0\">";
        for (const char* r : {"0", "0001", "2"})
            g += written ? std::string("<node r=\"") + r + "\" c=\"0\"/>" : std::string("<node  c='0'  r='") + r + "'/>";
        for (const auto& k : links) {
            const std::pair<const char*, const std::string*> a[] = {{"fromrow", &k.fromrow}, {"fromcol", &k.fromcol},
                                                                    {"torow", &k.torow},     {"tocol", &k.tocol},
                                                                    {"cost", &k.cost},       {"color", &k.color},
                                                                    {"name", &k.name}};
            g += "<cons";
            if (written)
                for (const auto& [n, v] : a) g += std::string(" ") + n + "=\"" + *v + "\"";
            else
                for (auto i = std::size(a); i-- > 0;)
                    g += std::string("  ") + a[i].first +
                         (a[i].second->find('\'') == std::string::npos ? "='" + *a[i].second + "'"
                                                                        : "=\"" + *a[i].second + "\"");
            g += "></cons>";
        }
        return g + "</insectorgraph>";
    };
    struct Read {
        std::vector<std::tuple<std::size_t, std::size_t, std::uint64_t, std::int32_t, std::string>> links;
        std::vector<int> cells;
        std::vector<std::pair<std::int32_t, std::int32_t>> nodes;
    };
    // A cell of each tile text, as the writer writes it or turned round.
    const std::vector<std::string> tiles = {"1", "0001", "00001", "1.0", "&#49;"};
    auto read = [&](bool written) {
        clearErrors();
        ResourceHandler::maps.clear();
        std::string cells;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const std::string r = std::to_string(i % 3), c = std::to_string(i / 3);
            cells += written ? "<pt r=\"" + r + "\" c=\"" + c + "\" l=\"1\" ts=\"keep\" tid=\"" + tiles[i] + "\"/>"
                             : "<pt tid='" + tiles[i] + "'  ts='keep' l='1' c='" + c + "' r='" + r + "'/>";
        }
        // Placed before the level's air, which finds them there.
        auto m = readMap(keepWith("<floorplan tileset=\"keep\" level=\"1\"",
                                  cells + "<floorplan tileset=\"keep\" level=\"1\""));
        Read out;
        if (!m) return out;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const auto n = m->nodeAtGrid(std::int32_t(i % 3), std::int32_t(i / 3), 1);
            out.cells.push_back(n ? n->nodeType : -1);
        }
        // The graph, in a map of its own.
        clearErrors();
        ResourceHandler::maps.clear();
        auto g = readMap(keepWith("</asset>", graphOf(written) + "</asset>"));
        EXPECT_TRUE(codes().empty()) << written << ": " << (messages().empty() ? "" : messages().front());
        if (!g || !g->getSector(0) || !g->getSector(0)->inSectorGraph) return out;
        const auto& ns = g->getSector(0)->inSectorGraph->nodes;
        for (const auto& n : ns) out.nodes.emplace_back(n->r, n->c);
        for (std::size_t i = 0; i < ns.size(); ++i)
            for (std::size_t k = 0; k < ns[i]->connections.size(); ++k) {
                const auto& got = *ns[i]->connections[k];
                const auto to = std::size_t(std::find(ns.begin(), ns.end(), got.to()) - ns.begin());
                const double cost = got.cost();
                std::uint64_t bits;
                std::memcpy(&bits, &cost, sizeof bits);
                out.links.emplace_back(i, to, bits, got.color(), got.name());
            }
        return out;
    };
    const Read written = read(true), other = read(false);
    ASSERT_EQ(written.links.size(), links.size());
    EXPECT_EQ(written.links, other.links);
    EXPECT_EQ(written.nodes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(written.nodes, other.nodes);
    EXPECT_EQ(written.cells, other.cells);
    ASSERT_EQ(written.cells.size(), tiles.size());
    for (int type : written.cells) EXPECT_EQ(type, game::ai::YGraphNode::FLOOR);
    // What the written texts read as, against the numbers' own reading.
    for (std::size_t k = 0; k < links.size(); ++k) {
        EXPECT_EQ(std::get<3>(written.links[k]), game::resources::detail::integer(
                                                     links[k].color == "&#55;" ? std::string("7") : links[k].color))
            << k;
        EXPECT_EQ(std::get<4>(written.links[k]), k == 2 ? "a&b" : k == 3 ? "1x" : links[k].name) << k;
    }
}

// Character references in the values of cells, nodes and links: a file
// with them reads as the same file written plainly reads, and pugixml's
// document holds the same values for the two; in the keep as it is and
// without its comments, so that the plain elements around the case are
// cut into runs before the parse. A reference to the character 0, however
// spelt and wherever it is read as one, has the file refused with a
// message: no XML text may hold the character, and pugixml's document cuts
// the value at it (a cell, node or link crafted so would otherwise read as
// other attributes than the document's).
TEST_F(MapReaderTest, CharacterReferencesInCellsNodesAndLinks) {
    const std::string cells = R"(<pt r="0" c="0" l="1" ts="keep" tid="1"/><pt r="1" c="1" l="1" ts="keep" tid="2"/>)"
                              R"(<pt r="2" c="3" l="1" ts="keep" tid="1"/>)";
    const std::string graph =
        R"(<insectorgraph sector="0"><node r="0" c="0"/><node r="1" c="0"/><node r="2" c="0"/></insectorgraph>)"
        R"(<insectorgraph sector="0"><cons fromrow="1" fromcol="0" torow="2" tocol="0" cost="1.5" color="4" )"
        R"(name="up"/><cons fromrow="0" fromcol="0" torow="1" tocol="0" cost="1" color="1" name="x"/>)"
        R"(</insectorgraph>)";
    // The keep as the editor lays a map out: no comment, and a tag on one
    // line.
    std::string noComments;
    for (std::size_t i = 0; i < keepText.size(); ++i) {
        if (keepText.compare(i, 4, "<!--") == 0) {
            i = keepText.find("-->", i) + 2;
        } else if (keepText[i] == '\n') {
            noComments += ' ';
            while (i + 1 < keepText.size() && keepText[i + 1] == '\t') ++i;
        } else {
            noComments += keepText[i];
        }
    }
    // The keep (either layout) with the cells and the graph, `from` made `to`.
    auto mapText = [&](const std::string& keep, const std::string& from, const std::string& to) {
        std::string t = keep;
        const std::string level1 = "<floorplan tileset=\"keep\" level=\"1\"";
        // Placed before the level's air, which finds them there.
        t.replace(t.find(level1), level1.size(), cells + level1);
        t.replace(t.rfind("</asset>"), 8, graph + "</asset>");
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) t.replace(at, from.size(), to);
        return t;
    };
    struct Read {
        bool registered = false;
        std::vector<std::string> codes, cells;
        std::vector<std::pair<std::int32_t, std::int32_t>> nodes;
        std::vector<std::tuple<std::size_t, std::size_t, std::uint64_t, std::int32_t, std::string>> links;
        bool operator==(const Read&) const = default;
    };
    auto read = [&](const std::string& text) {
        clearErrors();
        ResourceHandler::maps.clear();
        Read out;
        const auto m = readMap(text);
        out.codes = codes();
        if (!m) return out;
        out.registered = true;
        for (std::int32_t l = 0; l < 2; ++l)
            for (std::int32_t r = 0; r < 3; ++r)
                for (std::int32_t c = 0; c < 4; ++c) {
                    const auto n = m->nodeAtGrid(r, c, l);
                    out.cells.push_back(!n ? "-" : std::to_string(n->nodeType) + ":" +
                                                       (n->tile ? std::to_string(n->tile->id) : "?"));
                }
        const auto& sector = m->getSector(0);
        if (!sector || !sector->inSectorGraph) return out;
        const auto& ns = sector->inSectorGraph->nodes;
        for (const auto& n : ns) out.nodes.emplace_back(n->r, n->c);
        for (std::size_t i = 0; i < ns.size(); ++i)
            for (const auto& k : ns[i]->connections) {
                const double cost = k->cost();
                std::uint64_t bits;
                std::memcpy(&bits, &cost, sizeof bits);
                const auto to = std::size_t(std::find(ns.begin(), ns.end(), k->to()) - ns.begin());
                out.links.emplace_back(i, to, bits, k->color(), k->name());
            }
        return out;
    };
    // pugixml's document of a text: every element, attribute and text.
    auto pugixmlDocument = [](const std::string& text, bool& parsed) {
        pugi::xml_document d;
        parsed = bool(d.load_string(text.c_str()));
        std::ostringstream out;
        d.save(out, "", pugi::format_raw);
        return out.str();
    };
    // Plain elements are cut into runs in the keep without its comments.
    std::size_t cut = 0;
    {
        const auto root = game::resources::XmlElement::parseStored(mapText(noComments, "", ""), nullptr, true);
        ASSERT_NE(root, nullptr);
        std::vector<std::shared_ptr<game::resources::XmlElement>> todo{root};
        while (!todo.empty()) {
            const auto x = todo.back();
            todo.pop_back();
            if (x->runName()) ++cut;
            for (const auto& c : x->elements()) todo.push_back(c);
        }
    }
    EXPECT_EQ(cut, 3u + 3u + 2u);
    const Read base = read(mapText(keepText, "", ""));
    ASSERT_TRUE(base.registered);
    ASSERT_EQ(base.links.size(), 2u);
    EXPECT_EQ(base.codes, (std::vector<std::string>{"MN13", "MN13", "MN13"}));

    // `from` in the plain keep made `written`, beside it made `plain` (the
    // same values without references, where XML lets them be written so).
    struct Case {
        const char* what;
        std::string from, written, plain = {};
    };
    const std::vector<Case> alike = {
        {"a cell's place", R"(<pt r="1" c="1")", R"(<pt r="&#49;" c="&#x31;")"},
        {"a cell's level and tile", R"(l="1" ts="keep" tid="2")", R"(l="&#x0031;" ts="keep" tid="&#50;")"},
        {"a cell's tileset", R"(ts="keep" tid="2")", R"(ts="k&#101;&#x65;p" tid="2")"},
        {"a cell's place in other digits", R"(<pt r="2" c="3")", R"(<pt r="&#48;&#50;" c="3&#x2E;0")",
         R"(<pt r="02" c="3.0")"},
        {"a node", R"(<node r="1" c="0"/>)", R"(<node r="&#49;" c="&#x30;"/>)"},
        {"a link's ends", R"(fromrow="1" fromcol="0")", R"(fromrow="&#49;" fromcol="&#x30;")"},
        {"a link's cost and colour", R"(cost="1.5" color="4")", R"(cost="1&#46;5" color="&#52;")"},
        {"a link's name", R"(name="up")", R"(name="&#117;&#x70;")"},
        {"the characters that need a reference, by number", R"(name="x")",
         R"(name="&#38;&#60;&#62;&#34;&#39;&#65;&#x41;")", R"(name="&amp;&lt;>&quot;'AA")"},
        {"the same by name", R"(name="x")", R"(name="&amp;&lt;&gt;&quot;&apos;&#65;A")",
         R"(name="&amp;&lt;>&quot;'AA")"},
        {"longer characters", R"(name="x")", "name=\"&#233;&#x20AC;&#x1F600;\"",
         "name=\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\""},
        {"texts that are no references", R"(name="x")", R"(name="&#0 &#; &#x; &#X0; &#x0g; &#00a;")",
         R"(name="&amp;#0 &amp;#; &amp;#x; &amp;#X0; &amp;#x0g; &amp;#00a;")"},
    };
    for (const auto& c : alike) {
        for (const std::string* k : {&keepText, &noComments}) {
            const char* const layout = k == &noComments ? " (runs cut)" : "";
            const std::string written = mapText(*k, c.from, c.written),
                              plain = mapText(*k, c.from, c.plain.empty() ? c.from : c.plain);
            bool plainParsed = false, writtenParsed = false;
            EXPECT_EQ(pugixmlDocument(written, writtenParsed), pugixmlDocument(plain, plainParsed)) << c.what;
            EXPECT_TRUE(plainParsed && writtenParsed) << c.what;
            const Read fromPlain = read(plain), fromWritten = read(written);
            EXPECT_TRUE(fromPlain.registered) << c.what << layout;
            // Each cell put before the level's air is told of (as the
            // plain keep's are).
            EXPECT_EQ(fromPlain.codes, base.codes) << c.what << layout;
            EXPECT_EQ(fromWritten, fromPlain) << c.what << layout;
        }
    }
    // Two of them as read, the link's name as pugixml's document holds it.
    EXPECT_EQ(read(mapText(noComments, R"(name="x")", alike[8].written)).links.at(0),
              std::make_tuple(std::size_t(0), std::size_t(1), std::get<2>(base.links[0]), 1, std::string("&<>\"'AA")));
    EXPECT_EQ(std::get<4>(read(mapText(noComments, R"(name="x")", alike[11].written)).links.at(0)),
              "&#0 &#; &#x; &#X0; &#x0g; &#00a;");

    // Refused: the character 0 in a cell, a node, a link and elsewhere,
    // crafted as the writer's layout after it and spelt every way the parse
    // reads it. `alone`: the case's element, whose first attribute pugixml's
    // document ends at the reference (`first`).
    struct Refused {
        const char* what;
        std::string from, written, alone = {}, first = {};
    };
    const std::string craftedCell =
        R"(<pt r="1&#0; c&#0;&quot;3&#0; l&#0;&quot;1&#0; ts&#0;&quot;keep&#0; tid&#0;&quot;5" c="1" l="1" )"
        R"(ts="keep" tid="2"/>)";
    const std::string craftedNode = R"(<node r="2&#x0; c&#x0;&quot;2" c="0"/>)";
    const std::string craftedLink =
        R"(fromrow="0&#0; fromcol&#0;&quot;0&#0; torow&#0;&quot;2&#0; tocol&#0;&quot;0&#0; cost&#0;&quot;9&#0; )"
        R"(color&#0;&quot;7&#0; name&#0;&quot;evil" fromcol="0" torow="1" tocol="0" cost="1" color="1" name="x")";
    const std::vector<Refused> refused = {
        {"a cell crafted as another", R"(<pt r="1" c="1" l="1" ts="keep" tid="2"/>)", craftedCell, craftedCell, "1"},
        {"a node crafted as another", R"(<node r="1" c="0"/>)", craftedNode, craftedNode, "2"},
        {"a link crafted with other ends, cost and colour",
         R"(fromrow="0" fromcol="0" torow="1" tocol="0" cost="1" color="1" name="x")", craftedLink,
         "<cons " + craftedLink + "/>", "0"},
        {"leading zeros", R"(<pt r="1" c="1")", R"(<pt r="1&#00000;" c="1")"},
        {"hexadecimal, leading zeros", R"(<node r="1" c="0"/>)", R"(<node r="1&#x00;" c="0"/>)"},
        {"a number that wraps round to 0", R"(name="up")", R"(name="u&#4294967296;p")"},
        {"a hexadecimal one", R"(name="up")", R"(name="u&#x100000000;p")"},
        {"in single quotes", R"(tid="2")", R"(tid='2&#0;')"},
        {"in a text", "<sectormap>0,0", "<sectormap>0&#0;,0"},
        {"in the map's own attribute", "description=\"The small keep\"", "description=\"The&#0; small keep\""},
        {"after a comment that holds one", R"(<pt r="1" c="1")", R"(<!-- &#0; --><pt r="1&#0;" c="1")"},
    };
    for (const auto& c : refused) {
        for (const std::string* k : {&keepText, &noComments}) {
            const char* const layout = k == &noComments ? " (runs cut)" : "";
            const std::string written = mapText(*k, c.from, c.written);
            const Read got = read(written);
            EXPECT_FALSE(got.registered) << c.what << layout;
            EXPECT_EQ(got.codes, (std::vector<std::string>{"RH0E"})) << c.what << layout;
            ASSERT_FALSE(messages().empty()) << c.what;
            EXPECT_NE(messages().front().find("to the character 0, which no XML text may hold"), std::string::npos)
                << c.what << ": " << messages().front();
            // pugixml takes the text; its value ends at the reference.
            pugi::xml_document d;
            EXPECT_TRUE(d.load_string(written.c_str())) << c.what;
            if (!c.alone.empty()) {
                pugi::xml_document e;
                ASSERT_TRUE(e.load_string(c.alone.c_str())) << c.what;
                EXPECT_STREQ(e.first_child().first_attribute().value(), c.first.c_str()) << c.what;
            }
        }
    }
    // A reference to the character 0 in a comment or a processing
    // instruction is none: the map reads as without it.
    for (const char* aside : {"<!-- &#0; &#x0; -->", "<?note &#0;?>"}) {
        const std::string text = mapText(noComments, "<sectormap>", std::string(aside) + "<sectormap>");
        EXPECT_EQ(read(text), base) << aside;
    }
}

// Objects placed in a map: an object tile makes an object of its template
// in the cell's sector; a tile without a template stops the map.
TEST_F(MapReaderTest, ObjectTilesPlaceTheirObjects) {
    readLibrary(
        "<library><asset type=\"object\" name=\"Lamp\"/>"
        "<asset type=\"tileset\" name=\"props\"><tile id=\"1\" type=\"object\" oid=\"Lamp\"/>"
        "<tile id=\"2\" type=\"object\" oid=\"Candle\"/></asset></library>",
        "props.xml");
    clearErrors();
    auto map = readMap(keepWith("</asset>", "<pt ts=\"props\" tid=\"1\" r=\"1\" c=\"3\" l=\"0\"/></asset>"));
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
    ASSERT_EQ(map->objects.size(), 1u);
    const auto& lamp = *map->objects[0];
    EXPECT_EQ(lamp.templateName(), std::optional<std::string>("Lamp"));
    EXPECT_EQ(std::make_tuple(lamp.gx, lamp.gy, lamp.gz), std::make_tuple(96.0, 32.0, 0.0));
    EXPECT_TRUE(lamp.coordsSet);
    EXPECT_EQ(lamp.sector.lock(), map->getSector(1));
    clearErrors();
    readMap(keepWith("</asset>", "<pt ts=\"props\" tid=\"2\" r=\"1\" c=\"3\" l=\"0\"/></asset>"));
    EXPECT_EQ(codes(), std::vector<std::string>{"RHE6"});
}

TEST_F(MapReaderTest, MessagesOfTheReader) {
    const struct {
        std::string from, to, message;
    } cases[] = {
        {"name=\"keep\"", "nom=\"keep\"", "In file \"map.xml\", no name specified for map asset."},
        {"tilesize=\"32\"", "", "In file \"map.xml\", no tilesize specified for \"keep\"."},
        {"<sector id=\"1\"", "<sector id=\"0\"", "In file \"map.xml\", sector \"0\" already defined."},
        {">2,1,1,5", ">9,1,1,5", "In file \"map.xml\", could not find tile with ID=9from tileset \"keep\"."},
        {"level=\"0\" sector=\"map\"", "level=\"0\" sector=\"0,5\"",
         "In file \"map.xml\", there is no sector \"0,5\" defined among [0,1]"},
        {"1,1</sectormap>", "1,1</sectormap><ylight row=\"0.5\" col=\"0\" level=\"0\"/>",
         "In file \"map.xml\", no sector at RCL=(0.5,0,0) for ylight"},
        {"</asset>", "<special name=\"door\" row=\"1\" col=\"1\" lvl=\"0\"/></asset>",
         "In file \"map.xml\", special \"door\" is tile or sprite special???"},
        {"</asset>", "<wid se=\"0\" id=\"3\"/></asset>", "In file \"map.xml\", wid for sector \"0\" wall \"3\"has no nt."},
    };
    for (const auto& c : cases) {
        clearErrors();
        std::string text = keepWith(c.from, c.to);
        // The first cell of the sector map in no sector.
        text.replace(text.find(">0,0,1,1,"), 9, ">-1,0,1,1,");
        readMap(text);
        ASSERT_FALSE(messages().empty()) << c.message;
        EXPECT_EQ(messages().back(), c.message);
    }
}

// A floor plan that names no sectors is read: its tiles need none, and the
// placement of an asset among them gets the sectors of a "place" that names
// none. An id list that is given is checked.
TEST_F(MapReaderTest, AFloorPlanWithoutSectorsPlacesItsAssetsAsAPlaceWithoutSectors) {
    readLibrary("<library><asset type=\"actor\" name=\"chest\" template=\"Chest\"/>"
                "<asset type=\"tileset\" name=\"props\"><tile id=\"1\" type=\"actor\" asset=\"chest\"/></asset>"
                "</library>",
                "props.xml");
    const std::string plan = "<floorplan tileset=\"props\" level=\"0\"%>-1,1,-1,-1</floorplan>";
    const std::string place = "<place asset=\"chest\" row=\"2\" col=\"3\" level=\"0\"/>";
    const auto withPlan = [&](const std::string& attribute) {
        std::string p = plan;
        p.replace(p.find('%'), 1, attribute);
        return keepWith("</asset>", p + place + "</asset>");
    };

    clearErrors();
    auto m = readMap(withPlan(""));
    ASSERT_NE(m, nullptr) << (messages().empty() ? "" : messages().front());
    EXPECT_TRUE(codes().empty());
    ASSERT_EQ(m->placements.size(), 2u);
    EXPECT_EQ(m->placements[0]->asset, m->placements[1]->asset);
    EXPECT_EQ(std::make_tuple(m->placements[0]->row, m->placements[0]->column), std::make_tuple(0.0, 1.0));
    EXPECT_EQ(m->placements[0]->sectors, m->placements[1]->sectors);

    const struct {
        const char* attribute;
        std::vector<std::string> codes;
        std::vector<std::int32_t> sectors;
    } cases[] = {
        {" sector=\"1\"", {}, {1}},
        {" sector=\"0,1\"", {}, {0, 1}},
        {" sector=\"0,5\"", {"RH45"}, {}},
        {" sector=\"\"", {"RH45"}, {}},  // given, and no id of a sector
    };
    for (const auto& c : cases) {
        clearErrors();
        ResourceHandler::maps.clear();
        m = readMap(withPlan(c.attribute));
        EXPECT_EQ(codes(), c.codes) << c.attribute;
        if (!c.codes.empty()) {
            EXPECT_EQ(m, nullptr) << c.attribute;
            continue;
        }
        ASSERT_NE(m, nullptr) << c.attribute;
        EXPECT_EQ(m->placements[0]->sectors, c.sectors) << c.attribute;
    }
}

TEST_F(MapReaderTest, ValuesFlagsSpecialsAndRecords) {
    readLibrary("<asset type=\"actor\" name=\"chest\" template=\"Chest\"/>", "actors.xml");
    const std::string extra =
        "<place asset=\"chest\" row=\"3\" col=\"0\" level=\"0\" sector=\"0\"><text behavior=\"B\" attribute=\"a\">v"
        "</text></place>"
        "<flag modifies=\"chest\" row=\"2\" col=\"0\" level=\"0\" rowOffset=\"1\" saves=\"true\">"
        "<number behavior=\"B\" attribute=\"n\">4</number><text attribute=\"t\">pic.png</text></flag>"
        "<text behavior=\"Map\" attribute=\"title\">Keep</text>"
        "<special name=\"door\" row=\"1\" col=\"1\" lvl=\"0\" spritespecial=\"true\">"
        "<param integer=\"7.9\"/><param number=\"7.9\"/><param string=\"a\"/><param integer=\"nan\"/></special>"
        "<wid se=\"1\" id=\"5\" nt=\"4\" nx=\"0\" ny=\"0.5\" nz=\"1\" a1=\"8\" a2=\"1,3,0,0,2,3,0,0\" vw=\"2\" "
        "ds=\"3\" li=\"1\" su=\"\" sv=\"4\"/>"
        "<wsd se=\"1\" wl=\"6\"/><pn/><sun x=\"1\"/></asset>";
    auto m = readMap(keepWith("</asset>", extra));
    ASSERT_NE(m, nullptr) << (messages().empty() ? "" : messages().front());
    // The flag's value without behaviour goes on as "none"; the image it
    // names is not loaded and becomes the empty text.
    EXPECT_EQ(codes(), (std::vector<std::string>{"RH56", "RH58"}));
    ASSERT_EQ(m->placements.size(), 1u);
    const auto values = m->placements[0]->toNodeVector();
    // The placement's own value, then the matching flag's two.
    ASSERT_EQ(values->size(), 3u);
    EXPECT_EQ((*(*values)[1].list())[3].toFloat(), 4.0);
    EXPECT_EQ((*(*values)[2].list())[0].toText(), "none");
    EXPECT_EQ((*(*values)[2].list())[3].toText(), "");
    ASSERT_EQ(m->flags.size(), 1u);
    EXPECT_TRUE(m->flags[0]->saves);
    EXPECT_EQ(m->flags[0]->row, 3.0);
    ASSERT_EQ(m->metaNodes.size(), 1u);

    ASSERT_EQ(game::map::MapSpecial::allSpecials.size(), 1u);
    const auto& sp = game::map::MapSpecial::allSpecials[0];
    EXPECT_TRUE(sp->spriteSpecial);
    EXPECT_FALSE(sp->tileSpecial);
    EXPECT_EQ(sp->sector.lock(), m->getSector(0));
    ASSERT_EQ(sp->parameters->size(), 4u);
    EXPECT_TRUE((*sp->parameters)[0].isInt());
    EXPECT_EQ((*sp->parameters)[0].toInt(), 7);
    EXPECT_EQ((*sp->parameters)[1].toFloat(), 7.9);
    EXPECT_EQ((*sp->parameters)[2].toText(), "a");
    EXPECT_EQ(m->getSector(0)->mapSpecials.size(), 1u);

    auto stair = m->getSector(1);
    ASSERT_TRUE(stair->wids.has_value());
    ASSERT_EQ(stair->wids->size(), 1u);
    const auto& d = stair->wids->at(0);
    EXPECT_EQ(d->id, 5);
    EXPECT_EQ(d->nodeType, 4);
    EXPECT_EQ(d->ny, 0.5);
    EXPECT_EQ(d->wparray, (std::vector<std::int32_t>{1, 3, 0, 0, 2, 3, 0, 0}));
    EXPECT_EQ(d->visibleWallPosition, 2);
    EXPECT_EQ(d->drawStackPosition, 3);
    EXPECT_EQ(d->layerIndex, 1);
    EXPECT_TRUE(d->hasSubs);
    EXPECT_EQ(d->subsLayerIndex, 4);
    EXPECT_EQ(stair->widLayers, 6);
    EXPECT_EQ(d->owner.lock(), stair);
    EXPECT_FALSE(m->getSector(0)->wids.has_value());
}

TEST_F(MapReaderTest, TheSmallestMapAndTheListing) {
    auto m = readMap("<asset type=\"map\" name=\"tiny\" width=\"2\" height=\"1\" depth=\"1\" tilesize=\"16\" "
                     "tiledepth=\"16\"/>",
                     "tiny");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(m->viewboxWidth, 32);
    EXPECT_EQ(m->viewboxHeight, 16);
    EXPECT_EQ(m->viewboxDepth, 16);
    EXPECT_TRUE(m->sectors.empty());
    EXPECT_EQ(ResourceHandler::listMaps(), std::vector<std::string>{"tiny"});
    // Two maps of one name are both registered; the first is found.
    readLibrary("<asset type=\"map\" name=\"tiny\" width=\"1\" height=\"1\" depth=\"1\" tilesize=\"16\" "
                "tiledepth=\"16\"/>",
                "tiny2.xml");
    EXPECT_EQ(ResourceHandler::maps.size(), 2u);
    EXPECT_EQ(ResourceHandler::getMapData("tiny"), m);
}

TEST_F(MapReaderTest, AMapSetsTheScenesLightReach) {
    // A map starts the scene's light reach at 0; its light element's
    // maxradius sets it.
    game::iso::IsometricLight::sceneLightReach = 4096;
    readMap("<asset type=\"map\" name=\"dark\" width=\"1\" height=\"1\" depth=\"1\" tilesize=\"16\" "
            "tiledepth=\"16\"/>",
            "dark");
    EXPECT_EQ(game::iso::IsometricLight::sceneLightReach, 0.0);
    readMap("<asset type=\"map\" name=\"lit\" width=\"1\" height=\"1\" depth=\"1\" tilesize=\"16\" "
            "tiledepth=\"16\"><light maxradius=\"300\"/></asset>",
            "lit");
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(game::iso::IsometricLight::sceneLightReach, 300.0);
}

}  // namespace map_reader_test
