#pragma once

namespace platform::gl {

/// Two triangles covering the viewport. Attribute 0 is the position in clip
/// space (vec2), attribute 1 the texture coordinate (vec2), with t = 0 at the
/// top so that a picture uploaded top row first shows upright.
class GlQuad {
public:
    GlQuad();
    ~GlQuad();
    GlQuad(const GlQuad&) = delete;
    GlQuad& operator=(const GlQuad&) = delete;

    void draw() const;

private:
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
};

}  // namespace platform::gl
