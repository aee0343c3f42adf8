// The sound editor's reading and changing of the current sound's curves,
// playing it at an intensity, and the facade's forwards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/facade/BrenicEngine.h"
#include "game/resources/ResourceHandler.h"
#include "game/sound/YJukebox.h"
#include "game/sound/YSEdit.h"
#include "game/sound/YSound.h"
#include "platform/files/DataFiles.h"
#include "sound/SoundTestSupport.h"

namespace {

using game::facade::BrenicEngine;
using game::resources::ResourceHandler;
using game::sound::YJukebox;
using game::sound::YSEdit;

// The fixture registers one sound with three tracks whose curves differ. Track 0 has the default,
// 1 minus the intensity when near and silent when distant. Track 1 adds a distant curve of 0.5 +
// 0.5 x intensity. Track 2 rises with the intensity when near and is silent when distant. Tracks 0
// and 2 share a file but are separate resources, so one doesn't block the other.
class YSEditTest : public sound_test::SoundFolderTest {
protected:
    void SetUp() override {
        SoundFolderTest::SetUp();
        writeTrack("a", 200);
        writeTrack("b", 200);
        readLibrary(R"(<library>
            <asset type="sound" name="three">
                <track filename="a"/>
                <track filename="b" coeff="1,-1,0,0.5,0.5,0"/>
                <track filename="a" coeff="0,1,0,0,0,0"/>
            </asset>
        </library>)",
                    "sounds.xml");
    }
};

TEST_F(YSEditTest, TheCurrentSoundIsReadAndChangedByTrackAndLetter) {
    // Without a current sound every answer is neutral.
    EXPECT_EQ(YSEdit::numTracks(), -1);
    // With no sound selected, the editor answers with fixed values instead of failing: -1 tracks,
    // the text INVALID, a coefficient of 0 and false for a change or an export.
    EXPECT_EQ(YSEdit::getFilename(0), "INVALID");
    EXPECT_EQ(YSEdit::getCoefficient("a", 0), 0);
    EXPECT_FALSE(YSEdit::setCoefficient("a", 0, 3));
    YSEdit::playYS(0);
    EXPECT_FALSE(YSEdit::exportLibrary("x.xml"));

    EXPECT_FALSE(BrenicEngine::setCurrentSound("nothing"));
    ASSERT_TRUE(BrenicEngine::setCurrentSound("three"));
    auto three = ResourceHandler::getSound("three");
    // The copy is taken before any change, to show later that its coefficient lists are its own.
    auto before = three->copy();
    EXPECT_EQ(BrenicEngine::ysedit_numTracks(), 3);
    EXPECT_EQ(BrenicEngine::ysedit_getFilename(1), "b");
    // Only the letters a to f in lower case name a coefficient, and the track must exist. An
    // invalid request reads as 0, the same as the real 0 of letter a on track 2, so only the
    // result of the set call tells the two apart.
    struct Case {
        const char* letter;
        int track;
        bool valid;
        double value;
    } cases[] = {{"d", 1, true, 0.5}, {"a", 2, true, 0}, {"a", 3, false, 0}, {"a", -1, false, 0},
                 {"A", 0, false, 0},  {"g", 0, false, 0}, {"", 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + " " + std::to_string(c.track));
        // Reading must come before setting, because each valid case overwrites its coefficient
        // with 9. That is also where the 9 in the final check of d comes from.
        EXPECT_EQ(BrenicEngine::ysedit_getCoefficient(c.letter, c.track), c.value);
        EXPECT_EQ(BrenicEngine::ysedit_setCoefficient(c.letter, c.track, 9), c.valid);
    }
    EXPECT_EQ(BrenicEngine::ysedit_getFilename(3), "INVALID");
    EXPECT_EQ(BrenicEngine::ysedit_getFilename(-1), "INVALID");
    // Negative coefficients are accepted, and the change goes straight into the registered sound.
    ASSERT_TRUE(BrenicEngine::ysedit_setCoefficient("e", 1, -0.05));
    EXPECT_EQ(BrenicEngine::ysedit_getCoefficient("e", 1), -0.05);
    EXPECT_EQ(three->e[1], -0.05) << "the registered sound itself";
    EXPECT_EQ(before->e[1], 0.5) << "a copy made before keeps its values";
    EXPECT_EQ(three->d, (std::vector<double>{0, 9, 0}));
}

