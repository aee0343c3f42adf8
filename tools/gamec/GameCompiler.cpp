/*
 * Turns a folder of JSON descriptions, pictures and fonts drawn as text, and lists of notes into
 * the output folder of a game: PNG and Ogg files, fonts, .scn tile runs and .tdx records.
 * compileGame builds one Compiler, whose run reads the sources in order of dependency, each stage
 * leaving maps from names to IDs that later stages look up. Records gather as JSON values tagged
 * "$type", "$list" or "$float", which write encodes by the schema. The finished files queue up in
 * an Output, keyed by path, and run flushes them as its last step.
 */
#include "GameCompiler.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "Artwork.h"
#include "SourceFile.h"
#include "TdxDescription.h"
#include "TdxWriter.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "platform/files/AtomicFile.h"

namespace gamec {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

// Neighbour flags of the engine's autotiles.
constexpr int CORNER_TL = 1, CORNER_TR = 2, CORNER_BR = 4, CORNER_BL = 8;
// The corner flags fill the low four bits and the side flags the high four, so a mask fits in
// 0..255. A set flag means that the neighbour there holds a different tile. These values also fix
// the order in which autotileTable meets the masks, so changing one renumbers the variants.
constexpr int SIDE_L = 16, SIDE_T = 32, SIDE_R = 64, SIDE_B = 128;

/// The quarter-tile sources of one variant: (x, y) in half tiles of a
/// template two tiles wide and three high. The top two quarters rows hold a
/// lone patch (left tile) and the four inner corners (right tile); below them
/// a two-by-two block gives outer corners, edges and the middle.
using Quarter = std::pair<int, int>;
using CornerSet = std::array<Quarter, 4>;  // tl, tr, bl, br

// Picks the source of one quarter from the three neighbours that touch it. The sides are tested
// before the diagonal, so a corner flag counts only when both sides next to it hold the same tile.
// For corner 0, with a differing left side the result is (0, 4), whatever the diagonal; with only
// the diagonal differing it is (2, 0).
Quarter quarterFor(int corner, bool side1, bool side2, bool diagonal) {
    // corner 0 tl (side1 = left, side2 = top), 1 tr (right, top), 2 bl (left,
    // bottom), 3 br (right, bottom).
    static const Quarter outer[4] = {{0, 2}, {3, 2}, {0, 5}, {3, 5}};
    // These sources come from the outermost half-tile columns, 0 for the left corners and 3 for
    // the right ones, in the two middle rows of the two-by-two block. The rows are swapped, 4 for
    // the top corners and 3 for the bottom ones.
    static const Quarter vertical[4] = {{0, 4}, {3, 4}, {0, 3}, {3, 3}};    // only the side left/right differs
    // The same idea turned by a quarter: rows 2 and 5 are the top and bottom edge of the block,
    // and the columns 1 and 2 are swapped between left and right corners.
    static const Quarter horizontal[4] = {{2, 2}, {1, 2}, {2, 5}, {1, 5}};  // only the top/bottom differs
    // The four inner corners fill the right tile of the top row, half tiles (2, 0) to (3, 1), each
    // kept at its own place within the tile.
    static const Quarter inner[4] = {{2, 0}, {3, 0}, {2, 1}, {3, 1}};
    static const Quarter middle[4] = {{2, 4}, {1, 4}, {2, 3}, {1, 3}};
    if (side1 && side2) return outer[corner];
    if (side1) return vertical[corner];
    if (side2) return horizontal[corner];
    if (diagonal) return inner[corner];
    return middle[corner];
}

// Joins the four quarters of one mask in the order tl, tr, bl, br, which differs from the
// clockwise order of the flags. Mask 16 (left side only) gives (0, 4), (1, 4), (0, 3), (1, 3): the
// left quarters come from the edge and the right ones from the middle. Mask 17 adds the top-left
// corner and gives the same set, since the left side already decides that quarter.
CornerSet cornersFor(int mask) {
    const bool l = mask & SIDE_L, t = mask & SIDE_T, r = mask & SIDE_R, b = mask & SIDE_B;
    return {quarterFor(0, l, t, mask & CORNER_TL), quarterFor(1, r, t, mask & CORNER_TR),
            quarterFor(2, l, b, mask & CORNER_BL), quarterFor(3, r, b, mask & CORNER_BR)};
}

/// The distinct corner sets in order of first use by mask 0..255, and for
/// each mask the index of its set: the engine numbers variants that way.
struct AutotileTable {
    // Holds 47 sets. Each of the 16 side combinations leaves free only the corners with no
    // differing side next to them, which gives 16 sets without sides, 16 with one, 8 with two
    // adjacent, 2 with two opposite, 4 with three and 1 with all four.
    std::vector<CornerSet> corners;
    // Indexed by mask; each value is an index into corners, 0 to 46.
    std::array<int, 256> flags{};
};

const AutotileTable& autotileTable() {
    static const AutotileTable table = [] {
        AutotileTable t;
        std::map<CornerSet, int> seen;
        for (int m = 0; m < 256; ++m) {
            CornerSet c = cornersFor(m);
            // The size before the insertion is the next free index, and emplace leaves an earlier
            // entry alone, so a repeated set keeps its first number. Masks 0 to 15 are all
            // distinct and get 0 to 15; mask 16 gets 16, mask 17 finds that set again and also
            // gets 16, and mask 18 gets 17.
            auto [it, added] = seen.emplace(c, static_cast<int>(t.corners.size()));
            if (added) t.corners.push_back(c);
            t.flags[m] = it->second;
        }
        return t;
    }();
    return table;
}

std::string decimal(long v) { return std::to_string(v); }

/// The files of the output folder. Nothing is written until every source
/// has been read and checked: a compile that finds a mistake leaves the
/// folder as it was.
class Output {
public:
    explicit Output(fs::path root) : root_(std::move(root)) {}

    // Binary files take the same way as texts: the bytes move into a std::string, which may hold
    // zero bytes, and text queues it.
    void bytes(const std::string& relative, const std::vector<std::uint8_t>& data) {
        text(relative, std::string(data.begin(), data.end()));
    }
    void text(const std::string& relative, std::string data) {
        // The closure owns its data, since finish runs it long after the caller's buffer is gone.
        // png and ogg do the same with their picture and samples.
        add(relative, [data = std::move(data)](const fs::path& p) {
            if (auto why = platform::writeFileAtomic(p, data)) throw std::runtime_error(*why);
        });
    }
    void png(const std::string& relative, platform::Image image) {
        add(relative, [image = std::move(image)](const fs::path& p) {
            if (auto why = platform::writePng(p, image.view())) throw std::runtime_error(*why);
        });
    }
    void ogg(const std::string& relative, std::vector<float> samples, int rate) {
        // The encoder runs inside the closure, so an encoding failure shows up in finish and not
        // while the sources are being read.
        add(relative, [samples = std::move(samples), rate](const fs::path& p) { writeOgg(p, samples, rate); });
    }
    /// Writes every file, then removes the files under assets/ that this
    /// compile did not write.
    void finish() {
        // The map is ordered, so the files are written in order of path. The folders are made as
        // needed, because a writer is given only the final path. A failing writer throws out of
        // this loop, before any stale file has been looked for.
        for (auto& [relative, write] : pending_) {
            const fs::path p = root_ / relative;
            fs::create_directories(p.parent_path());
            write(p);
        }
        const fs::path assets = root_ / "assets";
        if (!fs::is_directory(assets)) return;
        // The stale paths are collected first and removed afterwards, because deleting entries
        // while a directory iterator walks over them gives no defined result. The comparison uses
        // the path relative to the root with '/' separators, the form in which the keys of
        // pending_ are given.
        std::vector<fs::path> stale;
        for (const auto& e : fs::recursive_directory_iterator(assets))
            if (e.is_regular_file() && !pending_.count(fs::relative(e.path(), root_).generic_string()))
                stale.push_back(e.path());
        for (const auto& p : stale) fs::remove(p);
    }
    // Lists the queued paths; it reads only the keys, so the answer is the same before and after
    // finish.
    std::set<std::string> written() const {
        std::set<std::string> out;
        for (const auto& [relative, write] : pending_) out.insert(relative);
        return out;
    }

private:
    // Every kind of file passes through here, so one path can be claimed only once in a compile.
    // The check covers generated and copied files alike: a data/game.tdx in the sources would
    // claim assets/data/game.tdx and so clash with the file written by writeGameFiles.
    void add(const std::string& relative, std::function<void(const fs::path&)> write) {
        if (!pending_.emplace(relative, std::move(write)).second)
            throw std::runtime_error("two sources write " + relative);
    }
    fs::path root_;
    std::map<std::string, std::function<void(const fs::path&)>> pending_;
};

// Accepts an integer as the number itself or a text of exactly '#' and six hex digits: "#3c8c3c"
// becomes 0x3C8C3C, which is 3968060. The digits are checked before stoul, which would otherwise
// accept a text that is only partly a number. No alpha is added here; a caller that needs one,
// such as the font code, sets it.
std::int32_t colourValue(const SourceFile& f, const std::string& ptr, const json& v) {
    if (v.is_number_integer()) return v.get<std::int32_t>();
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s.size() == 7 && s[0] == '#' &&
            std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            return static_cast<std::int32_t>(std::stoul(s.substr(1), nullptr, 16));
    }
    f.fail(ptr, "a colour is \"#RRGGBB\"");
}

/// Reading helpers that name the line of a mistake.
struct Reader {
    // Held by reference, so a Reader must not outlive its SourceFile. In the methods below, ptr is
    // the JSON pointer of obj itself; the key is appended with childPointer so that a message
    // names the line of the value. The code relies on fail not returning.
    const SourceFile& f;

