#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/AtomicFile.h"

namespace game::map {
class MapNode;
}

namespace game::editor {

/// The map file text of a map as it stands, in the format the map reader
/// reads (game/map/MapFileFormat.h names its elements and attributes for
/// both), and what was left out of it.
struct MapText {
    std::string text;
    /// One line per thing the text leaves out because the reader would
    /// refuse it and drop the whole map (a placed tile it cannot place, an
    /// exit or light of no sector, a special of no cell), or writes
    /// otherwise than the map holds it because the reader would refuse it
    /// or the game never meet it (a sector's camera cell past its cells, an
    /// exit none of whose cells lies in its sector); the editor shows them
    /// as alerts.
    std::vector<std::string> leftOut;
};

/// Writes the map: the root, viewbox, light (its reach), the sectors, sectormap3D, the
/// lights, the cells' nodes, the placed tiles, the doorways, the exits, the
/// placements (those an actor tile does not make again), the flags, the
/// map's values, the sector graph, the in-sector graphs, the specials and
/// the stored wall records, one element a line, children of the root one
/// TAB in, theirs two. Texts are escaped as XML; numbers take the file's
/// number form when it names them exactly (exactNumberText); a light's
/// position is the one its file gave while the light stays on those pixels,
/// else the digits that make the reader's truncation give its pixel back;
/// an optional number at the value a reader gives it when absent is not
/// written, nor a light reach the map was read without. The view box
/// written holds every sector's cells as seen from its camera cell (a
/// camera past a sector's first cells is written before them). A doorway
/// is written as its box when its cells fill it, else as runs of its
/// cells, only those of its own sector and each once among the sector's
/// doorways (a reader takes every cell of a box). An exit that leads to no
/// map is left out. A special of
/// a kind the format has no parameters for is reported (ME52) and written
/// without them. Nothing of the map changes.
MapText writeMapText(const map::MapNode& map);

/// The bound of writeMapPieces' pieces.
constexpr std::size_t MAP_PIECE_BYTES = 256 * 1024;

/// The same text, handed to `put` in order in pieces of a bounded buffer
/// (MAP_PIECE_BYTES, or one longer piece of a line), so that a large map's
/// file is never held whole; after `put` fails the rest is not handed out.
/// Returns what was left out.
std::vector<std::string> writeMapPieces(const map::MapNode& map, const platform::FilePut& put);

/// A text as an XML attribute value or element text: the five characters
/// XML gives a meaning as entities, TAB, LF and CR as character references
/// (a reader strips the raw ones), the other control characters dropped
/// (XML cannot carry them) and bytes that are no UTF-8 as U+FFFD.
void appendEscaped(std::string& out, std::string_view text);
std::string escaped(std::string_view text);

/// The file's text of a number: the format's form (at most 15 significant
/// digits) when that reads back to the same value, else the shortest text
/// that does, so that every number read from a saved file is the one saved.
std::string exactNumberText(double v);

/// The file's text of a light position `v` (pixels) in cells of `scale`
/// pixels: the number form of v / scale, or, when a reader's whole part of
/// scale x that text would not give the whole part of v back, the nearest
/// longer form that does.
std::string positionText(double v, double scale);

}  // namespace game::editor
