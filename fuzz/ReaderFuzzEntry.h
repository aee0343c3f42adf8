#pragma once

#include <cstddef>
#include <cstdint>

// Three more readers of files from outside, each fed one input as the game
// feeds it its file; any input must end in reports, never in a crash, a
// failure thrown out, a hang or memory beyond what its size allows. Each
// works in an empty data folder of its own and leaves the registries, the
// error log, the trace and the data folder as they were.

/// `data` as an interface library (a style library of the interface
/// toolkit): read, then every style it names applied to an element of a
/// small stage.
int interfaceFuzzOne(const std::uint8_t* data, std::size_t size);

/// `data` as a definition file of sound assets (the sound library), read by
/// the definition reader beside a file of one track; then every sound's
/// curves asked and the library written back.
int soundFuzzOne(const std::uint8_t* data, std::size_t size);

/// `data` as a saved game's text: decoded as the save store decodes it, and
/// its "Saved Inventory List" restored into the player's inventory among
/// two known object templates, then listed as a save lists it.
int inventoryFuzzOne(const std::uint8_t* data, std::size_t size);
