#include "com/corvex/utils/ColorMatrix.h"

#include <cmath>

#include "com/corvex/utils/ToInt32.h"
#include "com/corvex/utils/Utils.h"

namespace com::corvex::utils {

double ColorMatrix::LUMA_R = 0.212671;
double ColorMatrix::LUMA_G = 0.71516;
double ColorMatrix::LUMA_B = 0.072169;
double ColorMatrix::LUMA_R2 = 0.3086;
double ColorMatrix::LUMA_G2 = 0.6094;
double ColorMatrix::LUMA_B2 = 0.082;
double ColorMatrix::INV3 = 1.0 / 3.0;

namespace {

// Not pi/180 to full precision: the engine's own factor.
constexpr double RAD = 0.01745329251994278;
constexpr double INV255 = 0.00392156862745098;

using Matrix = ColorMatrix::Matrix;

Matrix identityMatrix() {
    Matrix n{};
    for (int i = 0; i < 4; ++i) n[i][i] = 1;
    return n;
}

const Matrix DEFICIENCY[8] = {
    {{{0.567, 0.433, 0, 0, 0}, {0.558, 0.442, 0, 0, 0}, {0, 0.242, 0.758, 0, 0}, {0, 0, 0, 1, 0}}},
    {{{0.817, 0.183, 0, 0, 0}, {0.333, 0.667, 0, 0, 0}, {0, 0.125, 0.875, 0, 0}, {0, 0, 0, 1, 0}}},
    {{{0.625, 0.375, 0, 0, 0}, {0.7, 0.3, 0, 0, 0}, {0, 0.3, 0.7, 0, 0}, {0, 0, 0, 1, 0}}},
    {{{0.8, 0.2, 0, 0, 0}, {0.258, 0.742, 0, 0, 0}, {0, 0.142, 0.858, 0, 0}, {0, 0, 0, 1, 0}}},
    {{{0.95, 0.05, 0, 0, 0}, {0, 0.433, 0.567, 0, 0}, {0, 0.475, 0.525, 0, 0}, {0, 0, 0, 1, 0}}},
    {{{0.967, 0.033, 0, 0, 0}, {0, 0.733, 0.267, 0, 0}, {0, 0.183, 0.817, 0, 0}, {0, 0, 0, 1, 0}}},
    {{{0.299, 0.587, 0.114, 0, 0}, {0.299, 0.587, 0.114, 0, 0}, {0.299, 0.587, 0.114, 0, 0},
      {0, 0, 0, 1, 0}}},
    {{{0.618, 0.32, 0.062, 0, 0}, {0.163, 0.775, 0.062, 0, 0}, {0.163, 0.32, 0.516, 0, 0},
      {0, 0, 0, 1, 0}}},
};

}  // namespace

ColorMatrix::ColorMatrix() { m = identityMatrix(); }

ColorMatrix& ColorMatrix::identity() {
    m = identityMatrix();
    return *this;
}

void ColorMatrix::set(const std::array<double, 20>& v) {
    for (int k = 0; k < 20; ++k) m[k / 5][k % 5] = v[k];
}

void ColorMatrix::mul(const std::array<double, 20>& v) {
    Matrix n;
    for (int k = 0; k < 20; ++k) n[k / 5][k % 5] = v[k];
    concat(n);
}

void ColorMatrix::concat(const Matrix& n) {
    for (int i = 0; i < 4; ++i) {
        Row& r = m[i];
        double a1 = r[0], a2 = r[1], a3 = r[2], a4 = r[3];
        for (int j = 0; j < 5; ++j) r[j] = a1 * n[0][j] + a2 * n[1][j] + a3 * n[2][j] + a4 * n[3][j];
    }
}

std::vector<double>& ColorMatrix::toArray(std::vector<double>& list) const {
    if (list.size() < 20) list.resize(20);
    for (int k = 0; k < 20; ++k) list[k] = m[k / 5][k % 5];
    return list;
}

std::shared_ptr<platform::ColorMatrixFilter> ColorMatrix::getFilter() {
    toArray(*matrix);
    return std::make_shared<platform::ColorMatrixFilter>(*matrix);
}

std::vector<double>& ColorMatrix::transformVector(std::vector<double>& list) const {
    double in[4];
    for (int k = 0; k < 4; ++k) in[k] = k < static_cast<int>(list.size()) ? list[k] : 0.0;
    double out[4];
    for (int i = 0; i < 4; ++i)
        out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2] + m[i][3] * in[3] + m[i][4];
    if (list.size() < 4) list.resize(4);
    for (int k = 0; k < 4; ++k) list[k] = out[k];
    return list;
}

