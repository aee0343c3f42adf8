// Wall faces: construction, the unlit pictures, the dispatch by light model
// and the member table.

#include "game/world/WallFace.h"

#include <utility>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "game/player/ImageResource.h"
#include "game/render/BitmapProjection.h"
#include "game/render/SectorRenderer.h"
#include "game/render/Shadow.h"
#include "game/render/SpritePlane.h"
#include "game/world/LightRecord.h"
#include "game/world/TilePlane.h"
#include "game/world/Wall.h"
#include "game/world/WallFrame.h"
#include "game/world/WallPlane.h"
#include "game/world/face/FacePixels.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PixelBuffer.h"
#include "runtime/ClassTable.h"
#include "runtime/List.h"

namespace game::world {

// The wall is read through lock() everywhere below, so a method that needs it must allow for its
// being gone. With a null wall_ the origin keeps the values its members start with.
WallFace::WallFace(const std::shared_ptr<render::SectorRenderer>& renderer_, std::int32_t id_,
                   const std::shared_ptr<Wall>& wall_)
    : id(id_), renderer(renderer_), wall(wall_) {
    if (wall_) {
        origin_x = wall_->origin_x;
        origin_y = wall_->origin_y;
    }
}

namespace {

/// The tile plane of the wall's first plane, null when there is none.
std::shared_ptr<TilePlane> firstTilePlane(const Wall& w) {
    // An empty list, a null first plane and a plane without a tile plane all give null. The index
    // returned may itself be null, so callers test the result.
    const auto& planes = w.planes();
    if (planes.empty() || !planes.front() || !planes.front()->tilePlane) return nullptr;
    return planes.front()->tilePlane->index;
}

}  // namespace

// Paints image number index of each member plane into one new picture of the face's size, in list
// order, so a later plane covers an earlier one where they overlap. A negative index gives the
// picture with nothing painted.
std::shared_ptr<platform::BitmapData> WallFace::drawTPImage(std::int32_t index) {
    auto image = face::newPicture(width, height);
    if (index < 0) return image;
    const auto i = static_cast<std::size_t>(index);
    for (const auto& p : memberWallPlanes) {
        if (!p || !p->tilePlane || !p->tilePlane->index) continue;
        const TilePlaneInstance& tp = *p->tilePlane;
        // Planes may hold different numbers of images; one too short for this index is left out
        // and the others still paint.
        if (tp.index->images.size() <= i) continue;
        const auto& resource = tp.index->images[i];
        const Vec3 c = planeCorner(*p, 0);
        // Places the plane's corner 0 on the bitmap, shifts it by the tile's offset and then makes
        // it relative to the face: corner 100, offset -10 and face x 60 give 30. The sums are
        // 64-bit so that they cannot overflow before wrap32 takes them back to 32 bits.
        const std::int64_t bx = std::int64_t{render::bitmapX(origin_x, c[0], c[1])} + tp.normalXOffset;
        const std::int64_t by = std::int64_t{render::bitmapY(origin_y, c[0], c[1], c[2])} + tp.normalYOffset;
        com::corvex::behavior::Script::drawImageOnImage(
            resource ? resource->image : nullptr, image, render::wrap32(bx - x), render::wrap32(by - y),
            runtime::Dynamic(static_cast<std::int32_t>(platform::BlendMode::NORMAL)));
    }
    return image;
}

void WallFace::drawGeneralTP() {
    const auto w = wall.lock();
    if (!w || w->planes().empty()) return;
    const auto plane = firstTilePlane(*w);
    if (!plane) return;
    // The first plane alone decides how many pictures are made; further images of other planes are
    // never asked for.
    const std::size_t n = plane->images.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto picture = drawTPImage(static_cast<std::int32_t>(i));
        // The first picture is the one light model 0 shows as it is.
        if (i == 0) image_0 = picture;
        // Appends without clearing, so picture i sits at place i only if the list was empty on
        // entry.
        image_source_pixels.push_back(std::make_shared<platform::PixelBuffer>(picture));
    }
}

