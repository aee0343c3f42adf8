/*
 * Keeps four corners in a vertex buffer and their layout in a vertex array object, so draw() only
 * binds the latter; program, texture and viewport are the caller's to set.
 */
#include "platform/gl/GlQuad.h"

#include "platform/gl/GlHeaders.h"

namespace platform::gl {

GlQuad::GlQuad() {
    static const float vertices[] = {
        // x, y, s, t
        -1.f, -1.f, 0.f, 1.f,  //
        1.f,  -1.f, 1.f, 1.f,  //
        -1.f, 1.f,  0.f, 0.f,  //
        1.f,  1.f,  1.f, 0.f,
    };
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    // Each vertex takes 16 bytes, with the texture coordinate 8 bytes in.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    // The vertex array has already recorded the buffer for both attributes, so unbinding it is
    // harmless.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

GlQuad::~GlQuad() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlQuad::draw() const {
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}

}  // namespace platform::gl
