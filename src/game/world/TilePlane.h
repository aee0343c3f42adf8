#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
}
namespace game::ai {
class YGraphNode;
}
namespace game::iso {
class FaceData;
}
namespace game::player {
class ImageResource;
}

namespace game::world {

class WallPlane;

/// The picture set of one face of a tile type: its images in the order of
/// its light model (0: one image; 11: light levels 0 to 4; 17: diffuse,
/// ambient, dark; 32: up to 33 numbered images), the face record with its
/// normal, and the offsets at which the images sit (x in units of one
/// tile's screen width, y in levels).
class TilePlane : public runtime::Object {
    RUNTIME_CLASS(TilePlane, runtime::Object)

    std::shared_ptr<iso::FaceData> normal;
    std::string name;
    std::int32_t face = 0;
    std::int32_t lightModel = 0;
    double xOffset = 0;
    double yOffset = 0;
    double normalXOffset = 0;
    double normalYOffset = 0;
    std::vector<std::shared_ptr<player::ImageResource>> images;

    static inline std::int32_t MODEL_0 = 0;
    static inline std::int32_t MODEL_32 = 32;
    static inline std::int32_t MODEL_YG = 17;
    static inline std::int32_t MODEL_11 = 11;

    TilePlane(std::string name, std::int32_t face, std::int32_t lightModel);
    static std::shared_ptr<TilePlane> create(const std::string& name, std::int32_t face, std::int32_t lightModel);

    /// Appends the registered image resource of that file name; an unknown
    /// name appends nothing and reports nothing.
    void addImage(const std::string& imageName);
    /// Appends the shared resource without a file, to hold a slot.
    void addNullImage();
    /// As addImage, but an unknown name reports TP01.
    void safeAddImage(const std::string& imageName);
    /// The face's unlit image by light model (11 and 32: the first image,
    /// 17: the third); other models give null without a report.
    std::shared_ptr<platform::BitmapData> getDarkImage() const;
    /// The face record's normal; 0 while the plane has no face record.
    double getNormalX() const;
    double getNormalY() const;
    double getNormalZ() const;
};

/// One cell's use of a tile plane: the plane's normal copied and its
/// offsets converted to whole pixels for the map's tile size.
class TilePlaneInstance : public runtime::Object {
    RUNTIME_CLASS(TilePlaneInstance, runtime::Object)

    std::shared_ptr<TilePlane> index;
    /// Declared for the node and the wall plane that use the instance (they
    /// hold it); nothing sets them.
    std::weak_ptr<ai::YGraphNode> owner;
    std::weak_ptr<WallPlane> wallPlane;
    bool visible = false;
    std::int32_t xOffset = 0;
    std::int32_t yOffset = 0;
    std::int32_t normalXOffset = 0;
    std::int32_t normalYOffset = 0;
    bool didRender = false;
    double nx = 0, ny = 0, nz = 0;
    double vx = 0, vy = 0, vz = 0;

    explicit TilePlaneInstance(std::shared_ptr<TilePlane> plane);

    /// The plane's four offsets in whole pixels for the node's map (its
    /// tile size and depth); the node is not recorded. Nothing without a
    /// node or map.
    void setOwner(const std::shared_ptr<ai::YGraphNode>& node);
    /// The same for a tile size and depth: each product truncated toward
    /// zero.
    void convertOffsets(std::int32_t tileSize, std::int32_t tileDepth);
};

}  // namespace game::world
