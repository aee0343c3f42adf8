/*
 * Builds and applies 4 by 5 colour matrices: the rows give red, green, blue and alpha, the first
 * four columns weigh those same inputs, and the fifth is an offset on the 0 to 255 scale. Most
 * operations fill a local matrix n and pass it to concat, which multiplies it into the fields, so
 * the order of calls matters. They return the object itself and can be chained. The result leaves
 * as a list, as a filter, or applied to a single colour. rotateHue also relies on two helper
 * matrices that initHue prepares once per object.
 */
#include "com/corvex/utils/ColorMatrix.h"

#include <cmath>

#include "com/corvex/utils/ToInt32.h"
#include "com/corvex/utils/Utils.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"

namespace com::corvex::utils {

// The three weights sum to 1, which lets the operations built on them keep greys at their level.
// They are read at each call, so a changed value affects later operations only.
double ColorMatrix::LUMA_R = 0.212671;
double ColorMatrix::LUMA_G = 0.71516;
double ColorMatrix::LUMA_B = 0.072169;
// A second set of weights, also summing to 1, used by initHue alone.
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

// Indexed by the enum value. Each colour row sums to 1 (the last one to 0.999), so greys stay as
// they are.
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

// Lets loops reach the twenty named fields by zero-based row and column, while each stays a
// separate field for access by name.
constexpr double ColorMatrix::* ENTRY[4][5] = {
    {&ColorMatrix::m11, &ColorMatrix::m12, &ColorMatrix::m13, &ColorMatrix::m14, &ColorMatrix::m15},
    {&ColorMatrix::m21, &ColorMatrix::m22, &ColorMatrix::m23, &ColorMatrix::m24, &ColorMatrix::m25},
    {&ColorMatrix::m31, &ColorMatrix::m32, &ColorMatrix::m33, &ColorMatrix::m34, &ColorMatrix::m35},
    {&ColorMatrix::m41, &ColorMatrix::m42, &ColorMatrix::m43, &ColorMatrix::m44, &ColorMatrix::m45},
};

}  // namespace

// Counts from 1 like the field names: at(1, 5) is m15. Rows must be 1 to 4 and columns 1 to 5, as
// nothing checks them.
double& ColorMatrix::at(int row, int col) { return this->*ENTRY[row - 1][col - 1]; }
double ColorMatrix::at(int row, int col) const { return this->*ENTRY[row - 1][col - 1]; }

// Returns a detached copy, so the fields can be overwritten while it is still being read.
Matrix ColorMatrix::entries() const {
    Matrix m;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) m[i][j] = this->*ENTRY[i][j];
    return m;
}

void ColorMatrix::store(const Matrix& m) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) this->*ENTRY[i][j] = m[i][j];
}

ColorMatrix& ColorMatrix::identity() {
    store(identityMatrix());
    return *this;
}

void ColorMatrix::set(double a11, double a12, double a13, double a14, double a15, double a21, double a22,
                      double a23, double a24, double a25, double a31, double a32, double a33, double a34,
                      double a35, double a41, double a42, double a43, double a44, double a45) {
    store({{{a11, a12, a13, a14, a15}, {a21, a22, a23, a24, a25}, {a31, a32, a33, a34, a35},
            {a41, a42, a43, a44, a45}}});
}

// Takes its values row by row like set, but multiplies them into the current matrix instead of
// replacing it.
void ColorMatrix::mul(double a11, double a12, double a13, double a14, double a15, double a21, double a22,
                      double a23, double a24, double a25, double a31, double a32, double a33, double a34,
                      double a35, double a41, double a42, double a43, double a44, double a45) {
    concat({{{a11, a12, a13, a14, a15}, {a21, a22, a23, a24, a25}, {a31, a32, a33, a34, a35},
             {a41, a42, a43, a44, a45}}});
}

