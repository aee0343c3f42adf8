// Sound assets read from library files, their volume curves, copies, and
// the library file written back by the sound editor.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/resources/ResourceHandler.h"
#include "game/sound/YSEdit.h"
#include "game/sound/YSound.h"
#include "sound/SoundTestSupport.h"

namespace {

using game::resources::ResourceHandler;
using game::sound::YSEdit;
using game::sound::YSound;

// The fixture adds two files, one in a subfolder, so that track names with a path are covered as
// well.
class YSoundTest : public sound_test::SoundFolderTest {
protected:
    void SetUp() override {
        SoundFolderTest::SetUp();
        writeTrack("step", 100);
        writeTrack("far/echo", 300);
    }
    // A sound keeps its coefficients in six parallel lists, one per letter, with one entry per
    // track. This gathers the six values of track i, which must be a valid index.
    static std::vector<double> coefficients(const YSound& s, std::size_t i) {
        return {s.a[i], s.b[i], s.c[i], s.d[i], s.e[i], s.f[i]};
    }
};

TEST_F(YSoundTest, SoundAssetsAreCheckedTrackByTrack) {
    // One bad element drops the whole sound, even when a good track came before it, as in the case
    // with the unknown element. The coefficient text must have exactly six fields: five are too
    // few, and a trailing comma makes a seventh. A sound without tracks is accepted.
    struct Case {
        const char* asset;
        const char* code;  // "" when the sound is registered
        const char* message;
    } cases[] = {
        {R"(<asset type="sound"><track filename="step"/></asset>)", "RHD5",
         R"(In file "lib.xml", name not specified for sound)"},
        {R"(<asset type="sound" name="s"><track filename="step"/><sample filename="step"/></asset>)", "RHD6",
         R"(In file "lib.xml", no such element as "sample" for sound "s".)"},
        {R"(<asset type="sound" name="s"><track coeff="1,1,1,1,1,1"/></asset>)", "RHD7",
         R"(In file "lib.xml", filename not specified for track in sound "s".)"},
        {R"(<asset type="sound" name="s"><track filename="missing"/></asset>)", "RHD8",
         R"(In file "lib.xml", filename "missing" not read for track in sound "s".)"},
        {R"(<asset type="sound" name="s"><track filename="../step"/></asset>)", "RHD8",
         R"(In file "lib.xml", filename "../step" not read for track in sound "s".)"},
        {R"(<asset type="sound" name="s"><track filename="step" coeff="1,2,3,4,5"/></asset>)", "RHD9",
         R"(In file "lib.xml", filename "step" coeff incorrect string in sound "s".)"},
        {R"(<asset type="sound" name="s"><track filename="step" coeff="1,2,3,4,5,6,"/></asset>)", "RHD9",
         R"(In file "lib.xml", filename "step" coeff incorrect string in sound "s".)"},
        {R"(<asset type="sound" name="s"></asset>)", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        // Restarting the handler and clearing the errors keep one case's sound or message from
        // counting in the next.
        ResourceHandler::restart();
        clearErrors();
        readLibrary(c.asset);
        if (*c.code) {
            // The full lists are compared, so each bad asset must report exactly one error.
            EXPECT_EQ(codes(), std::vector<std::string>{c.code});
            EXPECT_EQ(messages(), std::vector<std::string>{c.message});
            EXPECT_TRUE(ResourceHandler::sounds.empty());
        } else {
            EXPECT_TRUE(codes().empty());
            ASSERT_EQ(ResourceHandler::sounds.size(), 1u);
            EXPECT_TRUE(ResourceHandler::sounds[0]->tracks.empty());
        }
    }
}

TEST_F(YSoundTest, TracksTakeTheirCurvesAndFactors) {
    readLibrary(R"(<library>
        <asset type="sound" name="door">
            <track filename="step"/>
            <track filename="far/echo" coeff=" 2.5x,,0,0.5,0.5,0" volumefactor="0.8"/>
        </asset>
        <asset type="sound" name="door"><track filename="step"/></asset>
    </library>)",
                "sounds.xml");
    EXPECT_TRUE(codes().empty());
    // A repeated name is no error: both sounds are registered and listed, and a lookup by name
    // finds the earlier one.
    EXPECT_EQ(ResourceHandler::listSounds(), (std::vector<std::string>{"door", "door"}));
    auto door = ResourceHandler::getSound("door");
    ASSERT_EQ(door, ResourceHandler::sounds[0]);  // the first of a name
    ASSERT_EQ(door->tracks.size(), 2u);
    EXPECT_EQ(door->library, "sounds.xml");
    EXPECT_EQ(door->resources, (std::vector<std::string>{"step", "far/echo"}));
    // A track without coefficients gets 1, -1 and four zeros, which fades from full volume at 0 to
    // silence at 1.
    EXPECT_EQ(coefficients(*door, 0), (std::vector<double>{1, -1, 0, 0, 0, 0}));
    // A coefficient is read leniently: leading space and trailing letters are ignored, so " 2.5x"
    // is 2.5. An empty field still counts as one of the six but becomes NaN.
    EXPECT_EQ(door->a[1], 2.5);
    EXPECT_TRUE(std::isnan(door->b[1]));
    EXPECT_EQ(door->volumefactors, (std::vector<double>{1, 0.8}));
    EXPECT_EQ(door->tracks[0]->name, "step.ogg");
    EXPECT_EQ(door->tracks[0]->ID, -1);
    EXPECT_FALSE(door->tracks[0]->streaming);
    ASSERT_NE(door->tracks[0]->src, nullptr);
    EXPECT_NEAR(door->tracks[1]->src->length(), 300, 1);
    // one file, loaded once, shared by the sounds that use it
    EXPECT_EQ(ResourceHandler::sounds[1]->tracks[0]->src, door->tracks[0]->src);

    // The curves: near up to 1, distant above, clamped; the factors apart.
    EXPECT_DOUBLE_EQ(door->curveVolume(0, 0), 1);
    EXPECT_DOUBLE_EQ(door->curveVolume(0, 0.25), 0.75);
    EXPECT_DOUBLE_EQ(door->curveVolume(0, 2), 0);
    EXPECT_DOUBLE_EQ(door->curveVolume(1, 2), 1);  // 0.5 + 0.5 x 2 = 1.5, clamped
    // NaN passes through the clamp, so a bad coefficient shows up in the result instead of turning
    // into a volume.
    EXPECT_TRUE(std::isnan(door->curveVolume(1, 0.5)));  // b is NaN
    // A track index out of range gives silence rather than an error.
    EXPECT_EQ(door->curveVolume(7, 0), 0);

    // The copy scales each factor, 1 x 0.5 and 0.8 x 0.5, in a list of its own but shares the
    // track resources with the original. It carries no library name.
    auto half = YSound::volumeCopy(door, 0.5);
    EXPECT_EQ(half->volumefactors, (std::vector<double>{0.5, 0.4}));
    EXPECT_EQ(door->volumefactors, (std::vector<double>{1, 0.8}));
    EXPECT_EQ(half->tracks, door->tracks);
    EXPECT_FALSE(half->library.has_value());
}

TEST_F(YSoundTest, TheEditorWritesItsLibraryBackEscapedAndWhole) {
    readLibrary(R"(<library>
        <asset type="sound" name="a &amp; b"><track filename="step" coeff="1,-0.5,0.00001,0,0,0"/></asset>
        <asset type="sound" name="other"><track filename="step"/></asset>
        <asset type="sound" name="quote&quot;s"><track filename="far/echo" volumefactor="0.3"/></asset>
    </library>)",
                "sounds.xml");
    // This sound belongs to a second library and must be missing from the export, although it is
    // registered together with the other three.
    readLibrary(R"(<asset type="sound" name="elsewhere"><track filename="step"/></asset>)", "more.xml");
    ASSERT_EQ(ResourceHandler::sounds.size(), 4u);
    YSEdit::sound = ResourceHandler::getSound("other");
    // The change is made to a sound in the middle of the library, to show that the export writes
    // current values and keeps the sounds around it.
    ASSERT_TRUE(YSEdit::setCoefficient("e", 0, -0.05));
    ASSERT_TRUE(YSEdit::exportLibrary("sounds-out.xml"));
    // Each track is written in full, including coefficients and factors the source file left to
    // their defaults. Names are escaped again, and small numbers take the exponent form, 0.00001
    // becoming 1e-05.
    const std::string expected =
        "<library>\n"
        "\t<asset type=\"sound\" name=\"a &amp; b\">\n"
        "\t\t<track coeff=\"1,-0.5,1e-05,0,0,0\" filename=\"step\" volumefactor=\"1\"></track>\n"
        "\t</asset>\n"
        "\t<asset type=\"sound\" name=\"other\">\n"
        "\t\t<track coeff=\"1,-1,0,0,-0.05,0\" filename=\"step\" volumefactor=\"1\"></track>\n"
        "\t</asset>\n"
        "\t<asset type=\"sound\" name=\"quote&quot;s\">\n"
        "\t\t<track coeff=\"1,-1,0,0,0,0\" filename=\"far/echo\" volumefactor=\"0.3\"></track>\n"
        "\t</asset>\n"
        "</library>";
    EXPECT_EQ(platform::DataFiles::get().loadText("sounds-out.xml"), expected);

    // Read back: the same sounds, files, coefficients and volume factors.
    ResourceHandler::restart();
    readLibrary(expected, "sounds-out.xml");
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(ResourceHandler::listSounds(), (std::vector<std::string>{"a & b", "other", "quote\"s"}));
    EXPECT_EQ(coefficients(*ResourceHandler::sounds[1], 0), (std::vector<double>{1, -1, 0, 0, -0.05, 0}));
    EXPECT_EQ(ResourceHandler::sounds[0]->volumefactors, std::vector<double>{1});
    EXPECT_EQ(ResourceHandler::sounds[2]->volumefactors, std::vector<double>{0.3});

    // A name that would leave the data folder writes nothing; a failed write
    // leaves the file there as it was.
    EXPECT_FALSE(YSEdit::exportLibrary("../escape.xml"));
    // The parent folder is checked directly on disk, since a file written there would lie outside
    // the data folder.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.xml"));
    // A folder of the same name stands where the file should go, which forces the write to fail.
    std::filesystem::create_directory(folder / "taken.xml");
    EXPECT_FALSE(YSEdit::exportLibrary("taken.xml"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.xml"));
}

}  // namespace
