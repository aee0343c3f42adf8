#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "runtime/Class.h"

namespace com::corvex {

/// The vocabulary of key names used by the configuration's key lists and the
/// display texts of key codes. Codes are those of the system's keyboard events.
class Key : public runtime::Object {
    RUNTIME_CLASS(Key, runtime::Object)
    Key() = delete;

    /// Key name to key code; 101 entries, built once at start. Replaceable by
    /// name as a whole.
    static std::unordered_map<std::string, int> keyboardNameMap;

    /// The code of an exact key name; 0 for a name not in the table.
    static int keyFromName(const std::string& name);

    /// A short text for a person; no value for codes outside -256..255 that
    /// have no text of their own.
    static std::optional<std::string> nameOfKey(int keyCode);
};

}  // namespace com::corvex