void ColorMatrix::concat(const Matrix& n) {
    for (int i = 0; i < 4; ++i) {
        // The row is overwritten in the loop below while its old values are still needed, so they
        // are saved first. A row 2 0 0 0 0 with n's first row 0.5 0 0 0 10 becomes 1 0 0 0 20. For
        // the colour weights this is the product "this times n": n meets the input colour before
        // the earlier operations do.
        double a1 = this->*ENTRY[i][0], a2 = this->*ENTRY[i][1], a3 = this->*ENTRY[i][2], a4 = this->*ENTRY[i][3];
        for (int j = 0; j < 5; ++j) this->*ENTRY[i][j] = a1 * n[0][j] + a2 * n[1][j] + a3 * n[2][j] + a4 * n[3][j];
    }
}

runtime::ListPtr ColorMatrix::toArray(const runtime::ListPtr& list) const {
    if (!list) return list;
    // Only ever grows the list; entries after the twentieth stay untouched.
    if (list->size() < 20) list->resize(20);
    for (int k = 0; k < 20; ++k) (*list)[k] = this->*ENTRY[k / 5][k % 5];
    return list;
}

std::shared_ptr<platform::ColorMatrixFilter> ColorMatrix::getFilter() {
    // The list is a field, which may have been replaced by name.
    if (!matrix) matrix = std::make_shared<runtime::List>();
    // Refilled on each call, so the filter has the current fields and not those of an earlier
    // call.
    toArray(matrix);
    std::vector<double> values;
    values.reserve(20);
    for (int k = 0; k < 20; ++k) values.push_back((*matrix)[k].toFloat());
    return std::make_shared<platform::ColorMatrixFilter>(values);
}

runtime::ListPtr ColorMatrix::transformVector(const runtime::ListPtr& list) const {
    if (!list) return list;
    double in[4];
    // Inputs are copied out first because the results go into the same list. Missing elements
    // count as 0.
    for (std::size_t k = 0; k < 4; ++k) in[k] = k < list->size() ? (*list)[k].toFloat() : 0.0;
    double out[4];
    for (int i = 0; i < 4; ++i)
        out[i] = this->*ENTRY[i][0] * in[0] + this->*ENTRY[i][1] * in[1] + this->*ENTRY[i][2] * in[2] +
                 this->*ENTRY[i][3] * in[3] + this->*ENTRY[i][4];
    if (list->size() < 4) list->resize(4);
    for (int k = 0; k < 4; ++k) (*list)[k] = out[k];
    return list;
}

std::shared_ptr<ARGB> ColorMatrix::applyMatrix(const std::shared_ptr<ARGB>& c,
                                               const std::shared_ptr<ARGB>& result) const {
    if (!c || !result) return result;
    int32_t out[4];
    for (int i = 0; i < 4; ++i) {
        // The 0.5 makes the integer conversion round to nearest for positive sums: 127.6 becomes
        // 128.1, then 128.
        double v = ((((c->r * this->*ENTRY[i][0] + 0.5) + c->g * this->*ENTRY[i][1]) + c->b * this->*ENTRY[i][2]) +
                    c->a * this->*ENTRY[i][3]) +
                   this->*ENTRY[i][4];
        out[i] = toInt32(Utils::clamp(static_cast<double>(toInt32(v)), 0, 255));
    }
    // Written only after all four sums are done, so result may be the same object as c. The
    // channels receive whole numbers from 0 to 255.
    result->r = out[0];
    result->g = out[1];
    result->b = out[2];
    result->a = out[3];
    return result;
}

ColorMatrix& ColorMatrix::adjustBrightness(double x) { return adjustBrightnessRGB(x, x, x); }

