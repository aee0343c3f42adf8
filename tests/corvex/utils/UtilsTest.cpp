/*
 * Checks the static helpers of Utils, first by direct calls with worked values and then by name
 * through the runtime's class table, where left-out arguments take their defaults. Mover stands in
 * for an actor whose position is read and written by field name. The save tests go through
 * SharedObject stores and image or text files in a temporary folder for this process. Utils and
 * the shared store keep process-wide state, so several tests set, reset or restore it, and folders
 * of saves are removed through removeSaves.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/utils/Utils.h"
#include "platform/assets/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tile.h"
#include "platform/display/Tilemap.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Class.h"
#include "runtime/ClassRegistry.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

using namespace com::corvex::utils;
using runtime::Dynamic;
using runtime::List;

namespace utils_test {

// A position-carrying object reached by name, as an actor is.
class Mover : public runtime::Object {
    RUNTIME_CLASS(Mover, runtime::Object)
    double x = 0, y = 0;
    // Counts writes made by field name; a direct assignment to x or y leaves it alone.
    int writes = 0;
    Mover() = default;
    Mover(double x_, double y_) : x(x_), y(y_) {}
    runtime::Dynamic setFieldByName(std::string_view name, const runtime::Dynamic& v) override {
        ++writes;
        return Object::setFieldByName(name, v);
    }
};

runtime::ListPtr list(List l) { return std::make_shared<List>(std::move(l)); }

// The process id keeps test programs running at the same time apart. The folder is created again
// on demand, so a test may remove it when done.
std::filesystem::path tempDir() {
    auto d = std::filesystem::temp_directory_path() / ("corvex-utils-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
}

/// The folder of saves removed once the store's writer has finished the
/// flushes so far: removed while it still renames a flush's temporary file
/// into place, the walk meets a file gone and throws.
void removeSaves(const std::filesystem::path& dir) {
    platform::SharedObjectStore::get().settle();
    std::filesystem::remove_all(dir);
}

// The position helpers look x and y up by name, so both fields must be listed here to be found.
RUNTIME_CLASS_TABLE(Mover, "tests.utils.Mover")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
RUNTIME_CLASS_TABLE_END(Mover)

}  // namespace utils_test

using namespace utils_test;

TEST(UtilsHelpers, WorkedValues) {
    EXPECT_EQ(Utils::angle(3, 3, 3, 3), 0);
    EXPECT_EQ(Utils::angle(0, 0, 1, 0), 0);
    // The comparison is exact, so the rounding of the degree conversion is part of the expected
    // result. The last case is 360 less this value: a negative angle is brought into the positive
    // range.
    EXPECT_EQ(Utils::angle(0, 0, 0, 1), 90.00000000000267);
    EXPECT_EQ(Utils::angle(0, 0, -1, 0), 180.00000000000534);
    EXPECT_EQ(Utils::angle(0, 0, 0, -1), 269.9999999999973);
    // The two bounds may come in either order.
    EXPECT_EQ(Utils::clamp(5, 10, 0), 5);
    EXPECT_EQ(Utils::clamp(-3, 10, 0), 0);
    // NaN compares false with everything, and the result is the larger bound whichever way round
    // the bounds are given.
    EXPECT_EQ(Utils::clamp(std::nan(""), 10, 0), 10);
    EXPECT_EQ(Utils::clamp(std::nan(""), 0, 10), 10);
    EXPECT_EQ(Utils::clamp(12, 0, 10), 10);
    // The step is cut short at the target: 9 plus 5 would overshoot 10. Its sign follows the
    // target, so 10 towards 0 by 3 gives 7.
    EXPECT_EQ(Utils::approach(9, 10, 5), 10);
    EXPECT_EQ(Utils::approach(10, 0, 3), 7);
    EXPECT_EQ(Utils::sign(-0.0), 0);
    EXPECT_EQ(Utils::sign(-2), -1);
    // As 32 bits, -1 is FF in all four channels. Halfway from 0 to 255 is 127.5, cut to 127, or
    // 7F, in each of them.
    EXPECT_EQ(Utils::colorLerp(0, -1, 0.5), 0x7F7F7F7F);
    // A fraction below 0 or above 1 is held to the nearer end, so the result does not run past
    // either colour.
    EXPECT_EQ(Utils::colorLerp(5, 9, -1), 5);
    EXPECT_EQ(Utils::colorLerp(5, 9, 2), 9);
    // The top byte is dropped, which leaves 0xFFFFFF.
    EXPECT_EQ(Utils::convertColor(-1), 16777215);
    // Components are not masked: 256 shifted up 16 bits spills into the byte above red and gives 2
    // to the power 24.
    EXPECT_EQ(Utils::getColorRGB(256, 0, 0), 16777216);
    EXPECT_EQ(Utils::frames(1, 4), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Utils::frames(4, 1), (std::vector<int32_t>{4, 3, 2, 1}));
    // The third argument is the number of frames skipped between two, so 1 means a step of 2, and
    // 6 is passed over. A skip of -1 would make the step 0.
    EXPECT_EQ(Utils::frames(1, 6, 1), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(Utils::frames(3, 3), (std::vector<int32_t>{3}));
    EXPECT_EQ(Utils::frames(1, 3, -1), (std::vector<int32_t>{1, 2, 3}));  // no endless loop
    EXPECT_EQ(Utils::distanceRectPoint(5, 5, 0, 0, 10, 10), 0);
    EXPECT_EQ(Utils::distanceRectPoint(5, 15, 0, 0, 10, 10), 5);
    // The nearest corner is (10, 10), so the gaps are 3 and 4 and the distance 5. The rectangle
    // case below has the same gaps.
    EXPECT_EQ(Utils::distanceRectPoint(13, 14, 0, 0, 10, 10), 5);
    EXPECT_EQ(Utils::distanceRects(0, 0, 10, 10, 5, 5, 10, 10), 0);
    EXPECT_EQ(Utils::distanceRects(0, 0, 10, 10, 10, 0, 5, 5), 0);  // touching, vertical overlap
    EXPECT_EQ(Utils::distanceRects(0, 0, 10, 10, 13, 14, 5, 5), 5);
    // Unclamped, 20 would map to 200.
    EXPECT_EQ(Utils::scaleClamp(20, 0, 10, 0, 100), 100);
    EXPECT_EQ(Utils::scale(5, 0, 10, 0, 100), 50);
    EXPECT_FALSE(Utils::toBoolean("True"));
    EXPECT_TRUE(Utils::toBoolean("true"));
}

TEST(UtilsHelpers, ListSearchesByValueEquality) {
    auto l = list({1, 2.0, "2"});
    // An integer equals a double of the same value, and the first match wins.
    EXPECT_EQ(Utils::indexOf(l, 2), 1);
    EXPECT_EQ(Utils::indexOf(l, "x"), -1);
    EXPECT_EQ(Utils::indexOf(nullptr, 1), -1);
    EXPECT_TRUE(Utils::contains(list({Dynamic(), 3}), Dynamic()));
    EXPECT_FALSE(Utils::contains(nullptr, 1));
    auto r = list({1, 2, 1, 3});
    // Removes both 1s, not just the first, and changes the list in place.
    Utils::removeValueFromArray(r, 1);
    EXPECT_EQ(*r, (List{2, 3}));
    // Two functions with the same body are still different values, so the search must pass g and
    // stop at f.
    auto f = runtime::makeFunction([](const List&) {});
    auto g = runtime::makeFunction([](const List&) {});
    EXPECT_EQ(Utils::indexOf(list({g, f}), f), 1);  // functions by identity
    Utils::clear(r);
    EXPECT_TRUE(r->empty());
}

TEST(UtilsHelpers, NextPrevSwapAndMaps) {
    auto o = list({"a", "b", "c"});
    EXPECT_EQ(Utils::next("c", o), Dynamic("a"));
    EXPECT_EQ(Utils::next("c", o, false), Dynamic("c"));
    EXPECT_EQ(Utils::prev("a", o), Dynamic("c"));
    EXPECT_EQ(Utils::prev("a", o, false), Dynamic("a"));
    // An option not in the list counts as index -1, so next lands on index 0. Going back gives -2,
    // which is held at 0 without looping and wraps to 1 in a list of three.
    EXPECT_EQ(Utils::next("zz", o), Dynamic("a"));
    EXPECT_EQ(Utils::prev("zz", o, false), Dynamic("a"));
    EXPECT_EQ(Utils::prev("zz", o), Dynamic("b"));
    EXPECT_EQ(Utils::prev("zz", list({"only"})), Dynamic("only"));
    EXPECT_EQ(Utils::next("a", list({})), Dynamic());
    // Gives the second choice when the value equals the first, and the first choice in every other
    // case, so 3 yields 1.
    EXPECT_EQ(Utils::swap(1, 1, 2), Dynamic(2));
    EXPECT_EQ(Utils::swap(3, 1, 2), Dynamic(1));

    auto m = std::make_shared<runtime::TextMap>();
    (*m)["k"] = 1;
    (*m)["j"] = "v";
    auto c = Utils::copyMap(m);
    EXPECT_NE(c, m);
    EXPECT_EQ(*c, *m);
    EXPECT_EQ(Utils::mapCount(m), 2);
    EXPECT_TRUE(Utils::mapContainsValue(m, 1.0));
    EXPECT_EQ(Utils::mapToList(m, "keys")->size(), 2u);
    // The kind is compared with its exact case; anything but "keys", as here, can yield values.
    // The key j sorts before k, so the 1 stored under k comes second.
    EXPECT_EQ(Utils::mapToList(m, "Keys")->at(1), Dynamic(1));  // values, in key order
}

TEST(UtilsHelpers, PositionHelpersWriteThroughTheLookup) {
    auto m = std::make_shared<Mover>(3, 4);
    auto anchor = std::make_shared<Mover>(0, 0);
    Utils::anchorTo(m, anchor);
    EXPECT_EQ(m->x, 0);
    EXPECT_EQ(m->y, 0);
    m->x = 1;
    m->y = 1;
    // The first anchorTo made writes of its own, so the count starts again here.
    m->writes = 0;
    // From (1, 1) the anchor is about 1.41 away, within the allowed 10, so the position stays the
    // same.
    Utils::anchorTo(m, anchor, 10);
    EXPECT_EQ(m->x, 1);
    EXPECT_EQ(m->writes, 2);  // written again though it did not move
    // The target is 10 away straight along y, so a step of 3 takes y from 1 to 4.
    Utils::stepTowards(m, 1, 11, 3);
    EXPECT_DOUBLE_EQ(m->y, 4);
    // The target is about 0.71 away, less than the step of 3, so the object lands on it exactly.
    Utils::stepTowards(m, 1.5, 4.5, 3);
    EXPECT_EQ(m->x, 1.5);
    EXPECT_EQ(m->y, 4.5);
    EXPECT_DOUBLE_EQ(Utils::point->y, 0.5);  // the offset stays in the shared point
    // The margin of 2 narrows the range to 2 through 8: x moves from 1.5 to 2.
    Utils::clampInRect(m, 0, 0, 10, 10, 2);
    EXPECT_EQ(m->x, 2);
    auto r = std::make_shared<Mover>(10, 0);
    Utils::rotateAround(r, anchor, 90);
    EXPECT_NEAR(r->x, 0, 1e-9);
    EXPECT_NEAR(r->y, 10, 1e-9);
    // Angle 0 and length 5 give (5, 0), and the offset (1, 1) makes it (6, 1).
    Utils::angleXY(r, 0, 5, 1, 1);
    EXPECT_EQ(r->x, 6);
    EXPECT_EQ(r->y, 1);
}

TEST(UtilsHelpers, VolumePanTimeAndReset) {
    EXPECT_EQ(Utils::set_volume(-2), 0);
    // Volume has a floor of 0 but is not cut at 1, whereas pan is.
    EXPECT_EQ(Utils::set_volume(3), 3);
    EXPECT_EQ(Utils::_soundTransform.volume, 3);
    EXPECT_EQ(Utils::set_pan(3), 1);
    double now = 5000;
    // The clock counts milliseconds and the flag seconds: 5 less the 1 set below gives 4. Each
    // timeFlag call also moves the flag to the present, so half a second later the answer is 0.5.
    Utils::timer = [&] { return now; };
    Utils::set_time(1);
    EXPECT_EQ(Utils::timeFlag(), 4);
    now = 5500;
    EXPECT_EQ(Utils::timeFlag(), 0.5);
    // Holding the old point keeps its address in use, so the comparison after the reset cannot be
    // fooled by a new point placed there.
    auto keptPoint = Utils::point;
    Utils::setCamera(3, 4);
    Utils::resetStatics();
    EXPECT_NE(Utils::point, keptPoint);
    EXPECT_EQ(Utils::camera->x, 0);
    EXPECT_EQ(Utils::_volume, 1);
    EXPECT_EQ(Utils::_soundTransform.pan, 0);
}

TEST(UtilsSave, SavesDeepCopiesAndLoadsThemBack) {
    auto dir = tempDir() / "saves";
    removeSaves(dir);
    platform::SharedObjectStore::get().setDirectory(dir);
    auto so = platform::SharedObjectStore::get().getLocal("mySave");
    // One list under two keys shows whether the copy keeps sharing inside the record; the function
    // shows what becomes of a value that cannot be saved.
    auto shared = Dynamic::newList({1, 2});
    auto rec = std::make_shared<runtime::TextMap>();
    (*rec)["a"] = shared;
    (*rec)["b"] = shared;
    (*rec)["f"] = runtime::makeFunction([](const List&) {});
    Utils::saveToSharedObject(so, "record", Dynamic(rec));
    Utils::saveToSharedObject(so, "n", 5);
    shared.list()->push_back(3);  // the store holds a copy
    auto stored = (*so->data())["record"].textMap();
    EXPECT_EQ(stored->at("a").list()->size(), 2u);
    EXPECT_EQ(stored->at("a").list(), stored->at("b").list());  // one copied object
    EXPECT_TRUE(stored->at("f").isNull());
    std::vector<bool> results;
    Utils::flushSharedObject(so, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{true});
    auto loaded = Utils::loadFromSharedObject(so, "record");
    // Loading copies as well, so changes to the loaded record do not reach the stored one.
    EXPECT_NE(loaded.textMap(), stored);
    EXPECT_EQ(Utils::loadFromSharedObject(so, "absent"), Dynamic());

    auto m = std::make_shared<runtime::TextMap>();
    (*m)["_joySensitivity"] = 0.5;
    Utils::saveMap(m, "_jc-test", nullptr);
    auto into = std::make_shared<runtime::TextMap>();
    (*into)["kept"] = 1;
    (*into)["_joySensitivity"] = 9;
    bool called = false;
    // Loading merges into the given map: a saved key replaces the present value, here 9 by 0.5,
    // and keys absent from the save are kept.
    Utils::loadMap(into, "_jc-test", [&](bool ok) { called = ok; });
    EXPECT_TRUE(called);
    EXPECT_EQ(into->at("_joySensitivity"), Dynamic(0.5));
    EXPECT_EQ(into->at("kept"), Dynamic(1));
    auto none = std::make_shared<runtime::TextMap>();
    called = false;
    // A name without a save still calls back and leaves the map empty.
    Utils::loadMap(none, "never-saved", [&](bool ok) { called = ok; });
    EXPECT_TRUE(called);
    EXPECT_EQ(Utils::mapCount(none), 0);
    removeSaves(dir);
}

TEST(UtilsSave, FlushFailureIsTracedAndReportedFalse) {
    auto dir = tempDir() / "blocked";
    removeSaves(dir);
    std::filesystem::create_directories(dir.parent_path());
    { std::ofstream(dir) << "a file where the folder should be"; }
    // A store of its own, so the shared store's folder is not changed. A plain file occupies the
    // folder's path, which makes the flush fail.
    platform::SharedObjectStore store(dir);
    auto so = store.getLocal("mySave");
    (*so->data())["x"] = 1;
    std::vector<std::string> traced;
    runtime::setTraceSink([&](const runtime::TracePosition&, const std::string& t, const std::string&) { traced.push_back(t); });
    std::vector<bool> results;
    Utils::flushSharedObject(so, [&](bool ok) { results.push_back(ok); });
    // The sink refers to the local vector, so it is taken out before an ASSERT can leave the test
    // early.
    runtime::setTraceSink({});
    EXPECT_EQ(results, std::vector<bool>{false});
    ASSERT_EQ(traced.size(), 1u);
    // Compares just the start of the message, since the rest may depend on the system.
    EXPECT_EQ(traced[0].rfind("Error: Failed to flush save file: ", 0), 0u);
    std::filesystem::remove(dir);
}

TEST(UtilsSave, FilesByPath) {
    auto dir = tempDir();
    // A missing file is no failure: text comes back empty, bytes as an object of length 0, and a
    // picture as null.
    EXPECT_EQ(Utils::getConfigText((dir / "missing.json").string()), "");
    EXPECT_EQ(Utils::loadBytes((dir / "missing.bin").string())->length(), 0);
    EXPECT_EQ(Utils::loadBitmapData((dir / "missing.png").string()), nullptr);
    // PNG is lossless, so the opaque pixel must come back bit for bit.
    auto one = std::make_shared<platform::BitmapData>(1, 1, true, 0xFF336699u);
    auto png = (dir / "one.png").string();
    Utils::saveImage(one, png);
    auto back = Utils::loadBitmapData(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 1);
    EXPECT_EQ(back->getPixel32(0, 0), 0xFF336699u);
    EXPECT_THROW(Utils::saveImage(nullptr, png), runtime::Failure);
    { std::ofstream(dir / "c.txt") << "h\xC3\xA9"; }
    EXPECT_EQ(Utils::loadText((dir / "c.txt").string()), "h\xC3\xA9");
    auto bytes = Utils::getConfigBytes((dir / "c.txt").string());
    EXPECT_EQ(bytes->length(), 3);
    // The bytes are handed over rewound, ready to be read from the start.
    EXPECT_EQ(bytes->position, 0);
    removeSaves(dir);
}

TEST(UtilsHelpers, DisplayTreeWalks) {
    auto root = std::make_shared<platform::Sprite>();
    auto inner = std::make_shared<platform::Sprite>();
    auto leaf = std::make_shared<platform::Sprite>();
    auto tiles = std::make_shared<platform::Tilemap>(10, 10);
    tiles->addTile(std::make_shared<platform::Tile>(1));
    tiles->addTile(std::make_shared<platform::Tile>(2));
    inner->addChild(leaf);
    root->addChild(inner);
    root->addChild(tiles);

    std::vector<const platform::DisplayObject*> order;
    Utils::applyToAllChildren(root, [&](const std::shared_ptr<platform::DisplayObject>& d) { order.push_back(d.get()); });
    // Children come before their parent, so leaf precedes inner. The root itself is not visited,
    // nor are the tiles, which are no display objects.
    EXPECT_EQ(order, (std::vector<const platform::DisplayObject*>{leaf.get(), inner.get(), tiles.get()}));

    auto empty = std::make_shared<platform::Sprite>();
    Utils::demouse(empty);
    EXPECT_TRUE(empty->mouseEnabled());  // no children: flags kept
    Utils::demouse(root);
    EXPECT_FALSE(root->mouseChildren());
    EXPECT_FALSE(inner->mouseEnabled());
    // The leaf has no children, so the walk leaves its flags alone too.
    EXPECT_TRUE(leaf->mouseEnabled());

    // Works down the whole tree, so nested containers are emptied as well as the root.
    Utils::removeAllChildren(root);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_EQ(tiles->numTiles(), 0);  // the tile map was emptied before it went
}

TEST(UtilsHelpers, ReachedByNameWithDefaults) {
    const runtime::ClassInfo* u = runtime::classes::find("com.corvex.utils.Utils");
    ASSERT_TRUE(u);
    // The lookup yields a pair of found flag and value; the value is called directly, so a name
    // that is absent is not reported here.
    auto call = [&](const char* name, List args) { return u->getStaticByName(name).second.call(args); };
    EXPECT_EQ(call("lerp", {2, 4}), Dynamic(4.0));  // t left out: 1
    EXPECT_EQ(call("lerp", {2, 4, 0.5}), Dynamic(3.0));
    EXPECT_EQ(call("next", {"b", Dynamic::newList({"a", "b"})}), Dynamic("a"));  // loop left out: true
    EXPECT_EQ(call("next", {"b", Dynamic::newList({"a", "b"}), false}), Dynamic("b"));
    EXPECT_EQ(call("indexOf", {Dynamic::newList({1, 2.0}), 2}), Dynamic(1));
    EXPECT_EQ(call("frames", {1, 6, 1}).list()->size(), 3u);
    EXPECT_EQ(call("colorLerp", {0, 255}), Dynamic(255));
    call("set_volume", {-1});
    EXPECT_EQ(u->getStaticProperty("volume").second, Dynamic(0.0));
    // Statics outlive the test, so the volume is put back to 1.
    Utils::set_volume(1);
}

// A number never equals an object, a list, a map or a function in the
// engine's searches, though the runtime's general equality counts those as 0.
TEST(UtilsHelpers, NumbersNeverMatchObjects) {
    auto point = std::make_shared<Point>(0, 0);
    auto inner = list({});
    auto fn = runtime::makeFunction([](const List&) {});
    auto l = list({Dynamic(inner), Dynamic(point), fn, Dynamic::newTextMap()});
    // If the runtime did not count the point as 0, the searches below would pass without proving
    // anything.
    ASSERT_TRUE(Dynamic(0) == Dynamic(point));  // the runtime's rule, unchanged
    EXPECT_EQ(Utils::indexOf(l, 0), -1);
    EXPECT_EQ(Utils::indexOf(l, false), -1);
    EXPECT_EQ(Utils::indexOf(l, 0.0), -1);
    EXPECT_FALSE(Utils::contains(l, 0));
    EXPECT_EQ(Utils::indexOf(l, Dynamic(point)), 1);
    Utils::removeValueFromArray(l, 0);
    EXPECT_EQ(l->size(), 4u);
    auto m = std::make_shared<runtime::TextMap>();
    (*m)["p"] = Dynamic(point);
    EXPECT_FALSE(Utils::mapContainsValue(m, 0));
    // The point does not equal 0, so swap returns its first choice, which is the 0 itself.
    EXPECT_EQ(Utils::swap(Dynamic(point), 0, "b"), Dynamic(0));
    EXPECT_EQ(Utils::next(0, l), Dynamic(inner));  // 0 is not in the list: the first option
    // The rest of the equality is the runtime's: numbers by value, texts by
    // characters, a text against an object by the object's text form.
    auto mixed = list({"1", 1.0, Dynamic(point)});
    // The text "1" at index 0 is passed over: a number matches 1.0 but not a text that spells it.
    EXPECT_EQ(Utils::indexOf(mixed, 1), 1);
    EXPECT_EQ(Utils::indexOf(mixed, true), 1);
    EXPECT_EQ(Utils::indexOf(mixed, Dynamic(point->toString())), 2);
}

TEST(UtilsHelpers, StaticsByName) {
    const runtime::ClassInfo* u = runtime::classes::find("com.corvex.utils.Utils");
    ASSERT_TRUE(u);
    Utils::resetStatics();
    Utils::time = 0;
    // `time` is a field; a property write sets `_time` instead.
    EXPECT_TRUE(u->setStaticProperty("time", 7.5));
    EXPECT_EQ(Utils::_time, 7.5);
    EXPECT_EQ(Utils::time, 0);
    EXPECT_TRUE(u->setStaticByName("time", 2));
    EXPECT_EQ(Utils::time, 2);
    EXPECT_EQ(Utils::_time, 7.5);
    // `volume` and `pan` are properties without storage of their own.
    EXPECT_FALSE(u->getStaticByName("volume").first);
    EXPECT_TRUE(u->setStaticProperty("volume", -3));
    EXPECT_EQ(Utils::_volume, 0);
    EXPECT_EQ(Utils::_soundTransform.volume, 0);
    EXPECT_TRUE(u->setStaticProperty("pan", 4));
    EXPECT_EQ(u->getStaticProperty("pan").second, Dynamic(1.0));
    Dynamic transform = u->getStaticByName("_soundTransform").second;
    ASSERT_TRUE(transform.isTextMap());
    EXPECT_EQ(transform.textMap()->at("pan"), Dynamic(1.0));
    // The sound transform can be read by name, as a map, but not replaced.
    EXPECT_FALSE(u->setStaticByName("_soundTransform", 1));
    // The deep copy is reachable, and kept by a reset.
    Dynamic cloner = u->getStaticByName("cloner").second;
    ASSERT_TRUE(cloner.objectAs<Cloner>());
    EXPECT_FALSE(u->setStaticByName("cloner", Dynamic()));
    // The list is nested so that the inner list also has to be a new one; a shallow copy would
    // share it.
    auto original = Dynamic::newList({Dynamic::newList({1})});
    Dynamic copy = cloner.object()->getField("clone").call({original});
    EXPECT_NE(copy.list(), original.list());
    EXPECT_NE(copy.list()->at(0).list(), original.list()->at(0).list());
    for (const char* name : {"_updateTime", "_renderTime", "_gameTime", "_flashTime", "_seed", "_getSeed"})
        EXPECT_TRUE(u->setStaticByName(name, 3)) << name;
    EXPECT_EQ(Utils::_seed, 3);
    EXPECT_TRUE(u->getStaticByName("collision").first);
    // A scratch point written away by name is made again when needed.
    EXPECT_TRUE(u->setStaticByName("point", Dynamic()));
    auto m = std::make_shared<Mover>(3, 4);
    Utils::stepTowards(m, 0, 0, 1);
    ASSERT_TRUE(Utils::point);
    Utils::resetStatics();
    EXPECT_EQ(Utils::_updateTime, 0);
    EXPECT_EQ(Utils::_seed, 0);
    EXPECT_EQ(Utils::_time, 0);
    EXPECT_EQ(Utils::_volume, 1);
    EXPECT_EQ(u->getStaticByName("cloner").second.objectAs<Cloner>(), cloner.objectAs<Cloner>());
    Utils::time = 0;
}

TEST(UtilsHelpers, HelpersByNameTakeTheirDefaults) {
    const runtime::ClassInfo* u = runtime::classes::find("com.corvex.utils.Utils");
    ASSERT_TRUE(u);
    auto call = [&](const char* name, List args) { return u->getStaticByName(name).second.call(args); };
    auto m = std::make_shared<Mover>(0, 0);
    // These calls build on each other: Mover goes from (0, 0) to (1, 0), (5, 5), (5, 6) and then
    // (4, 4).
    call("angleXY", {Dynamic(m), 0});  // length 1 from (0, 0)
    EXPECT_EQ(m->x, 1);
    EXPECT_EQ(m->y, 0);
    auto anchor = std::make_shared<Mover>(5, 5);
    call("anchorTo", {Dynamic(m), Dynamic(anchor)});  // distance 0: onto the anchor
    EXPECT_EQ(m->x, 5);
    call("stepTowards", {Dynamic(m), 5, 10});  // one step
    EXPECT_EQ(m->y, 6);
    call("clampInRect", {Dynamic(m), 0, 0, 4, 4});  // no margin
    EXPECT_EQ(m->x, 4);
    // A null argument takes its default just as a left-out one does. Turning by 0 must keep the
    // distance from (4, 4) to (5, 5), the square root of 2.
    call("rotateAround", {Dynamic(m), Dynamic(anchor), Dynamic(), Dynamic()});  // angle 0, relative
    EXPECT_NEAR(Utils::distance(m->x, m->y, 5, 5), std::sqrt(2.0), 1e-9);
    // The left-out second point is (0, 0), so 3 and 4 give 5, and 25 squared.
    EXPECT_EQ(call("distance", {3, 4}), Dynamic(5.0));
    EXPECT_EQ(call("distanceSquared", {3, 4}), Dynamic(25.0));
    EXPECT_EQ(call("getColorRGB", {1}), Dynamic(0x10000));
    call("setCamera", {7});
    EXPECT_EQ(Utils::camera->x, 7);
    EXPECT_EQ(Utils::camera->y, 0);
    EXPECT_EQ(call("prev", {"a", Dynamic::newList({"a", "b"})}), Dynamic("b"));
    EXPECT_EQ(*call("frames", {1, 3}).list(), (List{1, 2, 3}));
    call("convertLegacySharedObject", {"old"});

    auto root = std::make_shared<platform::Sprite>();
    root->addChild(std::make_shared<platform::Sprite>());
    int seen = 0;
    call("applyToAllChildren", {Dynamic(root), runtime::makeFunction([&](const List& a) {
                                    // Counts a child only when it arrives as a Sprite, so a
                                    // wrongly wrapped argument would leave seen at 0.
                                    if (a.at(0).objectAs<platform::Sprite>()) ++seen;
                                })});
    EXPECT_EQ(seen, 1);
    call("applyToAllChildren", {Dynamic(root), Dynamic()});  // no function: nothing to call

    // Callbacks arrive as the callable given; a missing record is no failure.
    auto dir = tempDir() / "byname";
    removeSaves(dir);
    platform::SharedObjectStore::get().setDirectory(dir);
    auto so = platform::SharedObjectStore::get().getLocal("byName");
    call("saveToSharedObject", {Dynamic(so), "k", 4});
    List results;
    auto record = runtime::makeFunction([&](const List& a) { results.push_back(a.at(0)); });
    call("flushSharedObject", {Dynamic(so), record});
    // A null shared object must not call back: the results below hold just the one entry from the
    // flush before.
    call("flushSharedObject", {Dynamic(), record});
    EXPECT_EQ(results, (List{true}));
    EXPECT_EQ(call("loadFromSharedObject", {Dynamic(so), "k"}), Dynamic(4));
    auto into = Dynamic::newTextMap();
    call("loadMap", {into, "byName", record});
    // The second entry comes from loadMap, which fills the very map passed in.
    EXPECT_EQ(results, (List{true, true}));
    EXPECT_EQ(into.textMap()->at("k"), Dynamic(4));
    removeSaves(dir);
    // The calls above moved the camera and other shared state, so it is reset for later tests.
    Utils::resetStatics();
}

TEST(UtilsSave, ConfigBitmapArrivesAsADisplayBitmap) {
    auto dir = tempDir();
    auto png = (dir / "cfg.png").string();
    Utils::saveImage(std::make_shared<platform::BitmapData>(3, 2, true, 0xFF112233u), png);
    std::shared_ptr<platform::Bitmap> got;
    Utils::getConfigBitmap(png, [&](const std::shared_ptr<platform::Bitmap>& b) { got = b; });
    ASSERT_TRUE(got);
    ASSERT_TRUE(got->bitmapData());
    EXPECT_EQ(got->bitmapData()->width(), 3);
    bool called = false;
    // For a missing picture the callback is not called at all, unlike loadMap, which calls back
    // even without a save.
    Utils::getConfigBitmap((dir / "none.png").string(), [&](const std::shared_ptr<platform::Bitmap>&) { called = true; });
    EXPECT_FALSE(called);
    removeSaves(dir);
}
