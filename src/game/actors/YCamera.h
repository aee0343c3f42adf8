#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Class.h"

namespace game::map {
class Sector;
}

namespace game::actors {

/// The isometric camera of the running map (class-level state): the sector
/// it shows, the grid point it was aimed at, the scene point at the centre
/// of the screen, and a glide of 21 drawn frames from one point to the next
/// with a square-root easing. A sector change also switches which sector
/// draw stack is visible.
class YCamera : public runtime::Object {
    RUNTIME_CLASS(YCamera, runtime::Object)
public:
    static constexpr std::int32_t STEPS = 22;

    static inline std::shared_ptr<map::Sector> currentSector;
    static inline double gx = 0;
    static inline double gy = 0;
    static inline double gz = 0;
    static inline std::int32_t sx = 0;
    static inline std::int32_t sy = 0;
    static inline bool movingCamera = false;
    static inline bool updateCamera = false;
    static inline std::int32_t currentStep = 0;
    static inline std::vector<std::int32_t> camera_xs = std::vector<std::int32_t>(STEPS, 0);
    static inline std::vector<std::int32_t> camera_ys = std::vector<std::int32_t>(STEPS, 0);
    static inline std::int32_t CAMERA_STEPS = STEPS;
    static inline std::int32_t target_sx = 0;
    static inline std::int32_t target_sy = 0;
    static inline std::int32_t cameraSector = 0;

    YCamera() = default;

    static void setCameraToSector(const std::shared_ptr<map::Sector>& sector, bool immediate);
    static void setCameraPosition(double x, double y, double z, std::int32_t offsetX, std::int32_t offsetY,
                                  bool immediate);
    /// sx, sy of the grid point (gx, gy, gz) on the current map.
    static void setScreenCoordinates();
    /// Once per drawn frame.
    static void cameraUpdate();
    static void setSceneCamera();
    static void viewBoxInitialize();

    static void resetStatics();
};

}  // namespace game::actors