    // The strict lookup behind the readers of required values. It returns a reference into the
    // parsed document, valid as long as the document is.
    const json& at(const json& obj, const std::string& ptr, const std::string& key) const {
        if (!obj.is_object()) f.fail(ptr, "expected an object");
        auto it = obj.find(key);
        if (it == obj.end()) f.fail(ptr, "\"" + key + "\" is missing");
        return *it;
    }
    // False for something that is not an object, so the readers with a fallback return the
    // fallback there instead of failing. A key that is present with the value null counts as
    // present and then fails the type check of its reader.
    bool has(const json& obj, const std::string& key) const { return obj.is_object() && obj.contains(key); }
    int integer(const json& obj, const std::string& ptr, const std::string& key) const {
        const json& v = at(obj, ptr, key);
        if (!v.is_number_integer()) f.fail(childPointer(ptr, key), "\"" + key + "\" is a whole number");
        // Read in 64 bits first, so that a value such as 3000000000 is reported as out of range
        // instead of being cut down to some other int. The range is symmetric: -2147483648 is
        // refused too.
        const auto n = v.get<std::int64_t>();
        if (n < -2147483647 || n > 2147483647) f.fail(childPointer(ptr, key), "\"" + key + "\" is out of range");
        return static_cast<int>(n);
    }
    int integer(const json& obj, const std::string& ptr, const std::string& key, int fallback) const {
        return has(obj, key) ? integer(obj, ptr, key) : fallback;
    }
    // Whole numbers are accepted here as well and come back as double. A present value has to be
    // finite; a missing one gives the fallback unchecked.
    double number(const json& obj, const std::string& ptr, const std::string& key, double fallback) const {
        if (!has(obj, key)) return fallback;
        const json& v = obj.at(key);
        if (!v.is_number() || !std::isfinite(v.get<double>()))
            f.fail(childPointer(ptr, key), "\"" + key + "\" is a number");
        return v.get<double>();
    }
    bool flag(const json& obj, const std::string& ptr, const std::string& key, bool fallback) const {
        if (!has(obj, key)) return fallback;
        if (!obj.at(key).is_boolean()) f.fail(childPointer(ptr, key), "\"" + key + "\" is true or false");
        return obj.at(key).get<bool>();
    }
    std::string text(const json& obj, const std::string& ptr, const std::string& key) const {
        const json& v = at(obj, ptr, key);
        if (!v.is_string()) f.fail(childPointer(ptr, key), "\"" + key + "\" is a text");
        return v.get<std::string>();
    }
    std::string text(const json& obj, const std::string& ptr, const std::string& key,
                     const std::string& fallback) const {
        return has(obj, key) ? text(obj, ptr, key) : fallback;
    }
    const json& list(const json& obj, const std::string& ptr, const std::string& key) const {
        // Static because the method returns a reference: a missing list needs an empty array that
        // outlives the call. Callers can then loop without asking whether the key was there.
        static const json empty = json::array();
        if (!has(obj, key)) return empty;
        if (!obj.at(key).is_array()) f.fail(childPointer(ptr, key), "\"" + key + "\" is a list");
        return obj.at(key);
    }
    // Required, and only checked for its shape: the sign and the size of the two numbers are left
    // to the caller, which tests for positive sizes before it divides by them.
    std::pair<int, int> pair(const json& obj, const std::string& ptr, const std::string& key) const {
        const json& v = at(obj, ptr, key);
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer())
            f.fail(childPointer(ptr, key), "\"" + key + "\" is a pair of whole numbers [a, b]");
        return {v[0].get<int>(), v[1].get<int>()};
    }
    // The optional counterpart of pair: fractions are allowed, and a missing key gives the
    // fallback. A present value of the wrong shape still fails.
    std::pair<double, double> numbers(const json& obj, const std::string& ptr, const std::string& key,
                                      std::pair<double, double> fallback) const {
        if (!has(obj, key)) return fallback;
        const json& v = obj.at(key);
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            f.fail(childPointer(ptr, key), "\"" + key + "\" is a pair of numbers [a, b]");
        return {v[0].get<double>(), v[1].get<double>()};
    }
};

// Wraps the number in an object with the single key "$float". attributeValue lets such an object
// through unchanged, so a value that has been wrapped is not wrapped again or taken for a map.
json floatValue(double v) {
    // A float the writer keeps a float even when it has no fraction.
    return json{{"$float", v}};
}

// What addResource remembers of each ID: the kind decides whether resourceNamed may return it, and
// kind and name appear in the message when another resource wants the same ID.
struct Resource {
    std::string kind;
    int id = 0;
    std::string name;
    std::string file;
    int line = 0;
};

struct TilesetInfo {
    int id = 0;
    int tileWidth = 0, tileHeight = 0;
    // tileBlock reads this map both to check that a legend entry names a real tile and to learn
    // whether its cells need a variant.
    std::map<int, bool> tiles;  // tile ID -> has an autotile format
    // Copied into each cell by tileBlock, which draws the outlines of the scene's terrain from it.
    std::set<int> solid;        // tile IDs with a collision shape
};

struct AttributeInfo {
    int id = 0;
    std::string type;
    /// The value an attachment that does not name the attribute gets.
    json defaultValue;
};
// Filled by readBehaviors and then only looked up: snippets needs the ID, the kind and the
// attributes, eventSheet the ID, the kind and the event mark.
struct BehaviorInfo {
    int id = 0;
    std::string kind;  // "actor" or "scene"
    bool event = false;  // an event sheet: attached through its scene or actor type
    // Keyed by the name that the sources use in "values", not by the field name of the class.
    // Being ordered, it also fixes the order in which snippets appends the defaults.
    std::map<std::string, AttributeInfo> attributes;  // by display name
};

struct ActorTypeInfo {
    int id = 0;
    int groupID = 0;
};

// Holds the state of one compile. The readers fill the maps and record lists below and refuse IDs
// or names that come twice, so an object serves for a single run; compileGame makes a new one for
// each call.
class Compiler {
public:
    Compiler(fs::path source, fs::path out) : src_(std::move(source)), out_(std::move(out)) {}

    // The order matters. The schema must be there before the first scene is written. Groups,
    // atlases, autotile formats and tile shapes come from readGame, behaviours from readBehaviors,
    // and readResources looks up both. Scenes need the tilesets, actor types and backgrounds.
    // writeGameFiles comes after all of them because the atlas members and the scene list are
    // complete only then, and finish comes last because it touches the disk.
    void run() {
        schema_ = com::corvex::io::tdx::Typedefs::get();
        readGame();
        readBehaviors();
        readResources();
        readScenes();
        readDataFolder();
        writeGameFiles();
        out_.finish();
    }
    std::set<std::string> written() const { return out_.written(); }

private:
    // ---- game.json -------------------------------------------------------
    void readGame() {
        const SourceFile f = SourceFile::load(src_ / "game.json", "game.json");
        const Reader r{f};
        const json& g = f.root();
        if (!g.is_object()) f.fail("", "game.json holds one object");

        // The engine configuration, written as the sources give it.
        json config = r.at(g, "", "config");
        if (!config.is_object()) f.fail("/config", "\"config\" is an object");
        // Replaces whatever the source gives under "scales". It has to agree with the picture
        // paths used below, which all put the scaled graphics under assets/graphics/1x.
        config["scales"] = json::array({"1x"});
        out_.text("config/game-config.json", config.dump(2) + "\n");
        // One path per line, each with its line end; without a "preload" list the file is still
        // written, but empty.
        std::string preload;
        const json& paths = r.list(g, "", "preload");
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (!paths[i].is_string()) f.fail(childPointer("/preload", i), "a preload path is a text");
            preload += paths[i].get<std::string>() + "\n";
        }
        out_.text("config/preloadPaths.txt", preload);

