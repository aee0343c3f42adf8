#pragma once

#include <string>

#include "platform/app/PixelView.h"

namespace platform {

/// Writes the picture as an 8-bit RGBA PNG file. The file appears complete or
/// not at all: it is written beside the target and renamed over it.
/// Throws std::runtime_error with the reason when it cannot.
void writePng(const std::string& path, const PixelView& picture);

/// Reads a PNG file of any colour type into ARGB32.
/// Throws std::runtime_error naming the file when it is missing or malformed.
FrameImage readPng(const std::string& path);

}  // namespace platform
