#pragma once

// A light as the walls and their faces read it, for the game layer's
// benchmarks: the members read by name, its shadow lists, and the copy a
// wall keeps of each light that reaches it. The game's light class is not
// built yet.

#include <memory>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace bench_game {

class Light : public runtime::Object {
    RUNTIME_CLASS(Light, runtime::Object)
public:
    double x = 0, y = 0, z = 0, fRadius = 64, power = 1, spot = 0, dirx = 0, diry = 0, dirz = 0;
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1;
    runtime::ListPtr shadows = std::make_shared<runtime::List>();
    runtime::ListPtr temp_shadows = std::make_shared<runtime::List>();
    /// The same light with empty shadow lists.
    std::shared_ptr<Light> copy();
};

}  // namespace bench_game
