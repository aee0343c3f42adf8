#include "com/corvex/utils/Mathematics.h"

#include "runtime/ClassTable.h"

namespace com::corvex::utils {

RUNTIME_CLASS_TABLE(Mathematics, "com.corvex.utils.Mathematics")
    RUNTIME_STATIC_METHOD(clamp)
    RUNTIME_STATIC_METHOD(fclamp)
    RUNTIME_STATIC_METHOD(round)
RUNTIME_CLASS_TABLE_END(Mathematics)

}  // namespace com::corvex::utils
