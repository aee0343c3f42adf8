/*
 * Runs a UrlLoader for the picture and passes the decoded result on; the loader outlives this call
 * by holding itself until the request ends.
 */
#include "platform/web/ImageLoader.h"

#include "platform/web/UrlLoader.h"

namespace platform::web {

void loadImageFromUrl(const std::string& url, std::function<void(std::shared_ptr<Image>)> onComplete) {
    auto loader = std::make_shared<UrlLoader>();
    loader->onComplete.push_back([cb = std::move(onComplete)](UrlLoader& l) {
        // An error page, such as a 404's, is not decoded.
        if (l.status() < 200 || l.status() > 299) return;
        std::vector<uint8_t> bytes(l.data().begin(), l.data().end());
        auto img = decodeImage(bytes);
        if (img && cb) cb(std::make_shared<Image>(std::move(*img)));
    });
    loader->load({url, "GET", std::nullopt});
}

}  // namespace platform::web
