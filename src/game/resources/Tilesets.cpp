// Palettes of the map editor and the tileset reader.

#include <memory>
#include <string>
#include <utility>

#include "game/facade/BrenicIsometric.h"
#include "game/player/ImageResource.h"
#include "game/render/SpritePlane.h"
#include "game/resources/Palette.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/XmlElement.h"
#include "game/world/Tile.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"

namespace game::resources {

// Keeps named palettes of tiles for the map editor and turns tileset elements into tiles. Palettes
// are registered by readPaletteLib, and readTile looks them up by name when a tile asks for one,
// so a palette library has to be read before the tilesets that use it. The images and sprite
// planes a tile names are looked up in the same way. A tileset enters the shared list only when
// readTile has accepted each of its children; the first error, already reported there, ends the
// read.
Palette::Palette(std::string name_, std::string description_)
    : name(std::move(name_)), description(std::move(description_)) {}

std::shared_ptr<Palette> Palette::create(const std::string& name, const std::string& description) {
    return std::make_shared<Palette>(name, description);
}

void Palette::addTile(const std::shared_ptr<world::Tile>& tile) { tiles.push_back(tile); }

RUNTIME_CLASS_TABLE(Palette, "game.resources.Palette")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(description)
    RUNTIME_FIELD(tiles)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_METHOD(addTile)
    RUNTIME_CONSTRUCTOR(std::string, std::string)
RUNTIME_CLASS_TABLE_END(Palette)

namespace {

using detail::report;

using detail::in;

struct TileTypeWord {
    const char* word;
    std::int32_t code;
};
// "vtile" is the word the tile type's constant is named after; "ytile" the
// one the tileset files use. Both give code 1.
const TileTypeWord tileTypeWords[] = {{"tile", 0}, {"ytile", 1}, {"vtile", 1}, {"actor", 2},
                                      {"yactor", 3}, {"mobile", 4}, {"object", 5}};

// Several words may share one code and differ only in their flags: "pillar", "invisiblepillar",
// "partialpillar" and "halfpillar" all give code 2. Code that tests the code alone therefore
// treats them alike.
struct StructureWord {
    const char* word;
    std::int32_t code;
    bool invisible, partial, halfpillar, shadowBlocker;
};
const StructureWord structureWords[] = {
    {"air", 0, false, false, false, false},       {"floor", 1, false, false, false, false},
    {"pillar", 2, false, false, false, false},    {"invisiblepillar", 2, true, true, false, true},
    {"partialpillar", 2, false, true, false, true}, {"halfpillar", 2, false, false, true, false},
    {"stairs", 3, false, false, false, false},    {"wall2", 4, false, false, false, false},
    {"wall4", 5, false, false, false, false},     {"wall6", 6, false, false, false, false},
    {"wall8", 7, false, false, false, false},     {"windowxz", 8, false, false, false, false},
    {"windowyz", 9, false, false, false, false},  {"statue", 10, false, true, false, false},
    {"doorxz", 11, false, false, false, false},   {"dooryz", 12, false, false, false, false},
    {"pillar1q", 13, false, false, false, false}, {"pillar2q", 14, false, false, false, false},
    {"pillar3q", 15, false, false, false, false}, {"water", 16, false, false, false, false},
};

// Error codes indexed by tile type. Types 0 and 1 take a structure type and do not reach this
// report, so their entries are null; a new tile type needs an entry here and in typeWordOf.
const char* const noStructureCode[] = {nullptr, nullptr, "RH88", "RHBF", "RHCI", "RHE4"};
const char* const typeWordOf[] = {"tile", "ytile", "actor", "yactor", "mobile", "object"};

// Reads one tile declaration into the tileset; false when an error stops
// the whole tileset (already reported).
bool readTile(const std::string& file, const std::shared_ptr<world::Tileset>& tileset, const XmlElement& t) {
    if (t.name() != "tile") {
        report("RH32", in(file) + "no such element as \"" + t.name() + "\".");
        return false;
    }
    // Filled from the structure word and copied to the tile further down. For tile types 2 and
    // above there is no structure word, so all four stay false.
    bool invisible = false, partial = false, halfpillar = false, shadowBlocker = false;

    auto idText = t.att("id");
    if (!idText) {
        report("RH33", in(file) + "tile specified with no ID.");
        return false;
    }
    auto tile = world::Tile::create(detail::integer(*idText));
    // Error messages below show the id as parsed, not the attribute's own text.
    const std::string id = std::to_string(tile->id);

    auto type = t.att("type");
    if (!type) {
        report("RH84", in(file) + "tile type not specified for tile ID=" + id + ".");
        return false;
    }
    const TileTypeWord* tt = nullptr;
    for (const auto& w : tileTypeWords)
        if (*type == w.word) tt = &w;
    if (!tt) {
        report("RH85", in(file) + "invalid tile type \"" + *type + "\" specified for tile ID=" + id + ".");
        return false;
    }
    tile->tileType = tt->code;

    auto structure = t.att("structuretype");
    // A structure type is forbidden for types 2 to 5 and required for types 0 and 1. An "actor"
    // with a structuretype stops with RH88, while a "tile" without one stops with RH86.
    if (tile->tileType >= 2) {
        if (structure) {
            report(noStructureCode[tile->tileType], in(file) + "structure type not supported for tile type \"" +
                                                        typeWordOf[tile->tileType] + "\" for tile ID=" + id + ".");
            return false;
        }
    } else {
        if (!structure) {
            report("RH86", in(file) + "structure type not specified for tile ID=" + id + ".");
            return false;
        }
        const StructureWord* sw = nullptr;
        for (const auto& w : structureWords)
            if (*structure == w.word) sw = &w;
        if (!sw) {
            report("RH87", in(file) + "invalid structure type \"" + *structure + "\" specified for tile ID=" + id + ".");
            return false;
        }
        tile->structureType = sw->code;
        invisible = sw->invisible;
        partial = sw->partial;
        halfpillar = sw->halfpillar;
        shadowBlocker = sw->shadowBlocker;
    }

    if (auto v = t.att("special")) tile->specialType = *v;
    // Only the exact text "true" sets these two flags; "True", "1" or an empty value leaves them
    // as they were. The noCast attributes below count by presence instead.
    if (t.att("noenter") == std::optional<std::string>("true")) tile->noEnterFlag = true;
    if (t.att("psuedofloor") == std::optional<std::string>("true")) tile->psuedoFloor = true;

    if (auto paletteImage = t.att("palette")) {
        // This finds an image that is already registered and does not load one, so the picture has
        // to be read before the tileset that names it.
        auto image = ResourceHandler::getImageResource(*paletteImage);
        if (!image) {
            report("RHAR", in(file) + "no palette \"" + *paletteImage + "\" found.");
            return false;
        }
        auto lib = t.att("palettelib");
        if (!lib) {
            report("RHAS", in(file) + "no palettelib defined for \"" + *paletteImage + "\".");
            return false;
        }
        auto palette = ResourceHandler::getPalette(*lib);
        if (!palette) {
            report("RHAT", in(file) + "no palettelib \"" + *lib + "\" defined.");
            return false;
        }
        tile->editorTile = image->image;
        // The argument is true for structure code 2, which covers all four pillar words. It relies
        // on structureType having been set above.
        tile->editorTile2 = image->sharedDarkCopy(tile->structureType == 2);
        palette->addTile(tile);
    }

    if (auto sp = t.att("spriteplane")) {
        auto plane = ResourceHandler::getSpritePlaneByName(*sp);
        if (!plane) {
            report("RHAL", in(file) + "no sprite plane \"" + *sp + "\" found.");
            return false;
        }
        tile->spritePlane = plane;
    }

    // The NPC type of a mobile tile and the object template of an object
    // tile.
    if (auto mid = t.att("mid")) {
        // Checked against the code, not the word: 4 is "mobile" here, and 5 is "object" for "oid"
        // below. Neither attribute is demanded of its own tile type, only refused on the others.
        if (tile->tileType != 4) {
            report("RHCK", in(file) + "mid set for non-npc tile.");
            return false;
        }
        tile->setMobileIndexData(*mid);
    }
    if (auto oid = t.att("oid")) {
        if (tile->tileType != 5) {
            report("RHE5", in(file) + "oid set for non-object tile.");
            return false;
        }
        tile->setObjectIndexData(*oid);
    }

    // Read before the asset because the RHAP message quotes the name, or "null" when the tile has
    // none. Only actor tiles must have an asset.
    if (auto v = t.att("name")) tile->name = *v;
    if (auto v = t.att("asset")) {
        tile->setAsset(*v);
    } else if (tile->tileType == 2) {
        report("RHAP", in(file) + "no asset defined for actor tile type \"" + tile->name.value_or("null") + "\".");
        return false;
    }

    tile->shadow_blocker = shadowBlocker;
    tile->invisible = invisible;
    tile->partial = partial;
    tile->halfpillar = halfpillar;

    // An explicit capheight wins over the default. Without one, "halfpillar" and the words flagged
    // partial ("invisiblepillar", "partialpillar", "statue") get 0.5, so the flags must be on the
    // tile before this line. Other tiles keep the height they were created with.
    if (auto v = t.att("capheight")) tile->capHeight = detail::number(*v);
    else if (tile->partial || tile->halfpillar) tile->capHeight = 0.5;

    // Ties a plane's attribute to its setter and to its shadow flag, so that one table serves both
    // the plane loop and the window loop below.
    struct PlaneAttribute {
        const char* attribute;
        void (world::Tile::*setter)(const std::string&);
        bool world::Tile::*noCast;
    };
    const PlaneAttribute planes[] = {
        {"xz", &world::Tile::setXZPlane, &world::Tile::noCastXZ},
        {"yz", &world::Tile::setYZPlane, &world::Tile::noCastYZ},
        {"xy", &world::Tile::setXYPlane, &world::Tile::noCastXY},
        {"xz2", &world::Tile::setXZ2Plane, &world::Tile::noCastXZ2},
        {"yz2", &world::Tile::setYZ2Plane, &world::Tile::noCastYZ2},
        {"xy2", &world::Tile::setXY2Plane, &world::Tile::noCastXY2},
    };
    for (const auto& p : planes)
        if (auto v = t.att(p.attribute)) ((*tile).*p.setter)(*v);

    const std::pair<const char*, bool world::Tile::*> noCastFlags[] = {
        {"noCastXY", &world::Tile::noCastXY},   {"noCastXZ", &world::Tile::noCastXZ},
        {"noCastYZ", &world::Tile::noCastYZ},   {"noCastXY2", &world::Tile::noCastXY2},
        {"noCastXZ2", &world::Tile::noCastXZ2}, {"noCastYZ2", &world::Tile::noCastYZ2},
    };
    // The value is not looked at: noCastXY="false" sets the flag just as "true" does.
    for (const auto& [attribute, flag] : noCastFlags)
        if (t.has(attribute)) (*tile).*flag = true;

    // A window casts no shadow from the planes its element names: one with only "xz" gets noCastXZ
    // and leaves noCastYZ alone. The flags are only ever raised here, so these two loops can run
    // in either order.
    if (tile->isWindow())
        for (const auto& p : planes)
            if (t.has(p.attribute)) (*tile).*p.noCast = true;

    if (auto v = t.att("xslope")) tile->setSlopeX(detail::number(*v));
    if (auto v = t.att("yslope")) tile->setSlopeY(detail::number(*v));
    if (auto v = t.att("xintercept")) tile->setInterceptX(detail::number(*v));
    if (auto v = t.att("yintercept")) tile->setInterceptY(detail::number(*v));

    // The tile joins the tileset before its children are checked. If a child is then refused,
    // false makes readTileset drop the whole tileset, so the unfinished tile is not registered
    // with it.
    tileset->addTile(tile);

    for (const auto& child : t.elements()) {
        if (child->name() != "light") {
            report("RH93", in(file) + "no such subelement of \"tile\" as \"" + child->name() + "\".");
            return false;
        }
        // One "light" child is enough; more of them change nothing, and their attributes are not
        // read.
        tile->illuminates = true;
    }
    // Runs last, once the attributes and the light children have been applied. A new attribute has
    // to be read above this call for finalize to see it.
    tile->finalize();
    return true;
}

}  // namespace

void ResourceHandler::readPaletteLib(const std::string& file, const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    auto name = x->att("name");
    if (!name) return report("RHAU", in(file) + "name not specified for palettelib.");
    // The first palette of a name is kept and a second one is refused, so tiles already added to
    // the first stay reachable through getPalette.
    if (getPalette(*name)) return report("RHAV", in(file) + "palettelib \"" + *name + "\" already defined.");
    auto description = x->att("description");
    if (!description) return report("RHAW", in(file) + "description not specified for palettelib.");
    palettelibs.push_back(Palette::create(*name, *description));
}

void ResourceHandler::readTileset(const std::string& file, const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    auto name = x->att("name");
    if (!name) return report("RH31", in(file) + "no name specified for tileset.");
    auto tileset = world::Tileset::create(*name);
    // Stops at the first tile that fails, leaving both tilesets and latestAssets untouched. An
    // element without children passes and registers an empty tileset.
    for (const auto& t : x->elements())
        if (!readTile(file, tileset, *t)) return;
    tilesets.push_back(tileset);
    latestAssets->push_back(runtime::Dynamic("Tileset: " + *name));
}

}  // namespace game::resources
