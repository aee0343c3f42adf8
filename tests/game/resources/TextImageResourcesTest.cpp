// Text and image resources: loaded once per name, line ends made LF,
// missing files registered as failed, names that would leave the data
// folder refused.

#include <gtest/gtest.h>

#include <fstream>

#include "game/player/ImageResource.h"
#include "game/resources/TextResource.h"
#include "platform/display/BitmapData.h"
#include "resources/ResourcesTestSupport.h"

namespace text_image_resources_test {

using game::resources::ResourceHandler;
using game::resources::TextResource;

// Drives ResourceHandler's text and image registries from files written into the fixture's
// temporary data folder. A read looks in the registry first, then on disk, and registers the
// outcome even when the load failed, so a second read neither touches the file nor reports again.
// The tests therefore depend on call order: read, change or repeat, then compare texts, pointers
// and error codes. Line end conversion is tested apart, without the fixture, because it needs no
// files. The last test covers the dithered dark pictures made from a loaded image.
class TextImageResourcesTest : public resources_test::DataFolderTest {};

// Ends are paired from the left, CR LF or LF CR counting as one. In "\r\n\r\n" that gives two line
// feeds; taking the middle LF CR as a pair would give three.
TEST(TextResourceLineEnds, EveryLineEndBecomesOneLineFeed) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"a\r\n\rb", "a\n\nb"},      // CR LF then CR
        {"a\r\nb", "a\nb"},          // CR LF
        {"a\n\rb", "a\nb"},          // LF CR
        {"a\rb\rc", "a\nb\nc"},      // lone CRs
        {"a\n\nb", "a\n\nb"},        // LFs stay
        {"\r\n\r\n", "\n\n"},        // pairs back to back
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TextResource::normaliseLineEnds(c.in), c.out) << c.in;
}

TEST_F(TextImageResourcesTest, ATextIsLoadedOnceAndAMissingOneIsRegisteredEmpty) {
    write("a.txt", "one\r\ntwo");
    // The file is already on disk, yet the answer is false: isTextData tells whether a name is
    // registered, not whether a file exists.
    EXPECT_FALSE(ResourceHandler::isTextData("a.txt"));
    EXPECT_EQ(ResourceHandler::readTextData("a.txt"), "one\ntwo");
    write("a.txt", "changed on disk");
    EXPECT_EQ(ResourceHandler::readTextData("a.txt"), "one\ntwo");

    EXPECT_EQ(ResourceHandler::readTextData("missing.txt"), "");
    // The fixture's sink drops the error reporter's own lines, so this is a plain trace, and the
    // error log stays empty. The path in it starts with "assets/data/" although the root is a
    // temporary folder.
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], "ERROR: File does not exist at: assets/data/missing.txt");
    EXPECT_EQ(ResourceHandler::readTextData("missing.txt"), "");
    EXPECT_EQ(traces.size(), 1u);
    EXPECT_TRUE(ResourceHandler::isTextData("missing.txt"));
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(ResourceHandler::listTexts(), (std::vector<std::string>{"a.txt", "missing.txt"}));
}

TEST_F(TextImageResourcesTest, NamesThatLeaveTheDataFolderAreRefused) {
    // A file beside the data folder that a hostile name would reach.
    std::filesystem::create_directories(folder / "inner");
    // Moving the root one level down leaves secret.txt just outside it, still within the temporary
    // folder that TearDown removes. In the third name "inner/.." cancels out, which leaves
    // "../secret.txt", the same target as the first.
    platform::DataFiles::get().setRoot(folder / "inner");
    write("ok.txt", "fine");
    { std::ofstream(folder / "secret.txt") << "secret"; }
    for (const char* name : {"../secret.txt", "/etc/passwd", "inner/../../secret.txt"}) {
        clearErrors();
        EXPECT_EQ(ResourceHandler::readTextData(name), "") << name;
        EXPECT_EQ(codes(), std::vector<std::string>{"RH0G"}) << name;
        // A refused name is registered like a missing file.
        EXPECT_TRUE(ResourceHandler::isTextData(name));
    }
    EXPECT_EQ(ResourceHandler::readTextData("ok.txt"), "fine");
}

TEST_F(TextImageResourcesTest, TextResourceWithoutNameReports) {
    TextResource r(std::nullopt);
    EXPECT_EQ(codes(), std::vector<std::string>{"RH0D"});
    EXPECT_FALSE(r.fileName.has_value());
    EXPECT_FALSE(r.text.has_value());
}

