#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class Point;
}
namespace tdx {
class TdxList;
}
namespace com::corvex::io::tdx::shape {
class TdxPoint;
}
namespace com::corvex::physics {
class B2CircleShape;
}

namespace com::corvex::io {

/// Turns the collision outlines of the game data (pixels, origin at the top
/// left of the frame) into Box2D shapes in physics units, centred on the
/// frame. A vertex list is a List of B2Vec2s owned by the caller; the
/// winding operations change it in place.
class ShapeReader : public runtime::Object {
    RUNTIME_CLASS(ShapeReader, runtime::Object)

    static std::shared_ptr<platform::Point> readPoint(const std::shared_ptr<io::tdx::shape::TdxPoint>& record);
    /// The points of a list of TdxPoint records, in list order.
    static std::vector<std::shared_ptr<platform::Point>> readPoints(const std::shared_ptr<::tdx::TdxList>& list);
    /// "TdxPolygon", "TdxPolyRegion": a B2PolygonShape; "TdxWireframe": an Int
    /// map {0: the List of B2EdgeShapes, 1: width, 2: height}; any other name: null.
    static runtime::Dynamic createPolygon(const std::string& type,
                                          const std::vector<std::shared_ptr<platform::Point>>& points,
                                          std::int32_t frameWidth = 0, std::int32_t frameHeight = 0);
    /// (x, y): the top left of the circle's bounding square in frame pixels.
    static std::shared_ptr<physics::B2CircleShape> createCircle(double radius, double x, double y,
                                                                double frameWidth = -1, double frameHeight = -1);
    /// True when the winding is the one Box2D requires.
    static bool CheckVertexDirection(const runtime::ListPtr& vertices);
    /// True when the winding was right; otherwise reverses the list and answers false.
    static bool EnsureCorrectVertexDirection(const runtime::ListPtr& vertices);
    static void ReverseVertices(const runtime::ListPtr& vertices);
    /// The extent of the x values.
    static double getWidth(const runtime::ListPtr& vertices);
    /// The extent of the y values.
    static double getHeight(const runtime::ListPtr& vertices);

private:
    ShapeReader() = default;
};

}  // namespace com::corvex::io