ARGB& ColorMatrix::applyMatrix(const ARGB& c, ARGB& result) const {
    int32_t out[4];
    for (int i = 0; i < 4; ++i) {
        double v = ((((c.r * m[i][0] + 0.5) + c.g * m[i][1]) + c.b * m[i][2]) + c.a * m[i][3]) + m[i][4];
        out[i] = toInt32(Utils::clamp(static_cast<double>(toInt32(v)), 0, 255));
    }
    result.r = out[0];
    result.g = out[1];
    result.b = out[2];
    result.a = out[3];
    return result;
}

ColorMatrix& ColorMatrix::adjustBrightness(double x) { return adjustBrightnessRGB(x, x, x); }

ColorMatrix& ColorMatrix::adjustBrightnessRGB(double r, double g, double b) {
    Matrix n = identityMatrix();
    n[0][4] = 255 * r;
    n[1][4] = 255 * g;
    n[2][4] = 255 * b;
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::adjustContrast(double x) { return adjustContrastRGB(x, x, x); }

ColorMatrix& ColorMatrix::adjustContrastRGB(double r, double g, double b) {
    Matrix n = identityMatrix();
    n[0][0] = 1 + r;
    n[1][1] = 1 + g;
    n[2][2] = 1 + b;
    n[0][4] = -128 * r;
    n[1][4] = -128 * g;
    n[2][4] = -128 * b;
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::adjustAlphaContrast(double x) {
    Matrix n = identityMatrix();
    n[3] = {0, 0, 0, 1 + x, -128 * x};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::adjustSaturation(double s) {
    double lr = LUMA_R, lg = LUMA_G, lb = LUMA_B;
    double i = 1 - s;
    Matrix n = identityMatrix();
    n[0] = {i * lr + s, i * lg, i * lb, 0, 0};
    n[1] = {i * lr, i * lg + s, i * lb, 0, 0};
    n[2] = {i * lr, i * lg, i * lb + s, 0, 0};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::adjustHue(double degrees) {
    double lr = LUMA_R, lg = LUMA_G, lb = LUMA_B;
    double a = degrees * RAD;
    double c = std::cos(a), s = std::sin(a);
    Matrix n = identityMatrix();
    n[0] = {lr + c * (1 - lr) - s * lr, lg - c * lg - s * lg, lb - c * lb + s * (1 - lb), 0, 0};
    n[1] = {lr - c * lr + 0.143 * s, lg + c * (1 - lg) + 0.14 * s, lb - c * lb - 0.283 * s, 0, 0};
    n[2] = {lr - c * lr - s * (1 - lr), lg - c * lg + s * lg, lb + c * (1 - lb) + s * lb, 0, 0};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::colorize(int32_t colour, double amount) {
    double lr = LUMA_R, lg = LUMA_G, lb = LUMA_B;
    double ch[3] = {((colour >> 16) & 255) * INV255, ((colour >> 8) & 255) * INV255,
                    (colour & 255) * INV255};
    double v = 1 - amount;
    Matrix n = identityMatrix();
    for (int k = 0; k < 3; ++k) {
        n[k] = {v * (k == 0 ? 1 : 0) + amount * ch[k] * lr, v * (k == 1 ? 1 : 0) + amount * ch[k] * lg,
                v * (k == 2 ? 1 : 0) + amount * ch[k] * lb, 0, 0};
    }
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::desaturate() { return average(LUMA_R, LUMA_G, LUMA_B); }

ColorMatrix& ColorMatrix::average(double r, double g, double b) {
    Matrix n = identityMatrix();
    for (int k = 0; k < 3; ++k) n[k] = {r, g, b, 0, 0};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::averageRGB2Alpha() { return rgb2Alpha(INV3, INV3, INV3); }
ColorMatrix& ColorMatrix::luminance2Alpha() { return rgb2Alpha(LUMA_R, LUMA_G, LUMA_B); }

ColorMatrix& ColorMatrix::rgb2Alpha(double r, double g, double b) {
    Matrix n{};
    for (int k = 0; k < 3; ++k) n[k] = {0, 0, 0, 0, 255};
    n[3] = {r, g, b, 0, 0};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::invert() {
    Matrix n{};
    n[0] = {-1, 0, 0, 0, 255};
    n[1] = {0, -1, 0, 0, 255};
    n[2] = {0, 0, -1, 0, 255};
    n[3] = {0, 0, 0, 1, 0};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::invertAlpha() {
    Matrix n = identityMatrix();
    n[3] = {0, 0, 0, -1, 255};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::setAlpha(double alpha) {
    Matrix n = identityMatrix();
    n[3] = {0, 0, 0, alpha, 0};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::threshold(double level, double f) {
    double lr = LUMA_R, lg = LUMA_G, lb = LUMA_B;
    Matrix n = identityMatrix();
    for (int k = 0; k < 3; ++k) n[k] = {lr * f, lg * f, lb * f, 0, -f * level};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::thresholdAlpha(double level, double f) {
    Matrix n = identityMatrix();
    n[3] = {0, 0, 0, f, -f * level};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::setMultiplicators(double r, double g, double b, double a) {
    Matrix n{};
    n[0][0] = r;
    n[1][1] = g;
    n[2][2] = b;
    n[3][3] = a;
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::setChannels(int32_t r, int32_t g, int32_t b, int32_t a) {
    int32_t masks[4] = {r, g, b, a};
    Matrix n{};
    for (int k = 0; k < 4; ++k) {
        int bits = 0;
        for (int c = 0; c < 4; ++c) bits += (masks[k] >> c) & 1;
        double w = bits == 0 ? 0.0 : 1.0 / bits;
        for (int c = 0; c < 4; ++c) n[k][c] = ((masks[k] >> c) & 1) ? w : 0.0;
    }
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::applyColorDeficiency(ColorDeficiencyTypes kind) {
    auto i = static_cast<std::size_t>(kind);
    if (i < 8) concat(DEFICIENCY[i]);
    return *this;
}

ColorMatrix& ColorMatrix::clearChannels(bool r, bool g, bool b, bool a) {
    bool clear[4] = {r, g, b, a};
    for (int k = 0; k < 4; ++k)
        if (clear[k]) m[k] = {0, 0, 0, 0, 0};
    return *this;
}

void ColorMatrix::initHue() {
    if (hueInitialized) return;
    hueInitialized = true;
    preHue = std::make_shared<ColorMatrix>();
    preHue->rotateRed(45);
    preHue->rotateGreen(-39.182655);
    std::vector<double> l = {LUMA_R2, LUMA_G2, LUMA_B2, 1.0};
    preHue->transformVector(l);
    double red = l[0] / l[2];
    double green = l[1] / l[2];
    preHue->shearBlue(red, green);
    postHue = std::make_shared<ColorMatrix>();
    postHue->shearBlue(-red, -green);
    postHue->rotateGreen(39.182655);
    postHue->rotateRed(-45);
}

ColorMatrix& ColorMatrix::rotateHue(double degrees) {
    initHue();
    concat(preHue->m);
    rotateBlue(degrees);
    concat(postHue->m);
    return *this;
}

// Axis rotations turn the plane of the other two colour channels and leave
// alpha alone; they concatenate like every other operation.
ColorMatrix& ColorMatrix::rotateRed(double degrees) {
    double a = degrees * RAD, c = std::cos(a), s = std::sin(a);
    Matrix n = identityMatrix();
    n[1][1] = c;
    n[1][2] = s;
    n[2][1] = -s;
    n[2][2] = c;
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::rotateGreen(double degrees) {
    double a = degrees * RAD, c = std::cos(a), s = std::sin(a);
    Matrix n = identityMatrix();
    n[0][0] = c;
    n[0][2] = -s;
    n[2][0] = s;
    n[2][2] = c;
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::rotateBlue(double degrees) {
    double a = degrees * RAD, c = std::cos(a), s = std::sin(a);
    Matrix n = identityMatrix();
    n[0][0] = c;
    n[0][1] = s;
    n[1][0] = -s;
    n[1][1] = c;
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::shearRed(double green, double blue) {
    Matrix n = identityMatrix();
    n[0][1] = green;
    n[0][2] = blue;
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::shearGreen(double red, double blue) {
    Matrix n = identityMatrix();
    n[1][0] = red;
    n[1][2] = blue;
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::shearBlue(double red, double green) {
    Matrix n = identityMatrix();
    n[2][0] = red;
    n[2][1] = green;
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::mulMatrixMatrix(const ColorMatrix& a, const ColorMatrix& b,
                                          ColorMatrix& result) {
    Matrix out;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j)
            out[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] +
                        a.m[i][3] * b.m[3][j];
    result.m = out;
    return result;
}

ColorMatrix& ColorMatrix::blendMatrixMatrix(const ColorMatrix& a, const ColorMatrix& b,
                                            ColorMatrix& result, double t) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) result.m[i][j] = a.m[i][j] * (1 - t) + b.m[i][j] * t;
    return result;
}

}  // namespace com::corvex::utils