        const json& groups = r.list(g, "", "groups");
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const std::string p = childPointer("/groups", i);
            const int id = r.integer(groups[i], p, "id");
            const std::string name = r.text(groups[i], p, "name");
            // Groups are read before "collide" because group resolves names through this map. A
            // name may come only once, or the lookup would have two answers.
            if (!groupIDs_.emplace(name, id).second) f.fail(p, "the group " + name + " comes twice");
            game_["groups"].push_back({{"id", id}, {"name", name}});
        }
        // The loop creates the array with its first push, so without any group the key would be
        // absent. writeGameFiles later wraps these plain records in their typed list.
        if (!game_.contains("groups")) game_["groups"] = json::array();
        json pairs = json::array();
        const json& collide = r.list(g, "", "collide");
        for (std::size_t i = 0; i < collide.size(); ++i) {
            const std::string p = childPointer("/collide", i);
            if (!collide[i].is_array() || collide[i].size() != 2 || !collide[i][0].is_string() ||
                !collide[i][1].is_string())
                f.fail(p, "a collision pair is [\"Group\", \"Group\"]");
            // Both names are resolved to IDs here, so a misspelt group is reported at the line of
            // its pair.
            pairs.push_back({{"$type", "TdxCollisionPair"},
                             {"group1", group(f, p, collide[i][0].get<std::string>())},
                             {"group2", group(f, p, collide[i][1].get<std::string>())}});
        }
        game_["cgroups"] = json{{"$list", "TdxCollisionPair"}, {"items", pairs}};

        json attributes = json::array();
        const json& attrs = r.at(g, "", "attributes");
        if (!attrs.is_object()) f.fail("/attributes", "\"attributes\" is an object of names and values");
        // ordered_json keeps the order of the source, so the attributes are written in the order
        // in which they stand in game.json.
        for (const auto& [key, value] : attrs.items()) {
            attributes.push_back({{"$type", "TdxMapElement"}, {"key", key}, {"value", attributeValue(value)}});
        }
        game_["gameAttributes"] = json{{"$list", "TdxMapElement"}, {"items", attributes}};

        json atlases = json::array();
        const json& al = r.list(g, "", "atlases");
        for (std::size_t i = 0; i < al.size(); ++i) {
            const std::string p = childPointer("/atlases", i);
            const int id = r.integer(al[i], p, "id");
            // An ordered set: its first element, the lowest ID, is the atlas of a resource that
            // names none.
            atlasIDs_.insert(id);
            atlases.push_back({{"$type", "TdxAtlas"},
                               {"id", id},
                               {"name", r.text(al[i], p, "name")},
                               {"allScenes", r.flag(al[i], p, "allScenes", false)}});
        }
        // Later code dereferences atlasIDs_.begin() for that default without a test, in
        // readResources and in compileScene, so an empty set has to be refused here.
        if (atlasIDs_.empty()) f.fail("/atlases", "the game needs at least one atlas");
        game_["atlases"] = atlases;  // members are filled in once the resources are known

        // One autotile format, the layout of sample/README.md.
        const json& formats = r.list(g, "", "autotileFormats");
        json fl = json::array();
        for (std::size_t i = 0; i < formats.size(); ++i) {
            const std::string p = childPointer("/autotileFormats", i);
            const int id = r.integer(formats[i], p, "id");
            const std::string name = r.text(formats[i], p, "name");
            autotileFormats_[name] = id;
            // The formats differ in ID and name only; each one gets the same corner sets and the
            // same 256 flags. A flag is an index into the list of corners, so that list must be
            // written in the table's order.
            const AutotileTable& t = autotileTable();
            json corners = json::array();
            // The coordinates stay in half tiles of the template, x from 0 to 3 and y from 0 to 5,
            // and are marked as floats although they are whole.
            auto point = [](Quarter q) { return json{{"x", floatValue(q.first)}, {"y", floatValue(q.second)}}; };
            for (const CornerSet& c : t.corners)
                corners.push_back({{"$type", "TdxCorners"},
                                   {"topLeft", point(c[0])},
                                   {"topRight", point(c[1])},
                                   {"bottomLeft", point(c[2])},
                                   {"bottomRight", point(c[3])}});
            json flags = json::array();
            for (int v : t.flags) flags.push_back(v);
            fl.push_back({{"$type", "TdxAutotileFormat"},
                          {"id", id},
                          {"name", name},
                          {"across", 2},
                          {"down", 3},
                          {"corners", {{"$list", "TdxCorners"}, {"items", corners}}},
                          {"flags", {{"$list", "integer"}, {"items", flags}}}});
        }
        game_["autotileFormats"] = json{{"$list", "TdxAutotileFormat"}, {"items", fl}};

        // Collision shapes of tiles: 0 is the whole tile.
        const json& shapes = r.list(g, "", "tileShapes");
        json sl = json::array();
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const std::string p = childPointer("/tileShapes", i);
            json points = json::array();
            const json& pts = r.at(shapes[i], p, "points");
            if (!pts.is_array() || pts.size() < 3) f.fail(childPointer(p, "points"), "a shape has 3 points or more");
            for (std::size_t k = 0; k < pts.size(); ++k) {
                if (!pts[k].is_array() || pts[k].size() != 2 || !pts[k][0].is_number() || !pts[k][1].is_number())
                    f.fail(childPointer(childPointer(p, "points"), k), "a point is [x, y]");
                points.push_back({{"$type", "TdxPoint"},
                                  {"x", floatValue(pts[k][0].get<double>())},
                                  {"y", floatValue(pts[k][1].get<double>())}});
            }
            const int id = r.integer(shapes[i], p, "id");
            // Remembered for readResources, which accepts a solid tile only when its shape is
            // known. A solid tile without a "shape" uses ID 0, so a game with such tiles has to
            // define a shape 0.
            tileShapes_.insert(id);
            sl.push_back({{"$type", "TdxCollisionShape"},
                          {"id", id},
                          {"points", {{"$list", "TdxPoint"}, {"items", points}}}});
        }
        game_["shapes"] = json{{"$list", "TdxCollisionShape"}, {"items", sl}};
    }

    // Turns a group name into its ID; ptr is the place that is blamed for an unknown name. It
    // gives sensible answers only once readGame has passed its "groups" section.
    int group(const SourceFile& f, const std::string& ptr, const std::string& name) const {
        auto it = groupIDs_.find(name);
        if (it == groupIDs_.end()) f.fail(ptr, "no group is named \"" + name + "\"");
        return it->second;
    }

    /// A value of a game attribute or a behaviour attribute, as the data
    /// format holds it: numbers with a fraction are floats, lists are lists
    /// of dynamic values, objects are maps (lists of key and value).
    static json attributeValue(const json& v) {
        // Decided by how the number is written in the source: 2.0 is parsed as a float and gets
        // the mark, while 2 stays an integer and falls through to the end.
        if (v.is_number_float()) return floatValue(v.get<double>());
        if (v.is_array()) {
            json items = json::array();
            // Recursive, so nested lists and maps are converted at every depth. [1, 0.5] becomes a
            // dynamic list holding 1 and the marked float 0.5.
            for (const auto& e : v) items.push_back(attributeValue(e));
            return json{{"$list", "dynamic"}, {"items", items}};
        }
        if (v.is_object()) {
            // Already in the marked form, given so by the source: {"$float": 1} asks for a float
            // without writing a fraction. Treated as a map, it would become a list with the key
            // "$float".
            if (v.contains("$float")) return v;
            json items = json::array();
            for (const auto& [k, e] : v.items())
                items.push_back({{"$type", "TdxMapElement"}, {"key", k}, {"value", attributeValue(e)}});
            return json{{"$list", "TdxMapElement"}, {"items", items}};
        }
        return v;
    }

    // ---- behaviors.json --------------------------------------------------
    void readBehaviors() {
        const SourceFile f = SourceFile::load(src_ / "behaviors.json", "behaviors.json");
        const Reader r{f};
        if (!f.root().is_array()) f.fail("", "behaviors.json holds a list of behaviours");
        json defs = json::array();
        for (std::size_t i = 0; i < f.root().size(); ++i) {
            const std::string p = childPointer("", i);
            const json& b = f.root()[i];
            BehaviorInfo info;
            info.id = r.integer(b, p, "id");
            const std::string name = r.text(b, p, "name");
            info.kind = r.text(b, p, "kind");
            if (info.kind != "actor" && info.kind != "scene") f.fail(childPointer(p, "kind"), "\"actor\" or \"scene\"");
            // A behaviour names its class, or takes the one its ID and
            // name make; only a name of no class of its own must be one word.
            std::string className;
            if (r.has(b, "class")) {
                className = r.text(b, p, "class");
                if (className.empty() || !std::all_of(className.begin(), className.end(), [](char c) {
                        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                    }))
                    f.fail(childPointer(p, "class"), "a class name is letters, digits and '_'");
            } else {
                if (name.find(' ') != std::string::npos)
                    f.fail(childPointer(p, "name"), "a behaviour name has no blanks (or the behaviour names its \"class\")");
                // ID 12 and name Jump give Design_12_12_Jump. The name becomes part of a class
                // name here, which is why a blank in it is refused just above.
                className = "Design_" + decimal(info.id) + "_" + decimal(info.id) + "_" + name;
            }
            const bool event = r.flag(b, p, "event", false);
            json attrs = json::array();
            const json& al = r.list(b, p, "attributes");
            for (std::size_t k = 0; k < al.size(); ++k) {
                const std::string ap = childPointer(childPointer(p, "attributes"), k);
                AttributeInfo a;
                a.id = r.integer(al[k], ap, "id");
                const std::string display = r.text(al[k], ap, "name");
                a.type = r.text(al[k], ap, "type");
                a.defaultValue = attributeValue(r.at(al[k], ap, "default"));
                // The default field name is '_' and the display name without its blanks, so "Jump
                // Speed" gives _JumpSpeed. An explicit "field" replaces it as a whole, and then no
                // '_' is added.
                std::string field = "_";
                for (char c : display)
                    if (c != ' ') field += c;
                field = r.text(al[k], ap, "field", field);
                attrs.push_back({{"$type", "TdxAttributeDef"},
                                 {"type", a.type},
                                 {"defaultValue", a.defaultValue},
                                 {"description", r.text(al[k], ap, "description", "")},
                                 {"fullname", display},
                                 {"hidden", r.flag(al[k], ap, "hidden", false)},
                                 {"id", a.id},
                                 {"name", field},
                                 {"order", static_cast<int>(k)}});
                // The display name has to be unique within the behaviour because the attachments
                // in resources and scenes refer to attributes by it.
                if (!info.attributes.emplace(display, a).second)
                    f.fail(ap, "the attribute " + display + " comes twice");
            }
            const std::string classname = "scripts." + className;
            defs.push_back({{"$type", "TdxSnippetDef"},
                            {"attachedEvent", event},
                            {"actorID", -1},
                            {"classname", classname},
                            {"description", r.text(b, p, "description", "")},
                            {"design", true},
                            {"drawOrder", 0},
                            {"id", info.id},
                            {"name", name},
                            {"packageName", "scripts"},
                            {"sceneID", -1},
                            {"type", info.kind},
                            {"attributes", {{"$list", "TdxAttributeDef"}, {"items", attrs}}}});
            info.event = event;
            // IDs and names are checked apart: the written records refer to a behaviour by its ID,
            // while the sources refer to it by its name.
            if (!behaviorIDs_.insert(info.id).second) f.fail(childPointer(p, "id"), "another behaviour has the ID " + decimal(info.id));
            if (!behaviors_.emplace(name, info).second) f.fail(p, "the behaviour " + name + " comes twice");
        }
        behaviorList_ = json{{"$list", "TdxSnippetDef"}, {"items", defs}};
    }

    /// Behaviour attachments [{"name": ..., "values": {...}, "enabled": ...}]
    /// as TdxSnippet records; `kind` is the kind they must be of.
    json snippets(const SourceFile& f, const std::string& ptr, const json& list, const std::string& kind) const {
        // The result holds a value for each attribute of the behaviour: first those from "values"
        // in source order, then the defaults of the rest in order of their display names. With the
        // attributes Height and Speed and values {"Speed": 5}, the record lists Speed as 5 and
        // then Height with its default.
        const Reader r{f};
        json items = json::array();
        if (!list.is_array()) f.fail(ptr, "behaviours are a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string p = childPointer(ptr, i);
            const std::string name = r.text(list[i], p, "name");
            auto it = behaviors_.find(name);
            if (it == behaviors_.end()) f.fail(p, "no behaviour is named \"" + name + "\"");
            // Keeps scene behaviours off actors and actor behaviours off scenes. The odd-looking
            // text choice only makes the article fit: "an actor" or "a scene".
            if (it->second.kind != kind) f.fail(p, "the behaviour " + name + " is not a" + (kind == "actor" ? "n " : " ") + kind + " behaviour");
            json props = json::array();
            if (r.has(list[i], "values")) {
                const json& values = list[i].at("values");
                if (!values.is_object()) f.fail(childPointer(p, "values"), "\"values\" maps attribute names to values");
                // Only names are checked here: a key must be an attribute of the behaviour, but
                // its value is converted by its JSON type and not compared with the declared type.
                for (const auto& [key, value] : values.items()) {
                    auto a = it->second.attributes.find(key);
                    if (a == it->second.attributes.end())
                        f.fail(childPointer(childPointer(p, "values"), key),
                               "the behaviour " + name + " has no attribute \"" + key + "\"");
                    props.push_back({{"$type", "TdxAttribute"},
                                     {"id", a->second.id},
                                     {"type", a->second.type},
                                     {"value", attributeValue(value)}});
                }
            }
            // The engine gives a behaviour only the values its attachment
            // holds: every attribute the attachment leaves out takes the
            // behaviour's default, as the design tool writes them.
            const json none = json::object();
            // Both branches are const json objects, so this binds a reference and copies nothing;
            // none has to be a named object for that.
            const json& given = r.has(list[i], "values") ? list[i].at("values") : none;
            for (const auto& [display, a] : it->second.attributes)
                if (!given.contains(display))
                    props.push_back({{"$type", "TdxAttribute"},
                                     {"id", a.id},
                                     {"type", a.type},
                                     {"value", a.defaultValue}});
            items.push_back({{"$type", "TdxSnippet"},
                             {"enabled", r.flag(list[i], p, "enabled", true)},
                             {"id", it->second.id},
                             {"properties", {{"$list", "TdxAttribute"}, {"items", props}}}});
        }
        return json{{"$list", "TdxSnippet"}, {"items", items}};
    }

    /// The ID of the event sheet named by "eventSheet", or -1 without one.
    int eventSheet(const SourceFile& f, const std::string& ptr, const json& obj, const std::string& kind) const {
        const Reader r{f};
        // -1 is written for a scene or actor type without an event sheet. A named one must exist,
        // carry the event mark and be of the right kind, and the three cases are reported apart.
        if (!r.has(obj, "eventSheet")) return -1;
        const std::string name = r.text(obj, ptr, "eventSheet");
        auto it = behaviors_.find(name);
        const std::string p = childPointer(ptr, "eventSheet");
        if (it == behaviors_.end()) f.fail(p, "no behaviour is named \"" + name + "\"");
        if (!it->second.event) f.fail(p, "the behaviour " + name + " is not an event sheet (\"event\": true)");
        if (it->second.kind != kind) f.fail(p, "the event sheet " + name + " is not a" + (kind == "actor" ? "n " : " ") + kind + " behaviour");
        return it->second.id;
    }

    // ---- resources.json --------------------------------------------------
    void addResource(const SourceFile& f, const std::string& ptr, const std::string& kind, int id,
                     const std::string& name, int atlas) {
        // All checks come before the first change to the maps. IDs are shared by all kinds, so a
        // sound and a sprite cannot both have the ID 5.
        if (resourceIDs_.count(id))
            f.fail(ptr, "the resource ID " + decimal(id) + " is taken by " + resourceIDs_[id].kind + " " +
                            resourceIDs_[id].name);
        // Sprites get a name space of their own: a sprite Hero is stored as Sprite_Hero, so an
        // actor type may also be called Hero. The other kinds share one space, in which a font and
        // a sound with the same name clash. resourceNamed has to build the key in the same way.
        const std::string key = kind == "sprite" ? "Sprite_" + name : name;
        if (resourceNames_.count(key)) f.fail(ptr, "the name " + name + " is taken by another resource");
        if (!atlasIDs_.count(atlas)) f.fail(ptr, "no atlas has the ID " + decimal(atlas));
        resourceIDs_[id] = {kind, id, name, f.name(), f.lineOf(ptr)};
        resourceNames_[key] = id;
        // The members keep the order in which the resources are read; writeGameFiles turns them
        // into the member lists of the atlases.
        atlasMembers_[atlas].push_back(id);
    }

    int resourceNamed(const SourceFile& f, const std::string& ptr, const std::string& kind,
                      const std::string& name) const {
        const std::string key = kind == "sprite" ? "Sprite_" + name : name;
        auto it = resourceNames_.find(key);
        // The kind is compared as well, since the kinds other than sprites share their keys: a
        // layer that asks for the background Sky must not get a font of that name.
        if (it == resourceNames_.end() || resourceIDs_.at(it->second).kind != kind)
            f.fail(ptr, "no " + kind + " is named \"" + name + "\"");
        return it->second;
    }

    platform::Image art(const SourceFile& f, const std::string& ptr, const std::string& file) const {
        // Refusing '/' and ".." keeps the name inside art/. The existence test comes before
        // readArt so that the message points at the line in the JSON file that names the picture.
        if (file.find("..") != std::string::npos || file.find('/') != std::string::npos)
            f.fail(ptr, "an art file is named by its plain file name in art/");
        if (!fs::exists(src_ / "art" / file)) f.fail(ptr, "there is no art/" + file);
        return readArt(src_ / "art" / file, "art/" + file);
    }

    void readResources() {
        const SourceFile f = SourceFile::load(src_ / "resources.json", "resources.json");
        const Reader r{f};
        const json& root = f.root();
        if (!root.is_object()) f.fail("", "resources.json holds one object");
        auto section = [&](const char* key) -> const json& { return r.list(root, "", key); };
        // The start of each resource: it registers the ID, name and atlas and returns a record
        // with the shared fields, which the section then completes. The name is taken from here
        // on, even though the rest of the entry has not been checked yet.
        auto common = [&](const json& e, const std::string& p, const std::string& kind) {
            const int id = r.integer(e, p, "id");
            const std::string name = r.text(e, p, "name");
            const int atlas = r.integer(e, p, "atlas", *atlasIDs_.begin());
            addResource(f, p, kind, id, name, atlas);
            return json{{"atlasID", atlas}, {"description", r.text(e, p, "description", "")}, {"id", id}, {"name", name}};
        };

        // Sprites: each animation is one row of frames of the sprite's art.
        const json& sprites = section("sprites");
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const std::string p = childPointer("/sprites", i);
            const json& s = sprites[i];
            json rec = common(s, p, "sprite");
            rec["$type"] = "TdxSprite";
            const int id = rec["id"];
            const platform::Image sheet = art(f, childPointer(p, "art"), r.text(s, p, "art"));
            auto [fw, fh] = r.pair(s, p, "frame");
            if (fw <= 0 || fh <= 0) f.fail(childPointer(p, "frame"), "a frame has a positive size");
            json anims = json::array();
            const json& al = r.list(s, p, "animations");
            if (al.empty()) f.fail(p, "a sprite has at least one animation");
            for (std::size_t k = 0; k < al.size(); ++k) {
                const std::string ap = childPointer(childPointer(p, "animations"), k);
                const json& a = al[k];
                const int animID = r.integer(a, ap, "id");
                // Animations that name no row take the row of their place in the list: the first
                // uses row 0, the second row 1.
                const int row = r.integer(a, ap, "row", static_cast<int>(k));
                const int frames = r.integer(a, ap, "frames", 1);
                if (frames < 1) f.fail(childPointer(ap, "frames"), "an animation has one frame or more");
                // With frames of 16 × 24, three frames in row 1 need art at least 48 wide and (1 +
                // 1) * 24 = 48 high. crop would fill whatever is missing with transparent pixels,
                // so without this test a wrong row or count would pass unseen.
                if ((row + 1) * fh > sheet.height || frames * fw > sheet.width)
                    f.fail(ap, "the art has no frames " + decimal(frames) + " wide in row " + decimal(row));
                // Cuts the whole row of the animation as one strip, which is why the record below
                // says "across" is the frame count and "down" is 1. For the example above this is
                // the part at (0, 24) of size 48 × 24.
                platform::Image strip = crop(sheet, 0, row * fh, frames * fw, fh);
                out_.png("assets/graphics/1x/sprite-" + decimal(id) + "-" + decimal(animID) + ".png", strip);
                const int ms = r.integer(a, ap, "ms", 100);
                json durations = json::array();
                for (int n = 0; n < frames; ++n) durations.push_back(ms);
                // The origin defaults to the middle of the frame. It is cut to a whole number when
                // written, so a frame 15 wide has its origin at 7.5 and the record says 7.
                auto [ox, oy] = r.numbers(a, ap, "origin", {fw / 2.0, fh / 2.0});
                json shapes = json::array();
                const json& sl = r.list(a, ap, "shapes");
                for (std::size_t n = 0; n < sl.size(); ++n) {
                    const std::string sp = childPointer(childPointer(ap, "shapes"), n);
                    shapes.push_back(animShape(f, sp, sl[n]));
                }
                anims.push_back({{"$type", "TdxAnimation"},
                                 {"across", frames},
                                 {"down", 1},
                                 {"durations", {{"$list", "integer"}, {"items", durations}}},
                                 {"height", fh},
                                 {"id", animID},
                                 {"loop", r.flag(a, ap, "loop", true)},
                                 {"name", r.text(a, ap, "name")},
                                 {"numFrames", frames},
                                 {"originX", static_cast<int>(ox)},
                                 {"originY", static_cast<int>(oy)},
                                 {"sync", false},
                                 {"version", 1},
                                 {"width", frames * fw},
                                 {"shapes", {{"$list", "TdxAnimShape"}, {"items", shapes}}}});
            }
            // Without a choice, the first animation in the list is the default. al[0] exists
            // because an empty list was refused above, and its "id" has been checked by the loop.
            rec["defaultAnimation"] = r.integer(s, p, "defaultAnimation", al[0].value("id", 0));
            rec["readableImages"] = false;
            rec["height"] = fh;
            rec["width"] = fw;
            rec["animations"] = json{{"$list", "TdxAnimation"}, {"items", anims}};
            resources_.push_back(rec);
        }

        // Tilesets: the art is the sheet; an animated tile lists its frames,
        // an autotile names its format and the sheet tile where its template
        // (two tiles across, three down) begins.
        const json& tilesets = section("tilesets");
        for (std::size_t i = 0; i < tilesets.size(); ++i) {
            const std::string p = childPointer("/tilesets", i);
            const json& t = tilesets[i];
            json rec = common(t, p, "tileset");
            rec["$type"] = "TdxTileset";
            const int id = rec["id"];
            const platform::Image sheet = art(f, childPointer(p, "art"), r.text(t, p, "art"));
            auto [tw, th] = r.pair(t, p, "tile");
            // The tests for a positive size stand first, so the remainders never divide by zero.
            // The sheet must divide evenly because frames are counted by across and down below.
            if (tw <= 0 || th <= 0 || sheet.width % tw || sheet.height % th)
                f.fail(childPointer(p, "tile"), "the art is not a whole number of tiles of this size");
            const int across = sheet.width / tw, down = sheet.height / th;
            out_.png("assets/graphics/1x/tileset-" + decimal(id) + ".png", sheet);
            TilesetInfo info{id, tw, th, {}, {}};
            json tiles = json::array();
            const json& tl = r.list(t, p, "tiles");
            for (std::size_t k = 0; k < tl.size(); ++k) {
                const std::string tp = childPointer(childPointer(p, "tiles"), k);
                const json& tile = tl[k];
                const int tileID = r.integer(tile, tp, "id");
                // tileBlock uses -1 for an empty cell, so a real tile ID must not be negative.
                if (tileID < 0 || info.tiles.count(tileID)) f.fail(tp, "tile IDs are distinct and not negative");
                // A tile shows the sheet frame with its own number unless "frame" says otherwise.
                // Frames count row by row: on a sheet 8 across, frame 10 is column 10 % 8 = 2 in
                // row 10 / 8 = 1.
                const int frame = r.integer(tile, tp, "frame", tileID);
                if (frame < 0 || frame >= across * down) f.fail(childPointer(tp, "frame"), "the sheet has no frame " + decimal(frame));
                int collision = -1;
                // -1 means no collision. "shape" is read only for a solid tile, where it defaults
                // to 0.
                if (r.flag(tile, tp, "solid", false)) collision = r.integer(tile, tp, "shape", 0);
                if (collision >= 0 && !tileShapes_.count(collision))
                    f.fail(tp, "no tile shape has the ID " + decimal(collision));
                json durations = json::array();
                int autotile = -1;
                // An animation takes precedence: with both keys present, "autotile" is not read.
                // Both cases write a picture of the same file name, made of the tileset ID and the
                // tile ID.
                if (r.has(tile, "animation")) {
                    const json& frames = r.at(tile, tp, "animation");
                    const std::string fp = childPointer(tp, "animation");
                    if (!frames.is_array() || frames.size() < 2) f.fail(fp, "an animation lists two frames or more");
                    const int ms = r.integer(tile, tp, "ms", 250);
                    platform::Image strip(tw * static_cast<int>(frames.size()), th);
                    for (std::size_t n = 0; n < frames.size(); ++n) {
                        if (!frames[n].is_number_integer() || frames[n].get<int>() < 0 ||
                            frames[n].get<int>() >= across * down)
                            f.fail(childPointer(fp, n), "the sheet has no such frame");
                        const int fi = frames[n].get<int>();
                        // Collects the frames, which may lie anywhere on the sheet, side by side
                        // into one strip. With tiles of 16 pixels on a sheet 8 across, frame 10 is
                        // taken from (32, 16); as the second frame of the animation it lands at x
                        // = 16.
                        blit(strip, crop(sheet, fi % across * tw, fi / across * th, tw, th), static_cast<int>(n) * tw, 0);
                        durations.push_back(ms);
                    }
                    out_.png("assets/graphics/1x/tileset-" + decimal(id) + "-" + decimal(tileID) + ".png", strip);
                } else if (r.has(tile, "autotile")) {
                    const std::string format = r.text(tile, tp, "autotile");
                    auto it = autotileFormats_.find(format);
                    if (it == autotileFormats_.end()) f.fail(childPointer(tp, "autotile"), "no autotile format is named \"" + format + "\"");
                    autotile = it->second;
                    // The template reaches one column to the right and two rows down from its
                    // first tile. On a sheet 8 across, frame 6 fits because 6 + 2 = 8, while frame
                    // 7 would need a ninth column; without the test the frame number would still
                    // be valid but the cut-out would run off the sheet.
                    if (frame % across + 2 > across || frame / across + 3 > down)
                        f.fail(childPointer(tp, "frame"), "the template of two by three tiles does not fit the sheet here");
                    out_.png("assets/graphics/1x/tileset-" + decimal(id) + "-" + decimal(tileID) + ".png",
                             crop(sheet, frame % across * tw, frame / across * th, 2 * tw, 3 * th));
                }
                // The tile is recorded here only after its checks, and the flag tells tileBlock to
                // work out a variant for its cells.
                info.tiles[tileID] = autotile >= 0;
                if (collision >= 0) info.solid.insert(tileID);
                tiles.push_back({{"$type", "TdxTile"},
                                 {"collision", collision},
                                 {"metadata", r.text(tile, tp, "metadata", "")},
                                 {"durations", {{"$list", "integer"}, {"items", durations}}},
                                 {"frames", frame},
                                 {"id", tileID},
                                 {"order", static_cast<int>(k)},
                                 {"autotile", autotile},
                                 {"autotileMerge", {{"$list", "integer"}, {"items", json::array()}}}});
            }
            rec["across"] = across;
            rec["down"] = down;
            rec["readableImages"] = false;
            rec["tileWidth"] = tw;
            rec["tileHeight"] = th;
            rec["tiles"] = json{{"$list", "TdxTile"}, {"items", tiles}};
            // Stored under the tileset's name, which the legends of the scenes use.
            tilesets_[rec["name"].get<std::string>()] = info;
            resources_.push_back(rec);
        }

        // Actor types.
        const json& types = section("actorTypes");
        for (std::size_t i = 0; i < types.size(); ++i) {
            const std::string p = childPointer("/actorTypes", i);
            const json& t = types[i];
            json rec = common(t, p, "actor type");
            rec["$type"] = "TdxActorType";
            const std::string mode = r.text(t, p, "physics", "NORMAL_PHYSICS");
            static const std::map<std::string, int> modes = {
                {"NORMAL_PHYSICS", 0}, {"SIMPLE_PHYSICS", 1}, {"MINIMAL_PHYSICS", 2}};
            if (!modes.count(mode)) f.fail(childPointer(p, "physics"), "NORMAL_PHYSICS, SIMPLE_PHYSICS or MINIMAL_PHYSICS");
            const std::string body = r.text(t, p, "body", "dynamic");
            static const std::map<std::string, int> bodies = {{"static", 0}, {"kinematic", 1}, {"dynamic", 2}};
            if (!bodies.count(body)) f.fail(childPointer(p, "body"), "static, kinematic or dynamic");
            const int groupID = group(f, childPointer(p, "group"), r.text(t, p, "group"));
            rec["angularDamping"] = floatValue(r.number(t, p, "angularDamping", 0));
            rec["autoScale"] = true;
            rec["bodyType"] = bodies.at(body);
            rec["continuous"] = r.flag(t, p, "continuous", false);
            rec["eventSnippetID"] = eventSheet(f, p, t, "actor");
            rec["fixedRotation"] = r.flag(t, p, "fixedRotation", true);
            rec["friction"] = floatValue(r.number(t, p, "friction", 0));
            rec["groupID"] = groupID;
            rec["ignoreGravity"] = r.flag(t, p, "ignoreGravity", false);
            rec["inertia"] = floatValue(r.number(t, p, "inertia", 0));
            rec["linearDamping"] = floatValue(r.number(t, p, "linearDamping", 0));
            rec["mass"] = floatValue(r.number(t, p, "mass", 1));
            rec["pausable"] = r.flag(t, p, "pausable", true);
            rec["physicsMode"] = modes.at(mode);
            rec["restitution"] = floatValue(r.number(t, p, "restitution", 0));
            // The record is pushed at the end of this pass, so the present size is the index it
            // will get; nothing may be pushed to resources_ in between. The pointer is kept so
            // that an unknown sprite is still reported at its own line.
            pendingSprites_.push_back({resources_.size(), r.text(t, p, "sprite"), childPointer(p, "sprite")});
            rec["isStatic"] = body == "static";
            rec["snippets"] = snippets(f, childPointer(p, "behaviors"), r.list(t, p, "behaviors"), "actor");
            actorTypes_[rec["name"].get<std::string>()] = {rec["id"].get<int>(), groupID};
            resources_.push_back(rec);
        }
        // The indexes remain valid because resources_ only grows. Each actor type gets the ID of
        // its sprite here.
        for (const auto& s : pendingSprites_)
            resources_[s.index]["sprite"] = resourceNamed(f, s.ptr, "sprite", s.name);

        // Fonts: drawn as text, written as AngelCode fonts. The one marked
        // "default" is also the engine's built-in font.
        const json& fonts = section("fonts");
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            const std::string p = childPointer("/fonts", i);
            const json& t = fonts[i];
            json rec = common(t, p, "font");
            rec["$type"] = "TdxFont";
            const int id = rec["id"];
            const std::string file = r.text(t, p, "art");
            if (file.find('/') != std::string::npos || !fs::exists(src_ / "art" / file))
                f.fail(childPointer(p, "art"), "there is no art/" + file);
            const PixelFont pf = readPixelFont(src_ / "art" / file, "art/" + file);
            const int scale = r.integer(t, p, "scale", 1);
            if (scale < 1 || scale > 8) f.fail(childPointer(p, "scale"), "a scale from 1 to 8");
            // The colour is 0xRRGGBB, so the top byte is set to make the ink opaque in the
            // 0xAARRGGBB form renderFont takes: "#FFFFFF" becomes 0xFFFFFFFF.
            std::uint32_t colour = 0xFF000000u | static_cast<std::uint32_t>(colourValue(f, childPointer(p, "color"), r.has(t, "color") ? t.at("color") : json("#FFFFFF")));
            const std::string stem = "font-" + decimal(id);
            RenderedFont rf = renderFont(pf, rec["name"], scale, colour, stem + ".png");
            out_.text("assets/graphics/1x/" + stem + ".fnt", rf.description);
            out_.png("assets/graphics/1x/" + stem + ".png", rf.page);
            // Draws the same glyphs again under the face name "default" and with its own page
            // name, since a description names its page file. The paths are fixed, so a second font
            // marked "default" is refused by Output as two sources of one file.
            if (r.flag(t, p, "default", false)) {
                RenderedFont df = renderFont(pf, "default", scale, colour, "default-font.png");
                out_.text("assets/graphics/default-font.fnt", df.description);
                out_.png("assets/graphics/default-font.png", df.page);
            }
            std::string alphabet;
            // Only codes below 128 fit into one char as they are; glyphs beyond that stay in the
            // font but are left out of this text.
            for (const auto& g : pf.glyphs)
                if (g.code < 128) alphabet += static_cast<char>(g.code);
            rec["alphabet"] = alphabet;
            rec["readableImages"] = false;
            rec["height"] = pf.height * scale;
            rec["offsets"] = "";
            rec["prerendered"] = true;
            // Two pixels more than the glyphs, scaled with them: height 7 at scale 2 gives a
            // height of 14 and a row height of 18.
            rec["rowHeight"] = (pf.height + 2) * scale;
            resources_.push_back(rec);
        }

        // Sounds: tunes of notes, encoded as Ogg Vorbis.
        const json& sounds = section("sounds");
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            const std::string p = childPointer("/sounds", i);
            const json& t = sounds[i];
            json rec = common(t, p, "sound");
            rec["$type"] = "TdxMusic";
            const int id = rec["id"];
            // This one flag chooses the folder, the streaming and the type, and is also the
            // default for "loop".
            const bool music = r.flag(t, p, "music", false);
            const int volume = r.integer(t, p, "volume", 100);
            tune(f, p, t, (music ? "assets/music/sound-" : "assets/sfx/sound-") + decimal(id) + ".ogg");
            rec["loop"] = r.flag(t, p, "loop", music);
            rec["pan"] = 0;
            rec["stream"] = music;
            rec["type"] = music ? "MUSIC" : "SOUND";
            rec["volume"] = volume;
            resources_.push_back(rec);
        }

        // Backgrounds: art scaled up by whole pixels.
        const json& backgrounds = section("backgrounds");
        for (std::size_t i = 0; i < backgrounds.size(); ++i) {
            const std::string p = childPointer("/backgrounds", i);
            const json& t = backgrounds[i];
            json rec = common(t, p, "background");
            rec["$type"] = "TdxBackground";
            const int id = rec["id"];
            const int scale = r.integer(t, p, "scale", 1);
            if (scale < 1 || scale > 16) f.fail(childPointer(p, "scale"), "a scale from 1 to 16");
            // The picture is enlarged before it is written, so the width and height in the record
            // below are those of the enlarged one.
            const platform::Image image = upscale(art(f, childPointer(p, "art"), r.text(t, p, "art")), scale);
            out_.png("assets/graphics/1x/background-" + decimal(id) + "-0.png", image);
            auto [px, py] = r.numbers(t, p, "parallax", {1, 1});
            auto [vx, vy] = r.numbers(t, p, "velocity", {0, 0});
            rec["readableImages"] = false;
            rec["durations"] = json{{"$list", "integer"}, {"items", json::array({0})}};
            rec["height"] = image.height;
            rec["numFrames"] = 1;
            rec["repeats"] = r.flag(t, p, "repeats", true);
            rec["resized"] = false;
            rec["width"] = image.width;
            rec["xParallaxFactor"] = floatValue(px);
            rec["xVelocity"] = floatValue(vx);
            rec["yParallaxFactor"] = floatValue(py);
            rec["yVelocity"] = floatValue(vy);
            resources_.push_back(rec);
        }
    }

    /// A tune of "notes" in a "wave" at a "volume" (percent), written as an
    /// Ogg Vorbis file.
    void tune(const SourceFile& f, const std::string& p, const json& t, const std::string& relative) {
        // Shared by the sounds of resources.json and the tracks of data.json; the caller chooses
        // the path. Everything is checked before synthesize runs, so a mistake is reported with
        // its line.
        const Reader r{f};
        std::vector<Note> notes;
        const json& nl = r.at(t, p, "notes");
        if (!nl.is_array() || nl.empty()) f.fail(childPointer(p, "notes"), "a sound lists its notes [[hz, ms], ...]");
        for (std::size_t k = 0; k < nl.size(); ++k) {
            const json& n = nl[k];
            // The order of the tests matters: the type and the size are known before the elements
            // are read as numbers. A frequency of 0 is allowed since it is a rest, but a length of
            // 0 is not.
            if (!n.is_array() || n.size() != 2 || !n[0].is_number() || !n[1].is_number_integer() ||
                n[0].get<double>() < 0 || n[1].get<int>() <= 0 || n[1].get<int>() > 10000)
                f.fail(childPointer(childPointer(p, "notes"), k), "a note is [hz, ms]: hz 0 or more, 1 to 10000 ms");
            notes.push_back({n[0].get<double>(), n[1].get<int>()});
        }
        const std::string wave = r.text(t, p, "wave", "square");
        if (wave != "square" && wave != "triangle" && wave != "sine" && wave != "noise")
            f.fail(childPointer(p, "wave"), "square, triangle, sine or noise");
        const int volume = r.integer(t, p, "volume", 100);
        // The volume is a percentage of 0.4: 100 gives 0.4 and 50 gives 0.2. The rate is passed
        // twice, once for making the samples and once for the file, and the two must agree.
        out_.ogg(relative, synthesize(wave, notes, 0.4 * volume / 100.0, 22050), 22050);
    }

    // ---- data/ and data.json ---------------------------------------------
    /// The files of the game's own engine: data/ is copied into
    /// "assets/data/" as it is (every ".xml" file checked to be well formed
    /// first); data.json lists the pictures and sound tracks drawn for it.
    void readDataFolder() {
        const fs::path data = src_ / "data";
        if (fs::is_directory(data)) {
            std::vector<fs::path> files;
            for (const auto& e : fs::recursive_directory_iterator(data))
                if (e.is_regular_file()) files.push_back(e.path());
            // The order of a directory listing is not defined. Sorting makes the same folder
            // report the same mistake first on each run.
            std::sort(files.begin(), files.end());
            for (const auto& file : files) {
                const std::string rel = fs::relative(file, data).generic_string();
                const std::string shown = "data/" + rel;
                std::ifstream in(file, std::ios::binary);
                const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                if (file.extension() == ".xml") {
                    pugi::xml_document doc;
                    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
                    if (!parsed) {
                        const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0));
                        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size())), '\n'));
                        throw SourceError(shown, line, std::string("not well-formed XML: ") + parsed.description());
                    }
                    if (!doc.document_element()) throw SourceError(shown, 1, "the file holds no element");
                }
                // Copied files enter the same queue as generated ones, so a picture or track from
                // data.json cannot take the path of a file in data/.
                out_.text("assets/data/" + rel, text);
            }
        }
        // data.json is optional, and a game without it is done here. The data folder is handled
        // above, independently of it.
        if (!fs::exists(src_ / "data.json")) return;
        const SourceFile f = SourceFile::load(src_ / "data.json", "data.json");
        const Reader r{f};
        if (!f.root().is_object()) f.fail("", "data.json holds one object");
        // Checks an output name and gives its path. Subfolders are allowed: "ui/title.png" becomes
        // assets/data/ui/title.png. An absolute path, "..", a backslash, a wrong ending or a name
        // that is nothing but the ending is refused, which keeps the file beneath the data folder.
        auto target = [&](const json& e, const std::string& p, const std::string& ext) {
            const std::string file = r.text(e, p, "file");
            const bool plain = !file.empty() && file[0] != '/' && file.find("..") == std::string::npos &&
                               file.find('\\') == std::string::npos && file.size() > ext.size() &&
                               file.compare(file.size() - ext.size(), ext.size(), ext) == 0;
            if (!plain) f.fail(childPointer(p, "file"), "a file beneath the data folder, ending in " + ext);
            return "assets/data/" + file;
        };
        const json& images = r.list(f.root(), "", "images");
        for (std::size_t i = 0; i < images.size(); ++i) {
            const std::string p = childPointer("/images", i);
            const int scale = r.integer(images[i], p, "scale", 1);
            if (scale < 1 || scale > 16) f.fail(childPointer(p, "scale"), "a scale from 1 to 16");
            const std::string out = target(images[i], p, ".png");
            out_.png(out, upscale(art(f, childPointer(p, "art"), r.text(images[i], p, "art")), scale));
        }
        const json& tracks = r.list(f.root(), "", "tracks");
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const std::string p = childPointer("/tracks", i);
            tune(f, p, tracks[i], target(tracks[i], p, ".ogg"));
        }
    }

    json animShape(const SourceFile& f, const std::string& p, const json& s) const {
        const Reader r{f};
        json shape;
        // If both keys are given, the box is used and the circle is not read.
        if (r.has(s, "box")) {
            const json& b = s.at("box");
            if (!b.is_array() || b.size() != 4 || !std::all_of(b.begin(), b.end(), [](const json& v) { return v.is_number(); }))
                f.fail(childPointer(p, "box"), "a box is [x, y, width, height]");
            const double x = b[0], y = b[1], w = b[2], h = b[3];
            json pts = json::array();
            // The corners run from (x, y) along the top edge and round: the box [2, 4, 10, 20]
            // gives (2, 4), (12, 4), (12, 24), (2, 24). Only the first element spells out
            // std::pair; the loop takes its element type from it.
            for (auto [px, py] : {std::pair{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}})
                pts.push_back({{"$type", "TdxPoint"}, {"x", floatValue(px)}, {"y", floatValue(py)}});
            shape = {{"$type", "TdxPolygon"}, {"points", {{"$list", "TdxPoint"}, {"items", pts}}}};
        } else if (r.has(s, "circle")) {
            const json& c = s.at("circle");
            if (!c.is_array() || c.size() != 3 || !std::all_of(c.begin(), c.end(), [](const json& v) { return v.is_number(); }))
                f.fail(childPointer(p, "circle"), "a circle is [x, y, radius], (x, y) the corner of its square");
            shape = {{"$type", "TdxCircle"},
                     {"position", {{"x", floatValue(c[0])}, {"y", floatValue(c[1])}}},
                     {"radius", floatValue(c[2])}};
        } else {
            f.fail(p, "a shape is a \"box\" or a \"circle\"");
        }
        return {{"$type", "TdxAnimShape"},
                {"shape", shape},
                {"density", floatValue(r.number(s, p, "density", 1))},
                {"friction", floatValue(r.number(s, p, "friction", 0))},
                {"groupID", r.has(s, "group") ? group(f, childPointer(p, "group"), r.text(s, p, "group")) : -1000},  // -1000: the group of the actor
                {"id", r.integer(s, p, "id", 0)},
                {"name", r.text(s, p, "name", "")},
                {"restitution", floatValue(r.number(s, p, "restitution", 0))},
                {"sensor", r.flag(s, p, "sensor", false)}};
    }

    // ---- scenes/*.json ---------------------------------------------------
    void readScenes() {
        std::vector<fs::path> files;
        if (fs::is_directory(src_ / "scenes"))
            for (const auto& e : fs::directory_iterator(src_ / "scenes"))
                if (e.path().extension() == ".json") files.push_back(e.path());
        // The sorted file names decide the order of the scenes in scenes.tdx, so it does not
        // depend on the directory listing.
        std::sort(files.begin(), files.end());
        if (files.empty()) throw SourceError("scenes/", 0, "the game has no scene");
        json headers = json::array();
        for (const auto& file : files) {
            const std::string shown = "scenes/" + file.filename().string();
            const SourceFile f = SourceFile::load(file, shown);
            const auto [id, name] = compileScene(f);
            if (!sceneIDs_.insert(id).second) f.fail("/id", "another scene has the ID " + decimal(id));
            headers.push_back({{"$type", "TdxSceneHeader"}, {"id", id}, {"name", name}, {"description", ""}, {"format", ""}});
        }
        sceneList_ = json{{"$list", "TdxSceneHeader"}, {"items", headers}};
    }

    std::pair<int, std::string> compileScene(const SourceFile& f) {
        const Reader r{f};
        const json& s = f.root();
        if (!s.is_object()) f.fail("", "a scene file holds one object");
        const int id = r.integer(s, "", "id");
        if (id < 0) f.fail("/id", "a scene ID is not negative");
        const std::string name = r.text(s, "", "name");
        const auto [width, height] = r.pair(s, "", "size");
        const auto [tw, th] = r.pair(s, "", "tileSize");
        // All four have to be positive before the next line divides by the tile size.
        if (width <= 0 || height <= 0 || tw <= 0 || th <= 0) f.fail("/size", "sizes are positive");
        // Whole tiles only: a width of 650 with tiles of 32 gives 20 columns, and the last 10
        // pixels have no cell. The rows of tile layers are checked against these counts.
        const int columns = width / tw, rows = height / th;
        const auto [gx, gy] = r.numbers(s, "", "gravity", {0, 0});

        json layers = json::array();
        // Pushed before the loop over "layers", so the colour or gradient comes first in the
        // scene's list of layers. A gradient is recognised by its key; anything else has to be a
        // colour.
        if (r.has(s, "background")) {
            const json& b = s.at("background");
            if (b.is_object() && b.contains("gradient")) {
                const json& g = b.at("gradient");
                if (!g.is_array() || g.size() != 2) f.fail("/background/gradient", "a gradient is [top, bottom]");
                layers.push_back({{"$type", "TdxGradientBackground"},
                                  {"color1", colourValue(f, "/background/gradient/0", g[0])},
                                  {"color2", colourValue(f, "/background/gradient/1", g[1])}});
            } else {
                layers.push_back({{"$type", "TdxColorBackground"}, {"color", colourValue(f, "/background", b)}});
            }
        }

        // Tile layers go to the ".scn" file as runs.
        std::vector<std::vector<std::uint8_t>> blocks;
        // Filled while the layers are read and used afterwards by the actors, which name their
        // layer; so the layers have to come first.
        std::map<std::string, int> layerIDs;
        const json& ll = r.list(s, "", "layers");
        json terrain = json::array();
        if (ll.empty()) f.fail("/layers", "a scene has at least one layer");
        for (std::size_t i = 0; i < ll.size(); ++i) {
            const std::string p = childPointer("/layers", i);
            const json& l = ll[i];
            const int layerID = r.integer(l, p, "id");
            const std::string layerName = r.text(l, p, "name");
            if (!layerIDs.emplace(layerName, layerID).second) f.fail(p, "the layer " + layerName + " comes twice");
            auto [sx, sy] = r.numbers(l, p, "scroll", {1, 1});
            // "order" defaults to counting down: of three layers the first gets 2, the second 1
            // and the last 0. A layer listed later therefore lies in front of the earlier ones.
            json rec = {{"id", layerID},
                        {"name", layerName},
                        {"order", r.integer(l, p, "order", static_cast<int>(ll.size() - 1 - i))},  // 0 is the front
                        {"opacity", r.integer(l, p, "opacity", 100)},
                        {"blendmode", r.text(l, p, "blend", "normal")},
                        {"scrollFactorX", floatValue(sx)},
                        {"scrollFactorY", floatValue(sy)},
                        {"visible", true},
                        {"locked", false}};
            // An image layer has no cells and adds no block, so the number of blocks can be
            // smaller than the number of layers. "depth" in the scene record is the number of
            // blocks.
            if (r.has(l, "image")) {
                rec["$type"] = "TdxImageBackground";
                rec["resourceID"] = resourceNamed(f, childPointer(p, "image"), "background", r.text(l, p, "image"));
                rec["customScroll"] = r.has(l, "scroll");
            } else {
                rec["$type"] = "TdxInteractiveLayer";
                rec["color"] = 0;
                blocks.push_back(tileBlock(f, p, l, layerID, columns, rows, tw, th, terrain));
                // Test scenes may end a block with bytes that hold no whole
                // run record; the block's stated length covers them and the
                // next block begins after them.
                const int trailing = r.integer(l, p, "trailingBytes", 0);
                // One run record takes 8 bytes, so at most 7 extra bytes can never form a whole
                // one.
                if (trailing < 0 || trailing > 7) f.fail(childPointer(p, "trailingBytes"), "from 0 to 7 bytes");
                // Appended before the sizes are taken for the .scn file, so the block's length
                // includes them.
                blocks.back().insert(blocks.back().end(), static_cast<std::size_t>(trailing), 0xEE);
            }
            layers.push_back(rec);
        }

        json actors = json::array();
        const json& al = r.list(s, "", "actors");
        for (std::size_t i = 0; i < al.size(); ++i) {
            const std::string p = childPointer("/actors", i);
            const json& a = al[i];
            const std::string type = r.text(a, p, "type");
            auto t = actorTypes_.find(type);
            if (t == actorTypes_.end()) f.fail(childPointer(p, "type"), "no actor type is named \"" + type + "\"");
            const std::string layer = r.text(a, p, "layer");
            auto lid = layerIDs.find(layer);
            if (lid == layerIDs.end()) f.fail(childPointer(p, "layer"), "the scene has no layer \"" + layer + "\"");
            const int x = r.integer(a, p, "x"), y = r.integer(a, p, "y");
            // The right and bottom borders themselves are allowed: in a scene 640 wide, x = 640
            // passes and 641 fails.
            if (x < 0 || y < 0 || x > width || y > height) f.fail(p, "the actor stands outside the scene");
            // The mere presence of "behaviors" makes the actor customised, even with an empty
            // list, which then means none at all. Without the key the record holds null instead of
            // a list.
            const bool customized = r.has(a, "behaviors");
            actors.push_back({{"$type", "TdxActorInstance"},
                              {"angle", floatValue(r.number(a, p, "angle", 0))},
                              {"aid", r.integer(a, p, "aid", static_cast<int>(i))},
                              {"customized", customized},
                              {"groupID", t->second.groupID},
                              {"id", t->second.id},
                              {"name", r.text(a, p, "name", type)},
                              {"scaleX", floatValue(1)},
                              {"scaleY", floatValue(1)},
                              {"x", x},
                              {"y", y},
                              {"z", lid->second},
                              {"snippets", customized ? snippets(f, childPointer(p, "behaviors"), a.at("behaviors"), "actor")
                                                      : json(nullptr)}});
        }

        json regions = json::array();
        const json& rl = r.list(s, "", "regions");
        std::set<int> regionIDs;
        for (std::size_t i = 0; i < rl.size(); ++i) {
            const std::string p = childPointer("/regions", i);
            const json& g = rl[i];
            const int rid = r.integer(g, p, "id");
            if (!regionIDs.insert(rid).second) f.fail(childPointer(p, "id"), "another region has the ID " + decimal(rid));
            const json& box = r.at(g, p, "box");
            if (!box.is_array() || box.size() != 4 || !std::all_of(box.begin(), box.end(), [](const json& v) { return v.is_number_integer(); }))
                f.fail(childPointer(p, "box"), "a box is [x, y, width, height] in whole pixels");
            const int x = box[0], y = box[1], w = box[2], h = box[3];
            // A region may touch the border but not cross it. Since the numbers are whole and the
            // size is positive, each region covers at least one pixel.
            if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width || y + h > height)
                f.fail(childPointer(p, "box"), "the region does not lie inside the scene");
            json pts = json::array();
            // The points are relative to the region's own corner, and "x" and "y" of the record
            // hold its place. The box [32, 64, 100, 50] gives the points (0, 0), (100, 0), (100,
            // 50), (0, 50) at x 32, y 64.
            for (auto [px, py] : {std::pair{0, 0}, {w, 0}, {w, h}, {0, h}})
                pts.push_back({{"$type", "TdxPoint"}, {"x", floatValue(px)}, {"y", floatValue(py)}});
            regions.push_back({{"$type", "TdxRegion"},
                               {"color", r.has(g, "color") ? colourValue(f, childPointer(p, "color"), g.at("color")) : 0x00FF00},
                               {"id", rid},
                               {"name", r.text(g, p, "name")},
                               {"shape", {{"$type", "TdxPolyRegion"},
                                          {"points", {{"$list", "TdxPoint"}, {"items", pts}}},
                                          {"width", w},
                                          {"height", h}}},
                               {"x", x},
                               {"y", y}});
        }

        json scene = {{"$type", "TdxScene"},
                      {"retainAtlases", false},
                      {"depth", static_cast<int>(blocks.size())},
                      {"description", r.text(s, "", "description", "")},
                      {"eventSnippetID", eventSheet(f, "", s, "scene")},
                      {"format", ""},
                      {"gravityX", floatValue(gx)},
                      {"gravityY", floatValue(gy)},
                      {"height", height},
                      {"id", id},
                      {"name", name},
                      {"revision", ""},
                      {"savecount", 0},
                      {"tileDepth", 0},
                      {"tileHeight", th},
                      {"tileWidth", tw},
                      {"type", ""},
                      {"width", width},
                      {"actorInstances", {{"$list", "TdxActorInstance"}, {"items", actors}}},
                      {"atlasMembers", {{"$list", "integer"}, {"items", json::array({*atlasIDs_.begin()})}}},
                      {"layers", {{"$list", "dynamic"}, {"items", layers}}},
                      {"joints", {{"$list", "dynamic"}, {"items", json::array()}}},
                      {"regions", {{"$list", "TdxRegion"}, {"items", regions}}},
                      {"snippets", snippets(f, "/behaviors", r.list(s, "", "behaviors"), "scene")},
                      {"terrain", {{"$list", "TdxWireframe"}, {"items", terrain}}},
                      {"terrainRegions", nullptr}};
        // The record and the .scn file below carry the same scene ID in their names, which is what
        // ties the two together.
        write("assets/data/scene-" + decimal(id) + ".tdx", scene, f.name());

        std::vector<std::uint8_t> scn;
        // Writes the highest byte first. The cast to unsigned makes the shift well defined for
        // negative numbers too; -1 gives four bytes of 0xFF.
        auto put32 = [&](std::int32_t v) {
            for (int sh = 24; sh >= 0; sh -= 8) scn.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> sh));
        };
        // First the sizes of all blocks, then the blocks in the same order. Two blocks of 16 and
        // 24 bytes make a file of 4 + 4 + 16 + 24 = 48 bytes. No count is written here; the
        // "depth" of the scene record holds it.
        for (const auto& b : blocks) put32(static_cast<std::int32_t>(b.size()));
        for (const auto& b : blocks) scn.insert(scn.end(), b.begin(), b.end());
        out_.bytes("assets/data/scene-" + decimal(id) + ".scn", scn);
        return {id, name};
    }

    /// One layer block of the ".scn" file. The layer's "tiles" give a legend
    /// (a character to "Tileset/tileID") and rows of legend characters; '.'
    /// and ' ' are empty cells.
    /// Also adds the outlines of the layer's solid tiles to `terrain`: one
    /// box per run of solid cells in a row.
    std::vector<std::uint8_t> tileBlock(const SourceFile& f, const std::string& p, const json& l, int layerID,
                                        int columns, int rows, int tw, int th, json& terrain) {
        const Reader r{f};
        struct Cell {
            int tileset = -1, tile = -1;
            bool autotile = false;
            int autotileValue = 0;
            bool solid = false;
            // Decides which cells may share a run, so it compares just the three values a run
            // stores. The two flags follow from the tileset and the tile and need no comparison.
            bool operator==(const Cell& o) const {
                return tileset == o.tileset && tile == o.tile && autotileValue == o.autotileValue;
            }
        };
        // The cells start out empty, with -1 for tileset and tile, and lie row by row. The cast
        // makes the multiplication run in size_t. A layer without "tiles" keeps them all empty and
        // still yields a block.
        std::vector<Cell> cells(static_cast<std::size_t>(columns) * rows);
        if (r.has(l, "tiles")) {
            const std::string tp = childPointer(p, "tiles");
            const json& t = l.at("tiles");
            const json& legend = r.at(t, tp, "legend");
            if (!legend.is_object()) f.fail(childPointer(tp, "legend"), "the legend maps characters to \"Tileset/tileID\"");
            std::map<char, Cell> byChar;
            for (const auto& [key, value] : legend.items()) {
                const std::string lp = childPointer(childPointer(tp, "legend"), key);
                // The size counts bytes, so a character that takes several bytes in UTF-8 cannot
                // be a key; the rows are read byte by byte as well. '.' and ' ' are excluded
                // because the loop over the rows skips them before it looks at the legend.
                if (key.size() != 1 || key == "." || key == " ") f.fail(lp, "a legend key is one character other than '.' and ' '");
                if (!value.is_string() || value.get<std::string>().find('/') == std::string::npos)
                    f.fail(lp, "a legend entry is \"Tileset/tileID\"");
                const std::string v = value.get<std::string>();
                // Split at the first '/': "Ground/12" names the tileset Ground and the tile 12.
                const std::string tileset = v.substr(0, v.find('/'));
                auto ts = tilesets_.find(tileset);
                if (ts == tilesets_.end()) f.fail(lp, "no tileset is named \"" + tileset + "\"");
                const std::string tileText = v.substr(v.find('/') + 1);
                int tileID = -1;
                // The order protects stoi: it runs only once the text is known to be one to five
                // digits, so it can neither fail nor overflow. The ID is assigned within the last
                // test, and by the time the entry below uses it, that test has passed.
                if (tileText.empty() || !std::all_of(tileText.begin(), tileText.end(), ::isdigit) || tileText.size() > 5 ||
                    !ts->second.tiles.count(tileID = std::stoi(tileText)))
                    f.fail(lp, "the tileset " + tileset + " has no tile " + tileText);
                byChar[key[0]] = {ts->second.id, tileID, ts->second.tiles[tileID], 0, ts->second.solid.count(tileID) > 0};
            }
            const json& rl = r.at(t, tp, "rows");
            const std::string rp = childPointer(tp, "rows");
            if (!rl.is_array()) f.fail(rp, "rows are a list of texts");
            // Fewer rows than the grid has are fine, and the rest stays empty. With too many, the
            // pointer names the first one outside: in a grid of 15 rows that is index 15, the
            // sixteenth text.
            if (static_cast<int>(rl.size()) > rows)
                f.fail(childPointer(rp, static_cast<std::size_t>(rows)),
                       "the tile grid has " + decimal(rows) + " rows; this row is outside it");
            for (std::size_t y = 0; y < rl.size(); ++y) {
                const std::string yp = childPointer(rp, y);
                if (!rl[y].is_string()) f.fail(yp, "a row is a text");
                const std::string row = rl[y].get<std::string>();
                // Likewise a short row leaves the cells to its right empty, and a long one is
                // refused, since its end would otherwise land in the next row of the cells.
                if (static_cast<int>(row.size()) > columns)
                    f.fail(yp, "the tile at column " + decimal(columns) + " is outside the grid of " + decimal(columns) +
                                   " columns");
                for (std::size_t x = 0; x < row.size(); ++x) {
                    const char c = row[x];
                    if (c == '.' || c == ' ') continue;
                    auto it = byChar.find(c);
                    if (it == byChar.end())
                        f.fail(yp, std::string("the character '") + c + "' at column " + decimal(static_cast<long>(x)) +
                                       " is not in the legend");
                    cells[y * columns + x] = it->second;
                }
            }
            // Autotile variants from the neighbours that hold another tile.
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < columns; ++x) {
                    // This pass starts only after all rows are placed, because a cell needs the
                    // neighbours to its right and below as well.
                    Cell& c = cells[static_cast<std::size_t>(y) * columns + x];
                    if (!c.autotile) continue;
                    // Starts as all true, and neighbours outside the grid are skipped below, so
                    // the border of the scene counts as the same tile. A patch that reaches the
                    // border gets no edge there.
                    std::vector<std::vector<bool>> same(3, std::vector<bool>(3, true));
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = x + dx, ny = y + dy;
                            if (nx < 0 || ny < 0 || nx >= columns || ny >= rows) continue;
                            const Cell& n = cells[static_cast<std::size_t>(ny) * columns + nx];
                            // Compares tileset and tile directly and not with ==, which also looks
                            // at autotileValue. That value has already been set for the cells
                            // above and to the left, so == would report equal tiles as different.
                            same[dy + 1][dx + 1] = n.tileset == c.tileset && n.tile == c.tile;
                        }
                    // The cell is the middle of the 3 × 3 grid. If its three left neighbours hold
                    // other tiles, the mask is 1 + 8 + 16 = 25, whose corner set is that of mask
                    // 16, so the variant is 16. A lone tile has mask 255 and variant 46.
                    c.autotileValue = autotileVariant(autotileMask(same, 1, 1));
                }
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < columns;) {
                    // x moves by one past a cell that is not solid and otherwise jumps to the end
                    // of the run, so each solid cell belongs to exactly one box. Runs are not
                    // joined across rows.
                    if (!cells[static_cast<std::size_t>(y) * columns + x].solid) {
                        ++x;
                        continue;
                    }
                    int end = x + 1;
                    while (end < columns && cells[static_cast<std::size_t>(y) * columns + end].solid) ++end;
                    // Solid cells in the columns 3 to 5 with tiles 32 wide give end = 6 and w =
                    // 96; the box stands at x = 96. The points are relative to that position.
                    const int w = (end - x) * tw;
                    json pts = json::array();
                    for (auto [px, py] : {std::pair{0, 0}, {w, 0}, {w, th}, {0, th}})
                        pts.push_back({{"$type", "TdxPoint"}, {"x", floatValue(px)}, {"y", floatValue(py)}});
                    terrain.push_back({{"$type", "TdxWireframe"},
                                       {"position", {{"$type", "TdxPoint"}, {"x", floatValue(x * tw)}, {"y", floatValue(y * th)}}},
                                       {"points", {{"$list", "TdxPoint"}, {"items", pts}}}});
                    x = end;
                }
        }
        std::vector<std::uint8_t> block;
        // The same byte order as in compileScene, high byte first, which the sizes, the block
        // heads and the runs thus share.
        auto put32 = [&](std::int32_t v) {
            for (int sh = 24; sh >= 0; sh -= 8) block.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> sh));
        };
        // Keeps the low 16 bits. The -1 of an empty cell becomes 0xFF 0xFF.
        auto put16 = [&](int v) {
            block.push_back(static_cast<std::uint8_t>((static_cast<unsigned>(v) >> 8) & 0xFF));
            block.push_back(static_cast<std::uint8_t>(static_cast<unsigned>(v) & 0xFF));
        };
        // The head of a block is 8 bytes: the layer ID and a zero. The runs follow without a
        // count; their number comes from the block's length, as each takes 8 bytes.
        put32(layerID);
        put32(0);
        // Runs of equal cells, across row ends too, at most 32767 long.
        std::size_t i = 0;
        // Each pass writes one run and moves on to the first cell it does not cover, so the
        // lengths add up to the number of cells. An empty grid of 40 × 30 is one run of 1200 and a
        // block of 16 bytes. 40000 equal cells give two runs, 32767 and 7233, the first being the
        // largest value of a signed 16-bit number.
        while (i < cells.size()) {
            std::size_t j = i + 1;
            while (j < cells.size() && cells[j] == cells[i] && j - i < 32767) ++j;
            const Cell& c = cells[i];
            put16(c.autotileValue);
            put16(c.tileset);
            put16(c.tile);
            put16(static_cast<int>(j - i));
            i = j;
        }
        return block;
    }

    // ---- the four game-data files -----------------------------------------
    void writeGameFiles() {
        // Until now this is the plain array from readGame. The members can be added only here,
        // after readResources has assigned each resource to its atlas; an atlas without resources
        // gets an empty list.
        json& atlases = game_["atlases"];
        for (auto& a : atlases) {
            json members = json::array();
            for (int id : atlasMembers_[a["id"].get<int>()]) members.push_back(id);
            a["members"] = json{{"$list", "integer"}, {"items", members}};
        }
        // atlases refers to the very value that is replaced here. That works because the right
        // side copies it into the new object before the assignment takes place.
        game_["atlases"] = json{{"$list", "TdxAtlas"}, {"items", atlases}};
        json game = {{"$type", "TdxGame"}};
        // Copies the parts in this fixed order, whatever the order in which readGame filled them.
        // Each key must have been set by then; readGame sets all six, with empty lists where the
        // source gives nothing.
        for (const char* key : {"shapes", "atlases", "autotileFormats", "groups", "cgroups", "gameAttributes"}) {
            json v = game_[key];
            if (std::string(key) == "groups") {
                json items = json::array();
                for (auto& g : v) items.push_back({{"$type", "TdxCollisionGroup"}, {"id", g["id"]}, {"name", g["name"]}});
                v = json{{"$list", "TdxCollisionGroup"}, {"items", items}};
            }
            game[key] = v;
        }
        write("assets/data/game.tdx", game, "game.json");
        write("assets/data/scenes.tdx", sceneList_, "scenes/");
        write("assets/data/resources.tdx", json{{"$list", "dynamic"}, {"items", resources_}}, "resources.json");
        write("assets/data/behaviors.tdx", behaviorList_, "behaviors.json");
    }

    void write(const std::string& relative, const json& root, const std::string& from) {
        std::vector<std::uint8_t> bytes;
        try {
            // The record is put under the key "root" and encoded by the schema that run has
            // loaded. An exception from the encoder is turned into a runtime_error naming the
            // source and the output file, as there is no source line to point at.
            bytes = tdxwriter::writeDescription(json{{"root", root}}, schema_);
        } catch (const std::exception& e) {
            // A fault of this compiler rather than of the sources: the
            // sources were checked before.
            throw std::runtime_error(from + ": cannot write " + relative + ": " + e.what());
        }
        out_.bytes(relative, bytes);
    }

    struct PendingSprite {
        // The position of the actor type in resources_, not its resource ID.
        std::size_t index;
        std::string name;
        std::string ptr;
    };

    fs::path src_;
    Output out_;
    tdx::TdxTypedefSetPtr schema_;
    // Collects the sections of the game record under their keys. Most are already typed lists;
    // "groups" and "atlases" stay plain arrays until writeGameFiles.
    json game_ = json::object();
    json behaviorList_, sceneList_;
    // One list for all kinds, in the order of reading: sprites, tilesets, actor types, fonts,
    // sounds, backgrounds. Each record carries its "$type", as the list itself is dynamic.
    json resources_ = json::array();
    std::map<std::string, int> groupIDs_;
    std::set<int> atlasIDs_;
    std::map<int, std::vector<int>> atlasMembers_;
    std::map<std::string, int> autotileFormats_;
    std::set<int> tileShapes_;
    std::map<std::string, BehaviorInfo> behaviors_;
    std::set<int> behaviorIDs_;
    std::map<int, Resource> resourceIDs_;
    // The keys are not always the plain names: sprites are stored with the prefix "Sprite_".
    std::map<std::string, int> resourceNames_;
    std::map<std::string, TilesetInfo> tilesets_;
    std::map<std::string, ActorTypeInfo> actorTypes_;
    std::vector<PendingSprite> pendingSprites_;
    std::set<int> sceneIDs_;
};

}  // namespace

