#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace com::corvex {

/// The input layer's use of the shared-object store: one entry of fields per
/// name, as Utils.saveMap and Utils.loadMap keep them.
class InputStore {
public:
    /// Sets one field of the entry per member of `fields` and flushes it;
    /// a failed write is traced and the previous file stays.
    static void saveFields(const std::string& name, const nlohmann::json& fields);
    /// Every field of the entry; an empty object when none was written.
    static nlohmann::json loadFields(const std::string& name);
};

}  // namespace com::corvex
