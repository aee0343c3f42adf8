#pragma once

#include <cstddef>
#include <cstdint>

/// `data` as the game's save file "mySave", read as the title's Continue
/// reads it: the save checked and loaded into the game attributes of a
/// running game (a game record with its flags, a map, an object the
/// inventory knows), the inventory restored from it, then the values the
/// game reads asked of it. Any input must end in reports, never in a crash,
/// a failure thrown out or a value of a wrong kind taken. Works in a saves
/// folder of its own and leaves the registries, the trace and the store's
/// folder as they were.
int continueFuzzOne(const std::uint8_t* data, std::size_t size);