// The number of the corner set for a mask, 0 to 46. Only the low eight bits are used, so the index
// always lies within the table.
int autotileVariant(int mask) { return autotileTable().flags[static_cast<std::size_t>(mask & 0xFF)]; }

// Builds the mask of the cell at (column, row) from its eight neighbours. The grid is indexed by
// row first, same[y][x], while the parameters come column first. If only the cell to the left is
// false, the result is 16.
int autotileMask(const std::vector<std::vector<bool>>& same, int column, int row) {
    static const struct {
        int dx, dy, flag;
    } neighbours[] = {{-1, -1, CORNER_TL}, {1, -1, CORNER_TR}, {1, 1, CORNER_BR}, {-1, 1, CORNER_BL},
                      {-1, 0, SIDE_L},     {0, -1, SIDE_T},    {1, 0, SIDE_R},    {0, 1, SIDE_B}};
    int mask = 0;
    for (const auto& n : neighbours) {
        const int y = row + n.dy, x = column + n.dx;
        // A neighbour outside the grid sets no flag, so it counts as the same tile. The row is
        // tested before its length is asked for, and the rows may differ in length.
        if (y < 0 || x < 0 || y >= static_cast<int>(same.size()) || x >= static_cast<int>(same[y].size())) continue;
        if (!same[y][x]) mask |= n.flag;
    }
    return mask;
}

CompileResult compileGame(const fs::path& sourceDir, const fs::path& outDir) {
    Compiler c(sourceDir, outDir);
    c.run();
    // Read after run, so the list is complete. The set is ordered and the returned paths are
    // therefore sorted; they are relative to the output folder and include the files under
    // config/.
    const std::set<std::string> written = c.written();
    return {std::vector<std::string>(written.begin(), written.end())};
}

}  // namespace gamec
