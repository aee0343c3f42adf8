#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/utils/ColorMatrix.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Failure.h"

using namespace com::corvex::utils;
using runtime::Dynamic;

namespace color_matrix_test {

struct MatrixGolden {
    const char* op;
    double arg;
    int in[4];
    int out[4];
};

const MatrixGolden MATRIX_GOLDEN[] = {
#include "golden/ColorMatrixGolden.inc"
};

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

void expectRows(const ColorMatrix& m, const std::vector<std::vector<double>>& rows, double tol = 1e-12) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) EXPECT_NEAR(m.at(i + 1, j + 1), rows[i][j], tol) << "m" << i + 1 << j + 1;
}

std::vector<std::vector<double>> rowsOf(const ColorMatrix& m) {
    std::vector<std::vector<double>> rows;
    for (const auto& r : m.entries()) rows.emplace_back(r.begin(), r.end());
    return rows;
}

runtime::ListPtr numbers(std::vector<double> v) {
    auto l = std::make_shared<runtime::List>();
    for (double d : v) l->push_back(d);
    return l;
}

double item(const runtime::ListPtr& l, std::size_t i) { return l->at(i).toFloat(); }

}  // namespace color_matrix_test

using namespace color_matrix_test;

// Our matrices applied as a display filter applies them (limited to 0..255)
// against ImageMagick's -color-matrix with the W3C filter matrices: within
// one unit (the engine's luminance weights differ from the W3C ones in the
// fourth decimal).
TEST(UtilsColorMatrix, MatchesImageMagickWithin1Unit) {
    for (const MatrixGolden& g : MATRIX_GOLDEN) {
        ColorMatrix m = build(g.op, g.arg);
        auto v = numbers({double(g.in[0]), double(g.in[1]), double(g.in[2]), double(g.in[3])});
        m.transformVector(v);
        for (int k = 0; k < 4; ++k) {
            double got = std::round(std::min(255.0, std::max(0.0, item(v, k))));  // a filter writes whole units
            EXPECT_NEAR(got, g.out[k], 1.0) << g.op << " " << g.arg << " channel " << k << " of ("
                                            << g.in[0] << "," << g.in[1] << "," << g.in[2] << ")";
        }
    }
}

TEST(UtilsColorMatrix, FilterListAndIdentity) {
    ColorMatrix m;
    auto f = m.getFilter();
    std::array<double, 20> id = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(f->matrix(), id);
    m.invert();
    auto g = m.getFilter();
    EXPECT_EQ(g->matrix()[0], -1);
    EXPECT_EQ(g->matrix()[4], 255);
    EXPECT_EQ(item(m.matrix, 0), -1);
    auto longer = numbers(std::vector<double>(25, 7.0));
    EXPECT_EQ(m.toArray(longer), longer);
    EXPECT_EQ(longer->size(), 25u);
    EXPECT_EQ(item(longer, 4), 255);
    EXPECT_EQ(item(longer, 22), 7.0);
}

