#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tdx/core/TdxField.h"
#include "tdx/core/TdxType.h"

namespace tdx {

class TdxList;

/// A record type: an optional parent, its own fields back to back from the
/// parent's size on, and the instantiator that makes a view of its class.
/// Its state changes only through inherit, createField and setInstantiator.
class ComposedType : public TdxType {
    RUNTIME_CLASS(ComposedType, TdxType)
    using Instantiator = std::function<std::shared_ptr<TdxObject>(const std::shared_ptr<TdxIO>&)>;

    explicit ComposedType(std::string name) : TdxType(std::move(name), 0) {}
    static std::shared_ptr<ComposedType> create(std::string name) {
        return std::make_shared<ComposedType>(std::move(name));
    }

    /// Called before the first createField: the size starts at the parent's.
    void inherit(std::shared_ptr<ComposedType> parentType);
    /// Refuses a field without a type: its size is what places the next one.
    std::shared_ptr<TdxField> createField(std::string fieldName, TdxTypePtr fieldType);
    /// The same for a field whose offset lives in `offsetHome` (a generated
    /// record class's static, which its getters read).
    std::shared_ptr<TdxField> createFieldIn(std::string fieldName, TdxTypePtr fieldType, std::int32_t& offsetHome);
    void setInstantiator(Instantiator fn) { instantiator = std::move(fn); }

    std::shared_ptr<TdxObject> createInstance(const std::shared_ptr<TdxIO>& data) override;
    /// A record list view of this type with a fresh element view.
    std::shared_ptr<TdxList> createList(const std::shared_ptr<TdxIO>& data);

    const std::shared_ptr<ComposedType>& getParent() const { return parent; }
    /// The own fields (the parent's are not repeated), the list itself.
    const std::vector<TdxFieldPtr>& getFields() const { return fields; }
    /// The parent's fields first, then the own ones, as they lie in a record.
    std::vector<TdxFieldPtr> allFields() const;

protected:
    std::shared_ptr<TdxField> placeField(std::string fieldName, TdxTypePtr fieldType, std::int32_t* offsetHome);

    std::shared_ptr<ComposedType> parent;
    std::vector<TdxFieldPtr> fields;  ///< never holds null
    Instantiator instantiator;
};

using ComposedTypePtr = std::shared_ptr<ComposedType>;

}  // namespace tdx
