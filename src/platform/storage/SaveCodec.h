#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/Dynamic.h"

namespace platform {

/// The save file format: readable JSON, one file per shared object.
///
///     {"brenic-save": 1, "data": {"<field>": <value>, ...}}
///
/// Values: null, true and false, and texts are JSON's own; an integer is a
/// JSON number without a fraction (12) and a float always carries one
/// (12.0, 0.5, 1e+300), so the two stay apart; a list is a JSON array. Every
/// other kind is a JSON object with one tag:
///
///     {"map": {"key": <value>, ...}}          map keyed by text
///     {"intmap": [[<int>, <value>], ...]}     map keyed by integers
///     {"float": "NaN" | "Infinity" | "-Infinity"}
///     {"bytes": "<hex>"}                      a text that is not UTF-8
///     {"object": "<class>", "fields": {"<field>": <value>, ...}}
///
/// Functions are stored as null. Shared references are stored once per
/// reference and a reference back into its own container as null, so what
/// loads is a tree. An object's fields are those its class can write: a
/// read-only field is left out, as the object gives it itself.
///
/// The writer writes nothing the reader would refuse: it fails
/// (runtime::Failure with the reason) for values nested deeper than
/// kMaxSaveDepth, an object whose class cannot be made by its name, a map
/// key or field name that is not UTF-8, and a text larger than
/// kMaxSaveBytes, and stops as soon as it meets one.
std::string encodeSave(const runtime::TextMap& data);

/// The fields of a save file, or none with `error` set when the text is not
/// a save file of this format (malformed JSON, unknown tags or classes,
/// values nested deeper than kMaxSaveDepth, a wrong version, more than
/// kMaxSaveBytes).
std::optional<runtime::TextMap> decodeSave(std::string_view text, std::string* error = nullptr);

/// The largest save file, in bytes.
inline constexpr uint64_t kMaxSaveBytes = uint64_t(64) << 20;
/// How many levels values may nest: a field of the save is at level 1, a
/// value inside a list, map or object one level deeper than it.
inline constexpr int kMaxSaveDepth = 200;

}  // namespace platform
