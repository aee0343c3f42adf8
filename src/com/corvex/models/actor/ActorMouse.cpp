// Actor: the mouse over it.

#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/scene/Layer.h"

namespace com::corvex::models {

bool Actor::isMouseOver() {
    double mx = 0;
    double my = 0;
    auto eng = engine.lock();
    if (isHUD) {
        double hx = eng && eng->hudLayer ? eng->hudLayer->x() : 0;
        double hy = eng && eng->hudLayer ? eng->hudLayer->y() : 0;
        // The mouse is in scaled screen pixels. The HUD layer's own shift is taken off before the
        // division by SCALE.
        mx = (Input::mouseX - hx) / Engine::SCALE;
        my = (Input::mouseY - hy) / Engine::SCALE;
    } else {
        // An actor on no layer (never asked in play) is over nothing.
        auto onLayer = layer.lock();
        if (!onLayer) return false;
        // The layer scrolls at its own rate: with the camera at 100, a factor of 0.5, the mouse at
        // 30 and SCALE 1, the point in the layer is 80.
        mx = (Engine::cameraX * onLayer->scrollFactorX + Input::mouseX) / Engine::SCALE;
        my = (Engine::cameraY * onLayer->scrollFactorY + Input::mouseY) / Engine::SCALE;
    }
    double sx = std::fabs(scaleX());
    double sy = std::fabs(scaleY());
    double ox = currOrigin ? currOrigin->x : 0;
    double oy = currOrigin ? currOrigin->y : 0;
    double w = cacheWidth;
    double h = cacheHeight;
    // Scaling grows the box away from the origin: at scale 2 with the origin at 20 of a width of
    // 50, it gains 20 on the left and 30 on the right.
    double growLeft = (sx - 1) * ox;
    double growRight = (sx - 1) * (w - ox);
    double growTop = (sy - 1) * oy;
    double growBottom = (sy - 1) * (h - oy);
    // Has to come before colX and colY are read below.
    if (physicsMode != 0 && (ox != w * 0.5 || oy != h * 0.5)) resetReal(realX, realY);
    double left = colX - growLeft;
    double top = colY - growTop;
    double right = left + w + growLeft + growRight;
    double bottom = top + h + growTop + growBottom;
    double r = rotation();
    // The mouse is turned back by the actor's angle around the origin, which lets the test below
    // use an upright box.
    if (r != 0) {
        double px = left + sx * ox;
        double py = top + sy * oy;
        double a = r * 0.01745329251994278;
        double dx = mx - px;
        double dy = my - py;
        mx = px + dx * std::cos(a) + dy * std::sin(a);
        my = py - dx * std::sin(a) + dy * std::cos(a);
    }
    if (isHUD && eng && !eng->isHUDZoomable && eng->zoomMultiplier != 0) {
        left /= eng->zoomMultiplier;
        top /= eng->zoomMultiplier;
        right /= eng->zoomMultiplier;
        bottom /= eng->zoomMultiplier;
    }
    // Left and top edges count as inside, right and bottom do not, so two boxes that touch never
    // both claim the same point.
    return mx >= left && my >= top && mx < right && my < bottom;
}

bool Actor::isMouseHover() { return isMouseOver() && !Input::mouseDown; }
bool Actor::isMouseDown() { return isMouseOver() && Input::mouseDown; }
bool Actor::isMousePressed() { return isMouseOver() && Input::mousePressed; }
bool Actor::isMouseReleased() { return isMouseOver() && Input::mouseReleased; }

}  // namespace com::corvex::models
