#pragma once

// The map file format, named once for the map reader (resources/MapReader)
// and the map editor's writer (editor/MapWriter): every element and
// attribute of a map file, with the code a reader reports when a required
// attribute is missing, the parameter kinds each kind of special is written
// with, and the number form of the file.
//
// A map file is one "asset" element of type "map" (or one such asset among
// the assets of a "library" file). The writer writes the elements in this
// order: the root, viewbox, light, the sectors, sectormap3D, the lights, the
// cells' nodes, the placed tiles, the doorways, the exits, the placements,
// the flags, the map's values, the sector graph, the in-sector graphs (their
// nodes, then their links), the specials, and per sector its stored wall
// records. Everything an element names (a sector, a cell's node, a graph
// node) stands earlier in the file. The elements named at the end are those
// of hand-made map content: the writer writes the placements, the flags and
// the values among them, and the cells of the sector maps and floor plans
// as sectormap3D and nodes.

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace game::map::file {

/// One attribute: its name, and the code a reader reports when a required
/// one is missing (null for an optional attribute).
struct Attribute {
    std::string_view name;
    const char* missing = nullptr;
};

/// The number form of the file: at most 15 significant digits, trailing
/// zeros and point dropped, exponent form only for very large and very
/// small values (0.2, 1, 0.333333333333333, 1e-05).
inline std::string numberText(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

/// The root element.
namespace asset {
inline constexpr std::string_view element = "asset";
/// The value of "type" that makes an asset a map.
inline constexpr std::string_view mapType = "map";
inline constexpr Attribute type{"type", "RH03"};
inline constexpr Attribute name{"name", "RH16"};
inline constexpr Attribute description{"description"};
inline constexpr Attribute tilesize{"tilesize", "RH29"};
inline constexpr Attribute tiledepth{"tiledepth", "RH30"};
inline constexpr Attribute width{"width", "RH17"};
inline constexpr Attribute height{"height", "RH18"};
inline constexpr Attribute depth{"depth", "RH19"};
inline constexpr Attribute shortdesc{"shortdesc"};
/// Its presence stops reading.
inline constexpr Attribute importFile{"importFile", "RH76"};
}  // namespace asset

namespace viewbox {
inline constexpr std::string_view element = "viewbox";
inline constexpr Attribute width{"width", "RH25"};
inline constexpr Attribute height{"height", "RH26"};
inline constexpr Attribute depth{"depth", "RH27"};
}  // namespace viewbox

namespace light {
inline constexpr std::string_view element = "light";
inline constexpr Attribute maxradius{"maxradius"};
/// The light reach of a map the editor makes.
inline constexpr int written = 512;
}  // namespace light

namespace sector {
inline constexpr std::string_view element = "sector";
inline constexpr Attribute id{"id", "RH46"};
inline constexpr Attribute cameraX{"cameraX", "RH47"};
inline constexpr Attribute cameraY{"cameraY", "RH48"};
inline constexpr Attribute cameraZ{"cameraZ", "RH50"};
inline constexpr Attribute col{"col", "RHA9"};
inline constexpr Attribute row{"row", "RHA8"};
inline constexpr Attribute level{"level", "RHAD"};
inline constexpr Attribute width{"width", "RHAA"};
inline constexpr Attribute height{"height", "RHAB"};
inline constexpr Attribute depth{"depth", "RHAC"};
inline constexpr Attribute refname{"refname"};
inline constexpr Attribute displayname{"displayname"};
inline constexpr Attribute baseambient{"baseambient"};
inline constexpr Attribute multambient{"multambient"};
/// What a sector without "baseambient" or "multambient" takes.
inline constexpr double baseambientDefault = 0.2;
inline constexpr double multambientDefault = 0;
}  // namespace sector

/// The sector id of every cell, level by level, row by row, column by
/// column, separated by "," (-1 for a cell of no sector).
namespace sectormap3D {
inline constexpr std::string_view element = "sectormap3D";
}

namespace ylight {
inline constexpr std::string_view element = "ylight";
inline constexpr Attribute row{"row", "RHBL"};
inline constexpr Attribute col{"col", "RHBM"};
inline constexpr Attribute level{"level", "RHBN"};
inline constexpr Attribute radius{"radius"};
inline constexpr Attribute fullradius{"fullradius"};
inline constexpr Attribute power{"power"};
inline constexpr Attribute sectorambient{"sectorambient"};
inline constexpr Attribute red{"red"};
inline constexpr Attribute green{"green"};
inline constexpr Attribute blue{"blue"};
inline constexpr Attribute spot{"spot"};
/// Required only for a spot light (spot above 0).
inline constexpr Attribute dirx{"dirx", "RHBP"};
inline constexpr Attribute diry{"diry", "RHBQ"};
inline constexpr Attribute dirz{"dirz", "RHBR"};
inline constexpr Attribute sector{"sector"};
}  // namespace ylight

/// A cell's node (first pass) or the tile placed in it (second pass, with
/// "sec").
namespace pt {
inline constexpr std::string_view element = "pt";
inline constexpr Attribute r{"r", "RHBB"};
inline constexpr Attribute c{"c", "RHBC"};
inline constexpr Attribute l{"l", "RHBD"};
inline constexpr Attribute ts{"ts", "RHAY"};
inline constexpr Attribute tid{"tid", "RHBA"};
/// Required for actor tiles.
inline constexpr Attribute sec{"sec", "RHBI"};
}  // namespace pt

namespace doorway {
inline constexpr std::string_view element = "doorway";
inline constexpr Attribute ownerid{"ownerid", "RHBQ"};
inline constexpr Attribute toid{"toid", "RHBR"};
inline constexpr Attribute minrow{"minrow", "RHBU"};
inline constexpr Attribute mincol{"mincol", "RHBW"};
inline constexpr Attribute minlvl{"minlvl", "RHBY"};
inline constexpr Attribute maxrow{"maxrow", "RHBV"};
inline constexpr Attribute maxcol{"maxcol", "RHBX"};
inline constexpr Attribute maxlvl{"maxlvl", "RHBZ"};
}  // namespace doorway

namespace mapexit {
inline constexpr std::string_view element = "mapexit";
inline constexpr Attribute referencename{"referencename", "RHDK"};
inline constexpr Attribute mapname{"mapname", "RHDL"};
inline constexpr Attribute targetname{"targetname", "RHDM"};
inline constexpr Attribute sector{"sector", "RHDN"};
inline constexpr Attribute minrow{"minrow", "RHDE"};
inline constexpr Attribute mincol{"mincol", "RHDF"};
inline constexpr Attribute minlvl{"minlvl", "RHDG"};
inline constexpr Attribute maxrow{"maxrow", "RHDH"};
inline constexpr Attribute maxcol{"maxcol", "RHDI"};
inline constexpr Attribute maxlvl{"maxlvl", "RHDJ"};
}  // namespace mapexit

namespace sectorgraph {
inline constexpr std::string_view element = "sectorgraph";
inline constexpr std::string_view node = "node";
inline constexpr Attribute sec{"sec", "RHCA"};
inline constexpr std::string_view cons = "cons";
inline constexpr Attribute from{"from", "RHCC"};
inline constexpr Attribute to{"to", "RHCD"};
inline constexpr Attribute cost{"cost"};
}  // namespace sectorgraph

namespace insectorgraph {
inline constexpr std::string_view element = "insectorgraph";
inline constexpr Attribute sector{"sector", "RHCS"};
inline constexpr std::string_view node = "node";
inline constexpr Attribute r{"r", "RHCU"};
inline constexpr Attribute c{"c", "RHCV"};
inline constexpr std::string_view cons = "cons";
inline constexpr Attribute fromrow{"fromrow", "RHCX"};
inline constexpr Attribute fromcol{"fromcol", "RHCY"};
inline constexpr Attribute torow{"torow", "RHCZ"};
inline constexpr Attribute tocol{"tocol", "RHD0"};
inline constexpr Attribute cost{"cost"};
inline constexpr Attribute color{"color"};
inline constexpr Attribute name{"name"};
}  // namespace insectorgraph

namespace special {
inline constexpr std::string_view element = "special";
inline constexpr Attribute name{"name", "RHDR"};
inline constexpr Attribute row{"row", "RHDS"};
inline constexpr Attribute col{"col", "RHDT"};
inline constexpr Attribute lvl{"lvl", "RHDU"};
/// Written with the value "true" when set; a reader takes "tilespecial"
/// first.
inline constexpr Attribute tilespecial{"tilespecial"};
inline constexpr Attribute spritespecial{"spritespecial"};
inline constexpr std::string_view trueText = "true";
inline constexpr std::string_view param = "param";
/// A parameter carries one of these; a reader takes them in this order
/// (whole part of "integer", then "number", then "string").
inline constexpr Attribute integer{"integer"};
inline constexpr Attribute number{"number"};
inline constexpr Attribute string{"string"};

/// The parameters each kind is written with, one letter per parameter:
/// 's' as "string", 'n' as "number".
struct Kind {
    std::string_view name;
    std::string_view parameters;
};
inline constexpr std::array<Kind, 7> kinds{{
    {"chest", "s"},
    {"door", "ssssssssss"},
    {"fbwall", "nnnssssnnnn"},
    {"flag", "s"},
    {"sensor", "nnnss"},
    {"spikes", "ssn"},
    {"switch", "ssss"},
}};
/// The kind of that name, or null for a kind the format has no parameters
/// for.
inline const Kind* kind(std::string_view name) {
    for (const Kind& k : kinds)
        if (k.name == name) return &k;
    return nullptr;
}
}  // namespace special

/// The number of wall layers of a sector whose wall records follow.
namespace wsd {
inline constexpr std::string_view element = "wsd";
inline constexpr Attribute se{"se", "RHFP"};
inline constexpr Attribute wl{"wl", "RHFR"};
}  // namespace wsd

/// One stored wall record.
namespace wid {
inline constexpr std::string_view element = "wid";
inline constexpr Attribute se{"se", "RHF1"};
inline constexpr Attribute id{"id", "RHF4"};
inline constexpr Attribute nt{"nt", "RHF5"};
inline constexpr Attribute nx{"nx", "RHF6"};
inline constexpr Attribute ny{"ny", "RHF7"};
inline constexpr Attribute nz{"nz", "RHF8"};
inline constexpr Attribute a1{"a1", "RHF9"};
inline constexpr Attribute a2{"a2", "RHFA"};
inline constexpr Attribute vw{"vw", "RHFB"};
inline constexpr Attribute ds{"ds", "RHFC"};
inline constexpr Attribute li{"li", "RHFD"};
/// Present (written "true") when the wall has subsectors; "sv" then.
inline constexpr Attribute su{"su"};
inline constexpr Attribute sv{"sv"};
}  // namespace wid

// The elements only a reader takes.

/// The sector map, level by level, as rows of the map's width.
namespace sectormap {
inline constexpr std::string_view element = "sectormap";
inline constexpr Attribute file{"file"};
inline constexpr Attribute level{"level"};
}  // namespace sectormap

/// One level of cells as tile ids of a tileset.
namespace floorplan {
inline constexpr std::string_view element = "floorplan";
inline constexpr Attribute tileset{"tileset", "RH34"};
inline constexpr Attribute level{"level", "RH36"};
inline constexpr Attribute sector{"sector"};
/// The value of "sector" that takes each cell's sector from the sector map.
inline constexpr std::string_view sectorFromMap = "map";
inline constexpr Attribute width{"width"};
inline constexpr Attribute file{"file"};
inline constexpr Attribute rowOffset{"rowOffset"};
inline constexpr Attribute colOffset{"colOffset"};
inline constexpr Attribute levelOffset{"levelOffset"};
}  // namespace floorplan

/// An actor placed by the name of its asset; its children are behaviour
/// values.
namespace place {
inline constexpr std::string_view element = "place";
inline constexpr Attribute asset{"asset", "RH21"};
inline constexpr Attribute row{"row", "RH22"};
inline constexpr Attribute col{"col", "RH23"};
inline constexpr Attribute level{"level", "RH24"};
inline constexpr Attribute sector{"sector"};
}  // namespace place

/// Behaviour values for the placement of an asset at a cell.
namespace flag {
inline constexpr std::string_view element = "flag";
inline constexpr Attribute modifies{"modifies", "RH52"};
inline constexpr Attribute row{"row", "RH53"};
inline constexpr Attribute col{"col", "RH54"};
inline constexpr Attribute level{"level", "RH55"};
inline constexpr Attribute rowOffset{"rowOffset"};
inline constexpr Attribute colOffset{"colOffset"};
inline constexpr Attribute levelOffset{"levelOffset"};
inline constexpr Attribute saves{"saves"};
}  // namespace flag

/// A behaviour value: the element's name is its type, its text the value.
namespace value {
inline constexpr Attribute behavior{"behavior"};
inline constexpr Attribute attribute{"attribute"};
/// What a missing behaviour or attribute name becomes.
inline constexpr std::string_view none = "none";
}  // namespace value

/// A map-level behaviour value of type text.
namespace text {
inline constexpr std::string_view element = "text";
}

/// Taken and passed over.
namespace ignored {
inline constexpr std::string_view pn = "pn";
inline constexpr std::string_view sun = "sun";
}  // namespace ignored

}  // namespace game::map::file
