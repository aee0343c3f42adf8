// The vocabularies of the configuration's "scaleMode" and "scales", and the
// blend-mode names of the scene data.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "com/corvex/graphics/BlendModes.h"
#include "com/corvex/graphics/Scale.h"
#include "com/corvex/graphics/ScaleMode.h"
#include "runtime/ClassRegistry.h"

using com::corvex::graphics::BlendModes;
using com::corvex::graphics::Scale;
using com::corvex::graphics::ScaleMode;
using platform::BlendMode;
using runtime::Dynamic;

namespace scale_test {

TEST(ScaleMode, NamesAndNumbers) {
    const char* names[] = {"NO_SCALING", "FULLSCREEN", "STRETCH_TO_FIT", "SCALE_TO_FIT_LETTERBOX",
                           "SCALE_TO_FIT_FILL", "SCALE_TO_FIT_FULLSCREEN"};
    // The position in the array is the mode's number, so the order of the names is part of the
    // check.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ScaleMode::fromString(std::string(names[i])), i);
        EXPECT_EQ(ScaleMode::toString(i), names[i]);
    }
    // Names match by exact case; an unknown, empty or absent name gives 0, which is NO_SCALING.
    EXPECT_EQ(ScaleMode::fromString(std::string("scale_to_fit_fill")), 0);
    EXPECT_EQ(ScaleMode::fromString(std::string("")), 0);
    EXPECT_EQ(ScaleMode::fromString(std::nullopt), 0);
    // Numbers outside 0 to 5 fall back to the same mode.
    EXPECT_EQ(ScaleMode::toString(6), "NO_SCALING");
    EXPECT_EQ(ScaleMode::toString(-1), "NO_SCALING");
    const auto* cls = runtime::classes::find("com.corvex.graphics.ScaleMode");
    ASSERT_TRUE(cls);
    // The same functions reached by name through the class registry, with arguments and results as
    // dynamic values.
    EXPECT_EQ(cls->getStaticByName("fromString").second.call({Dynamic("SCALE_TO_FIT_FILL")}).toInt(), 4);
    EXPECT_EQ(cls->getStaticByName("toString").second.call({Dynamic(5)}).toText(), "SCALE_TO_FIT_FULLSCREEN");
}

TEST(Scale, TheFiveSharedInstances) {
    struct Case {
        const char* text;
        std::shared_ptr<Scale> scale;
        double value;
    };
    const Case cases[] = {{"1x", Scale::_1X, 1}, {"1.5x", Scale::_1_5X, 1.5}, {"2x", Scale::_2X, 2},
                          {"3x", Scale::_3X, 3}, {"4x", Scale::_4X, 4}};
    for (const auto& c : cases) {
        // Compares pointers, not values: fromString() has to hand out the shared instance itself.
        EXPECT_EQ(Scale::fromString(std::string(c.text)), c.scale) << c.text;
        EXPECT_DOUBLE_EQ(c.scale->value, c.value);
        EXPECT_EQ(c.scale->toString(), c.text);
    }
    // The text must match exactly. "1.50x" is not read as a number and "2X" differs in case, so
    // both give the 1x instance, as does the unlisted "5x".
    for (const char* other : {"1.50x", "5x", "", "2X"}) EXPECT_EQ(Scale::fromString(std::string(other)), Scale::_1X);
    EXPECT_EQ(Scale::fromString(std::nullopt), Scale::_1X);
    // A scale outside the five has no name, so its text is empty.
    EXPECT_EQ(Scale(2.5).toString(), "");
    Scale two(2);
    EXPECT_EQ(two.toString(), "2x");
    // A separately built scale of 2 prints as "2x" but is not the shared object, so code that
    // compares pointers would tell them apart.
    EXPECT_NE(Scale::fromString(std::string("2x")).get(), &two);
}

TEST(Scale, FromStringAsACallableValue) {
    Dynamic fn = Scale::fromStringAsValue();
    ASSERT_TRUE(fn.isFunction());
    EXPECT_EQ(fn.call({Dynamic("3x")}).objectAs<Scale>(), Scale::_3X);
    // A null argument acts like an absent text and gives 1x.
    EXPECT_EQ(fn.call({Dynamic()}).objectAs<Scale>(), Scale::_1X);
    const auto* cls = runtime::classes::find("com.corvex.graphics.Scale");
    ASSERT_TRUE(cls);
    // The function value obtained directly and the one found by name must count as equal.
    EXPECT_TRUE(Dynamic::equals(fn, cls->getStaticByName("fromString").second));
    auto made = runtime::classes::create("com.corvex.graphics.Scale", {Dynamic(1.5)});
    // Even an instance built through the registry gets its text from its value, through a method
    // fetched by name.
    EXPECT_EQ(made->getField("toString").call().toText(), "1.5x");
}

TEST(BlendModes, TheThirteenNames) {
    struct Case {
        const char* name;
        std::optional<BlendMode> mode;
    };
    const Case cases[] = {
        {"add", BlendMode::ADD},           {"alpha", BlendMode::ALPHA},     {"darken", BlendMode::DARKEN},
        {"difference", BlendMode::DIFFERENCE}, {"erase", BlendMode::ERASE}, {"hardlight", BlendMode::HARDLIGHT},
        {"invert", BlendMode::INVERT},     {"lighten", BlendMode::LIGHTEN}, {"multiply", BlendMode::MULTIPLY},
        {"normal", BlendMode::NORMAL},     {"overlay", BlendMode::OVERLAY}, {"screen", BlendMode::SCREEN},
        {"subtract", BlendMode::SUBTRACT}, {"layer", std::nullopt},         {"shader", std::nullopt},
        {"Normal", std::nullopt},          {"", std::nullopt},
    };
    // "layer" and "shader" have no entry of their own and, like "Normal" with its capital, give no
    // mode.
    for (const auto& c : cases) EXPECT_EQ(BlendModes::get(c.name), c.mode) << c.name;
    EXPECT_EQ(BlendModes::stringBlendMap->size(), 13u);
    EXPECT_EQ(BlendModes::stringBlendMap->at("subtract").toInt(), 14);
    // The map is writable by name; a code the display list lacks is no mode.
    auto saved = *BlendModes::stringBlendMap;
    (*BlendModes::stringBlendMap)["strange"] = Dynamic(99);
    (*BlendModes::stringBlendMap)["layer"] = Dynamic(7);
    // The number 99 stands in the map but matches no blend mode, so the lookup gives nothing
    // instead of casting it blindly.
    EXPECT_EQ(BlendModes::get("strange"), std::nullopt);
    // Adding "layer" with the number 7 is enough to make the name work, so the map is consulted at
    // each lookup. The copy is written back below, because later users share this map.
    EXPECT_EQ(BlendModes::get("layer"), BlendMode::LAYER);
    *BlendModes::stringBlendMap = saved;
    const auto* cls = runtime::classes::find("com.corvex.graphics.BlendModes");
    ASSERT_TRUE(cls);
    EXPECT_EQ(cls->getStaticByName("get").second.call({Dynamic("screen")}).toInt(), 12);
    // By name, a missing mode comes back as null and not as a number.
    EXPECT_TRUE(cls->getStaticByName("get").second.call({Dynamic("nothing")}).isNull());
}

}  // namespace scale_test