ColorMatrix& ColorMatrix::adjustBrightnessRGB(double r, double g, double b) {
    Matrix n = identityMatrix();
    // The argument is a fraction of the full range: 0.1 adds 25.5.
    n[0][4] = 255 * r;
    n[1][4] = 255 * g;
    n[2][4] = 255 * b;
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::adjustContrast(double x) { return adjustContrastRGB(x, x, x); }

ColorMatrix& ColorMatrix::adjustContrastRGB(double r, double g, double b) {
    Matrix n = identityMatrix();
    // Scales around the middle value 128, which stays where it is. With r = 0.5, 168 becomes 168 *
    // 1.5 - 64 = 188. An r of -1 turns every value into 128.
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
    // The same scaling around 128, for alpha only.
    n[3] = {0, 0, 0, 1 + x, -128 * x};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::adjustSaturation(double s) {
    double lr = LUMA_R, lg = LUMA_G, lb = LUMA_B;
    // Mixes the colour with its grey: s = 1 gives the identity, s = 0 puts the bare weights in all
    // three rows, and s above 1 moves colours away from grey.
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
    // At 0 degrees this is the identity. In each row the sine and cosine terms cancel out over the
    // three columns as long as the weights sum to 1, so greys keep their value at any angle.
    // Changing one coefficient alone would tint them.
    n[0] = {lr + c * (1 - lr) - s * lr, lg - c * lg - s * lg, lb - c * lb + s * (1 - lb), 0, 0};
    n[1] = {lr - c * lr + 0.143 * s, lg + c * (1 - lg) + 0.14 * s, lb - c * lb - 0.283 * s, 0, 0};
    n[2] = {lr - c * lr - s * (1 - lr), lg - c * lg + s * lg, lb + c * (1 - lb) + s * lb, 0, 0};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::colorize(int32_t colour, double amount) {
    double lr = LUMA_R, lg = LUMA_G, lb = LUMA_B;
    // Brings the three colour bytes to 0 to 1; the alpha byte of the packed colour is ignored.
    double ch[3] = {((colour >> 16) & 255) * INV255, ((colour >> 8) & 255) * INV255,
                    (colour & 255) * INV255};
    double v = 1 - amount;
    Matrix n = identityMatrix();
    for (int k = 0; k < 3; ++k) {
        // Blends the identity with the grey level tinted by the colour. For 0xFF0000 and amount 1
        // the red row holds the weights and the other two are zero; amount 0 changes nothing.
        n[k] = {v * (k == 0 ? 1 : 0) + amount * ch[k] * lr, v * (k == 1 ? 1 : 0) + amount * ch[k] * lg,
                v * (k == 2 ? 1 : 0) + amount * ch[k] * lb, 0, 0};
    }
    concat(n);
    return *this;
}

// Builds the same matrix as adjustSaturation(0).
ColorMatrix& ColorMatrix::desaturate() { return average(LUMA_R, LUMA_G, LUMA_B); }

ColorMatrix& ColorMatrix::average(double r, double g, double b) {
    Matrix n = identityMatrix();
    // All three outputs get the same weighted sum, hence a grey. The weights are used as given; a
    // sum other than 1 changes the brightness.
    for (int k = 0; k < 3; ++k) n[k] = {r, g, b, 0, 0};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::averageRGB2Alpha() { return rgb2Alpha(INV3, INV3, INV3); }
ColorMatrix& ColorMatrix::luminance2Alpha() { return rgb2Alpha(LUMA_R, LUMA_G, LUMA_B); }

ColorMatrix& ColorMatrix::rgb2Alpha(double r, double g, double b) {
    Matrix n{};
    // This matrix makes every colour white and moves the weighted sum of red, green and blue into
    // alpha; the incoming alpha has no part in it.
    for (int k = 0; k < 3; ++k) n[k] = {0, 0, 0, 0, 255};
    n[3] = {r, g, b, 0, 0};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::invert() {
    Matrix n{};
    // Each colour v becomes 255 - v, so 200 gives 55; alpha passes through.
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
    // A factor on the present alpha, not a new value: 0.5 turns 200 into 100.
    n[3] = {0, 0, 0, alpha, 0};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::threshold(double level, double f) {
    double lr = LUMA_R, lg = LUMA_G, lb = LUMA_B;
    Matrix n = identityMatrix();
    // Computes f * (grey - level) for all three channels. With level 128 and f = 256, a grey of
    // 129 gives 256 and one of 127 gives -256, which clamping turns into white and black. A
    // smaller f makes a softer edge.
    for (int k = 0; k < 3; ++k) n[k] = {lr * f, lg * f, lb * f, 0, -f * level};
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::thresholdAlpha(double level, double f) {
    Matrix n = identityMatrix();
    // The same steep line, applied to alpha while the colours stay.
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
    // In each mask bit 0 picks red, bit 1 green, bit 2 blue and bit 3 alpha; higher bits are
    // ignored.
    int32_t masks[4] = {r, g, b, a};
    Matrix n{};
    for (int k = 0; k < 4; ++k) {
        int bits = 0;
        for (int c = 0; c < 4; ++c) bits += (masks[k] >> c) & 1;
        // The picked channels are averaged: mask 3 gives half red plus half green. Mask 0 gives an
        // empty channel and avoids a division by zero.
        double w = bits == 0 ? 0.0 : 1.0 / bits;
        for (int c = 0; c < 4; ++c) n[k][c] = ((masks[k] >> c) & 1) ? w : 0.0;
    }
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::applyColorDeficiency(ColorDeficiencyTypes kind) {
    auto i = static_cast<std::size_t>(kind);
    // A value outside the table, a negative one included, leaves the matrix unchanged.
    if (i < 8) concat(DEFICIENCY[i]);
    return *this;
}

// Zeroes whole rows of the fields directly instead of using concat, so a cleared output loses its
// offset too.
ColorMatrix& ColorMatrix::clearChannels(bool r, bool g, bool b, bool a) {
    bool clear[4] = {r, g, b, a};
    for (int k = 0; k < 4; ++k)
        if (clear[k])
            for (int j = 0; j < 5; ++j) this->*ENTRY[k][j] = 0;
    return *this;
}

// Builds the helpers on first use. They are ColorMatrix objects themselves, so creating them in
// the constructor would recurse without end. Weights changed afterwards do not reach helpers
// already built.
void ColorMatrix::initHue() {
    if (hueInitialized) return;
    hueInitialized = true;
    preHue = std::make_shared<ColorMatrix>();
    preHue->rotateRed(45);
    preHue->rotateGreen(-39.182655);
    // The weights go through the two rotations, and the ratios of their red and green parts to
    // blue become the shear factors.
    auto l = std::make_shared<runtime::List>(runtime::List{LUMA_R2, LUMA_G2, LUMA_B2, 1.0});
    preHue->transformVector(l);
    double red = (*l)[0].toFloat() / (*l)[2].toFloat();
    double green = (*l)[1].toFloat() / (*l)[2].toFloat();
    preHue->shearBlue(red, green);
    postHue = std::make_shared<ColorMatrix>();
    // Undoes preHue by the opposite steps in reverse order, so the two multiply to the identity
    // apart from rounding. A change to one has to be mirrored in the other.
    postHue->shearBlue(-red, -green);
    postHue->rotateGreen(39.182655);
    postHue->rotateRed(-45);
}

ColorMatrix& ColorMatrix::rotateHue(double degrees) {
    // Must come first, as preHue and postHue are used right after. At 0 degrees the helpers cancel
    // out and the colour weights stay the same.
    initHue();
    concat(preHue->entries());
    rotateBlue(degrees);
    concat(postHue->entries());
    return *this;
}

// Axis rotations turn the plane of the other two colour channels and leave
// alpha alone; they concatenate like every other operation.
ColorMatrix& ColorMatrix::rotateRed(double degrees) { return concatRotation(1, 2, degrees); }

// The index pairs run in a cycle, 1 to 2, 2 to 0 and 0 to 1, which gives all three axes the same
// sense of rotation.
ColorMatrix& ColorMatrix::rotateGreen(double degrees) { return concatRotation(2, 0, degrees); }

ColorMatrix& ColorMatrix::rotateBlue(double degrees) { return concatRotation(0, 1, degrees); }

// A shear adds the two other colour channels, each by its factor, to one.
ColorMatrix& ColorMatrix::shearRed(double green, double blue) { return concatShear(0, 1, green, 2, blue); }

ColorMatrix& ColorMatrix::shearGreen(double red, double blue) { return concatShear(1, 0, red, 2, blue); }

ColorMatrix& ColorMatrix::shearBlue(double red, double green) { return concatShear(2, 0, red, 1, green); }

// With from 0, to 1 and 90 degrees, n's red row takes green and its green row takes minus red, up
// to rounding.
ColorMatrix& ColorMatrix::concatRotation(int from, int to, double degrees) {
    double a = degrees * RAD, c = std::cos(a), s = std::sin(a);
    Matrix n = identityMatrix();
    n[from][from] = c;
    n[from][to] = s;
    n[to][from] = -s;
    n[to][to] = c;
    concat(n);
    return *this;
}

ColorMatrix& ColorMatrix::concatShear(int row, int first, double byFirst, int second, double bySecond) {
    Matrix n = identityMatrix();
    // The diagonal stays 1, so the row's own channel is kept: shearRed(0.5, 0) yields red plus
    // half of green.
    n[row][first] = byFirst;
    n[row][second] = bySecond;
    concat(n);
    return *this;
}

std::shared_ptr<ColorMatrix> ColorMatrix::mulMatrixMatrix(const std::shared_ptr<ColorMatrix>& a,
                                                          const std::shared_ptr<ColorMatrix>& b,
                                                          const std::shared_ptr<ColorMatrix>& result) {
    if (!a || !b || !result) return result;
    // Working from copies lets result be a or b. The product equals what a.concat(b) would leave
    // in a, but a keeps its fields.
    Matrix x = a->entries(), y = b->entries(), out;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j)
            out[i][j] = x[i][0] * y[0][j] + x[i][1] * y[1][j] + x[i][2] * y[2][j] + x[i][3] * y[3][j];
    result->store(out);
    return result;
}

std::shared_ptr<ColorMatrix> ColorMatrix::blendMatrixMatrix(const std::shared_ptr<ColorMatrix>& a,
                                                            const std::shared_ptr<ColorMatrix>& b,
                                                            const std::shared_ptr<ColorMatrix>& result, double t) {
    if (!a || !b || !result) return result;
    Matrix x = a->entries(), y = b->entries(), out;
    // t = 0 gives a and t = 1 gives b; other values are not limited and extrapolate.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) out[i][j] = x[i][j] * (1 - t) + y[i][j] * t;
    result->store(out);
    return result;
}

}  // namespace com::corvex::utils

// A kind of colour deficiency by name: its index, or its constructor name
// (alone or after "ColorDeficiencyTypes."), exactly; anything else is
// refused, as an enumeration refuses an unknown constructor.
template <>
struct runtime::Convert<com::corvex::utils::ColorDeficiencyTypes> {
    using Kind = com::corvex::utils::ColorDeficiencyTypes;
    static Kind from(const Dynamic& v) {
        std::optional<Kind> kind;
        // The range is tested before the cast, so no value without an enumerator gets through.
        if (v.isInt() && v.intValue() >= 0 && v.intValue() < 8) kind = static_cast<Kind>(v.intValue());
        if (v.isText()) {
            std::string_view name = v.text();
            constexpr std::string_view prefix = "ColorDeficiencyTypes.";
            // "ColorDeficiencyTypes.Tritanopia" is cut to "Tritanopia" and gives kind 4. The
            // prefix alone leaves an empty name, which matches nothing and is refused below.
            if (name.substr(0, prefix.size()) == prefix) name.remove_prefix(prefix.size());
            kind = com::corvex::utils::colorDeficiencyByName(name);
        }
        if (!kind) throw Failure("Invalid ColorDeficiencyTypes: " + v.toText());
        return *kind;
    }
    // Hands out the index, which from() accepts, so a kind survives the way there and back.
    static Dynamic to(Kind k) { return Dynamic(static_cast<std::int32_t>(k)); }
};

namespace com::corvex::utils {

// Stands after the Convert specialisation because C++ wants a specialisation declared before code
// that would instantiate it. The masks 1, 2, 4 and 8 beside setChannels map each channel to
// itself.
RUNTIME_CLASS_TABLE(ColorMatrix, "com.corvex.utils.ColorMatrix")
    RUNTIME_FIELD(m11)
    RUNTIME_FIELD(m12)
    RUNTIME_FIELD(m13)
    RUNTIME_FIELD(m14)
    RUNTIME_FIELD(m15)
    RUNTIME_FIELD(m21)
    RUNTIME_FIELD(m22)
    RUNTIME_FIELD(m23)
    RUNTIME_FIELD(m24)
    RUNTIME_FIELD(m25)
    RUNTIME_FIELD(m31)
    RUNTIME_FIELD(m32)
    RUNTIME_FIELD(m33)
    RUNTIME_FIELD(m34)
    RUNTIME_FIELD(m35)
    RUNTIME_FIELD(m41)
    RUNTIME_FIELD(m42)
    RUNTIME_FIELD(m43)
    RUNTIME_FIELD(m44)
    RUNTIME_FIELD(m45)
    RUNTIME_FIELD_KEEP(matrix)
    RUNTIME_FIELD(preHue)
    RUNTIME_FIELD(postHue)
    RUNTIME_FIELD(hueInitialized)
    RUNTIME_METHOD(identity)
    RUNTIME_METHOD(set)
    RUNTIME_METHOD(mul)
    RUNTIME_METHOD(toArray)
    RUNTIME_METHOD(getFilter)
    RUNTIME_METHOD(transformVector)
    RUNTIME_METHOD(applyMatrix)
    RUNTIME_METHOD(adjustBrightness)
    RUNTIME_METHOD(adjustBrightnessRGB)
    RUNTIME_METHOD(adjustContrast)
    RUNTIME_METHOD(adjustContrastRGB)
    RUNTIME_METHOD(adjustAlphaContrast)
    RUNTIME_METHOD(adjustSaturation)
    RUNTIME_METHOD(adjustHue)
    RUNTIME_METHOD(colorize, 1.0)
    RUNTIME_METHOD(desaturate)
    RUNTIME_METHOD(average, 0.33333333, 0.33333333, 0.33333333)
    RUNTIME_METHOD(averageRGB2Alpha)
    RUNTIME_METHOD(luminance2Alpha)
    RUNTIME_METHOD(rgb2Alpha)
    RUNTIME_METHOD(invert)
    RUNTIME_METHOD(invertAlpha)
    RUNTIME_METHOD(setAlpha)
    RUNTIME_METHOD(threshold, 256.0)
    RUNTIME_METHOD(thresholdAlpha, 256.0)
    RUNTIME_METHOD(setMultiplicators, 1.0, 1.0, 1.0, 1.0)
    RUNTIME_METHOD(setChannels, 1, 2, 4, 8)
    RUNTIME_METHOD(applyColorDeficiency)
    RUNTIME_METHOD(clearChannels, false, false, false, false)
    RUNTIME_METHOD(initHue)
    RUNTIME_METHOD(rotateHue)
    RUNTIME_METHOD(rotateRed)
    RUNTIME_METHOD(rotateGreen)
    RUNTIME_METHOD(rotateBlue)
    RUNTIME_METHOD(shearRed)
    RUNTIME_METHOD(shearGreen)
    RUNTIME_METHOD(shearBlue)
    RUNTIME_STATIC_FIELD(LUMA_R)
    RUNTIME_STATIC_FIELD(LUMA_G)
    RUNTIME_STATIC_FIELD(LUMA_B)
    RUNTIME_STATIC_FIELD(LUMA_R2)
    RUNTIME_STATIC_FIELD(LUMA_G2)
    RUNTIME_STATIC_FIELD(LUMA_B2)
    RUNTIME_STATIC_FIELD(INV3)
    RUNTIME_STATIC_METHOD(mulMatrixMatrix)
    RUNTIME_STATIC_METHOD(blendMatrixMatrix)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ColorMatrix)

}  // namespace com::corvex::utils
