#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tdx/core/TdxTypedefSet.h"

namespace tdxwriter {

/// Writes a data file from a readable JSON description:
///
///   { "root": <value>, "storeTypeInformation": false }
///
/// A record is an object naming its type, its fields by name (missing fields
/// stay zero, and are written in the order given): {"$type": "TdxColorBackground",
/// "color": 255}. By field type:
/// boolean, integer, float and string fields take JSON values; an inline
/// record field takes an object (its "$type" may be left out); a list field
/// takes a list; a dynamic field takes any value.
///
/// A list is {"$list": <element type name>, "items": [...]} with the element
/// type "boolean", "integer", "float", "string", "dynamic" or a record type;
/// a plain array is read the same way when its element type is plain (all
/// integers, all numbers, all texts, all booleans, or records of one type).
/// null or [] is the empty list (address 0).
///
/// A dynamic value: true/false, an integer, a number with a fraction (float),
/// {"$float": 1} for a float with none, a text, null (read back as null), a
/// list, or a record (which is written elsewhere in the file, its address
/// held in the value).
std::vector<std::uint8_t> writeDescription(const nlohmann::ordered_json& description, const tdx::TdxTypedefSetPtr& schema);

/// writeDescription of a JSON text; a syntax error is a TdxError too.
std::vector<std::uint8_t> writeDescriptionText(const std::string& text, const tdx::TdxTypedefSetPtr& schema);

}  // namespace tdxwriter
