#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Object.h"

namespace platform {

/// Base of the filters a display object or BitmapData::applyFilter takes.
class BitmapFilter : public runtime::Object {
public:
    virtual std::shared_ptr<BitmapFilter> clone() const = 0;
    /// Filters straight ARGB pixels in place.
    virtual void applyStraight(uint32_t* pixels, size_t count) const = 0;
};

}  // namespace platform
