#pragma once

#include <cstdint>
#include <memory>

#include "tdx/core/TdxTypedefSet.h"

namespace com::corvex::io::tdx {

/// The engine's data schema: the 55 types its data files may hold, each
/// typecode being the type's index, and the schema hash every file carries.
class Typedefs : public ::tdx::TdxTypedefSet {
    RUNTIME_CLASS(Typedefs, ::tdx::TdxTypedefSet)
    static constexpr std::int32_t HASH = 1466594936;  // 0x576A7678

    /// The one registry of the process, built on the first call.
    static std::shared_ptr<Typedefs> get();

    void addTypes() override;
    std::int32_t getHash() const override { return HASH; }

private:
    Typedefs() = default;
};

}  // namespace com::corvex::io::tdx
