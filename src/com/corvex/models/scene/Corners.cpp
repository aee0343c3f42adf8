/*
 * Holds the four source points of a variant's quarter tiles and writes them as text.
 */
#include "com/corvex/models/scene/Corners.h"

#include "platform/display/Point.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

// The order is top left, top right, bottom left, bottom right, unlike the corner flags of
// Autotile, which put bottom right before bottom left. The four parameters have one type, so a
// swapped pair still compiles.
Corners::Corners(const std::shared_ptr<platform::Point>& tl, const std::shared_ptr<platform::Point>& tr,
                 const std::shared_ptr<platform::Point>& bl, const std::shared_ptr<platform::Point>& br)
    : tl(tl), tr(tr), bl(bl), br(br) {}

namespace {

// The platform's text form of a point.
std::string pointText(const std::shared_ptr<platform::Point>& p) {
    // A corner without a point prints as "null", so toString works on a partly filled set.
    if (!p) return "null";
    return "(x=" + runtime::formatFloat(p->x) + ", y=" + runtime::formatFloat(p->y) + ")";
}

}  // namespace

std::string Corners::toString() const {
    return "TL: " + pointText(tl) + ", TR: " + pointText(tr) + ", BL: " + pointText(bl) + ", BR: " + pointText(br);
}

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