TEST_F(TextImageResourcesTest, ImageRegistryLooksUpWithoutLoadingAndSharesTheNullImage) {
    writeImage("wall.png", 3, 2);
    // The lookup does not load, even for a file that exists; readImageData has to run first.
    EXPECT_EQ(ResourceHandler::getImageResource("wall.png"), nullptr);
    EXPECT_TRUE(ResourceHandler::imageResources.empty());
    auto image = ResourceHandler::readImageData("wall.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 3);
    auto r = ResourceHandler::getImageResource("wall.png");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->image, image);
    EXPECT_EQ(ResourceHandler::readImageData("wall.png"), image);

    auto n1 = ResourceHandler::getImageResource(std::nullopt);
    auto n2 = ResourceHandler::getImageResource(std::nullopt);
    EXPECT_EQ(n1, n2);
    EXPECT_EQ(n1->fileName, "");
    EXPECT_EQ(n1->image, nullptr);
    // Two entries: wall.png and the shared null image, registered under the empty name by the
    // lookups without a name.
    EXPECT_EQ(ResourceHandler::imageResources.size(), 2u);

    EXPECT_EQ(ResourceHandler::readImageData("gone.png"), nullptr);
    EXPECT_EQ(codes(), std::vector<std::string>{"RH05"});
    EXPECT_EQ(messages(), std::vector<std::string>{"No image file \"gone.png\"."});
    EXPECT_EQ(ResourceHandler::readImageData("gone.png"), nullptr);
    EXPECT_EQ(codes().size(), 1u);
    EXPECT_EQ(ResourceHandler::listImages(), (std::vector<std::string>{"wall.png", "", "gone.png"}));
}

TEST_F(TextImageResourcesTest, ImageAssetsLogTheirNameAndAMissingOneReportsTwice) {
    writeImage("a.png");
    readLibrary("<library><asset type=\"image\">a.png</asset><asset type=\"image\">b.png</asset>"
                "<asset type=\"image\"><x/></asset></library>");
    EXPECT_EQ(latest(), std::vector<std::string>{"Image: a.png"});
    // The absent b.png gives two codes, RH05 for the file and then RH15, whose message names the
    // library; the asset with a child element instead of a name gives RH0F.
    EXPECT_EQ(codes(), (std::vector<std::string>{"RH05", "RH15", "RH0F"}));
    EXPECT_EQ(messages().at(1), "In file \"lib.xml\", could not load image: b.png");
}

TEST_F(TextImageResourcesTest, ACorruptImageFileIsAMissingImage) {
    write("bad.png", "not a picture at all");
    EXPECT_EQ(ResourceHandler::readImageData("bad.png"), nullptr);
    EXPECT_EQ(codes(), std::vector<std::string>{"RH05"});
}

TEST_F(TextImageResourcesTest, DarkenDithersOpaquePixelsAndKeepsTheResource) {
    std::string error;
    platform::Image img(4, 2, 0xFF808080u);
    // At (1,0) x + y is odd, so the plain pattern would pass it over anyway; only the flipped
    // pattern selects it and puts the transparency rule to the test.
    img.at(1, 0) = 0x00000000u;  // transparent: never darkened
    ASSERT_TRUE(platform::DataFiles::get().saveImage("d.png", img, &error));
    ResourceHandler::readImageData("d.png");
    auto r = ResourceHandler::getImageResource("d.png");
    auto plain = r->darken(false);
    auto flipped = r->darken(true);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            bool even = ((x + y) & 1) == 0;
            bool opaque = !(x == 1 && y == 0);
            uint32_t want = (even && opaque) ? 0xFF000000u : img.at(x, y);
            EXPECT_EQ(plain->getPixel32(x, y), want) << x << "," << y;
            // Flipping swaps the pattern in the left half (x below 2) alone. So (0,0) is black in
            // the plain picture and kept in the flipped one, while (2,0) is black in both.
            bool phase = x < 2 ? !even : even;
            want = (phase && opaque) ? 0xFF000000u : img.at(x, y);
            EXPECT_EQ(flipped->getPixel32(x, y), want) << x << "," << y;
            // Darkening must return a new bitmap; the loaded one is shared by whoever holds the
            // resource.
            EXPECT_EQ(r->image->getPixel32(x, y), img.at(x, y));
        }
    }
    // The picture is held once, in the bitmap: no copy of its pixels is made.
    r->makePixels();
    EXPECT_TRUE(r->pixels.empty());
    EXPECT_EQ(r->image->getPixel32(1, 1), img.at(1, 1));
}

}  // namespace text_image_resources_test
