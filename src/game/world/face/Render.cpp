// Wall faces: the lights that reach each pixel.

#include "game/world/face/LitRender.h"

namespace game::world {

// Appends to each pixel's own list the lights that blockedDiffuse does not find shadowed at that
// pixel's point on the face; the lists lie row by row, width to a row, and entries already in them
// stay in front.
void WallFace::updateLights(const runtime::ListPtr& lightList, const runtime::ListPtr& pixelLights) {
    using namespace lit;
    if (!lightList || !pixelLights || width <= 0 || height <= 0) return;
    const std::vector<Light> lights = lightsOf(lightList, false);
    // The pointers lead into the shadows that lights owns, so lights must not be changed or moved
    // before the loops end.
    std::vector<std::vector<const ShadowInfo*>> shadows(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li)
        for (const ShadowInfo& i : lights[li].shadows) shadows[li].push_back(&i);
    const Frame frame(*this);
    // Only the pixels that have a list are visited.
    const std::int64_t count = std::min<std::int64_t>(std::int64_t{width} * height,
                                                      static_cast<std::int64_t>(pixelLights->size()));
    const std::int64_t cols = std::min<std::int64_t>(width, count);
    // Rounded up so that a part-filled last row is visited: width 4 and 10 lists give 3 rows, and
    // places 10 and 11 are passed over below.
    const std::int64_t rows = std::min<std::int64_t>(height, (count + width - 1) / width);
    for (std::int32_t c = 0; c < cols; ++c)
        for (std::int32_t r = 0; r < rows; ++r) {
            const std::int64_t at = std::int64_t{r} * width + c;
            if (at >= count) continue;
            const runtime::ListPtr list = (*pixelLights)[static_cast<std::size_t>(at)].list();
            if (!list) continue;
            const FacePoint fp = frame.at(c, r);
            for (std::size_t li = 0; li < lights.size(); ++li)
                if (!blockedDiffuse(shadows[li], fp.sx, fp.sy, fp.p))
                    list->push_back(runtime::Dynamic(lights[li].object->shared_from_this()));
        }
}

}  // namespace game::world
