// The facade's play of a named sound through the jukebox: one volume per
// track, nothing for an unknown name, a list of the wrong length or a
// volume that is no number.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/facade/BrenicEngine.h"
#include "game/sound/YJukebox.h"
#include "runtime/List.h"
#include "sound/SoundTestSupport.h"

namespace {

using game::facade::BrenicEngine;
using game::sound::YJukebox;
using runtime::Dynamic;

// The fixture registers one sound of two tracks, so a valid call needs exactly two volumes.
class YjbPlayTest : public sound_test::SoundFolderTest {
protected:
    void SetUp() override {
        SoundFolderTest::SetUp();
        writeTrack("a", 200);
        writeTrack("b", 200);
        readLibrary(R"(<library>
            <asset type="sound" name="pair">
                <track filename="a"/>
                <track filename="b"/>
            </asset>
        </library>)",
                    "sounds.xml");
    }
    // The facade takes its volumes as a shared runtime list of dynamic values, which is what lets
    // a test put text among the numbers.
    static runtime::ListPtr volumes(std::initializer_list<Dynamic> v) { return std::make_shared<runtime::List>(v); }
};

TEST_F(YjbPlayTest, PlaysEveryTrackAtItsVolumeOrNothing) {
    // Five calls are refused in turn: an unknown name, one volume for two tracks, a volume that is
    // text, no list and no name. The check after them shows that no track was started, not even
    // the first one with its valid volume.
    EXPECT_FALSE(BrenicEngine::yjbPlay(std::string("nothing"), volumes({Dynamic(1.0)})));
    EXPECT_FALSE(BrenicEngine::yjbPlay(std::string("pair"), volumes({Dynamic(1.0)})));
    EXPECT_FALSE(BrenicEngine::yjbPlay(std::string("pair"), volumes({Dynamic(1.0), Dynamic(std::string("loud"))})));
    EXPECT_FALSE(BrenicEngine::yjbPlay(std::string("pair"), nullptr));
    EXPECT_FALSE(BrenicEngine::yjbPlay(runtime::NullableText(), volumes({Dynamic(1.0), Dynamic(1.0)})));
    EXPECT_TRUE(YJukebox::channels.empty());
    EXPECT_TRUE(BrenicEngine::yjbPlay(std::string("pair"), volumes({Dynamic(1.0), Dynamic(0.25)}), 0, 8));
    ASSERT_EQ(YJukebox::channels.size(), 2u);
    EXPECT_EQ(YJukebox::channels[0]->volume, 1);
    // Both tracks sound at the given volumes, in track order, with no curve applied.
    EXPECT_EQ(YJukebox::channels[1]->volume, 0.25);
    EXPECT_TRUE(playing(0) && playing(1));
}

}  // namespace
