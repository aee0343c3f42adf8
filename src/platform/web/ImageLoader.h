#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/assets/Image.h"

namespace platform::web {

/// Fetches a PNG or JPEG picture from an http address and decodes it; the
/// callback runs on the main thread (from `pumpSockets`) with the picture,
/// and is never called when the fetch or the decoding fails.
void loadImageFromUrl(const std::string& url, std::function<void(std::shared_ptr<Image>)> onComplete);

}  // namespace platform::web
