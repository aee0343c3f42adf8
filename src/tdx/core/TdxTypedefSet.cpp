/*
 * Keeps the two-way mapping between typecodes and types. create() makes the object first and then
 * runs build(), which copies the shared basic list, lets addTypes() append to it and numbers the
 * result by index. The order of the list is therefore the encoding.
 */
#include "tdx/core/TdxTypedefSet.h"

#include "tdx/core/TdxTypes.h"
#include "tdx/core/header/TdxFieldInfo.h"
#include "tdx/core/header/TdxHeader.h"
#include "tdx/core/header/TdxTypeInfo.h"

namespace tdx {

const std::vector<TdxTypePtr>& TdxTypedefSet::basicTypes() {
    static const std::vector<TdxTypePtr> list = [] {
        std::vector<TdxTypePtr> out{TdxTypes::BOOLEAN, TdxTypes::INTEGER, TdxTypes::FLOAT,
                                    TdxTypes::STRING,  TdxTypes::LIST,    TdxTypes::DYNAMIC};
        TdxHeader::initializeType();
        TdxTypeInfo::initializeType();
        TdxFieldInfo::initializeType();
        out.push_back(TdxHeader::TDX_HEADER);
        out.push_back(TdxTypeInfo::TDX_TYPE_INFO);
        out.push_back(TdxFieldInfo::TDX_FIELD_INFO);
        return out;
    }();
    return list;
}

std::shared_ptr<TdxTypedefSet> TdxTypedefSet::create() {
    std::shared_ptr<TdxTypedefSet> set(new TdxTypedefSet());
    set->build();
    return set;
}

void TdxTypedefSet::build() {
    types = basicTypes();
    typecodes = std::make_shared<TdxTypecodeMap>();
    addTypes();
    // Numbering comes after addTypes so that appended types get codes too: INTEGER gets 1, and the
    // first appended type gets 9.
    for (std::size_t i = 0; i < types.size(); ++i) typecodes->put(types[i], static_cast<std::int32_t>(i));
}

TdxTypePtr TdxTypedefSet::getType(std::int32_t typecode) const {
    if (typecode < 0 || static_cast<std::size_t>(typecode) >= types.size()) return nullptr;
    return types[static_cast<std::size_t>(typecode)];
}

std::int32_t TdxTypedefSet::getTypecode(const TdxType* type) const {
    // BOOLEAN also has typecode 0, so findTypecode is the call that tells it from an absent type.
    return findTypecode(type).value_or(0);
}

}  // namespace tdx
