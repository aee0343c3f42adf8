// The current font and the drawn-string cache: texts rendered once into an
// image and reused while they keep being drawn.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/graphics/G.h"

namespace com::corvex::graphics {

runtime::TextMapPtr G::drawnStringCache = std::make_shared<runtime::TextMap>();
runtime::ListPtr G::drawnStringCacheKeys = std::make_shared<runtime::List>();
runtime::IntMapPtr G::fontCache;

void G::setFont(const std::shared_ptr<models::Font>&) { CORVEX_UNBUILT(); }
void G::resetFont() { CORVEX_UNBUILT(); }
void G::drawString(const std::string&, double, double) { CORVEX_UNBUILT(); }
std::string G::getCacheKey(const std::string&, const std::shared_ptr<models::Font>&, double) { CORVEX_UNBUILT(); }
void G::visitStringCache() { CORVEX_UNBUILT(); }
void G::resetStatics() { CORVEX_UNBUILT(); }

}  // namespace com::corvex::graphics
