#include "com/corvex/io/tdx/Typedefs.h"

#include "EngineAll.h"
#include "runtime/ClassTable.h"

namespace com::corvex::io::tdx {

std::shared_ptr<Typedefs> Typedefs::get() {
    static const std::shared_ptr<Typedefs> instance = [] {
        std::shared_ptr<Typedefs> set(new Typedefs());
        set->build();
        return set;
    }();
    return instance;
}

void Typedefs::addTypes() {
    // The record table's order is the typecode order, 9 up to 54.
#define TDX_RECORD_CLASS(Class, FullName, TypeStatic) \
    Class::initializeType();                          \
    types.push_back(Class::TypeStatic);
#include "EngineRecordList.inc"
#undef TDX_RECORD_CLASS
}

namespace {

runtime::Dynamic getInstance() { return runtime::Dynamic(Typedefs::get()); }

}  // namespace

RUNTIME_CLASS_TABLE(Typedefs, "com.corvex.io.tdx.Typedefs")
    RUNTIME_METHOD(addTypes)
    RUNTIME_METHOD(getHash)
    RUNTIME_STATIC_METHOD(get)
    // Read-only: every reader and every record type rely on the one registry.
    .staticField("instance", &getInstance, nullptr)
RUNTIME_CLASS_TABLE_END(Typedefs)

}  // namespace com::corvex::io::tdx
