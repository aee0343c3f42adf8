// The camera's glide over the small keep: 21 steps eased by the square
// root, an immediate aim that leaves a glide running, and the screen point
// of a grid point.

#include "ActorsTestSupport.h"

#include <cmath>
#include <vector>

#include "game/facade/BrenicIsometric.h"

namespace {

using game::actors::YCamera;

using YCameraTest = actors_test::KeepStage;

TEST_F(YCameraTest, TheScreenPointOfAGridPoint) {
    // The keep: 3 rows of 32-pixel tiles, 2 levels of 64.
    const int baseX = 32 * 3 + map->margin_x;
    const int baseY = 64 * 2 + map->margin_y;
    const int tile = game::facade::BrenicIsometric::tileSize;
    struct Row {
        double gx, gy, gz;
        int sx, sy;
    } rows[] = {
        {0, 0, 0, baseX, baseY + tile},
        {40, 8, 0, baseX + 32, baseY + 24 + tile},
        {8, 40, 64, baseX - 32, baseY + 24 - 64 + tile},
        {0.9, 0, 0, baseX, baseY + tile},  // truncated, not rounded
    };
    for (const Row& r : rows) {
        YCamera::gx = r.gx, YCamera::gy = r.gy, YCamera::gz = r.gz;
        YCamera::setScreenCoordinates();
        EXPECT_EQ(YCamera::sx, r.sx) << r.gx << "," << r.gy << "," << r.gz;
        EXPECT_EQ(YCamera::sy, r.sy) << r.gx << "," << r.gy << "," << r.gz;
    }
}

TEST_F(YCameraTest, AGlideOfTwentyOneStepsAndAnImmediateAimDuringIt) {
    // The offsets that bring the grid origin to (310, 260).
    YCamera::setCameraPosition(0, 0, 0, 0, 0, true);
    const int ox = 310 - YCamera::sx, oy = 260 - YCamera::sy;
    YCamera::cameraUpdate();
    EXPECT_FALSE(YCamera::updateCamera);

    YCamera::sx = 100, YCamera::sy = 50;
    YCamera::setCameraPosition(0, 0, 0, ox, oy, false);
    EXPECT_TRUE(YCamera::movingCamera && YCamera::updateCamera);
    EXPECT_EQ(YCamera::sx, 310);  // the end until the first step
    std::vector<int> xs, ys;
    for (int frame = 0; frame < 21; ++frame) {
        YCamera::cameraUpdate();
        xs.push_back(YCamera::sx);
        ys.push_back(YCamera::sy);
    }
    for (int i = 1; i <= 21; ++i) {
        const double t = std::sqrt(i / 21.0);
        EXPECT_EQ(xs[i - 1], int(100 + t * 210)) << i;
        EXPECT_EQ(ys[i - 1], int(50 + t * 210)) << i;
    }
    EXPECT_EQ(xs[0], 145);
    EXPECT_EQ(ys[0], 95);
    EXPECT_EQ(xs[20], 310);
    EXPECT_EQ(ys[20], 260);
    EXPECT_FALSE(YCamera::movingCamera || YCamera::updateCamera);
    YCamera::cameraUpdate();
    EXPECT_EQ(YCamera::sx, 310);

    // A new glide back; an immediate aim after its fifth step does not stop
    // it: the following frames go on to the glide's end.
    YCamera::setCameraPosition(0, 0, 0, ox - 210, oy - 210, false);
    for (int frame = 0; frame < 5; ++frame) YCamera::cameraUpdate();
    YCamera::setCameraPosition(0, 0, 0, ox + 500, oy + 500, true);
    for (int frame = 5; frame < 21; ++frame) YCamera::cameraUpdate();
    EXPECT_EQ(YCamera::sx, 100);
    EXPECT_EQ(YCamera::sy, 50);
    EXPECT_FALSE(YCamera::movingCamera || YCamera::updateCamera);
}

}  // namespace
