#include "com/corvex/io/AttributeValues.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/io/tdx/snippet/TdxAttribute.h"
#include "com/corvex/io/tdx/snippet/TdxAttributeDef.h"
#include "runtime/ClassTable.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"

namespace com::corvex::io {

runtime::TextMapPtr AttributeValues::readBehaviors(const std::shared_ptr<::tdx::TdxList>&) { CORVEX_UNBUILT(); }
runtime::TextMapPtr AttributeValues::readBehaviorProperties(const std::shared_ptr<::tdx::TdxList>&) {
    CORVEX_UNBUILT();
}
runtime::Dynamic AttributeValues::readAttribute(const std::string&,
                                                const std::shared_ptr<io::tdx::snippet::TdxAttribute>&) {
    CORVEX_UNBUILT();
}
runtime::Dynamic AttributeValues::readAttributeDef(const std::string&,
                                                   const std::shared_ptr<io::tdx::snippet::TdxAttributeDef>&) {
    CORVEX_UNBUILT();
}
runtime::ListPtr AttributeValues::readList(const std::shared_ptr<::tdx::TdxDynamicList>&) { CORVEX_UNBUILT(); }
runtime::TextMapPtr AttributeValues::readMap(const std::shared_ptr<::tdx::TdxList>&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(AttributeValues, "com.corvex.io.AttributeValues")
    RUNTIME_STATIC_METHOD(readBehaviors)
    RUNTIME_STATIC_METHOD(readBehaviorProperties)
    RUNTIME_STATIC_METHOD(readAttribute)
    RUNTIME_STATIC_METHOD(readAttributeDef)
    RUNTIME_STATIC_METHOD(readList)
    RUNTIME_STATIC_METHOD(readMap)
RUNTIME_CLASS_TABLE_END(AttributeValues)

}  // namespace com::corvex::io
