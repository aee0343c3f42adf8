/*
 * Draws a shape by handing its vector drawing to the renderer.
 */
#include "platform/display/Shape.h"

#include "platform/display/detail/Renderer.h"

namespace platform {

void Shape::renderOwn(detail::Renderer& r, const Matrix& m, double alpha) const { r.drawGraphics(*graphics_, m, alpha); }

}  // namespace platform
