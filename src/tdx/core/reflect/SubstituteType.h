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
    /// `fields` may be absent: the type then has no field list.
    SubstituteType(std::string name, std::string parentName,
                   std::optional<std::vector<std::shared_ptr<SubstituteField>>> storedFields, std::int32_t storedSize)
        : ComposedType(std::move(name)), parentName(std::move(parentName)), hasFieldList(storedFields.has_value()) {
        size = storedSize;
        if (storedFields)
            for (auto& f : *storedFields) fields.push_back(f);
    }

    /// Resolves the parent and the field types by name.
    void mapTypes(const std::map<std::string, TdxTypePtr>& map) {
        auto p = map.find(parentName);
        parent = p == map.end() ? nullptr : std::dynamic_pointer_cast<ComposedType>(p->second);
        if (!hasFieldList) return;
        for (auto& f : fields) {
            auto* sf = static_cast<SubstituteField*>(f.get());
            auto t = map.find(sf->typeName);
            sf->type = t == map.end() ? nullptr : t->second;
        }
    }

    std::string parentName;
    bool hasFieldList;
};

}  // namespace tdx
