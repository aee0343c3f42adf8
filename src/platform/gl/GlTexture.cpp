#include "platform/gl/GlTexture.h"

#include "platform/gl/GlHeaders.h"

namespace platform::gl {

GlTexture::GlTexture() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &texture_); }

void GlTexture::upload(const PixelView& picture) {
    picture.check();
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.stride / 4);
    // BGRA with the reversed packed type reads each uint32 as 0xAARRGGBB
    // whatever the byte order of the machine.
    if (picture.width == width_ && picture.height == height_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_BGRA,
                        GL_UNSIGNED_INT_8_8_8_8_REV, picture.pixels);
    } else {
        // Unsized, so that the driver may keep the texels in the pixels'
        // byte order and copy uploads as they come (8 bits a channel).
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, picture.pixels);
        width_ = picture.width;
        height_ = picture.height;
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GlTexture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace platform::gl
