#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Class.h"

namespace game::map {

class PGate;

/// A linear stepping motor: carries a point from its start to its end in a
/// whole number of equal steps; t is its progress (0 at the start, 1 at the
/// end). Its gate holds it.
class PMotor : public runtime::Object {
    RUNTIME_CLASS(PMotor, runtime::Object)

    std::weak_ptr<PGate> owner;
    double p0x = 0, p0y = 0, p0z = 0;
    double p1x = 0, p1y = 0, p1z = 0;
    double vx = 0, vy = 0, vz = 0;
    std::int32_t steps = 0;
    std::int32_t currentStep = 0;
    double t = 0;

    explicit PMotor(const std::shared_ptr<PGate>& owner);

    void setPosition(double x, double y, double z);
    /// Unit direction of (dx, dy, dz) and the end at that distance along it;
    /// a zero direction leaves the direction 0 and the end at the start.
    void setDirection(double dx, double dy, double dz, double distance);
    /// The end point, and the unit direction toward it (0 when it is the
    /// start).
    void setTarget(double x, double y, double z);
    void setSteps(std::int32_t n) { steps = n; }
    void setCurrentPosition(double value) { t = value; }
    /// One step toward the end; true once the motor has arrived.
    bool stepForward();
    /// One step toward the start; true once it is back.
    bool stepBackward();
    bool atEnd() const { return currentStep >= steps; }
    bool atStart() const { return currentStep <= 0; }
    double pos_x() const { return p0x + (p1x - p0x) * t; }
    double pos_y() const { return p0y + (p1y - p0y) * t; }
    double pos_z() const { return p0z + (p1z - p0z) * t; }
    /// t = 1 - the other's t.
    void reverseSync(const std::shared_ptr<PMotor>& other);
};

}  // namespace game::map
