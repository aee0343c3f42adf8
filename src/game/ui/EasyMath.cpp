/*
 * Computes angles, distances, speeds and list statistics from dynamic values, for callers that
 * reach it by name through the class table at the end. Raw coordinates go through difference and
 * actors through callForFloat; shared helpers then turn the two offsets into a length or an angle.
 * The list methods go through overElements, which answers for a missing or empty list before an
 * element is read.
 */
#include "game/ui/EasyMath.h"

#include <cmath>
#include <cstdint>

#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/List.h"

namespace game::ui {

namespace {

// Only the exact text "radians" keeps the value; any other unit, also one in different case, gives
// degrees.
double inUnit(const runtime::Dynamic& unit, double radians) {
    return unit.toText() == "radians" ? radians : radians * EasyMath::RAD_TO_DEG;
}

double hypotenuse(double dx, double dy) { return std::sqrt(std::pow(dx, 2) + std::pow(dy, 2)); }

// The list's elements as floats; none for a value that is no list.
template <class F>
double overElements(const runtime::Dynamic& list, F&& f) {
    const runtime::List* l = list.listIn();
    // Both users rely on this check: pick reads l[0] at once and avg_list divides by the length.
    if (!l || l->size() == 0) return 0;
    return f(*l);
}

template <class Better>
double pick(const runtime::Dynamic& list, Better better) {
    return overElements(list, [&](const runtime::List& l) {
        double best = l[0].toFloat();
        // By index and with the length read on every step: the list is the
        // caller's and shared.
        for (std::size_t i = 1; i < l.size(); ++i) {
            double v = l[i].toFloat();
            // Both comparisons passed in are strict, so of equal elements the first stays. A NaN
            // compares false: a later one is passed over, but one in first place remains the
            // result.
            if (better(v, best)) best = v;
        }
        return best;
    });
}

}  // namespace

double EasyMath::difference(const runtime::Dynamic& a, const runtime::Dynamic& b) {
    if (a.isInt() && b.isInt()) {
        // The subtraction is done unsigned because signed overflow is undefined: 2147483647 minus
        // -1 gives -2147483648.
        auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(a.intValue()) -
                                                 static_cast<std::uint32_t>(b.intValue()));
        return static_cast<double>(wrapped);
    }
    return a.toFloat() - b.toFloat();
}

double EasyMath::callForFloat(const runtime::Dynamic& value, const char* member) {
    runtime::Object* o = value.objectIn();
    if (!o) throw runtime::Failure("Null Function Pointer");
    return o->getField(member).call().toFloat();
}

double EasyMath::angle_between_points(const runtime::Dynamic& unit, const runtime::Dynamic& x1,
                                      const runtime::Dynamic& y1, const runtime::Dynamic& x2,
                                      const runtime::Dynamic& y2) {
    // The y offset comes first, as atan2 takes it: (0, 10) against (0, 0) gives atan2(10, 0), a
    // right angle.
    return inUnit(unit, std::atan2(difference(y1, y2), difference(x1, x2)));
}

double EasyMath::angle_to_target(const runtime::Dynamic& unit, const runtime::Dynamic& a, const runtime::Dynamic& b) {
    double dy = callForFloat(a, "getYCenter") - callForFloat(b, "getYCenter");
    double dx = callForFloat(a, "getXCenter") - callForFloat(b, "getXCenter");
    return inUnit(unit, std::atan2(dy, dx));
}

double EasyMath::distance_between_points(const runtime::Dynamic& x1, const runtime::Dynamic& y1,
                                         const runtime::Dynamic& x2, const runtime::Dynamic& y2) {
    return hypotenuse(difference(x1, x2), difference(y1, y2));
}

double EasyMath::distance_to_target(const runtime::Dynamic& a, const runtime::Dynamic& b) {
    double dx = callForFloat(a, "getXCenter") - callForFloat(b, "getXCenter");
    double dy = callForFloat(a, "getYCenter") - callForFloat(b, "getYCenter");
    return hypotenuse(dx, dy);
}

double EasyMath::velocity_calc(const runtime::Dynamic& kind, const runtime::Dynamic& actor) {
    double vx = callForFloat(actor, "getXVelocity");
    double vy = callForFloat(actor, "getYVelocity");
    // Both velocities are already read here, so an actor without them fails whatever the kind. The
    // kind "radians" alone matches neither text below and gives degrees.
    std::string k = kind.toText();
    if (k == "magnitude") return hypotenuse(vx, vy);
    if (k == "angle (radians)") return std::atan2(vy, vx);
    return std::atan2(vy, vx) * RAD_TO_DEG;
}

double EasyMath::min_list(const runtime::Dynamic& list) {
    return pick(list, [](double v, double best) { return v < best; });
}

double EasyMath::max_list(const runtime::Dynamic& list) {
    return pick(list, [](double v, double best) { return v > best; });
}

double EasyMath::avg_list(const runtime::Dynamic& list) {
    return overElements(list, [](const runtime::List& l) {
        double sum = 0;
        std::size_t n = l.size();
        // Elements appended during the loop are not counted, and the second bound keeps the index
        // valid if the list shrinks.
        for (std::size_t i = 0; i < n && i < l.size(); ++i) sum += l[i].toFloat();
        return sum / static_cast<double>(n);
    });
}

RUNTIME_CLASS_TABLE(EasyMath, "game.ui.EasyMath")
    RUNTIME_STATIC_METHOD(angle_between_points)
    RUNTIME_STATIC_METHOD(angle_to_target)
    RUNTIME_STATIC_METHOD(distance_between_points)
    RUNTIME_STATIC_METHOD(distance_to_target)
    RUNTIME_STATIC_METHOD(velocity_calc)
    RUNTIME_STATIC_METHOD(min_list)
    RUNTIME_STATIC_METHOD(max_list)
    RUNTIME_STATIC_METHOD(avg_list)
RUNTIME_CLASS_TABLE_END(EasyMath)

}  // namespace game::ui
