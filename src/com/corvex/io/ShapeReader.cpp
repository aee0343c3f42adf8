#include "com/corvex/io/ShapeReader.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/io/tdx/shape/TdxPoint.h"
#include "platform/display/Point.h"
#include "runtime/ClassTable.h"
#include "tdx/io/TdxList.h"

namespace com::corvex::io {

std::shared_ptr<platform::Point> ShapeReader::readPoint(const std::shared_ptr<io::tdx::shape::TdxPoint>&) {
    CORVEX_UNBUILT();
}
std::vector<std::shared_ptr<platform::Point>> ShapeReader::readPoints(const std::shared_ptr<::tdx::TdxList>&) {
    CORVEX_UNBUILT();
}
runtime::Dynamic ShapeReader::createPolygon(const std::string&, const std::vector<std::shared_ptr<platform::Point>>&,
                                            std::int32_t, std::int32_t) {
    CORVEX_UNBUILT();
}
std::shared_ptr<physics::B2CircleShape> ShapeReader::createCircle(double, double, double, double, double) {
    CORVEX_UNBUILT();
}
bool ShapeReader::CheckVertexDirection(const runtime::ListPtr&) { CORVEX_UNBUILT(); }
bool ShapeReader::EnsureCorrectVertexDirection(const runtime::ListPtr&) { CORVEX_UNBUILT(); }
void ShapeReader::ReverseVertices(const runtime::ListPtr&) { CORVEX_UNBUILT(); }
double ShapeReader::getWidth(const runtime::ListPtr&) { CORVEX_UNBUILT(); }
double ShapeReader::getHeight(const runtime::ListPtr&) { CORVEX_UNBUILT(); }

// `createCircle` joins the table with the physics adapter's header.
RUNTIME_CLASS_TABLE(ShapeReader, "com.corvex.io.ShapeReader")
    RUNTIME_STATIC_METHOD(readPoint)
    RUNTIME_STATIC_METHOD(readPoints)
    RUNTIME_STATIC_METHOD(createPolygon, 0, 0)
    RUNTIME_STATIC_METHOD(CheckVertexDirection)
    RUNTIME_STATIC_METHOD(EnsureCorrectVertexDirection)
    RUNTIME_STATIC_METHOD(ReverseVertices)
    RUNTIME_STATIC_METHOD(getWidth)
    RUNTIME_STATIC_METHOD(getHeight)
RUNTIME_CLASS_TABLE_END(ShapeReader)

}  // namespace com::corvex::io
