// Primitive drawing into images: figures, the polygon protocol and its errors.

#include <gtest/gtest.h>

#include <cmath>

#include "game/render/DrawStack.h"
#include "game/render/PolyDraw.h"
#include "platform/display/BitmapData.h"

namespace {

using game::render::DrawStack;
using game::render::PolyDraw;
using Image = std::shared_ptr<platform::BitmapData>;

constexpr std::uint32_t kRed = 0xFFFF0000u;

class PolyDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        PolyDraw::resetStatics();
        DrawStack::resetStatics();
    }
    void TearDown() override {
        PolyDraw::resetStatics();
        DrawStack::resetStatics();
    }

    static Image blank(int w = 20, int h = 20) { return std::make_shared<platform::BitmapData>(w, h, true, 0u); }

    static int count(const Image& img, std::uint32_t argb) {
        int n = 0;
        for (int y = 0; y < img->height(); ++y)
            for (int x = 0; x < img->width(); ++x) n += img->getPixel32(x, y) == argb;
        return n;
    }
    static int touched(const Image& img) { return img->width() * img->height() - count(img, 0); }
    /// Pixels at least half covered.
    static int covered(const Image& img) {
        int n = 0;
        for (int y = 0; y < img->height(); ++y)
            for (int x = 0; x < img->width(); ++x) n += (img->getPixel32(x, y) >> 24) >= 0x80;
        return n;
    }

    static std::vector<std::string> codes() {
        std::vector<std::string> out;
        for (const auto& c : *DrawStack::errorCodes) out.push_back(c.toText());
        return out;
    }
};

TEST_F(PolyDrawTest, ATriangleIsFilledWithoutAnOutline) {
    const Image img = blank();
    PolyDraw::beginPolygon(img, 0xFF0000, 1);
    PolyDraw::addPolygonPoint(0, 0);
    PolyDraw::addPolygonPoint(10, 0);
    PolyDraw::addPolygonPoint(0, 10);
    PolyDraw::endPolygon();
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(PolyDraw::polygon_points, 0);
    EXPECT_EQ(PolyDraw::current_image, nullptr);
    // Pixels whose centres lie well inside (x + y < 9) are red, those beyond
    // the closing edge untouched; the covered share is the triangle's area.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const double s = x + y + 1.0;  // pixel centre's x + y
            if (s < 9) { EXPECT_EQ(img->getPixel32(x, y), kRed) << x << "," << y; }
            if (s > 11) { EXPECT_EQ(img->getPixel32(x, y), 0u) << x << "," << y; }
        }
    EXPECT_NEAR(touched(img), 50, 8);
    // A second end has no vertices.
    PolyDraw::endPolygon();
    EXPECT_EQ(codes(), std::vector<std::string>{"PD00"});
}

TEST_F(PolyDrawTest, ThePolygonProtocolReportsMisuse) {
    // Two vertices are not a polygon; the next polygon is accepted.
    const Image a = blank(), b = blank();
    PolyDraw::beginPolygon(a, 0xFF0000, 1);
    PolyDraw::addPolygonPoint(0, 0);
    PolyDraw::addPolygonPoint(10, 10);
    PolyDraw::endPolygon();
    EXPECT_EQ(DrawStack::errorString, "PD00: Insufficient number of vertices for PolyDraw.endPolygon.");
    EXPECT_EQ(touched(a), 0);
    EXPECT_EQ(PolyDraw::polygon_points, 0);

    // A begin while vertices are given is refused; the first polygon goes on.
    PolyDraw::beginPolygon(a, 0xFF0000, 1);
    PolyDraw::addPolygonPoint(2, 2);
    PolyDraw::beginPolygon(b, 0x00FF00, 1);
    PolyDraw::addPolygonPoint(18, 2);
    PolyDraw::addPolygonPoint(18, 18);
    PolyDraw::addPolygonPoint(2, 18);
    PolyDraw::endPolygon();
    EXPECT_EQ(count(a, kRed), 256);
    EXPECT_EQ(touched(b), 0);

    // A null image is accepted at the begin and refused at the end.
    PolyDraw::beginPolygon(nullptr, 0xFF0000, 1);
    for (int i = 0; i < 3; ++i) PolyDraw::addPolygonPoint(i, i * i);
    PolyDraw::endPolygon();
    EXPECT_EQ(PolyDraw::polygon_points, 0);
    EXPECT_EQ(codes(), (std::vector<std::string>{"PD00", "PD01", "PD01"}));
    EXPECT_EQ(DrawStack::errorStrings->back().toText(), "PD01: Null current_image.");
}

TEST_F(PolyDrawTest, AVertexBeforeAnyPolygonIsIgnored) {
    PolyDraw::addPolygonPoint(1, 1);
    EXPECT_EQ(PolyDraw::polygon_points, 0);
    EXPECT_EQ(PolyDraw::shape, nullptr);
}

TEST_F(PolyDrawTest, RectanglesLinesAndCircles) {
    struct {
        const char* name;
        void (*draw)(const Image&);
        int atLeast, atMost;  // pixels at least half covered
    } rows[] = {
        {"fill 0.5 wide", [](const Image& i) { PolyDraw::fillRectangle(i, 2, 2, 0.5, 5, 0xFF0000, 1); }, 0, 0},
        {"fill 0.5 high", [](const Image& i) { PolyDraw::fillRectangle(i, 2, 2, 5, 0.5, 0xFF0000, 1); }, 0, 0},
        {"fill 1 x 1", [](const Image& i) { PolyDraw::fillRectangle(i, 2, 2, 1, 1, 0xFF0000, 1); }, 1, 1},
        {"fill 4 x 3", [](const Image& i) { PolyDraw::fillRectangle(i, 2, 2, 4, 3, 0xFF0000, 1); }, 12, 12},
        {"line", [](const Image& i) { PolyDraw::drawLine(i, 2.5, 5.5, 12.5, 5.5, 0xFF0000, 1, 1); }, 10, 11},
        {"outline", [](const Image& i) { PolyDraw::drawRectangle(i, 2.5, 2.5, 10, 10, 0xFF0000, 1, 1); }, 40, 44},
        // 2 * pi * 6 = 37.7
        {"circle", [](const Image& i) { PolyDraw::drawCircle(i, 10, 10, 6, 0xFF0000, 1, 1); }, 30, 46},
        // pi * 6 * 6 = 113
        {"disc", [](const Image& i) { PolyDraw::fillCircle(i, 10, 10, 6, 0xFF0000, 1); }, 100, 126},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const Image img = blank();
        r.draw(img);
        const int n = covered(img);
        EXPECT_GE(n, r.atLeast);
        EXPECT_LE(n, r.atMost);
        r.draw(nullptr);  // no image: nothing, no report
    }
    // A filled rectangle is exactly its pixels, in the colour asked.
    const Image img = blank();
    PolyDraw::fillRectangle(img, 2, 3, 4, 5, 0x0000FF, 1);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(img->getPixel32(x, y), (x >= 2 && x < 6 && y >= 3 && y < 8) ? 0xFF0000FFu : 0u);
    // The outline of a circle leaves its middle empty; the disc fills it.
    const Image ring = blank();
    PolyDraw::drawCircle(ring, 10, 10, 6, 0xFF0000, 1, 1);
    EXPECT_EQ(ring->getPixel32(10, 10), 0u);
    EXPECT_TRUE(codes().empty());
}

}  // namespace