// Draws the face in one go. endDraw runs even when beginDraw returns false, since it is what marks
// the face current.
void WallFace::drawWall() {
    if (beginDraw()) drawPart(0);
    endDraw();
}

bool WallFace::beginDraw() {
    // Reset before any early return, so that drawPart, divide and endDraw do nothing for a pass
    // that did not start.
    drawing17_ = false;
    // Takes the view and empties the field: it serves this draw only, and is used up even if the
    // wall is gone.
    const std::optional<PictureRect> view = std::exchange(shown, std::nullopt);
    const auto w = wall.lock();
    if (!w || w->planes().empty()) return false;
    const auto plane = firstTilePlane(*w);
    const std::int32_t model = plane ? plane->lightModel : -1;
    // Only the diffuse renderer leaves blocks stale; the others draw whole.
    if (model != 17) staleBlocks_.clear(), staleArea_ = {};
    // Models 0 and 11 are finished here and return false, leaving no part to draw. Without a tile
    // plane the model is -1, which draws nothing and keeps the old image_light.
    switch (model) {
        case 0: image_light = render0(); break;
        case 11: render11(); break;
        case 17: return beginRender17(view);
        default: break;
    }
    return false;
}

// Zero means there is nothing to share out, as no model 17 pass is open.
std::size_t WallFace::divide(std::int64_t partPixels) { return drawing17_ ? divide17(partPixels) : 0; }

void WallFace::drawPart(std::size_t part) {
    if (drawing17_) renderBands17(*pass_, part);
}

// Closes the model 17 pass first, then marks the face current whatever its model, provided the
// wall still exists and has planes.
void WallFace::endDraw() {
    if (drawing17_) endRender17(*pass_);
    const auto w = wall.lock();
    if (w && !w->planes().empty()) isCurrent = true;
}

void WallFace::prepareRender() {
    const auto w = wall.lock();
    if (!w || w->planes().empty()) return;
    const auto plane = firstTilePlane(*w);
    const std::int32_t model = plane ? plane->lightModel : -1;
    if (model != 11 && model != 17) return;
    if (!image_light) image_light = face::newPicture(width, height);
    // Compares the bitmap itself, not just presence: a wrapper left from an earlier image_light
    // would send pixels to the wrong picture.
    if (!image_light_pixels || image_light_pixels->bitmap() != image_light)
        image_light_pixels = std::make_shared<platform::PixelBuffer>(image_light);
    // A picture read for the first time since it changed brings its plain
    // pixels up to date as it is read; each is read here once, so that the
    // renders on the workers only read.
    image_light->data();
    for (const auto& p : image_source_pixels)
        if (p && p->bitmap()) p->bitmap()->data();
}

void WallFace::prepareCasterPictures(runtime::Object& light) {
    std::vector<std::shared_ptr<render::Shadow>> scratch;
    for (const bool temporary : {false, true})
        for (const auto& s : LightRecord::shadowsOf(light, temporary, scratch)) {
            // A solid shadow has no caster picture to read.
            if (!s || s->solid) continue;
            // Only a living caster with isSPWall set leads to a sprite plane; its dark picture and
            // the bitmap behind dark_pixels are tested separately, as either may be missing.
            const auto caster = s->caster.lock();
            const auto sp = caster && caster->isSPWall ? caster->spritePlane.lock() : nullptr;
            if (sp && sp->dark) sp->dark->data();
            if (sp && sp->dark_pixels && sp->dark_pixels->bitmap()) sp->dark_pixels->bitmap()->data();
        }
}

// Hands out image_0 itself, not a copy, so under model 0 image_light and image_0 are the same
// bitmap.
std::shared_ptr<platform::BitmapData> WallFace::render0() { return image_0; }

