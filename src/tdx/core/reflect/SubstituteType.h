#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tdx/core/ComposedType.h"
#include "tdx/core/reflect/SubstituteField.h"

namespace tdx {

/// A record type known only from a file's stored type table. It has no
/// instantiator, so no view can be made of it.
class SubstituteType : public ComposedType {
    RUNTIME_CLASS(SubstituteType, ComposedType)
    using StoredFields = std::optional<std::vector<std::shared_ptr<SubstituteField>>>;

    /// `storedFields` may be absent: the type then has no field list. A list
    /// holding anything but stored fields is refused.
    SubstituteType(std::string name, std::string parentName, StoredFields storedFields, std::int32_t storedSize);

    /// Resolves the parent and the field types by name.
    void mapTypes(const std::map<std::string, TdxTypePtr>& map);
    /// Cuts the links mapTypes made; stored types may name themselves, and
    /// their owner lets them go through this.
    void release();

    const std::string& getParentName() const { return parentName; }

    const bool hasFieldList;

private:
    std::string parentName;
};

}  // namespace tdx
