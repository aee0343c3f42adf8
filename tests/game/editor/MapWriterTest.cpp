// The map file writer: every fixture map written, read and written again
// gives the same text; texts with the characters XML gives a meaning come
// back as they were, through the game's reader and through pugixml reading
// the file directly; the file is well formed to xmllint; light positions
// read back to the pixel they were saved at.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "TemplateTypes.h"
#include "editor/EditorTestSupport.h"
#include "game/actors/YObjectData.h"
#include "game/ai/Doorway.h"
#include "game/ai/GenGraph.h"
#include "game/editor/MapWriter.h"
#include "game/map/MapExit.h"
#include "game/map/MapSpecial.h"
#include "game/map/MetaActor.h"
#include "game/player/Flag.h"
#include "game/player/MobileIndexData.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/WallIndexData.h"
#include "platform/files/DataFiles.h"
#include "support/WavBytes.h"

namespace editor_test {
namespace {

using game::editor::escaped;
using game::editor::positionText;
using game::editor::writeMapText;
using game::resources::ResourceHandler;

class MapWriterTest : public EditorTest {
protected:
    /// The text of a file of the source tree.
    static std::string sourceText(const std::string& path) {
        std::ifstream in(map_test::fixtureFolder().parent_path().parent_path().parent_path().parent_path() / path,
                         std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    /// Saves the editor's map under that name and answers the file's text.
    std::string saved(const std::string& file) {
        EXPECT_TRUE(MapEditor::saveMapAs(file)) << MapEditor::lastAlert();
        return fileText(file);
    }
    /// The save left nothing out: its one alert says where it wrote. A map
    /// whose walls stand on tiles without wall planes cannot be built by the
    /// game: after its save a second alert says so (WA01).
    static void nothingLeftOut(const std::string& file, bool buildable = true) {
        ASSERT_TRUE(MapEditor::alerts);
        std::vector<std::string> said = texts(MapEditor::alerts);
        if (!buildable) {
            ASSERT_EQ(said.size(), 2u);
            EXPECT_EQ(said[1].rfind("Map saved to " + file + ", but the game cannot build it and its boot refuses it: "
                                    "WA01: No length wallPlanes array.",
                                    0),
                      0u)
                << said[1];
            said.pop_back();
        }
        EXPECT_EQ(said, std::vector<std::string>{"Map saved to " + file + "."});
    }
    /// Reads a saved text as the only map and opens it in the editor.
    std::shared_ptr<game::map::MapNode> reread(const std::string& text, const std::string& name = "keep") {
        ResourceHandler::maps.clear();
        readLibrary(text, "reread.xml");
        EXPECT_TRUE(MapEditor::setCurrentMap(name)) << (messages().empty() ? "" : messages().back());
        return MapEditor::currentMap;
    }
};

TEST_F(MapWriterTest, EveryFixtureMapWrittenReadAndWrittenAgainGivesTheSameText) {
    const struct {
        const char* fixture;
        std::string text;
        bool buildable;
    } fixtures[] = {
        {"map/fixtures/keep.xml", map_test::fixtureText("keep.xml"), true},
        // Its walls' tiles have no wall planes.
        {"editor/fixtures/furnished.xml", editorFixture("furnished.xml"), false},
        // The map fuzzer's seeds: the keep with stored wall records, furnished.
        {"fuzz/map-corpus/keep-stored.xml", sourceText("fuzz/map-corpus/keep-stored.xml"), true},
        {"fuzz/map-corpus/keep-furnished.xml", sourceText("fuzz/map-corpus/keep-furnished.xml"), true},
    };
    for (const auto& f : fixtures) {
        SCOPED_TRACE(f.fixture);
        ASSERT_FALSE(f.text.empty());
        ResourceHandler::maps.clear();
        readLibrary(f.text, "fixture.xml");
        ASSERT_TRUE(codes().empty()) << messages().front();
        ASSERT_TRUE(MapEditor::setCurrentMap("keep"));
        MapEditor::alerts = std::make_shared<runtime::List>();
        const std::string first = saved("first.xml");
        nothingLeftOut("first.xml", f.buildable);
        auto again = reread(first);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(codes().empty()) << messages().front();
        const std::string second = saved("second.xml");
        EXPECT_EQ(first, second);
        EXPECT_TRUE(codes().empty()) << messages().front();
    }
}

// The isometric sample game's maps (isogame/data), read with the game's
// images, tiles and actors as the boot console reads them: each saved,
// read and saved again gives the same text; the file is well formed to
// xmllint, and pugixml reading it directly finds what the game read.
class SampleMapsTest : public MapWriterTest {
protected:
    void SetUp() override {
        MapWriterTest::SetUp();
        if (HasFatalFailure()) return;
        // The pictures the images library names, made small in place.
        // The images library's, the map editor's and the cellar's own.
        std::vector<std::string> names;
        for (const char* library : {"images.xml", "editor.xml", "cellar.xml"}) {
            pugi::xml_document images;
            const std::string text = sourceText(std::string("isogame/data/") + library);
            ASSERT_TRUE(images.load_string(text.c_str()));
            for (auto a : images.document_element().children("asset"))
                if (std::string(a.attribute("type").value()) == "image") names.push_back(a.text().get());
        }
        ASSERT_FALSE(names.empty());
        declareImages(names);
        // The sound library's tracks, short, for the folk's sounds.
        pugi::xml_document sounds;
        const std::string soundText = sourceText("isogame/data/sounds.xml");
        ASSERT_TRUE(sounds.load_string(soundText.c_str()));
        for (auto track : sounds.select_nodes("//track")) {
            std::string error;
            const std::string file = std::string(track.node().attribute("filename").value()) + ".ogg";
            ASSERT_TRUE(platform::DataFiles::get().saveBytes(file, support::wavBytes(10), &error)) << error;
        }
        // The engine actor types the folk's definitions name as templates.
        templates = std::make_unique<template_types::Holder>(
            std::initializer_list<const char*>{"Villager", "Sentinel", "Spike Trap", "Dart Wall", "Gate", "Ledge",
                                               "Lever", "Rope Bridge", "Spike Post", "Stone Hound",
                                               "Timed Dart Wall", "Trapkeeper", "Fireball", "Chest Object"});
        for (const char* library : kLibraries) readLibrary(withoutThePlayer(library), library);
        readLibrary(mapsOfTheTemple(), "maps.xml");
        ASSERT_TRUE(codes().empty()) << messages().front();
    }
    void TearDown() override {
        templates.reset();
        MapWriterTest::TearDown();
    }
    std::unique_ptr<template_types::Holder> templates;
    // The libraries the temple's maps name, in the order the boot reads them.
    /// A library's text without the player's definition, whose animations
    /// ask for a folder of pictures the maps do not need (the items' objects
    /// stay: a map's chest object is one).
    static std::string withoutThePlayer(const char* library) {
        const std::string text = sourceText(std::string("isogame/data/") + library);
        pugi::xml_document doc;
        if (!doc.load_string(text.c_str())) return text;
        for (auto player = doc.document_element().find_child_by_attribute("asset", "type", "player"); player;
             player = doc.document_element().find_child_by_attribute("asset", "type", "player"))
            doc.document_element().remove_child(player);
        std::ostringstream out;
        doc.save(out);
        return out.str();
    }
    static constexpr const char* kLibraries[] = {"tiles.xml", "actors.xml", "sounds.xml", "folk.xml", "items.xml",
                                                 "traps.xml", "editor.xml", "cellar.xml"};
    // The maps drawn with the temple's own tiles and folk.
    static constexpr const char* kMaps[] = {"Atrium", "Cellar", "Room A"};
    template <std::size_t N = std::size(kMaps)>
    static std::string mapsOfTheTemple(const char* const (&names)[N] = kMaps) {
        std::ostringstream out;
        out << "<library>";
        for (const char* name : names) {
            pugi::xml_document map;
            const std::string text = sourceText(std::string("isogame/data/") + name + ".xml");
            if (!map.load_string(text.c_str())) return {};
            map.document_element().print(out);
        }
        out << "</library>";
        return out.str();
    }
};

TEST_F(SampleMapsTest, EachMapWrittenReadAndWrittenAgainGivesTheSameTextThatPugixmlAndXmllintRead) {
    for (const std::string name : kMaps) {
        SCOPED_TRACE(name);
        ResourceHandler::maps.clear();
        readLibrary(mapsOfTheTemple(), "maps.xml");
        ASSERT_TRUE(MapEditor::setCurrentMap(name));
        MapEditor::alerts = std::make_shared<runtime::List>();
        const std::string first = saved(name + "-1.xml");
        nothingLeftOut(name + "-1.xml");
        ResourceHandler::maps.clear();
        readLibrary(first, "reread.xml");
        ASSERT_TRUE(codes().empty()) << messages().front();
        ASSERT_TRUE(MapEditor::setCurrentMap(name));
        const auto m = MapEditor::currentMap;
        const std::string second = saved(name + "-2.xml");
        EXPECT_EQ(first, second);
        EXPECT_TRUE(codes().empty()) << messages().front();

        ASSERT_EQ(std::system("command -v xmllint > /dev/null"), 0) << "xmllint (libxml2-utils) is not installed";
        const std::string lint = "xmllint --noout '" + (folder / (name + "-2.xml")).string() + "' 2>&1";
        EXPECT_EQ(std::system(lint.c_str()), 0);

        // What pugixml finds in the file is what the game read from it.
        pugi::xml_document doc;
        const auto parsed = doc.load_file((folder / (name + "-2.xml")).c_str(), pugi::parse_default);
        ASSERT_TRUE(parsed) << parsed.description();
        const auto root = doc.document_element();
        EXPECT_STREQ(root.name(), "asset");
        EXPECT_STREQ(root.attribute("type").value(), "map");
        EXPECT_EQ(root.attribute("name").value(), name);
        EXPECT_EQ(root.attribute("description").value(), m->description);
        EXPECT_EQ(std::make_tuple(root.attribute("width").as_int(), root.attribute("height").as_int(),
                                  root.attribute("depth").as_int(), root.attribute("tilesize").as_int(),
                                  root.attribute("tiledepth").as_int()),
                  std::make_tuple(m->width, m->height, m->depth, m->tileSize, m->tileDepth));
        std::size_t k = 0;
        for (auto s : root.children("sector")) {
            ASSERT_LT(k, m->sectors.size());
            const auto& sector = *m->sectors[k++];
            EXPECT_EQ(s.attribute("id").as_int(), sector.id);
            EXPECT_EQ(s.attribute("displayname").value(), sector.displayName);
            EXPECT_EQ(s.attribute("refname").value(), sector.referenceName);
            EXPECT_EQ(s.attribute("baseambient").as_double(), sector.baseAmbient);
            EXPECT_EQ(std::make_tuple(s.attribute("row").as_int(), s.attribute("col").as_int(),
                                      s.attribute("level").as_int(), s.attribute("height").as_int(),
                                      s.attribute("width").as_int(), s.attribute("depth").as_int()),
                      std::make_tuple(sector.min_row, sector.min_column, sector.min_level, sector.height,
                                      sector.width, sector.depth));
        }
        EXPECT_EQ(k, m->sectors.size());
        std::string cells;
        for (int l = 0; l < m->depth; ++l)
            for (int r = 0; r < m->height; ++r)
                for (int c = 0; c < m->width; ++c)
                    cells += (cells.empty() ? "" : ",") + std::to_string(m->sectorAt(r, c, l));
        EXPECT_EQ(root.child("sectormap3D").text().get(), cells);
        // Every built cell once, with its tile, rows, then columns, then levels.
        std::vector<std::string> expected, found;
        for (int r = 0; r < m->height; ++r)
            for (int c = 0; c < m->width; ++c)
                for (int l = 0; l < m->depth; ++l)
                    if (auto node = m->nodeAtGrid(r, c, l))
                        expected.push_back(std::to_string(r) + "," + std::to_string(c) + "," + std::to_string(l) +
                                           " " + node->tile->owner.lock()->name + ":" +
                                           std::to_string(node->tile->id));
        for (auto pt : root.children("pt"))
            if (!pt.attribute("sec"))
                found.push_back(std::string(pt.attribute("r").value()) + "," + pt.attribute("c").value() + "," +
                                pt.attribute("l").value() + " " + pt.attribute("ts").value() + ":" +
                                pt.attribute("tid").value());
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(found, expected);
        std::vector<std::string> exits;
        for (auto e : root.children("mapexit"))
            exits.push_back(std::string(e.attribute("referencename").value()) + ">" + e.attribute("mapname").value() +
                            ":" + e.attribute("targetname").value() + "@" + e.attribute("sector").value());
        ASSERT_EQ(exits.size(), m->mapExits.size());
        for (std::size_t i = 0; i < exits.size(); ++i) {
            const auto& e = *m->mapExits[i];
            EXPECT_EQ(exits[i], *e.referenceName + ">" + *e.mapName + ":" + *e.targetName + "@" +
                                    std::to_string(e.sector.lock()->id));
        }
        std::vector<std::shared_ptr<game::actors::YLight>> saved;
        for (const auto& light : m->myLights)
            if (!light->autoSun) saved.push_back(light);
        ASSERT_FALSE(saved.empty());
        std::size_t lights = 0;
        for (auto y : root.children("ylight")) {
            ASSERT_LT(lights, saved.size());
            const auto& light = *saved[lights++];
            EXPECT_EQ(std::trunc(y.attribute("col").as_double() * m->tileSize), light.x);
            EXPECT_EQ(std::trunc(y.attribute("row").as_double() * m->tileSize), light.y);
            EXPECT_EQ(std::trunc(y.attribute("level").as_double() * m->tileDepth), light.z);
            EXPECT_EQ(y.attribute("radius").as_double(), light.radius);
            EXPECT_EQ(y.attribute("power").as_double(), light.power);
        }
        EXPECT_EQ(lights, saved.size());
        std::size_t doorways = 0;
        for (const auto& s : m->sectors) doorways += s->doorways ? s->doorways->size() : 0;
        EXPECT_EQ(std::size_t(std::distance(root.children("doorway").begin(), root.children("doorway").end())),
                  doorways);
    }
}

// What a map file says, read by pugixml alone, in the terms a map maker
// knows: the map's sizes and names, its view box, its sectors, the sector
// of every cell, the built cells and the placed tiles, the placements, the
// map's texts, the doorways, the exits, the lights and the specials. Both
// forms of the format count (the sector map by level or whole, the floor
// plans beside the cells written one by one), so that a file made by hand
// and the file the editor saves of it can be compared.
class FileFacts {
public:
    /// The kinds of the tiles of the tilesets in the libraries (type
    /// attribute by tileset and tile id).
    explicit FileFacts(const std::vector<std::string>& libraries) {
        for (const auto& text : libraries) {
            pugi::xml_document doc;
            if (!doc.load_string(text.c_str())) continue;
            for (auto set : doc.select_nodes("//asset[@type='tileset']"))
                for (auto tile : set.node().children("tile"))
                    kinds_[std::string(set.node().attribute("name").value()) + ":" + tile.attribute("id").value()] =
                        tile.attribute("type").value();
        }
    }

    using Facts = std::map<std::string, std::vector<std::string>>;

    Facts of(const pugi::xml_node& root) const {
        Facts f;
        const int w = root.attribute("width").as_int(), h = root.attribute("height").as_int(),
                  d = root.attribute("depth").as_int();
        f["map"] = {std::string(root.attribute("name").value()) + "|" + root.attribute("description").value() + "|" +
                    root.attribute("shortdesc").value() + "|" + std::to_string(w) + "x" + std::to_string(h) + "x" +
                    std::to_string(d) + "|" + root.attribute("tilesize").value() + "," +
                    root.attribute("tiledepth").value()};
        for (auto v : root.children("viewbox"))
            f["viewbox"].push_back(std::string(v.attribute("width").value()) + "x" + v.attribute("height").value() +
                                   "x" + v.attribute("depth").value());
        for (auto s : root.children("sector"))
            f["sectors"].push_back(join({s.attribute("id").value(), s.attribute("cameraX").value(),
                                         s.attribute("cameraY").value(), s.attribute("cameraZ").value(),
                                         s.attribute("row").value(), s.attribute("col").value(),
                                         s.attribute("level").value(), s.attribute("width").value(),
                                         s.attribute("height").value(), s.attribute("depth").value(),
                                         s.attribute("refname").value(), s.attribute("displayname").value(),
                                         number(s, "baseambient", 0.2), number(s, "multambient", 0)}));
        // The sector of every cell.
        std::vector<int> sectorOf(std::size_t(w) * h * d, -1);
        for (auto m : root.children()) {
            const std::string name = m.name();
            if (name != "sectormap" && name != "sectormap3D") continue;
            std::size_t at = m.attribute("level") ? std::size_t(m.attribute("level").as_int()) * w * h : 0;
            for (const auto& v : split(m.text().get()))
                if (at < sectorOf.size()) {
                    const int id = std::atoi(v.c_str());
                    if (id >= 0) sectorOf[at] = id;
                    ++at;
                }
        }
        std::string cells;
        for (int id : sectorOf) cells += std::to_string(id) + ",";
        f["cell sectors"] = {cells};
        // The built cells and the placed tiles, by cell.
        std::map<std::tuple<int, int, int>, std::string> built, placed;
        for (auto plan : root.children("floorplan")) {
            const std::string ts = plan.attribute("tileset").value();
            const int level = plan.attribute("level").as_int();
            int i = 0;
            for (const auto& v : split(plan.text().get())) {
                if (std::atoi(v.c_str()) >= 0) built[{i / w, i % w, level}] = ts + ":" + v;
                ++i;
            }
        }
        for (auto pt : root.children("pt")) {
            const std::string tile = std::string(pt.attribute("ts").value()) + ":" + pt.attribute("tid").value();
            const auto kind = kinds_.find(tile);
            const bool building = kind != kinds_.end() && (kind->second == "ytile" || kind->second == "tile");
            (building ? built : placed)[{pt.attribute("r").as_int(), pt.attribute("c").as_int(),
                                         pt.attribute("l").as_int()}] = tile;
        }
        for (const auto& [cell, tile] : built) f["built cells"].push_back(at(cell) + " " + tile);
        for (const auto& [cell, tile] : placed) f["placed tiles"].push_back(at(cell) + " " + tile);
        for (auto p : root.children("place"))
            f["placements"].push_back(std::string(p.attribute("asset").value()) + "@" +
                                      join({p.attribute("row").value(), p.attribute("col").value(),
                                            p.attribute("level").value()}) +
                                      " in " + (p.attribute("sector") ? p.attribute("sector").value() : "0") +
                                      values(p));
        for (auto flag : root.children("flag"))
            f["flags"].push_back(std::string(flag.attribute("modifies").value()) + "@" +
                                 join({flag.attribute("row").value(), flag.attribute("col").value(),
                                       flag.attribute("level").value(), flag.attribute("saves").value()}) +
                                 values(flag));
        for (auto t : root.children("text"))
            f["texts"].push_back(std::string(t.attribute("behavior").value()) + "." + t.attribute("attribute").value() +
                                 "=" + t.text().get());
        for (auto dw : root.children("doorway"))
            f["doorways"].push_back(join({dw.attribute("ownerid").value(), dw.attribute("toid").value(),
                                          dw.attribute("minrow").value(), dw.attribute("maxrow").value(),
                                          dw.attribute("mincol").value(), dw.attribute("maxcol").value(),
                                          dw.attribute("minlvl").value(), dw.attribute("maxlvl").value()}));
        std::sort(f["doorways"].begin(), f["doorways"].end());
        for (auto e : root.children("mapexit")) {
            std::vector<std::string> parts;
            for (const char* a : {"referencename", "mapname", "targetname", "sector", "minrow", "mincol", "minlvl",
                                  "maxrow", "maxcol", "maxlvl"})
                parts.push_back(e.attribute(a).value());
            f["exits"].push_back(join(parts));
        }
        const double ts = root.attribute("tilesize").as_double(), td = root.attribute("tiledepth").as_double();
        for (auto y : root.children("ylight")) {
            const double row = y.attribute("row").as_double(), col = y.attribute("col").as_double(),
                         level = y.attribute("level").as_double();
            // Without a sector, the light is its cell's.
            std::string sector = y.attribute("sector").value();
            if (!y.attribute("sector")) {
                const std::size_t cell = std::size_t(int(level)) * w * h + std::size_t(int(row)) * w + int(col);
                sector = cell < sectorOf.size() ? std::to_string(sectorOf[cell]) : "?";
            }
            f["lights"].push_back(join({shortest(row), shortest(col), shortest(level),
                                        shortest(std::trunc(ts * col)) + "/" + shortest(std::trunc(ts * row)) + "/" +
                                            shortest(std::trunc(td * level)),
                                        number(y, "radius", 384), number(y, "fullradius", 64),
                                        number(y, "power", 1), number(y, "sectorambient", 0.1), number(y, "red", 1),
                                        number(y, "green", 1), number(y, "blue", 1), number(y, "spot", 0), sector}));
        }
        for (auto sp : root.children("special")) {
            std::string line = std::string(sp.attribute("name").value()) + "@" +
                               join({sp.attribute("row").value(), sp.attribute("col").value(),
                                     sp.attribute("lvl").value()}) +
                               (sp.attribute("tilespecial") ? " tile" : "") +
                               (sp.attribute("spritespecial") && !sp.attribute("tilespecial") ? " sprite" : "");
            for (auto p : sp.children("param")) line += " [" + parameter(p) + "]";
            f["specials"].push_back(line);
        }
        return f;
    }

private:
    std::map<std::string, std::string> kinds_;

    static std::string join(const std::vector<std::string>& parts) {
        std::string out;
        for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
        return out;
    }
    static std::vector<std::string> split(const std::string& text) {
        std::vector<std::string> out;
        std::string part;
        for (char c : text)
            if (c == ',') out.push_back(part), part.clear();
            else if (c != ' ' && c != '\t' && c != '\n' && c != '\r') part += c;
        if (!part.empty()) out.push_back(part);
        return out;
    }
    static std::string at(const std::tuple<int, int, int>& cell) {
        return std::to_string(std::get<0>(cell)) + "," + std::to_string(std::get<1>(cell)) + "," +
               std::to_string(std::get<2>(cell));
    }
    static std::string shortest(double v) {
        char buffer[40];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
    }
    /// A number attribute, or what a reader takes without it.
    static std::string number(const pugi::xml_node& n, const char* name, double fallback) {
        return shortest(n.attribute(name) ? n.attribute(name).as_double() : fallback);
    }
    /// A special's parameter as the game holds it: the whole part of an
    /// integer, else a number, else a text (one that spells a number is
    /// that number).
    static std::string parameter(const pugi::xml_node& p) {
        if (p.attribute("integer")) return std::to_string(int(p.attribute("integer").as_double()));
        const std::string text = p.attribute(p.attribute("number") ? "number" : "string").value();
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        return !text.empty() && end && *end == '\0' ? shortest(v) : text;
    }
    /// The behaviour values an element holds.
    static std::string values(const pugi::xml_node& owner) {
        std::string out;
        for (auto v : owner.children())
            if (v.type() == pugi::node_element)
                out += std::string(" {") + v.name() + " " + v.attribute("behavior").value() + "." +
                       v.attribute("attribute").value() + "=" + v.text().get() + "}";
        return out;
    }
};

TEST_F(SampleMapsTest, EveryTempleMapSavedUneditedReadsBackWithTheSameFacts) {
    // Every map the boot reads, from the master index.
    pugi::xml_document index;
    const std::string indexText = sourceText("isogame/data/brenic.xml");
    ASSERT_TRUE(index.load_string(indexText.c_str()));
    std::vector<std::string> maps;
    for (auto library : index.document_element().children("library")) {
        pugi::xml_document file;
        const std::string text = sourceText(std::string("isogame/data/") + library.text().get());
        if (file.load_string(text.c_str()) && std::string(file.document_element().attribute("type").value()) == "map")
            maps.push_back(library.text().get());
    }
    ASSERT_EQ(maps.size(), 10u) << "the temple's maps";
    std::vector<std::string> libraries;
    for (const char* library : kLibraries) libraries.push_back(sourceText(std::string("isogame/data/") + library));
    const FileFacts facts(libraries);
    for (const auto& file : maps) {
        SCOPED_TRACE(file);
        const std::string text = sourceText("isogame/data/" + file);
        pugi::xml_document original;
        ASSERT_TRUE(original.load_string(text.c_str()));
        const std::string name = original.document_element().attribute("name").value();
        ResourceHandler::maps.clear();
        clearErrors();
        readLibrary(text, file);
        ASSERT_TRUE(codes().empty()) << messages().front();
        ASSERT_TRUE(MapEditor::setCurrentMap(name));
        MapEditor::alerts = std::make_shared<runtime::List>();
        const std::string savedFile = name + " saved.xml";
        ASSERT_TRUE(MapEditor::saveMapAs(savedFile)) << MapEditor::lastAlert();
        nothingLeftOut(savedFile);
        pugi::xml_document saved;
        ASSERT_TRUE(saved.load_file((folder / savedFile).c_str()));
        const auto before = facts.of(original.document_element()), after = facts.of(saved.document_element());
        for (const auto& [what, lines] : before) EXPECT_EQ(after.at(what), lines) << what;
        for (const auto& [what, lines] : after) EXPECT_TRUE(before.count(what)) << what << " added";
        // And the game reads the saved file as it read the map's own.
        ResourceHandler::maps.clear();
        readLibrary(fileText(savedFile), savedFile);
        EXPECT_TRUE(codes().empty()) << messages().front();
        EXPECT_TRUE(ResourceHandler::getMapData(name));
    }
}

TEST_F(MapWriterTest, TheFurnishedKeepReadsBackItsSpecialsLightsExitsAndWallRecords) {
    auto m = openKeep(editorFixture("furnished.xml"));
    ASSERT_NE(m, nullptr);
    const std::string text = saved("keep.xml");
    auto r = reread(text);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->mapSpecials.size(), m->mapSpecials.size());
    for (std::size_t i = 0; i < m->mapSpecials.size(); ++i) {
        const auto &a = *m->mapSpecials[i], &b = *r->mapSpecials[i];
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(std::tie(b.row, b.col, b.lvl, b.tileSpecial, b.spriteSpecial),
                  std::tie(a.row, a.col, a.lvl, a.tileSpecial, a.spriteSpecial));
        ASSERT_EQ(b.parameters->size(), a.parameters->size()) << *a.name;
        for (std::size_t k = 0; k < a.parameters->size(); ++k)
            EXPECT_EQ((*b.parameters)[k].toText(), (*a.parameters)[k].toText()) << *a.name << " " << k;
    }
    EXPECT_EQ(r->mapSpecials[0]->textParameter(0), std::optional<std::string>("gate\"1<&>"));
    // The reader makes a spot's direction unit length: the fixture's
    // (0, 3, -4) is (0, 0.6, -0.8) from the first reading on.
    ASSERT_EQ(r->myLights.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        for (auto field : {"x", "y", "z", "radius", "fRadius", "power", "sectorAmbient", "redMultiplier",
                           "greenMultiplier", "blueMultiplier", "spot", "dirx", "diry", "dirz"})
            EXPECT_EQ(r->myLights[i]->getFieldByName(field).toFloat(), m->myLights[i]->getFieldByName(field).toFloat())
                << i << " " << field;
    EXPECT_EQ(r->myLights[1]->getFieldByName("sector").object(), r->sectors[1]);
    ASSERT_EQ(r->mapExits.size(), 1u);
    EXPECT_EQ(r->mapExits[0]->referenceName, std::optional<std::string>("east \"gate\" & <door>"));
    EXPECT_EQ(r->mapExits[0]->sector.lock(), r->sectors[1]);
    ASSERT_TRUE(r->sectors[1]->wids.has_value());
    ASSERT_EQ(r->sectors[1]->wids->size(), 2u);
    const auto& w = *(*r->sectors[1]->wids)[1];
    EXPECT_EQ(std::tie(w.id, w.nodeType, w.visibleWallPosition, w.drawStackPosition, w.layerIndex, w.hasSubs,
                       w.subsLayerIndex),
              std::make_tuple(1, 8, 2, 4, 1, true, 5));
    EXPECT_TRUE(w.wparray.empty());
    EXPECT_EQ((*r->sectors[1]->wids)[0]->wparray, (std::vector<std::int32_t>{2, 1, 0, 0}));
    EXPECT_EQ(r->sectors[1]->widLayers, 6);
    EXPECT_EQ(r->PNTileAtGrid(1, 0, 0), m->PNTileAtGrid(1, 0, 0));
    EXPECT_EQ(r->sectors[0]->referenceName, "hall \"one\"");
    EXPECT_EQ(r->sectors[0]->displayName, "Hall <A> & B");
    EXPECT_EQ(r->sectors[1]->multAmbient, 0.333333333333333);
    EXPECT_EQ(r->description, "The \"small\" keep & its <hall>");
}

// A map built in memory whose every text holds each character XML gives a
// meaning, a TAB, a line end and a byte that is no UTF-8.
class XmlTextsTest : public MapWriterTest {
protected:
    static constexpr const char* nasty = "a\"b<c>d&e'f\tg\nh";
    // The keep again as the map "tower", whose one exit, named "&amp;",
    // lies inside its edge.
    std::string tower() const {
        std::string t = keepText;
        for (const auto& [from, to] :
             {std::pair<std::string, std::string>{"name=\"keep\"", "name=\"tower\""},
              {"minrow=\"0\" mincol=\"3\" minlvl=\"0\" maxrow=\"2\" maxcol=\"3\"",
               "minrow=\"1\" mincol=\"1\" minlvl=\"0\" maxrow=\"1\" maxcol=\"1\""},
              {"referencename=\"east\" mapname=\"keep\" targetname=\"east\"",
               "referencename=\"&amp;amp;\" mapname=\"tower\" targetname=\"&amp;amp;\""}}) {
            const auto at = t.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) t.replace(at, from.size(), to);
        }
        return t;
    }
    std::shared_ptr<game::map::MapNode> furnish() {
        auto m = openKeep();
        m->description = std::string("The ") + nasty;
        m->sectors[0]->referenceName = std::string("ref ") + nasty;
        m->sectors[1]->displayName = std::string("shown ") + nasty;
        // The keep's exit, renamed, arriving at the tower's exit "&amp;" (an
        // exit leads to an exit of a map of the game).
        readMap(tower(), "tower");
        EXPECT_TRUE(MapEditor::importConfigureExitData(std::make_shared<runtime::List>(
            runtime::List{0, std::string("exit ") + nasty, "tower", "&amp;", 0, 3, 0, 2, 3, 0})))
            << MapEditor::lastAlert();
        MapEditor::cursor_r = 1, MapEditor::cursor_c = 1;
        auto door = MapEditor::getSpriteSpecialData(true, "door");
        EXPECT_NE(door, nullptr);
        (*door)[8] = std::string("gate ") + nasty;
        EXPECT_TRUE(MapEditor::setSpriteSpecialData(door));
        return m;
    }
};

TEST_F(XmlTextsTest, TextsWithXmlCharactersComeBackThroughTheGameReader) {
    auto m = furnish();
    const std::string text = saved("keep.xml");
    EXPECT_EQ(text.find(nasty), std::string::npos);
    auto r = reread(text);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->description, m->description);
    EXPECT_EQ(r->sectors[0]->referenceName, m->sectors[0]->referenceName);
    EXPECT_EQ(r->sectors[1]->displayName, m->sectors[1]->displayName);
    ASSERT_EQ(r->mapExits.size(), 1u);
    EXPECT_EQ(r->mapExits[0]->referenceName, std::optional<std::string>(std::string("exit ") + nasty));
    EXPECT_EQ(r->mapExits[0]->targetName, std::optional<std::string>("&amp;"));
    ASSERT_EQ(r->mapSpecials.size(), 1u);
    EXPECT_EQ(r->mapSpecials[0]->textParameter(0), std::optional<std::string>(std::string("gate ") + nasty));
    EXPECT_TRUE(codes().empty()) << messages().front();
}

TEST_F(XmlTextsTest, PugixmlReadingTheFileDirectlyFindsTheSameValues) {
    auto m = furnish();
    saved("keep.xml");
    pugi::xml_document doc;
    const auto parsed = doc.load_file((folder / "keep.xml").c_str(), pugi::parse_default);
    ASSERT_TRUE(parsed) << parsed.description();
    auto root = doc.document_element();
    EXPECT_STREQ(root.name(), "asset");
    EXPECT_STREQ(root.attribute("type").value(), "map");
    EXPECT_EQ(root.attribute("description").value(), m->description);
    EXPECT_EQ(root.attribute("width").as_int(), 4);
    EXPECT_EQ(root.attribute("tiledepth").as_int(), 64);
    auto sector = root.child("sector");
    EXPECT_EQ(sector.attribute("refname").value(), m->sectors[0]->referenceName);
    EXPECT_EQ(sector.next_sibling("sector").attribute("displayname").value(), m->sectors[1]->displayName);
    EXPECT_EQ(std::string(root.child("mapexit").attribute("referencename").value()), std::string("exit ") + nasty);
    EXPECT_EQ(std::string(root.child("special").child("param").attribute("string").value()),
              std::string("gate ") + nasty);
    // The sector map, value by value, as the map holds it.
    std::string cells;
    for (int l = 0; l < 2; ++l)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) cells += (cells.empty() ? "" : ",") + std::to_string(m->sectorAt(r, c, l));
    EXPECT_EQ(root.child("sectormap3D").text().get(), cells);
    // One cell element per node, in rows, then columns, then levels.
    std::vector<std::string> pts;
    for (auto pt : root.children("pt"))
        pts.push_back(std::string(pt.attribute("r").value()) + pt.attribute("c").value() + pt.attribute("l").value() +
                      pt.attribute("ts").value() + pt.attribute("tid").value());
    ASSERT_EQ(pts.size(), 24u);
    EXPECT_EQ(pts[0], "000keep2");
    EXPECT_EQ(pts[1], "001keep0");
    EXPECT_EQ(pts[23], "231keep0");
}

TEST_F(XmlTextsTest, TheSavedFileIsWellFormedToXmllint) {
    furnish();
    saved("keep.xml");
    ASSERT_EQ(std::system("command -v xmllint > /dev/null"), 0) << "xmllint (libxml2-utils) is not installed";
    const std::string command = "xmllint --noout '" + (folder / "keep.xml").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(MapWriterEscaping, TextsBecomeXmlThatCarriesThem) {
    const struct {
        std::string text, expected;
    } rows[] = {
        {"plain", "plain"},
        {"\"<>&'", "&quot;&lt;&gt;&amp;&apos;"},
        {"tab\tlf\ncr\r", "tab&#9;lf&#10;cr&#13;"},
        {std::string("nul\x01\x1f\x7f", 6), "nul"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82"},
        {"bad\xC3", "bad\xEF\xBF\xBD"},
        {"over\xC0\xAF", "over\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"sur\xED\xA0\x80", "sur\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& r : rows) EXPECT_EQ(escaped(r.text), r.expected) << r.text;
}

TEST(MapWriterNumbers, ANumberIsWrittenInTheFilesFormWhenThatNamesItExactly) {
    const struct {
        double v;
        const char* text;
    } rows[] = {
        {0, "0"},
        {-0.0, "-0"},
        {1, "1"},
        {-42, "-42"},
        {999999999999999, "999999999999999"},
        {1e15, "1e+15"},
        {0.2, "0.2"},
        {0.15, "0.15"},
        {0.00001, "1e-05"},
        {1.0 / 3, "0.3333333333333333"},
        {std::sqrt(2.0), "1.4142135623730951"},
        {1e300, "1e+300"},
    };
    for (const auto& r : rows) {
        const std::string t = game::editor::exactNumberText(r.v);
        EXPECT_EQ(t, r.text) << r.v;
        EXPECT_EQ(runtime::readLeadingNumber(t), r.v) << t;
        EXPECT_EQ(std::signbit(runtime::readLeadingNumber(t)), std::signbit(r.v)) << t;
    }
}

TEST(MapWriterPositions, ALightPositionReadsBackToItsPixel) {
    const struct {
        double v, scale;
        const char* text;
    } rows[] = {
        {48, 32, "1.5"},
        {16, 32, "0.5"},
        {8, 16, "0.5"},
        {0, 24, "0"},
        {96, 32, "3"},
        // 24 x 0.208333333333333 is just below 5: the longer form reads back.
        {5, 24, "0.20833333333333334"},
        {-5, 24, "-0.20833333333333334"},
    };
    for (const auto& r : rows) {
        const std::string t = positionText(r.v, r.scale);
        EXPECT_EQ(t, r.text) << r.v << "/" << r.scale;
        EXPECT_EQ(runtime::truncateToInt(r.scale * runtime::readLeadingNumber(t)), runtime::truncateToInt(r.v));
    }
    // Every pixel of a map of 128 cells of each of the tile sizes reads back.
    for (int scale = 1; scale <= 128; ++scale)
        for (int v = 0; v < 128 * scale; v += 7)
            ASSERT_EQ(runtime::truncateToInt(scale * runtime::readLeadingNumber(positionText(v, scale))), v)
                << v << "/" << scale;
}

// A hand-made room: placements by name (with values of their own, and one
// taking a flag's), a flag, a value of the map and its short description;
// the actor tile's placement goes with its cell. Saved, each comes back as
// the reader read it, none twice, and written again the text is the same.
TEST_F(MapWriterTest, AHandMadeRoomKeepsItsPlacementsFlagsValuesAndShortDescription) {
    std::string text = editorFixture("furnished.xml");
    const std::string root = "\tdescription=";
    ASSERT_NE(text.find(root), std::string::npos);
    text.insert(text.find(root), "\tshortdesc=\"The &lt;keep&gt;\"\n");
    const std::string before = "\t<special name=\"door\"";
    ASSERT_NE(text.find(before), std::string::npos);
    text.insert(text.find(before),
                "\t<place asset=\"chest\" row=\"0\" col=\"1\" level=\"0\" sector=\"0\"/>\n"
                "\t<place asset=\"chest\" row=\"2\" col=\"0\" level=\"1\">\n"
                "\t\t<text behavior=\"B\" attribute=\"t\">a &amp; b</text>\n"
                "\t\t<number behavior=\"B\" attribute=\"n\">2.5</number>\n"
                "\t\t<boolean behavior=\"B\" attribute=\"f\">true</boolean>\n"
                "\t\t<text behavior=\"B\" attribute=\"e\"><![CDATA[]]></text>\n"
                "\t\t<text behavior=\"B\" attribute=\"s\"><![CDATA[  ]]></text>\n"
                "\t</place>\n"
                "\t<flag modifies=\"chest\" row=\"0\" col=\"1\" level=\"0\" saves=\"true\">\n"
                "\t\t<text behavior=\"B\" attribute=\"w\">from the flag</text>\n"
                "\t</flag>\n"
                "\t<text behavior=\"Map\" attribute=\"Title\">The keep</text>\n");
    openKeep(text);
    ASSERT_TRUE(codes().empty()) << messages().front();
    auto m = MapEditor::currentMap;
    ASSERT_EQ(m->placements.size(), 3u) << "the actor tile's and the two by name";
    MapEditor::alerts = std::make_shared<runtime::List>();
    const std::string first = saved("room.xml");
    nothingLeftOut("room.xml", false);

    // pugixml reads the file as written.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(first.c_str()));
    auto asset = doc.document_element();
    EXPECT_STREQ(asset.attribute("shortdesc").value(), "The <keep>");
    std::vector<std::string> places;
    for (auto p : asset.children("place"))
        places.push_back(std::string(p.attribute("row").value()) + p.attribute("col").value() +
                         p.attribute("level").value() + ":" + std::to_string(std::distance(p.begin(), p.end())));
    EXPECT_EQ(places, (std::vector<std::string>{"010:0", "201:5"})) << "the flag's value stays the flag's";
    auto flag = asset.child("flag");
    EXPECT_STREQ(flag.attribute("saves").value(), "true");
    EXPECT_STREQ(flag.child("text").text().get(), "from the flag");
    EXPECT_STREQ(asset.child("text").text().get(), "The keep");

    auto r = reread(first);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(codes().empty()) << messages().front();
    EXPECT_EQ(r->short_description, std::optional<std::string>("The <keep>"));
    ASSERT_EQ(r->placements.size(), 3u);
    ASSERT_EQ(r->flags.size(), 1u);
    EXPECT_TRUE(r->flags[0]->saves);
    ASSERT_EQ(r->metaNodes.size(), 1u);
    EXPECT_EQ(r->metaNodes[0]->value.toText(), "The keep");
    std::vector<std::string> values;
    for (const auto& p : r->placements)
        for (const auto& n : p->metaNodes) values.push_back(n->attribute.value_or("") + "=" + n->value.toText());
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<std::string>{"e=", "f=true", "n=2.5", "s=  ", "t=a & b", "w=from the flag"}));
    EXPECT_EQ(saved("again.xml"), first);
}

TEST_F(MapWriterTest, WhatAReaderWouldRefuseIsLeftOutAndNamed) {
    auto m = openKeep();
    // An exit and a light of no sector, a special of no kind, a placed tile
    // the reader cannot place.
    MapEditor::cursor_r = 0, MapEditor::cursor_c = 1;
    MapEditor::addMapExit(7);
    // An exit whose dialog refused the map named: it leads nowhere.
    auto nowhere = MapEditor::addMapExit(1);
    (*nowhere)[2] = std::string("Nowhere");
    EXPECT_FALSE(MapEditor::importConfigureExitData(nowhere));
    MapEditor::addSectorLight(-1);
    m->setSectorAt(0, 1, 0, -1);
    auto odd = game::map::MapSpecial::create(m, "odd", 1, 2, 0);
    // A chest's special on the cell of a placed tile left out: the game
    // would find nothing to fill as it begins.
    auto lost = game::map::MapSpecial::create(m, "chest", 2, 0, 0);
    lost->spriteSpecial = true;
    auto tile = game::world::Tile::create(9);
    tile->tileType = 2;
    m->setPNTileAtGrid(2, 0, 0, tile);
    // A mobile's tile on a cell with no floor, where the game cannot stand
    // it.
    auto npc = game::world::Tile::create(10);
    npc->tileType = 4;
    npc->mobileIndexData = std::make_shared<game::player::MobileIndexData>();
    npc->owner = ResourceHandler::getTileset("keep");
    m->setPNTileAtGrid(1, 3, 1, npc);
    m->deleteYGraphNode(1, 3, 1);
    // A chest's and an NPC's tiles on cells of no sector, whose things the
    // game cannot put in the map.
    auto chest = game::world::Tile::create(11);
    chest->tileType = 5;
    chest->objectIndexData = game::actors::YObjectData::create(std::nullopt, std::nullopt, std::nullopt);
    chest->owner = ResourceHandler::getTileset("keep");
    m->setPNTileAtGrid(0, 1, 0, chest);
    m->setSectorAt(1, 1, 0, -1);
    m->setPNTileAtGrid(1, 1, 0, npc);
    // A placement by name on a cell of no sector, where the game cannot
    // make its actor (an engine error as the room loads).
    m->addPlacement(std::make_shared<game::map::MetaActor>("actor", "Guard", "guard"), 0, 1, 0, {"0"});
    // And one on a cell of a wall, inside which the game would make it, and
    // an NPC's tile in another.
    for (const auto& [r, c] : {std::pair{0, 2}, {2, 2}}) {
        const auto wall = m->nodeAtGrid(r, c, 0);
        ASSERT_TRUE(wall);
        wall->nodeType = game::ai::YGraphNode::PILLAR;
    }
    m->addPlacement(std::make_shared<game::map::MetaActor>("actor", "Villager", "villager"), 0, 2, 0, {"0"});
    m->setPNTileAtGrid(2, 2, 0, npc);
    const auto text = writeMapText(*m);
    const std::vector<std::string> expected{
        "Light at (32,0,0) not saved: it lies in no sector.",
        "Placed tile at (0,1,0) not saved: it lies in no sector.",
        "Placed tile at (1,1,0) not saved: it lies in no sector.",
        "Placed tile at (1,3,1) not saved: its cell is empty.",
        "Placed tile at (2,0,0) not saved: its tile is no actor, NPC or object tile.",
        "Placed tile at (2,2,0) not saved: its cell is solid.",
        "Exit keep.1 not saved: it belongs to no sector.",
        "Exit keep.2 not saved: it leads to no map.",
        "Placement of guard at (0,1,0) not saved: its cell lies in no sector.",
        "Placement of villager at (0,2,0) not saved: its cell is solid.",
        "Special odd at (1,2,0) not saved: it is neither a tile nor a sprite special.",
        "Special chest at (2,0,0) not saved: the tile of its object is not saved.",
    };
    EXPECT_EQ(text.leftOut, expected);
    // The keep's own exit is written, the new one is not.
    EXPECT_EQ(text.text.find("<mapexit"), text.text.rfind("<mapexit"));
    EXPECT_EQ(text.text.find("keep.1"), std::string::npos);
    EXPECT_EQ(text.text.find("keep.2"), std::string::npos);
    EXPECT_EQ(text.text.find("<ylight"), std::string::npos);
    EXPECT_EQ(text.text.find("odd"), std::string::npos);
    // What is written reads back without an error.
    clearErrors();
    auto r = reread(text.text);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(codes().empty()) << messages().front();
}

// The game meets an exit from its own sector's cells only: an exit whose
// cells were all put into another sector is saved in that one, and the
// save says so.
TEST_F(MapWriterTest, AnExitWhoseCellsLieInAnotherSectorIsSavedInThatSector) {
    auto m = openKeep(editorFixture("furnished.xml"));
    ASSERT_EQ(m->mapExits.size(), 1u);
    ASSERT_EQ(m->mapExits[0]->sector.lock(), m->sectors[1]);
    for (int r = 0; r < 3; ++r) m->setSectorAt(r, 3, 0, 0);
    const auto text = writeMapText(*m);
    EXPECT_EQ(text.leftOut, (std::vector<std::string>{"Exit east \"gate\" & <door> saved in sector 0, where its "
                                                      "cells lie: none of them lies in its sector 1."}));
    clearErrors();
    auto r = reread(text.text);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(codes().empty()) << messages().front();
    ASSERT_EQ(r->mapExits.size(), 1u);
    EXPECT_EQ(r->mapExits[0]->sector.lock(), r->sectors[0]);
    ASSERT_EQ(r->sectors[0]->mapExits.size(), 1u) << "met from the cells of sector 0";
    // With one of its cells in its own sector again it stays there.
    m->setSectorAt(1, 3, 0, 1);
    EXPECT_TRUE(writeMapText(*m).leftOut.empty());
}

// A reader refuses a map with a built cell outside the view box as seen
// from its sector's camera cell, while the editor lets a sector grow past
// the view box or its camera lie past a cell: what is written holds every
// cell, and a map whose cells fit is written as it stands.
TEST_F(MapWriterTest, TheViewBoxAndTheCamerasWrittenHoldEverySectorsCells) {
    auto m = openKeep();
    const std::string asRead = writeMapText(*m).text;
    EXPECT_NE(asRead.find("<viewbox width=\"4\" height=\"3\" depth=\"2\">"), std::string::npos);
    EXPECT_NE(asRead.find("<sector id=\"1\" cameraX=\"2\" cameraY=\"0\" cameraZ=\"0\""), std::string::npos);
    // The view box one cell wide and low, the stair's camera a column past
    // its first cells and a level above them.
    m->viewboxWidth = 1;
    m->viewboxDepth = 1;
    m->sectors[1]->cameraX = 3;
    m->sectors[1]->cameraZ = 1;
    const auto text = writeMapText(*m);
    EXPECT_NE(text.text.find("<viewbox width=\"2\" height=\"3\" depth=\"2\">"), std::string::npos) << text.text;
    EXPECT_NE(text.text.find("<sector id=\"1\" cameraX=\"2\" cameraY=\"0\" cameraZ=\"0\""), std::string::npos);
    EXPECT_EQ(text.leftOut, std::vector<std::string>{"Sector 1 saved with its camera cell at (0,2,0), before its "
                                                     "first cells."});
    EXPECT_EQ(m->viewboxWidth, 1) << "the map stays as it is";
    clearErrors();
    auto r = reread(text.text);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(codes().empty()) << messages().front();
    // Every cell in the view box: no bucket refused. The box so small gives
    // the map such margins that the stair's last row lies below the screen,
    // and the build says that alone.
    r->makeDrawData();
    ASSERT_EQ(codes(), std::vector<std::string>{"SE01"});
    EXPECT_EQ(messages().front().rfind("Cell off the screen. keep.1: ", 0), 0u) << messages().front();
}

// A reader gives a doorway every cell of its box: a doorway whose cells do
// not fill its box is written as runs of them, of its own sector only and
// each once among the sector's doorways; one that fills its box stays one.
TEST_F(MapWriterTest, ADoorwayIsWrittenAsTheCellsItHolds) {
    auto m = openKeep();
    const auto hall = m->sectors[0], stair = m->sectors[1];
    const std::string own = "<doorway ownerid=\"0\" toid=\"1\" minrow=\"0\" mincol=\"1\" minlvl=\"0\" maxrow=\"2\" "
                            "maxcol=\"1\" maxlvl=\"0\"></doorway>";
    EXPECT_NE(writeMapText(*m).text.find(own), std::string::npos) << "the keep's box, filled";
    // Rows 0 and 2 of the hall's east column, a cell of the stair's, and a
    // second doorway to the stair naming row 0 again.
    auto d = game::ai::Doorway::create(hall, stair);
    for (auto [r, c] : {std::pair{0, 1}, {2, 1}, {0, 2}}) d->addNode(m->nodeAtGrid(r, c, 0));
    auto again = game::ai::Doorway::create(hall, stair);
    again->addNode(m->nodeAtGrid(0, 1, 0));
    hall->doorways = std::vector<game::ai::DoorwayPtr>{d, again};
    const std::string text = writeMapText(*m).text;
    auto line = [](int r) {
        return "<doorway ownerid=\"0\" toid=\"1\" minrow=\"" + std::to_string(r) + "\" mincol=\"1\" minlvl=\"0\" maxrow=\"" +
               std::to_string(r) + "\" maxcol=\"1\" maxlvl=\"0\"></doorway>";
    };
    EXPECT_NE(text.find(line(0)), std::string::npos) << text;
    EXPECT_NE(text.find(line(2)), std::string::npos) << text;
    std::size_t doorways = 0;
    for (std::size_t at = text.find("<doorway ownerid=\"0\""); at != std::string::npos;
         at = text.find("<doorway ownerid=\"0\"", at + 1))
        ++doorways;
    EXPECT_EQ(doorways, 2u) << "the stair's cell and row 0 again are not written";
    clearErrors();
    auto r = reread(text);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(codes().empty()) << messages().front();
    ASSERT_TRUE(r->sectors[0]->doorways);
    EXPECT_EQ(r->sectors[0]->doorways->size(), 2u);
    for (const auto& read : *r->sectors[0]->doorways) EXPECT_EQ(read->allNodes.size(), 1u);
}

// The save hands the text to the file in pieces of a bounded buffer: the
// pieces make the whole text, none is longer than the bound but the one
// holding a longer line (here a long description), and once the file
// refuses a piece no more are handed out. The saved file is the text.
TEST_F(MapWriterTest, TheTextIsHandedOutInBoundedPiecesUntilTheFileFails) {
    using game::editor::MAP_PIECE_BYTES;
    using game::editor::writeMapPieces;
    auto m = openKeep(editorFixture("furnished.xml"));
    ASSERT_NE(m, nullptr);
    MapEditor::cursor_r = 0, MapEditor::cursor_c = 1;
    MapEditor::addMapExit(7);
    for (const std::size_t description : {std::size_t(10), MAP_PIECE_BYTES / 3, MAP_PIECE_BYTES * 3}) {
        SCOPED_TRACE(description);
        MapEditor::setDescription(std::string(description, '&'));
        // The save brings the doorways and graphs up to date first.
        const std::string file = saved("pieces.xml");
        const auto whole = writeMapText(*m);
        EXPECT_EQ(file, whole.text);
        std::vector<std::string> pieces;
        const auto leftOut = writeMapPieces(*m, [&](std::string_view piece) {
            pieces.emplace_back(piece);
            return true;
        });
        EXPECT_EQ(leftOut, whole.leftOut);
        ASSERT_EQ(leftOut.size(), 1u);
        std::string joined;
        std::size_t longer = 0;
        for (const auto& piece : pieces) {
            joined += piece;
            if (piece.size() > MAP_PIECE_BYTES) ++longer;
        }
        EXPECT_EQ(joined, whole.text);
        // The escaped description ("&amp;" a character) is one line.
        EXPECT_EQ(longer, description * 5 > MAP_PIECE_BYTES ? 1u : 0u);
        EXPECT_EQ(pieces.size() > 1, whole.text.size() > MAP_PIECE_BYTES);

        int calls = 0;
        writeMapPieces(*m, [&](std::string_view) {
            ++calls;
            return false;
        });
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(MapWriterTest, APointBuildsTheCellOfEveryNodeTileAndRefusesATileThatIsNeither) {
    // A map of plain tiles saves its cells as points and reads them back.
    auto m = openKeep(editorFixture("furnished.xml"));
    ASSERT_NE(m, nullptr);
    const std::string text = saved("plain.xml");
    EXPECT_NE(text.find("<pt r=\"0\" c=\"0\" l=\"0\" ts=\"keep\" tid=\"2\"></pt>"), std::string::npos);
    auto r = reread(text);
    ASSERT_NE(r, nullptr);
    for (std::int32_t i = 0; i < 24; ++i) {
        auto a = m->nodeAtGrid(i / 8, i / 2 % 4, i % 2), b = r->nodeAtGrid(i / 8, i / 2 % 4, i % 2);
        ASSERT_EQ(a == nullptr, b == nullptr) << i;
        if (a) {
            EXPECT_EQ(b->tile, a->tile) << i;
        }
    }
    // An actor picture makes neither a cell nor a placement.
    clearErrors();
    ResourceHandler::maps.clear();
    std::string bad = text;
    bad.insert(bad.rfind("</asset>"), "\t<pt r=\"0\" c=\"0\" l=\"1\" ts=\"props\" tid=\"1\"/>\n");
    readLibrary(bad, "bad.xml");
    EXPECT_EQ(codes(), std::vector<std::string>{"RHBG"});
    EXPECT_EQ(ResourceHandler::getMapData("keep"), nullptr);
}

}  // namespace
}  // namespace editor_test
