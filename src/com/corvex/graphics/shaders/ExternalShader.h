#pragma once

#include <string>

#include "com/corvex/graphics/shaders/BasicShader.h"

namespace com::corvex::graphics::shaders {

/// An effect whose programs come from an asset under "assets/data/": a
/// ".glslx" document (its "fragment" element and, optionally, "vertex")
/// or, for any other name, a bare fragment program. A document that cannot
/// be read fails the construction.
class ExternalShader : public BasicShader {
    RUNTIME_CLASS(ExternalShader, BasicShader)

    explicit ExternalShader(const std::string& fileName);
};

}  // namespace com::corvex::graphics::shaders