TEST(UtilsColorMatrix, WorkedValues) {
    const double Lr = ColorMatrix::LUMA_R, Lg = ColorMatrix::LUMA_G, Lb = ColorMatrix::LUMA_B;
    ColorMatrix b;
    b.adjustBrightness(0.5);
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
    expectRows(s, {{Lr, Lg, Lb, 0, 0}, {Lr, Lg, Lb, 0, 0}, {Lr, Lg, Lb, 0, 0}, {0, 0, 0, 1, 0}});
    ColorMatrix d;
    d.desaturate();
    expectRows(d, {{Lr, Lg, Lb, 0, 0}, {Lr, Lg, Lb, 0, 0}, {Lr, Lg, Lb, 0, 0}, {0, 0, 0, 1, 0}});

    ColorMatrix same;
    same.adjustBrightness(0.3).adjustSaturation(1).adjustHue(0).colorize(0x123456, 0).setChannels();
    expectRows(same, {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}});

    ColorMatrix ch;
    ch.setChannels(0, 2, 4, 8);
    expectRows(ch, {{0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}});
    ColorMatrix ch7;
    ch7.setChannels(7);
    EXPECT_DOUBLE_EQ(ch7.at(1, 1), 1.0 / 3);
    EXPECT_DOUBLE_EQ(ch7.at(1, 3), 1.0 / 3);
    EXPECT_EQ(ch7.at(1, 4), 0);

    ColorMatrix avg;
    avg.average();
    auto white = numbers({255, 255, 255, 255});
    avg.transformVector(white);
    EXPECT_NEAR(item(white, 0), 254.99999745, 1e-9);

    ColorMatrix th;
    th.threshold(128);
    // luminance 128.5 -> 256 * 128.5 - 256 * 128 = 128
    auto grey = numbers({128.5, 128.5, 128.5, 255});
    th.transformVector(grey);
    EXPECT_NEAR(item(grey, 0), 128, 1e-6);

    ColorMatrix inv;
    inv.invert();
    expectRows(inv, {{-1, 0, 0, 0, 255}, {0, -1, 0, 0, 255}, {0, 0, -1, 0, 255}, {0, 0, 0, 1, 0}});

    ColorMatrix id;
    auto c = std::make_shared<ARGB>(0, 254.6, 300, -20);
    auto r = std::make_shared<ARGB>();
    EXPECT_EQ(id.applyMatrix(c, r), r);
    EXPECT_EQ(r->r, 255);
    EXPECT_EQ(r->g, 255);
    EXPECT_EQ(r->b, 0);
    id.applyMatrix(c, c);  // the colour may be its own result
    EXPECT_EQ(c->g, 255);
    auto nan = std::make_shared<ARGB>(std::nan(""), std::nan(""), 0, 0);
    id.applyMatrix(nan, r);
    EXPECT_EQ(r->r, 0);
    EXPECT_EQ(id.applyMatrix(c, nullptr), nullptr);

    auto two = numbers({10, 20});
    id.transformVector(two);
    EXPECT_EQ(*two, (runtime::List{10.0, 20.0, 0.0, 0.0}));

    auto a = std::make_shared<ColorMatrix>(), bb = std::make_shared<ColorMatrix>(),
         out = std::make_shared<ColorMatrix>();
    a->adjustSaturation(0.2);
    bb->invert();
    EXPECT_EQ(ColorMatrix::blendMatrixMatrix(a, bb, out, 0), out);
    expectRows(*out, rowsOf(*a));
    ColorMatrix::blendMatrixMatrix(a, bb, out, 1);
    expectRows(*out, {{-1, 0, 0, 0, 255}, {0, -1, 0, 0, 255}, {0, 0, -1, 0, 255}, {0, 0, 0, 1, 0}});
    // mulMatrixMatrix follows the concatenation rule.
    auto viaMul = std::make_shared<ColorMatrix>();
    ColorMatrix viaConcat;
    viaConcat.adjustSaturation(0.2).invert();
    EXPECT_EQ(ColorMatrix::mulMatrixMatrix(a, bb, viaMul), viaMul);
    expectRows(*viaMul, rowsOf(viaConcat));
    ColorMatrix fresh;
    fresh.adjustSaturation(0.2);
    expectRows(*a, rowsOf(fresh));  // the operands stay as they were
    EXPECT_EQ(ColorMatrix::mulMatrixMatrix(a, nullptr, viaMul), viaMul);  // nothing to multiply

    ColorMatrix cc;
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
    expectRows(full, {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}, 1e-9);
    ColorMatrix h;
    h.rotateHue(120);
    EXPECT_TRUE(h.hueInitialized);
    auto pre = h.preHue;
    h.rotateHue(10);
    EXPECT_EQ(h.preHue, pre);  // built once
    for (int j = 1; j <= 5; ++j) EXPECT_NEAR(h.at(4, j), j == 4 ? 1 : 0, 1e-12);
}

