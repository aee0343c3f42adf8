#include "com/corvex/models/scene/Corners.h"

#include "com/corvex/Unbuilt.h"
#include "platform/display/Point.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

Corners::Corners(const std::shared_ptr<platform::Point>& tl, const std::shared_ptr<platform::Point>& tr,
                 const std::shared_ptr<platform::Point>& bl, const std::shared_ptr<platform::Point>& br)
    : tl(tl), tr(tr), bl(bl), br(br) {}

std::string Corners::toString() const { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(Corners, "com.corvex.models.scene.Corners")
    RUNTIME_FIELD(tl)
    RUNTIME_FIELD(tr)
    RUNTIME_FIELD(bl)
    RUNTIME_FIELD(br)
    RUNTIME_METHOD(toString)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<platform::Point>, std::shared_ptr<platform::Point>,
                        std::shared_ptr<platform::Point>, std::shared_ptr<platform::Point>)
RUNTIME_CLASS_TABLE_END(Corners)

}  // namespace com::corvex::models::scene
