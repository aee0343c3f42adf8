#pragma once

#include <memory>
#include <string>

#include "runtime/Class.h"

namespace platform {
class Point;
}

namespace com::corvex::models::scene {

/// Where the four quarter tiles of one autotile variant come from in the
/// template: x in half-tile columns, y in half-tile rows.
class Corners : public runtime::Object {
    RUNTIME_CLASS(Corners, runtime::Object)

    std::shared_ptr<platform::Point> tl;
    std::shared_ptr<platform::Point> tr;
    std::shared_ptr<platform::Point> bl;
    std::shared_ptr<platform::Point> br;

    Corners(const std::shared_ptr<platform::Point>& tl, const std::shared_ptr<platform::Point>& tr,
            const std::shared_ptr<platform::Point>& bl, const std::shared_ptr<platform::Point>& br);

    /// "TL: " + tl + ", TR: " + tr + ", BL: " + bl + ", BR: " + br.
    std::string toString() const override;
};

}  // namespace com::corvex::models::scene