// Each axis turn moves the two other colour channels into each other (a
// quarter turn: one takes the other, the other takes its negative) and each
// shear adds the two other channels to its own, by the factors in the order
// of the channels: the channels each one names, worked by hand.
TEST(UtilsColorMatrix, AxisTurnsAndShearsMoveTheirOwnChannels) {
    struct Case {
        const char* name;
        std::function<void(ColorMatrix&)> apply;
        std::vector<std::vector<double>> rows;
    };
    const Case cases[] = {
        {"rotateRed", [](ColorMatrix& m) { m.rotateRed(90); },
         {{1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, -1, 0, 0, 0}, {0, 0, 0, 1, 0}}},
        {"rotateGreen", [](ColorMatrix& m) { m.rotateGreen(90); },
         {{0, 0, -1, 0, 0}, {0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 0, 1, 0}}},
        {"rotateBlue", [](ColorMatrix& m) { m.rotateBlue(90); },
         {{0, 1, 0, 0, 0}, {-1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}},
        {"shearRed", [](ColorMatrix& m) { m.shearRed(2, 3); },
         {{1, 2, 3, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}},
        {"shearGreen", [](ColorMatrix& m) { m.shearGreen(2, 3); },
         {{1, 0, 0, 0, 0}, {2, 1, 3, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}},
        {"shearBlue", [](ColorMatrix& m) { m.shearBlue(2, 3); },
         {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {2, 3, 1, 0, 0}, {0, 0, 0, 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColorMatrix m;
        c.apply(m);
        expectRows(m, c.rows, 1e-12);
    }
}

TEST(UtilsColorMatrix, ColourDeficiency) {
    ColorMatrix p;
    p.applyColorDeficiency(ColorDeficiencyTypes::Protanopia);
    expectRows(p, {{0.567, 0.433, 0, 0, 0}, {0.558, 0.442, 0, 0, 0}, {0, 0.242, 0.758, 0, 0}, {0, 0, 0, 1, 0}});
    ColorMatrix a;
    a.applyColorDeficiency(ColorDeficiencyTypes::Achromatopsia);
    auto red = numbers({255, 0, 0, 255});
    a.transformVector(red);
    EXPECT_NEAR(item(red, 0), 76.245, 1e-9);
    EXPECT_NEAR(item(red, 1), 76.245, 1e-9);
    EXPECT_NEAR(item(red, 2), 76.245, 1e-9);
    // Twice is the square of the 3x3 part.
    ColorMatrix twice;
    twice.applyColorDeficiency(ColorDeficiencyTypes::Deuteranopia)
        .applyColorDeficiency(ColorDeficiencyTypes::Deuteranopia);
    EXPECT_NEAR(twice.at(1, 1), 0.625 * 0.625 + 0.375 * 0.7, 1e-12);
    for (int k = 0; k < 8; ++k) {
        ColorMatrix m;
        m.adjustBrightness(0.4).applyColorDeficiency(static_cast<ColorDeficiencyTypes>(k));
        EXPECT_EQ(m.at(1, 5), 0);
        EXPECT_EQ(m.at(4, 4), 1);
        EXPECT_EQ(m.at(4, 1), 0);
    }
    EXPECT_EQ(toString(ColorDeficiencyTypes::Tritanomaly), "ColorDeficiencyTypes.Tritanomaly");
    EXPECT_EQ(colorDeficiencyByName("Achromatomaly"), ColorDeficiencyTypes::Achromatomaly);
    EXPECT_FALSE(colorDeficiencyByName("achromatomaly"));
}

TEST(UtilsColorMatrix, ReachedByName) {
    auto m = std::make_shared<ColorMatrix>();
    runtime::List fields;
    m->listFields(fields);
    ASSERT_EQ(fields.size(), 24u);  // m11..m45, then matrix, preHue, postHue, hueInitialized
    EXPECT_EQ(fields[0], Dynamic("m11"));
    EXPECT_EQ(fields[19], Dynamic("m45"));
    EXPECT_EQ(fields[20], Dynamic("matrix"));
    EXPECT_EQ(fields[23], Dynamic("hueInitialized"));

    Dynamic chained = m->getField("adjustBrightness").call({0.5});
    EXPECT_EQ(chained.objectAs<ColorMatrix>(), m);  // operations chain
    EXPECT_EQ(m->getField("m15").toFloat(), 127.5);
    m->setField("m15", 3.0);
    EXPECT_EQ(m->at(1, 5), 3.0);
    m->getField("threshold").call({128});  // factor left out: 256
    EXPECT_DOUBLE_EQ(m->at(1, 5), -256 * 128.0);
    m->identity();
    m->getField("threshold").call({128, Dynamic()});  // null takes the default too
    EXPECT_DOUBLE_EQ(m->at(1, 5), -256 * 128.0);

    // Defaults on the table line: colorize's amount 1, the channel masks
    // 1, 2, 4, 8, no channel cleared, the multiplicators 1.
    auto c = std::make_shared<ColorMatrix>();
    c->getField("colorize").call({0xFF0000});
    ColorMatrix expected;
    expected.colorize(0xFF0000, 1);
    expectRows(*c, rowsOf(expected));
    auto id = std::make_shared<ColorMatrix>();
    id->getField("setChannels").call({});
    id->getField("clearChannels").call({});
    id->getField("setMultiplicators").call({Dynamic(), 2});
    expectRows(*id, {{1, 0, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}});

    runtime::List twenty;
    for (int k = 0; k < 20; ++k) twenty.push_back(k);
    id->getField("set").call(twenty);
    EXPECT_EQ(id->m11, 0);
    EXPECT_EQ(id->m35, 14);
    EXPECT_EQ(id->m45, 19);

    auto list = Dynamic::newList({255, 0, 0, 255});
    auto ach = std::make_shared<ColorMatrix>();
    // The kind by its index, or by its constructor name.
    ach->getField("applyColorDeficiency").call({6});
    Dynamic same = ach->getField("transformVector").call({list});
    EXPECT_EQ(same.list(), list.list());  // written in place, and handed back
    EXPECT_NEAR(list.list()->at(0).toFloat(), 76.245, 1e-9);
    auto byName = std::make_shared<ColorMatrix>();
    byName->getField("applyColorDeficiency").call({"ColorDeficiencyTypes.Protanopia"});
    byName->getField("applyColorDeficiency").call({"Protanopia"});
    ColorMatrix twice;
    twice.applyColorDeficiency(ColorDeficiencyTypes::Protanopia).applyColorDeficiency(ColorDeficiencyTypes::Protanopia);
    expectRows(*byName, rowsOf(twice));
    for (Dynamic bad : {Dynamic("protanopia"), Dynamic(8), Dynamic(-1), Dynamic()})
        EXPECT_THROW(byName->getField("applyColorDeficiency").call({bad}), runtime::Failure) << bad.toText();

    Dynamic filterList = m->getField("matrix");
    m->getFilter();
    EXPECT_EQ(m->getField("matrix").list(), filterList.list());  // one list, filled by getFilter
    EXPECT_EQ(filterList.list()->size(), 20u);

    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.utils.ColorMatrix");
    ASSERT_TRUE(cls);
    auto out = std::make_shared<ColorMatrix>();
    auto inv = std::make_shared<ColorMatrix>();
    inv->invert();
    Dynamic r = cls->getStaticByName("blendMatrixMatrix").second.call({Dynamic(id), Dynamic(inv), Dynamic(out), 1});
    EXPECT_EQ(r.objectAs<ColorMatrix>(), out);
    expectRows(*out, rowsOf(*inv));
    // The first operand's offsets take no part, as in every concatenation.
    cls->getStaticByName("mulMatrixMatrix").second.call({Dynamic(inv), Dynamic(inv), Dynamic(out)});
    expectRows(*out, {{1, 0, 0, 0, -255}, {0, 1, 0, 0, -255}, {0, 0, 1, 0, -255}, {0, 0, 0, 1, 0}});
    EXPECT_TRUE(cls->setStaticByName("LUMA_R", 0.5));
    EXPECT_EQ(ColorMatrix::LUMA_R, 0.5);
    ColorMatrix::LUMA_R = 0.212671;
}
