/*
 * Rebuilds record types from stored names, offsets and sizes in two steps. The constructor takes
 * the stored data as it is, and mapTypes() later links the parent and field types, once a map of
 * types by name exists. release() undoes those links, since types that refer to each other through
 * shared pointers would otherwise keep each other alive.
 */
#include "tdx/core/reflect/SubstituteType.h"

#include "tdx/core/TdxError.h"

namespace tdx {

SubstituteType::SubstituteType(std::string name, std::string parentName, StoredFields storedFields,
                               std::int32_t storedSize)
    : ComposedType(std::move(name)), hasFieldList(storedFields.has_value()), parentName(std::move(parentName)) {
    size = storedSize;
    if (!storedFields) return;
    for (auto& f : *storedFields) {
        if (!f) throw TdxError("The fields of stored type " + this->name + " must be stored fields");
        fields.push_back(f);
    }
}

void SubstituteType::mapTypes(const std::map<std::string, TdxTypePtr>& map) {
    auto p = map.find(parentName);
    // A parent name that is unknown, or that belongs to a type without fields such as integer,
    // gives no parent.
    parent = p == map.end() ? nullptr : std::dynamic_pointer_cast<ComposedType>(p->second);
    if (!hasFieldList) return;
    for (auto& f : fields) {
        // Fields added since with createField are typed already.
        auto* stored = dynamic_cast<SubstituteField*>(f.get());
        if (!stored) continue;
        auto t = map.find(stored->getTypeName());
        stored->resolve(t == map.end() ? nullptr : t->second);
    }
}

void SubstituteType::release() {
    parent.reset();
    for (auto& f : fields)
        if (auto* stored = dynamic_cast<SubstituteField*>(f.get())) stored->resolve(nullptr);
}

}  // namespace tdx
