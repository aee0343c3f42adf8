#include "com/corvex/io/BehaviorReader.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/behavior/Attribute.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/io/tdx/snippet/TdxAttributeDef.h"
#include "com/corvex/io/tdx/snippet/TdxSnippetDef.h"
#include "runtime/ClassTable.h"

namespace com::corvex::io {

std::shared_ptr<behavior::Behavior> BehaviorReader::readBehavior(
    const std::shared_ptr<io::tdx::snippet::TdxSnippetDef>&) {
    CORVEX_UNBUILT();
}
std::shared_ptr<behavior::Attribute> BehaviorReader::readAttribute(
    const std::shared_ptr<io::tdx::snippet::TdxAttributeDef>&, bool) {
    CORVEX_UNBUILT();
}

RUNTIME_CLASS_TABLE(BehaviorReader, "com.corvex.io.BehaviorReader")
    RUNTIME_STATIC_METHOD(readBehavior)
    RUNTIME_STATIC_METHOD(readAttribute)
RUNTIME_CLASS_TABLE_END(BehaviorReader)

}  // namespace com::corvex::io
