#pragma once

#include <string>

#include "com/corvex/graphics/shaders/BasicShader.h"

namespace com::corvex::graphics::shaders {

/// An effect whose fragment program is given as text; it runs with the
/// default vertex program.
class InlineShader : public BasicShader {
    RUNTIME_CLASS(InlineShader, BasicShader)

    explicit InlineShader(const std::string& source);
};

}  // namespace com::corvex::graphics::shaders