TEST_F(YSEditTest, PlayingAtAnIntensityFollowsTheCurvesWithoutFactors) {
    ASSERT_TRUE(BrenicEngine::setCurrentSound("three"));
    // An intensity above 1 uses the distant curves. Tracks 0 and 2 have none and get volume 0, yet
    // they still take a channel, which is why three containers are expected.
    BrenicEngine::ysedit_playYS(2);
    ASSERT_EQ(YJukebox::channels.size(), 3u);
    EXPECT_EQ(YJukebox::channels[0]->volume, 0);
    EXPECT_EQ(YJukebox::channels[1]->volume, 1);  // 0.5 + 1.0, clamped
    EXPECT_EQ(YJukebox::channels[2]->volume, 0);
    // again at once: every track is inside its repeat window
    BrenicEngine::ysedit_playYS(0.5);
    EXPECT_EQ(YJukebox::channels.size(), 3u);
    // A 200 ms track is held for 200 / 10 + 1 = 21 steps, so 30 ticks are enough to release all
    // three channels and end their repeat windows.
    for (int i = 0; i < 30; ++i) YJukebox::update();
    BrenicEngine::ysedit_playYS(0.5);
    ASSERT_EQ(YJukebox::channels.size(), 3u);
    // At 0.5 the near curves apply: 1 - 0.5 for track 0 and 0 + 0.5 for track 2.
    EXPECT_EQ(YJukebox::channels[0]->volume, 0.5);
    EXPECT_EQ(YJukebox::channels[2]->volume, 0.5);
}

TEST_F(YSEditTest, TheConsoleSoundTestTakesOnePercentagePerTrack) {
    // Two percentages for three tracks refuse the whole sound, so nothing is played in part.
    EXPECT_FALSE(BrenicEngine::soundTest("three", "100,50"));
    EXPECT_FALSE(BrenicEngine::soundTest("nothing", "100"));
    EXPECT_TRUE(YJukebox::channels.empty());
    EXPECT_TRUE(BrenicEngine::soundTest("three", "100,50,25"));
    ASSERT_EQ(YJukebox::channels.size(), 3u);
    // Percentages are divided by 100 and used as the volumes themselves; the curves have no part
    // in it.
    EXPECT_EQ(YJukebox::channels[1]->volume, 0.5);
    EXPECT_EQ(YJukebox::channels[2]->volume, 0.25);
    EXPECT_TRUE(playing(0) && playing(1) && playing(2));
}

// The export refuses every name the map editor refuses, with the reason in
// its alert, and writes nothing then; it may replace its library's own file
// and a file it exported before.
TEST_F(YSEditTest, TheExportRefusesTheNamesTheMapEditorRefuses) {
    // The index, a second library and a map file are in place before the first export, so that
    // each of those names belongs to something else in the game.
    write("brenic.xml", "<index type=\"master\">\n\t<library>sounds.xml</library>\n</index>\n");
    readLibrary(R"(<asset type="sound" name="elsewhere"><track filename="a"/></asset>)", "more.xml");
    write("Hall.xml", R"(<asset type="map" name="Hall" width="1" height="1" depth="1"/>)");
    // The selected sound was read from sounds.xml, which makes that file the export's own library
    // and the only one of the files above it may replace.
    ASSERT_TRUE(BrenicEngine::setCurrentSound("three"));
    const struct {
        const char* name;
        const char* alert;  // null: written
    } names[] = {
        {"brenic.xml", "Library not exported: \"brenic.xml\" is another file of the game."},
        {"more.xml", "Library not exported: \"more.xml\" is another file of the game."},
        {"Hall.xml", "Library not exported: \"Hall.xml\" is another file of the game."},
        {".sx.xml", "Library not exported: \".sx.xml\" begins with \".\" (a hidden file)."},
        {"..", "Library not exported: \"..\" is no file name."},
        {"", "Library not exported: the file name is empty."},
        {"../up.xml",
         "Library not exported: \"../up.xml\" is no plain file name (a file is saved in the data folder itself)."},
        {"sounds.xml", nullptr},
        {"mine.xml", nullptr},
        {"mine.xml", nullptr},
    };
    // The order of the names matters for mine.xml: its first export creates the file, and the
    // second must be allowed to replace it because the editor wrote it.
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        // The content is read before the attempt, so a refused name can be shown to leave an
        // existing file as it was and to create no new one.
        const auto before = platform::DataFiles::get().loadText(n.name);
        EXPECT_EQ(BrenicEngine::ysedit_export(n.name), n.alert == nullptr);
        if (n.alert) {
            EXPECT_EQ(BrenicEngine::ysedit_lastAlert(), n.alert);
            EXPECT_EQ(platform::DataFiles::get().loadText(n.name), before) << "nothing written";
        } else {
            // A successful export leaves the alert empty, so the text of the previous refusal
            // doesn't linger.
            EXPECT_EQ(BrenicEngine::ysedit_lastAlert(), "");
            const auto written = platform::DataFiles::get().loadText(n.name);
            ASSERT_TRUE(written);
            EXPECT_NE(written->find("<asset type=\"sound\" name=\"three\">"), std::string::npos);
        }
    }
}

}  // namespace
