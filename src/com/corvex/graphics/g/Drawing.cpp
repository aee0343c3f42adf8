// The drawing context: placement, drawing state, shapes, polygons and images.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/graphics/G.h"

namespace com::corvex::graphics {

G::G()
    : blendMode(std::int32_t{10}),
      mtx(std::make_shared<platform::Matrix>()),
      rect(std::make_shared<platform::Rectangle>()),
      rect2(std::make_shared<platform::Rectangle>()),
      point(std::make_shared<platform::Point>()),
      point2(std::make_shared<platform::Point>()),
      data(std::make_shared<runtime::List>(runtime::List{0.0, 0.0, 0.0})) {}

void G::translateToScreen() { CORVEX_UNBUILT(); }
void G::translateToActor(const std::shared_ptr<models::Actor>&) { CORVEX_UNBUILT(); }
void G::moveTo(double, double) { CORVEX_UNBUILT(); }
void G::translate(double, double) { CORVEX_UNBUILT(); }

void G::startGraphics() { CORVEX_UNBUILT(); }
void G::endGraphics() { CORVEX_UNBUILT(); }
void G::resetGraphicsSettings() { CORVEX_UNBUILT(); }

void G::drawLine(double, double, double, double) { CORVEX_UNBUILT(); }
void G::fillPixel(double, double) { CORVEX_UNBUILT(); }
void G::drawRect(double, double, double, double) { CORVEX_UNBUILT(); }
void G::fillRect(double, double, double, double) { CORVEX_UNBUILT(); }
void G::drawRoundRect(double, double, double, double, double) { CORVEX_UNBUILT(); }
void G::fillRoundRect(double, double, double, double, double) { CORVEX_UNBUILT(); }
void G::drawCircle(double, double, double) { CORVEX_UNBUILT(); }
void G::fillCircle(double, double, double) { CORVEX_UNBUILT(); }

void G::beginDrawPolygon() { CORVEX_UNBUILT(); }
void G::beginFillPolygon() { CORVEX_UNBUILT(); }
void G::addPointToPolygon(double, double) { CORVEX_UNBUILT(); }
void G::endDrawingPolygon() { CORVEX_UNBUILT(); }

void G::drawImage(const std::shared_ptr<platform::BitmapData>&, double, double, double,
                  const std::shared_ptr<platform::Matrix>&) {
    CORVEX_UNBUILT();
}
std::int32_t G::toARGB(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::graphics
