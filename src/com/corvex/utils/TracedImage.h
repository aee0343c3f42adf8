#pragma once

#include "platform/assets/Image.h"

namespace com::corvex::utils {

/// What the live link needs of bitmap data to send it to the tool: the
/// picture itself. Bitmap data of the display list implements it.
class TracedImage {
public:
    virtual ~TracedImage() = default;
    virtual const platform::Image* tracedImage() const = 0;
};

}  // namespace com::corvex::utils
