/*
 * Fills in a touch or gesture event and renders it as text. The constructor stores what it is
 * given and leaves dispatcher empty; toString reads the fields as they stand at the call and
 * passes coordinates and a numeric payload through formatNumber.
 */
#include "com/corvex/TakGestureEvent.h"
#include "runtime/ClassTable.h"

#include <cmath>
#include <cstdio>

namespace com::corvex {

TakGestureEvent::TakGestureEvent(std::string type_, bool bubbles_, bool cancelable_, double localX_,
                                 double localY_, double stageX_, double stageY_, int touchPointID_,
                                 std::shared_ptr<TakGestureAgent> agent_, GestureExtra extra_)
    : platform::Event(std::move(type_), bubbles_, cancelable_),
      localX(localX_),
      localY(localY_),
      stageX(stageX_),
      stageY(stageY_),
      touchPointID(touchPointID_),
      agent(std::move(agent_)),
      extra(extra_) {}

std::string TakGestureEvent::formatNumber(double v) {
    // NaN and the infinities are spelled out here because printf's own spelling of them differs.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[40];
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 gives "0.3". The longest result, with
    // sign, point and exponent, fits well within the buffer.
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

std::string TakGestureEvent::toString() const {
    std::string s = type() + "(" + std::to_string(touchPointID) + "): local=(" + formatNumber(localX) + "," +
                    formatNumber(localY) + "), stage=(" + formatNumber(stageX) + "," + formatNumber(stageY) +
                    "), extra=";
    if (const auto* p = std::get_if<GesturePoint>(&extra))
        s += "Point(" + formatNumber(p->x) + "," + formatNumber(p->y) + ")";
    else if (const auto* d = std::get_if<double>(&extra))
        s += formatNumber(*d);
    else
        s += "null";
    return s;
}

RUNTIME_CLASS_TABLE(TakGestureEvent, "TakGestureEvent")
    RUNTIME_FIELD(localX)
    RUNTIME_FIELD(localY)
    RUNTIME_FIELD(stageX)
    RUNTIME_FIELD(stageY)
    RUNTIME_FIELD(touchPointID)
    RUNTIME_METHOD(toString)
RUNTIME_CLASS_TABLE_END(TakGestureEvent)

}  // namespace com::corvex
