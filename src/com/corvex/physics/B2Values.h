#pragma once

// The engine's doubles turned into the library's floats. A value that is not
// finite would poison the library's world for good, so it becomes 0 (a
// vector: the origin) on its way in.

#include <box2d/box2d.h>

#include <cmath>

#include "com/corvex/physics/B2Vec2.h"

namespace com::corvex::physics::values {

inline bool finite(double v) { return std::isfinite(v); }
inline bool finite(const B2Vec2Ptr& v) { return v && std::isfinite(v->x) && std::isfinite(v->y); }
inline float f32(double v) { return std::isfinite(v) ? static_cast<float>(v) : 0.0f; }
inline b2Vec2 lib(const B2Vec2Ptr& v) { return finite(v) ? b2Vec2(f32(v->x), f32(v->y)) : b2Vec2(0, 0); }

}  // namespace com::corvex::physics::values
