/*
 * Colour matrices of four rows and five columns are built here through the adjustment methods and
 * checked in two ways: against a table of reference pixels, and against coefficients worked out by
 * hand. The fifth column is an offset added to the channel, and each later adjustment is
 * concatenated onto the matrix and discards the earlier offset, so the order of calls matters in
 * many cases. Hue rotation, colour deficiency presets and access by name have their own tests. The
 * last test also reaches polygon decomposition and packed colours through the class registry.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/utils/ColorMatrix.h"
#include "com/corvex/utils/PolyDecompBayazit.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Function.h"

using namespace com::corvex::utils;
using runtime::Dynamic;

namespace {

// One reference row: an operation name that build understands, its argument, and a pixel of four
// channels before and after.
struct MatrixGolden {
    const char* op;
    double arg;
    int in[4];
    int out[4];
};

// The rows come from the included file, so each one must match the field order of MatrixGolden.
const MatrixGolden MATRIX_GOLDEN[] = {
#include "golden/utils_colormatrix_golden.inc"
};

// Turns an operation name into a fresh matrix with that one operation applied. An unknown name
// records a failure and returns the identity, so a new name in the table needs a branch here.
// Operations without a parameter ignore arg.
ColorMatrix build(const std::string& op, double arg) {
    ColorMatrix m;
    if (op == "saturation") m.adjustSaturation(arg);
    else if (op == "hue") m.adjustHue(arg);
    else if (op == "brightness") m.adjustBrightness(arg);
    else if (op == "contrast") m.adjustContrast(arg);
    else if (op == "invert") m.invert();
    else if (op == "protanopia") m.applyColorDeficiency(ColorDeficiencyTypes::Protanopia);
    else if (op == "deuteranopia") m.applyColorDeficiency(ColorDeficiencyTypes::Deuteranopia);
    else if (op == "tritanopia") m.applyColorDeficiency(ColorDeficiencyTypes::Tritanopia);
    else if (op == "achromatopsia") m.applyColorDeficiency(ColorDeficiencyTypes::Achromatopsia);
    else ADD_FAILURE() << op;
    return m;
}

// Compares all twenty coefficients. rows needs four rows of at least five values, since the
// indices are not checked; failures are labelled m11 to m45, counted from 1 like at().
void expectRows(const ColorMatrix& m, const std::vector<std::vector<double>>& rows, double tol = 1e-12) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) EXPECT_NEAR(m.m[i][j], rows[i][j], tol) << "m" << i + 1 << j + 1;
}

}  // namespace

// Our matrices applied as a display filter applies them (limited to 0..255)
// against ImageMagick's -color-matrix with the W3C filter matrices: within
// one unit (the engine's luminance weights differ from the W3C ones in the
// fourth decimal).
TEST(UtilsColorMatrix, MatchesImageMagickWithin1Unit) {
    for (const MatrixGolden& g : MATRIX_GOLDEN) {
        ColorMatrix m = build(g.op, g.arg);
        std::vector<double> v = {double(g.in[0]), double(g.in[1]), double(g.in[2]), double(g.in[3])};
        // Replaces the vector's contents with the result, without limiting it to 0..255, so the
        // limiting is done below.
        m.transformVector(v);
        for (int k = 0; k < 4; ++k) {
            // Limiting comes before rounding and comparing because inverting or strong contrast
            // can leave the range, for example -40 becomes 0.
            double got = std::round(std::min(255.0, std::max(0.0, v[k])));  // a filter writes whole units
            EXPECT_NEAR(got, g.out[k], 1.0) << g.op << " " << g.arg << " channel " << k << " of ("
                                            << g.in[0] << "," << g.in[1] << "," << g.in[2] << ")";
        }
    }
}

TEST(UtilsColorMatrix, FilterListAndIdentity) {
    ColorMatrix m;
    auto f = m.getFilter();
    // Twenty values, row after row: the ones sit at 0, 6, 12 and 18, and the offsets at 4, 9, 14
    // and 19.
    std::array<double, 20> id = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(f->matrix(), id);
    m.invert();
    auto g = m.getFilter();
    // The red row of the inverse is -1 times red plus 255, so index 0 holds -1 and index 4 holds
    // 255.
    EXPECT_EQ(g->matrix()[0], -1);
    EXPECT_EQ(g->matrix()[4], 255);
    EXPECT_EQ((*m.matrix)[0], -1);
    std::vector<double> longer(25, 7.0);
    // Writes only the first twenty entries of a longer list and leaves its size and its tail
    // alone, which is why entry 22 still holds 7.
    m.toArray(longer);
    EXPECT_EQ(longer.size(), 25u);
    EXPECT_EQ(longer[4], 255);
    EXPECT_EQ(longer[22], 7.0);
}

TEST(UtilsColorMatrix, WorkedValues) {
    const double Lr = ColorMatrix::LUMA_R, Lg = ColorMatrix::LUMA_G, Lb = ColorMatrix::LUMA_B;
    ColorMatrix b;
    b.adjustBrightness(0.5);
    // The brightness is scaled by 255, so 0.5 becomes an offset of 127.5 on the three colour rows
    // and none on alpha.
    EXPECT_EQ(b.at(1, 5), 127.5);
    EXPECT_EQ(b.at(2, 5), 127.5);
    EXPECT_EQ(b.at(3, 5), 127.5);
    EXPECT_EQ(b.at(4, 5), 0);
    // A later concatenation discards earlier offsets (the old fifth column
    // takes no part), as the engine has always done.
    b.adjustContrast(0);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(b.at(i, 5), 0);

    ColorMatrix s;
    s.adjustSaturation(0);
    // With no saturation left, each colour row holds the same luminance weights, so red, green and
    // blue come out equal.
    expectRows(s, {{Lr, Lg, Lb, 0, 0}, {Lr, Lg, Lb, 0, 0}, {Lr, Lg, Lb, 0, 0}, {0, 0, 0, 1, 0}});
    ColorMatrix d;
    d.desaturate();
    expectRows(d, {{Lr, Lg, Lb, 0, 0}, {Lr, Lg, Lb, 0, 0}, {Lr, Lg, Lb, 0, 0}, {0, 0, 0, 1, 0}});

    ColorMatrix same;
    // The neutral argument of each later step leaves the coefficients alone, but the first of them
    // already drops the brightness offset of 0.3 * 255. The result is therefore the plain
    // identity.
    same.adjustBrightness(0.3).adjustSaturation(1).adjustHue(0).colorize(0x123456, 0).setChannels();
    expectRows(same, {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}});

    ColorMatrix ch;
    // Each argument is a set of source bits: 1 red, 2 green, 4 blue, 8 alpha. Red is given none
    // and goes dark, while the others keep their own channel.
    ch.setChannels(0, 2, 4, 8);
    expectRows(ch, {{0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}});
    ColorMatrix ch7;
    // 7 is 1 + 2 + 4, so red becomes the mean of the three colours, each weighing a third. The
    // channels left out keep their defaults.
    ch7.setChannels(7);
    EXPECT_DOUBLE_EQ(ch7.at(1, 1), 1.0 / 3);
    EXPECT_DOUBLE_EQ(ch7.at(1, 3), 1.0 / 3);
    EXPECT_EQ(ch7.at(1, 4), 0);

    ColorMatrix avg;
    avg.average();
    std::vector<double> white = {255, 255, 255, 255};
    avg.transformVector(white);
    // This is 255 * 0.99999999: the three weights add up to slightly less than 1, so white does
    // not quite come back as 255.
    EXPECT_NEAR(white[0], 254.99999745, 1e-9);

    ColorMatrix th;
    th.threshold(128);
    // luminance 128.5 -> 256 * 128.5 - 256 * 128 = 128
    std::vector<double> grey = {128.5, 128.5, 128.5, 255};
    th.transformVector(grey);
    EXPECT_NEAR(grey[0], 128, 1e-6);

    ColorMatrix inv;
    inv.invert();
    expectRows(inv, {{-1, 0, 0, 0, 255}, {0, -1, 0, 0, 255}, {0, 0, -1, 0, 255}, {0, 0, 0, 1, 0}});

    ColorMatrix id;
    // The order is alpha, red, green, blue. The identity rounds 254.6 to 255, limits 300 to 255
    // and raises -20 to 0, so applyMatrix does the limiting that transformVector leaves out.
    ARGB c(0, 254.6, 300, -20);
    ARGB r;
    id.applyMatrix(c, r);
    EXPECT_EQ(r.r, 255);
    EXPECT_EQ(r.g, 255);
    EXPECT_EQ(r.b, 0);
    id.applyMatrix(c, c);  // the colour may be its own result
    EXPECT_EQ(c.g, 255);
    ARGB nan(std::nan(""), std::nan(""), 0, 0);
    id.applyMatrix(nan, r);
    // A NaN channel has to become a definite 0 and not an unspecified integer.
    EXPECT_EQ(r.r, 0);

    // A list that is too short is extended to four channels with zeros, so alpha counts as 0 here
    // and not as opaque.
    std::vector<double> two = {10, 20};
    id.transformVector(two);
    EXPECT_EQ(two, (std::vector<double>{10, 20, 0, 0}));

    ColorMatrix a, bb, out;
    a.adjustSaturation(0.2);
    bb.invert();
    // Amount 0 gives the first matrix and amount 1 the second, offsets included, and out is
    // overwritten completely by each call.
    ColorMatrix::blendMatrixMatrix(a, bb, out, 0);
    expectRows(out, {{a.m[0].begin(), a.m[0].end()}, {a.m[1].begin(), a.m[1].end()},
                     {a.m[2].begin(), a.m[2].end()}, {a.m[3].begin(), a.m[3].end()}});
    ColorMatrix::blendMatrixMatrix(a, bb, out, 1);
    expectRows(out, {{-1, 0, 0, 0, 255}, {0, -1, 0, 0, 255}, {0, 0, -1, 0, 255}, {0, 0, 0, 1, 0}});
    // mulMatrixMatrix follows the concatenation rule.
    ColorMatrix viaMul, viaConcat;
    viaConcat.adjustSaturation(0.2).invert();
    // Multiplying a by bb has to equal adjusting the saturation first and inverting second. The
    // offset of 255 survives because the inversion comes last.
    ColorMatrix::mulMatrixMatrix(a, bb, viaMul);
    expectRows(viaMul, {{viaConcat.m[0].begin(), viaConcat.m[0].end()},
                        {viaConcat.m[1].begin(), viaConcat.m[1].end()},
                        {viaConcat.m[2].begin(), viaConcat.m[2].end()},
                        {viaConcat.m[3].begin(), viaConcat.m[3].end()}});

    ColorMatrix cc;
    // The flags go by channel, red first. Green loses its whole row including the offset, while
    // red keeps its 0.1 * 255 = 25.5.
    cc.adjustBrightness(0.1).clearChannels(false, true);
    EXPECT_EQ(cc.at(1, 5), 25.5);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(cc.at(2, j), 0);
}

TEST(UtilsColorMatrix, HueRotationTurnsAboutGreyAndUndoes) {
    ColorMatrix zero;
    zero.rotateHue(0);
    expectRows(zero, {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}, 1e-9);
    ColorMatrix full;
    full.rotateHue(360);
    // A full turn goes through trigonometric functions and several products, so the identity is
    // met only within 1e-9.
    expectRows(full, {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}, 1e-9);
    ColorMatrix h;
    h.rotateHue(120);
    EXPECT_TRUE(h.hueInitialized);
    auto pre = h.preHue;
    h.rotateHue(10);
    // The second rotation must reuse the prepared matrix. Preparing it again on top of itself
    // would change these values.
    EXPECT_EQ(h.preHue, pre);  // built once
    // Alpha takes no part in the rotation, so its row stays 0, 0, 0, 1, 0.
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(h.m[3][j], j == 3 ? 1 : 0, 1e-12);
}

TEST(UtilsColorMatrix, ColourDeficiency) {
    ColorMatrix p;
    p.applyColorDeficiency(ColorDeficiencyTypes::Protanopia);
    expectRows(p, {{0.567, 0.433, 0, 0, 0}, {0.558, 0.442, 0, 0, 0}, {0, 0.242, 0.758, 0, 0}, {0, 0, 0, 1, 0}});
    ColorMatrix a;
    a.applyColorDeficiency(ColorDeficiencyTypes::Achromatopsia);
    std::vector<double> red = {255, 0, 0, 255};
    a.transformVector(red);
    // Pure red weighs 0.299 in each row, and 255 * 0.299 = 76.245 in all three channels gives a
    // grey.
    EXPECT_NEAR(red[0], 76.245, 1e-9);
    EXPECT_NEAR(red[1], 76.245, 1e-9);
    EXPECT_NEAR(red[2], 76.245, 1e-9);
    // Twice is the square of the 3x3 part.
    ColorMatrix twice;
    twice.applyColorDeficiency(ColorDeficiencyTypes::Deuteranopia)
        .applyColorDeficiency(ColorDeficiencyTypes::Deuteranopia);
    // The first row times the first column: red to red and back is 0.625 * 0.625, and the path
    // over green is 0.375 * 0.7.
    EXPECT_NEAR(twice.at(1, 1), 0.625 * 0.625 + 0.375 * 0.7, 1e-12);
    // Runs through the presets by number, so reordering or shortening the enum affects this loop.
    // The brightness offset must vanish under each preset, and alpha must pass unchanged.
    for (int k = 0; k < 8; ++k) {
        ColorMatrix m;
        m.adjustBrightness(0.4).applyColorDeficiency(static_cast<ColorDeficiencyTypes>(k));
        EXPECT_EQ(m.at(1, 5), 0);
        EXPECT_EQ(m.at(4, 4), 1);
        EXPECT_EQ(m.at(4, 1), 0);
    }
    EXPECT_EQ(toString(ColorDeficiencyTypes::Tritanomaly), "ColorDeficiencyTypes.Tritanomaly");
    EXPECT_EQ(colorDeficiencyByName("Achromatomaly"), ColorDeficiencyTypes::Achromatomaly);
    // Names are matched with their exact case, and an unknown one gives an empty result instead of
    // a default preset.
    EXPECT_FALSE(colorDeficiencyByName("achromatomaly"));
}

TEST(UtilsColorMatrix, ReachedByName) {
    auto m = std::make_shared<ColorMatrix>();
    runtime::Dynamic chained = m->getField("adjustBrightness").call({0.5});
    EXPECT_EQ(chained.objectAs<ColorMatrix>(), m);  // operations chain
    // m15 names row 1, column 5, the same cell as at(1, 5), so a write through the name is visible
    // to the direct getter.
    EXPECT_EQ(m->getField("m15").toFloat(), 127.5);
    m->setField("m15", 3.0);
    EXPECT_EQ(m->at(1, 5), 3.0);
    m->getField("threshold").call({128});  // factor left out: 256
    // The offset is minus factor times threshold, -256 * 128 = -32768, and replaces the 3 written
    // above.
    EXPECT_DOUBLE_EQ(m->at(1, 5), -256 * 128.0);
    auto list = runtime::Dynamic::newList({255, 0, 0, 255});
    auto ach = std::make_shared<ColorMatrix>();
    ach->applyColorDeficiency(ColorDeficiencyTypes::Achromatopsia);
    // The method must change the caller's own list, since the result is read back from it and not
    // from a return value.
    ach->getField("transformVector").call({list});
    EXPECT_NEAR(list.list()->at(0).toFloat(), 76.245, 1e-9);
    const runtime::ClassInfo* pd = runtime::classes::find("com.corvex.utils.PolyDecompBayazit");
    ASSERT_TRUE(pd);
    auto pts = runtime::Dynamic::newList({Dynamic(std::make_shared<Point>(0, 0)), Dynamic(std::make_shared<Point>(4, 0)),
                                          Dynamic(std::make_shared<Point>(4, 4))});
    auto d = pd->getStaticByName("create").second.call({pts});
    int pieces = 0;
    d.object()->getField("decompose").call({runtime::makeFunction([&](const runtime::List&) { ++pieces; })});
    // A triangle is already convex, so it is handed to the callback once, uncut.
    EXPECT_EQ(pieces, 1);
    const runtime::ClassInfo* rgb = runtime::classes::find("com.corvex.utils.RGB");
    ASSERT_TRUE(rgb);
    EXPECT_EQ(rgb->getStaticByName("setRGBi").second.call({1, 2, 3}), Dynamic(0x010203));
}
