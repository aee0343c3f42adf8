#include "com/corvex/utils/Utils.h"

#include <cmath>

#include "com/corvex/utils/ToInt32.h"

namespace com::corvex::utils {

double Utils::angle(double x1, double y1, double x2, double y2) {
    double a = std::atan2(y2 - y1, x2 - x1) * DEG;
    if (a < 0) a += 360;
    return a;
}

double Utils::approach(double value, double target, double amount) {
    if (value < target) {
        double v = value + amount;
        return v > target ? target : v;
    }
    double v = value - amount;
    return target > v ? target : v;
}

double Utils::clamp(double value, double min, double max) {
    if (max > min) {
        double r = !(value < max) ? max : value;
        return !(r > min) ? min : r;
    }
    double r = !(value < min) ? min : value;
    return !(r > max) ? max : r;
}

double Utils::distance(double x1, double y1, double x2, double y2) {
    return std::sqrt(distanceSquared(x1, y1, x2, y2));
}

double Utils::distanceSquared(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1;
    return dx * dx + dy * dy;
}

double Utils::distanceRectPoint(double px, double py, double rx, double ry, double rw, double rh) {
    if (rx <= px && px <= rx + rw) {
        if (ry <= py && py <= ry + rh) return 0;
        return py > ry ? py - (ry + rh) : ry - py;
    }
    if (ry <= py && py <= ry + rh) return px > rx ? px - (rx + rw) : rx - px;
    double cx = px > rx ? rx + rw : rx;
    double cy = py > ry ? ry + rh : ry;
    return std::sqrt((cx - px) * (cx - px) + (cy - py) * (cy - py));
}

double Utils::distanceRects(double x1, double y1, double w1, double h1, double x2, double y2,
                            double w2, double h2) {
    bool horiz = x2 + w2 > x1 && x1 + w1 > x2;
    bool vert = y2 + h2 > y1 && y1 + h1 > y2;
    if (horiz && vert) return 0;
    if (horiz) return y1 > y2 ? y1 - (y2 + h2) : y2 - (y1 + h1);
    if (vert) return x1 > x2 ? x1 - (x2 + w2) : x2 - (x1 + w1);
    double dx = x1 > x2 ? (x2 + w2) - x1 : x2 - (x1 + w1);
    double dy = y1 > y2 ? (y2 + h2) - y1 : y2 - (y1 + h1);
    return std::sqrt(dx * dx + dy * dy);
}

double Utils::scale(double value, double min, double max, double min2, double max2) {
    return ((value - min) / (max - min)) * (max2 - min2) + min2;
}

double Utils::scaleClamp(double value, double min, double max, double min2, double max2) {
    return clamp(scale(value, min, max, min2, max2), min2, max2);
}

int32_t Utils::sign(double value) {
    if (value < 0) return -1;
    if (value > 0) return 1;
    return 0;
}

int32_t Utils::colorLerp(int32_t from, int32_t to, double t) {
    if (t <= 0) return from;
    if (t >= 1) return to;
    uint32_t out = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        int32_t f = (from >> shift) & 255;
        int32_t g = (to >> shift) & 255;
        int32_t c = f + toInt32((g - f) * t);
        out |= (static_cast<uint32_t>(c) & 255u) << shift;
    }
    return static_cast<int32_t>(out);
}

int32_t Utils::convertColor(int32_t colour) {
    return colour < 0 ? static_cast<int32_t>(static_cast<int64_t>(colour) + 16777216) : colour;
}

int32_t Utils::getColorRGB(int32_t r, int32_t g, int32_t b) {
    return static_cast<int32_t>((static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
                                static_cast<uint32_t>(b));
}

std::vector<int32_t> Utils::frames(int32_t from, int32_t to, int32_t skip) {
    std::vector<int32_t> out;
    int64_t step = static_cast<int64_t>(skip) + 1;
    // A step of zero or less would never reach the end.
    if (step < 1) step = 1;
    int64_t v = from;
    if (from < to) {
        while (v <= to) { out.push_back(static_cast<int32_t>(v)); v += step; }
    } else {
        while (v >= to) { out.push_back(static_cast<int32_t>(v)); v -= step; }
    }
    return out;
}

}  // namespace com::corvex::utils
