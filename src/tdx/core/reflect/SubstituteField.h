#pragma once

#include "tdx/core/TdxField.h"

namespace tdx {

/// A field known only from a file's stored type table: a name, a stored
/// offset and the name of its type, resolved by SubstituteType::mapTypes.
class SubstituteField : public TdxField {
    RUNTIME_CLASS(SubstituteField, TdxField)
    SubstituteField(std::string name, std::string typeName, std::int32_t address)
        : TdxField(std::move(name), nullptr, address), typeName(std::move(typeName)) {}

    const std::string& getTypeName() const { return typeName; }
    /// The type the stored name stands for; null for a name no type bears.
    void resolve(TdxTypePtr resolved) { type = std::move(resolved); }

    std::string toString() const override {
        return "TdxField [name=" + name + ", typeName=" + typeName + ", address=" + std::to_string(getAddress()) + "]";
    }

private:
    std::string typeName;
};

}  // namespace tdx
