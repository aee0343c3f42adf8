/*
 * Adds two velocities to an image background and otherwise relies on the base class for loading,
 * tiling and reloading its frames.
 */
#include "com/corvex/models/background/ScrollingBackground.h"

#include "platform/display/Graphics.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::background {

// The base constructor may load the frames before the velocities are set, so the loading code must
// not depend on them.
ScrollingBackground::ScrollingBackground(std::int32_t ID, std::int32_t atlasID, const std::string& name,
                                         const runtime::ListPtr& durations, double parallaxX, double parallaxY,
                                         bool repeats, double xVelocity, double yVelocity)
    : ImageBackground(ID, atlasID, name, durations, parallaxX, parallaxY, repeats), xVelocity(xVelocity),
      yVelocity(yVelocity) {}

// No position is advanced here; the velocities are only stored for whoever does the moving.
void ScrollingBackground::update() {}

void ScrollingBackground::draw(const std::shared_ptr<platform::Graphics>&, std::int32_t, std::int32_t, std::int32_t,
                               std::int32_t) {}

RUNTIME_CLASS_TABLE(ScrollingBackground, "com.corvex.models.background.ScrollingBackground")
    RUNTIME_FIELD(xVelocity)
    RUNTIME_FIELD(yVelocity)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::string, runtime::ListPtr, double, double, bool, double,
                        double)
RUNTIME_CLASS_TABLE_END(ScrollingBackground)

}  // namespace com::corvex::models::background