// Inverts the face's projection from pixel to wall fraction. With b0 = (10, 0), b1 = (0, 5), q1 =
// q2 = 0 and d = -50, the pixel (5, 2) gives s = -25 / -50 = 0.5 and t = -20 / -50 = 0.4. d must
// not be zero. rowPointsOf does the same operations in the same order, so regrouping either could
// change the last bits.
double WallFace::reverse_s(double X, double Y) const { return (q1 - X * b1_y + Y * b1_x) / d; }
double WallFace::reverse_t(double X, double Y) const { return (q2 + X * b0_y - Y * b0_x) / d; }

// The same formula on passed values instead of the face's fields, so it needs no face.
double WallFace::reverse_s2(double X, double Y, double q1_, double b1x, double b1y, double d_) {
    return (q1_ - X * b1y + Y * b1x) / d_;
}

double WallFace::reverse_t2(double X, double Y, double q2_, double b0x, double b0y, double d_) {
    return (q2_ + X * b0y - Y * b0x) / d_;
}

// Builds a new wrapper on each call; whoever still holds the previous instance keeps the previous
// bitmap.
void WallFace::setWrapper(const std::shared_ptr<platform::BitmapData>& image) {
    auto bitmap = std::make_shared<platform::Bitmap>(image);
    bitmap->setSmoothing(true);
    instance = std::make_shared<com::corvex::graphics::BitmapWrapper>(bitmap);
}

// Of the drawing steps the table lists drawWall, but not beginDraw, divide, drawPart or endDraw.
RUNTIME_CLASS_TABLE(WallFace, "game.world.WallFace")
    RUNTIME_FIELD(id)
    RUNTIME_FIELD(renderer)
    RUNTIME_FIELD(wall)
    RUNTIME_FIELD(clippingPolygon)
    RUNTIME_FIELD(memberWallPlanes)
    RUNTIME_FIELD(isCurrent)
    RUNTIME_FIELD(solid_dark)
    RUNTIME_FIELD(image_0)
    RUNTIME_FIELD(image_light)
    RUNTIME_FIELD(instance)
    RUNTIME_FIELD(nodeRCLSum)
    RUNTIME_FIELD(px0)
    RUNTIME_FIELD(py0)
    RUNTIME_FIELD(px1)
    RUNTIME_FIELD(py1)
    RUNTIME_FIELD(px2)
    RUNTIME_FIELD(py2)
    RUNTIME_FIELD(px3)
    RUNTIME_FIELD(py3)
    RUNTIME_FIELD(wallGraphNode)
    RUNTIME_FIELD(shadow_blocker)
    RUNTIME_FIELD(q1)
    RUNTIME_FIELD(q2)
    RUNTIME_FIELD(gb1_x)
    RUNTIME_FIELD(gb1_y)
    RUNTIME_FIELD(gb1_z)
    RUNTIME_FIELD(gb2_x)
    RUNTIME_FIELD(gb2_y)
    RUNTIME_FIELD(gb2_z)
    RUNTIME_FIELD(pb1_x)
    RUNTIME_FIELD(pb1_y)
    RUNTIME_FIELD(pb2_x)
    RUNTIME_FIELD(pb2_y)
    RUNTIME_FIELD(light_count)
    RUNTIME_FIELD(draw_count)
    RUNTIME_FIELD(image_source_pixels)
    RUNTIME_FIELD(image_light_pixels)
    RUNTIME_FIELD(ds)
    RUNTIME_FIELD(dt)
    RUNTIME_METHOD(drawGeneralTP)
    RUNTIME_METHOD(drawTPImage)
    RUNTIME_METHOD(drawWall)
    RUNTIME_METHOD(render0)
    RUNTIME_METHOD(render11)
    RUNTIME_METHOD(render17)
    RUNTIME_METHOD(reverse_s)
    RUNTIME_METHOD(reverse_t)
    RUNTIME_METHOD(setWrapper)
    RUNTIME_METHOD(updateLights)
    RUNTIME_STATIC_METHOD(reverse_s2)
    RUNTIME_STATIC_METHOD(reverse_t2)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<render::SectorRenderer>, std::int32_t, std::shared_ptr<Wall>)
RUNTIME_CLASS_TABLE_END(WallFace)

}  // namespace game::world
