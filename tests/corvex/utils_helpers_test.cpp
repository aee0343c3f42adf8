/*
 * The helpers that work on lists, maps, positions, sound settings, saved data, files and the
 * display tree are tested here. Position helpers get their objects by field name, so a small class
 * with registered fields stands in for an actor and counts the writes made to it. The save and
 * file tests write into a temporary folder and remove what they made. Clock, volume, camera, trace
 * sink and save folder are shared by the process, so a test that changes them affects whatever
 * runs later.
 */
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
#include "runtime/Function.h"
#include "runtime/Trace.h"

using namespace com::corvex::utils;
using runtime::Dynamic;
using runtime::List;

namespace {

// A position-carrying object reached by name, as an actor is.
class Mover : public runtime::Object {
    RUNTIME_CLASS(Mover, runtime::Object)
    double x = 0, y = 0;
    // Counts writes by name only. Direct assignments such as m->x = 1 do not pass through
    // setFieldByName and leave it unchanged.
    int writes = 0;
    Mover() = default;
    Mover(double x_, double y_) : x(x_), y(y_) {}
    // Counts first and then lets the base class store the value, so x and y are still updated
    // through the field table.
    runtime::Dynamic setFieldByName(std::string_view name, const runtime::Dynamic& v) override {
        ++writes;
        return Object::setFieldByName(name, v);
    }
};

runtime::ListPtr list(List l) { return std::make_shared<List>(std::move(l)); }

// The process id is part of the name, so test programs running at the same time do not delete each
// other's files. The folder is created on each call because several tests remove it when they end.
std::filesystem::path tempDir() {
    auto d = std::filesystem::temp_directory_path() / ("corvex-utils-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
}

}  // namespace

// Only x and y are registered, which makes them reachable by name; the write counter stays
// invisible to the helpers.
RUNTIME_CLASS_TABLE(Mover, "tests.utils.Mover")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
RUNTIME_CLASS_TABLE_END(Mover)

TEST(UtilsHelpers, ListSearchesByValueEquality) {
    auto l = list({1, 2.0, "2"});
    // The integer 2 equals 2.0 at index 1, while the text "2" at index 2 would not match it.
    EXPECT_EQ(Utils::indexOf(l, 2), 1);
    EXPECT_EQ(Utils::indexOf(l, "x"), -1);
    EXPECT_EQ(Utils::indexOf(nullptr, 1), -1);
    // Null can itself be looked for in a list, whereas a null list simply contains nothing.
    EXPECT_TRUE(Utils::contains(list({Dynamic(), 3}), Dynamic()));
    EXPECT_FALSE(Utils::contains(nullptr, 1));
    auto r = list({1, 2, 1, 3});
    // Removes each occurrence, including the one at index 2 that moves forward once the first is
    // gone.
    Utils::removeValueFromArray(r, 1);
    EXPECT_EQ(*r, (List{2, 3}));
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
    // A missing value counts as index -1, so the one after it is index 0.
    EXPECT_EQ(Utils::next("zz", o), Dynamic("a"));
    EXPECT_EQ(Utils::prev("zz", o, false), Dynamic("a"));
    // One before -1 is -2, and adding the length 3 gives index 1, "b". With a single entry the
    // same sum is still -1, so the next case guards against reading outside the list.
    EXPECT_EQ(Utils::prev("zz", o), Dynamic("b"));
    EXPECT_EQ(Utils::prev("zz", list({"only"})), Dynamic("only"));
    EXPECT_EQ(Utils::next("a", list({})), Dynamic());
    // Returns the other of the two values, and the first of them when the current one matches
    // neither.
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
    // Only the exact word "keys" selects the keys. The map is ordered j, k, so entry 1 is the
    // value stored under k.
    EXPECT_EQ(Utils::mapToList(m, "Keys")->at(1), Dynamic(1));  // values, in key order
}

TEST(UtilsHelpers, PositionHelpersWriteThroughTheLookup) {
    auto m = std::make_shared<Mover>(3, 4);
    auto anchor = std::make_shared<Mover>(0, 0);
    // Without a distance the object is pulled right onto the anchor, from (3, 4) to (0, 0).
    Utils::anchorTo(m, anchor);
    EXPECT_EQ(m->x, 0);
    EXPECT_EQ(m->y, 0);
    m->x = 1;
    m->y = 1;
    m->writes = 0;
    // (1, 1) is about 1.41 away, well inside the 10 allowed, so the position has to stay the same.
    Utils::anchorTo(m, anchor, 10);
    EXPECT_EQ(m->x, 1);
    EXPECT_EQ(m->writes, 2);  // written again though it did not move
    // The target lies 10 straight down the y axis, so a step of 3 leads from y 1 to y 4.
    Utils::stepTowards(m, 1, 11, 3);
    EXPECT_DOUBLE_EQ(m->y, 4);
    // Only about 0.71 remains, less than the step of 3, so the object lands exactly on the target
    // and does not swing past it.
    Utils::stepTowards(m, 1.5, 4.5, 3);
    EXPECT_EQ(m->x, 1.5);
    EXPECT_EQ(m->y, 4.5);
    EXPECT_DOUBLE_EQ(Utils::point->y, 0.5);  // the offset stays in the shared point
    // The margin of 2 narrows the allowed range to 2..8, so x moves from 1.5 to 2 while y at 4.5
    // is left alone.
    Utils::clampInRect(m, 0, 0, 10, 10, 2);
    EXPECT_EQ(m->x, 2);
    auto r = std::make_shared<Mover>(10, 0);
    Utils::rotateAround(r, anchor, 90);
    EXPECT_NEAR(r->x, 0, 1e-9);
    EXPECT_NEAR(r->y, 10, 1e-9);
    // Angle 0 at distance 5 gives the offset (5, 0), and the last two arguments shift it by 1 each
    // to (6, 1).
    Utils::angleXY(r, 0, 5, 1, 1);
    EXPECT_EQ(r->x, 6);
    EXPECT_EQ(r->y, 1);
}

TEST(UtilsHelpers, VolumePanTimeAndReset) {
    // Volume is held at 0 from below but has no upper limit, as the next line shows; pan is
    // limited to 1.
    EXPECT_EQ(Utils::set_volume(-2), 0);
    EXPECT_EQ(Utils::set_volume(3), 3);
    EXPECT_EQ(Utils::_soundTransform.volume, 3);
    EXPECT_EQ(Utils::set_pan(3), 1);
    double now = 5000;
    // Replaces the clock with a local value in milliseconds, so elapsed time can be checked
    // exactly.
    Utils::timer = [&] { return now; };
    Utils::set_time(1);
    // The mark was set at 1 second and the clock stands at 5, so 4 seconds have passed. The call
    // also moves the mark to now, which is why the second one measures only 500 ms.
    EXPECT_EQ(Utils::timeFlag(), 4);
    now = 5500;
    EXPECT_EQ(Utils::timeFlag(), 0.5);
    // Holding the old point keeps its memory in use, so the new one cannot get the same address
    // and make the comparison below fail by chance.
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
    std::filesystem::remove_all(dir);
    // The tests use the shared store, so its folder is redirected before the first save is opened.
    platform::SharedObjectStore::get().setDirectory(dir);
    auto so = platform::SharedObjectStore::get().getLocal("mySave");
    // One list is placed under two keys, to see whether the copy keeps them as one list or splits
    // them.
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
    // A function cannot be saved, so its key stays in the record with null as its value.
    EXPECT_TRUE(stored->at("f").isNull());
    std::vector<bool> results;
    Utils::flushSharedObject(so, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{true});
    auto loaded = Utils::loadFromSharedObject(so, "record");
    // Loading copies as well, so changing the loaded record does not reach the stored one.
    EXPECT_NE(loaded.textMap(), stored);
    EXPECT_EQ(Utils::loadFromSharedObject(so, "absent"), Dynamic());

    auto m = std::make_shared<runtime::TextMap>();
    (*m)["_joySensitivity"] = 0.5;
    Utils::saveMap(m, "_jc-test", nullptr);
    auto into = std::make_shared<runtime::TextMap>();
    (*into)["kept"] = 1;
    (*into)["_joySensitivity"] = 9;
    bool called = false;
    // Loading merges into the given map: the saved 0.5 replaces the 9, and the key that was not in
    // the save stays.
    Utils::loadMap(into, "_jc-test", [&](bool ok) { called = ok; });
    EXPECT_TRUE(called);
    EXPECT_EQ(into->at("_joySensitivity"), Dynamic(0.5));
    EXPECT_EQ(into->at("kept"), Dynamic(1));
    auto none = std::make_shared<runtime::TextMap>();
    called = false;
    Utils::loadMap(none, "never-saved", [&](bool ok) { called = ok; });
    // A save that does not exist counts as success with nothing in it, so the callback's true does
    // not mean that data was found.
    EXPECT_TRUE(called);
    EXPECT_EQ(Utils::mapCount(none), 0);
    std::filesystem::remove_all(dir);
}

TEST(UtilsSave, FlushFailureIsTracedAndReportedFalse) {
    auto dir = tempDir() / "blocked";
    std::filesystem::remove_all(dir);
    // Only the parent folder is created, because the next line needs the name itself free for a
    // plain file that blocks the save folder.
    std::filesystem::create_directories(dir.parent_path());
    { std::ofstream(dir) << "a file where the folder should be"; }
    // A store of its own, so the blocked path does not become the folder of the shared store.
    platform::SharedObjectStore store(dir);
    auto so = store.getLocal("mySave");
    (*so->data())["x"] = 1;
    std::vector<std::string> traced;
    runtime::setTraceSink([&](const runtime::TracePosition&, const std::string& t, const std::string&) { traced.push_back(t); });
    std::vector<bool> results;
    Utils::flushSharedObject(so, [&](bool ok) { results.push_back(ok); });
    // The sink refers to the local traced list, so it has to be taken out before the test returns.
    runtime::setTraceSink({});
    EXPECT_EQ(results, std::vector<bool>{false});
    ASSERT_EQ(traced.size(), 1u);
    // rfind limited to position 0 is a prefix test; the rest of the message depends on the system.
    EXPECT_EQ(traced[0].rfind("Error: Failed to flush save file: ", 0), 0u);
    std::filesystem::remove(dir);
}

TEST(UtilsSave, FilesByPath) {
    auto dir = tempDir();
    // Missing files are reported by an empty result and not by an exception: empty text, an empty
    // but non-null byte object, and a null image.
    EXPECT_EQ(Utils::getConfigText((dir / "missing.json").string()), "");
    EXPECT_TRUE(Utils::loadBytes((dir / "missing.bin").string())->empty());
    EXPECT_EQ(Utils::loadBitmapData((dir / "missing.png").string()), nullptr);
    platform::Image one(1, 1, 0xFF336699u);
    auto png = (dir / "one.png").string();
    // PNG is lossless, so the pixel has to return with exactly the same alpha and colour bytes.
    Utils::saveImage(one, png);
    auto back = Utils::loadBitmapData(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 1);
    EXPECT_EQ(back->at(0, 0), 0xFF336699u);
    { std::ofstream(dir / "c.txt") << "h\xC3\xA9"; }
    // The two bytes after the h are one character in UTF-8 and must pass through unchanged.
    EXPECT_EQ(Utils::loadText((dir / "c.txt").string()), "h\xC3\xA9");
    std::filesystem::remove_all(dir);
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
    // Children come before their parent, and the starting object itself is not visited. The tiles
    // do not appear since they are not display objects in the child list.
    EXPECT_EQ(order, (std::vector<const platform::DisplayObject*>{leaf.get(), inner.get(), tiles.get()}));

    auto empty = std::make_shared<platform::Sprite>();
    Utils::demouse(empty);
    EXPECT_TRUE(empty->mouseEnabled());  // no children: flags kept
    Utils::demouse(root);
    EXPECT_FALSE(root->mouseChildren());
    EXPECT_FALSE(inner->mouseEnabled());
    // The leaf has no children either, so the same rule that spares the empty sprite also spares
    // it inside the tree.
    EXPECT_TRUE(leaf->mouseEnabled());

    // Works through all levels, so the inner sprite is emptied as well and not merely detached
    // from the root.
    Utils::removeAllChildren(root);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_EQ(tiles->numTiles(), 0);  // the tile map was emptied before it went
}

TEST(UtilsHelpers, ReachedByNameWithDefaults) {
    const runtime::ClassInfo* u = runtime::classes::find("com.corvex.utils.Utils");
    ASSERT_TRUE(u);
    // The looked-up static is a pair, and its second part is the callable value. Arguments that
    // are left out are filled in by the table, not by the C++ defaults at a call site.
    auto call = [&](const char* name, List args) { return u->getStaticByName(name).second.call(args); };
    EXPECT_EQ(call("lerp", {2, 4}), Dynamic(4.0));  // t left out: 1
    EXPECT_EQ(call("lerp", {2, 4, 0.5}), Dynamic(3.0));
    EXPECT_EQ(call("next", {"b", Dynamic::newList({"a", "b"})}), Dynamic("a"));  // loop left out: true
    EXPECT_EQ(call("next", {"b", Dynamic::newList({"a", "b"}), false}), Dynamic("b"));
    EXPECT_EQ(call("indexOf", {Dynamic::newList({1, 2.0}), 2}), Dynamic(1));
    EXPECT_EQ(call("frames", {1, 6, 1}).list()->size(), 3u);
    EXPECT_EQ(call("colorLerp", {0, 255}), Dynamic(255));
    call("set_volume", {-1});
    EXPECT_EQ(u->getStaticByName("volume").second, Dynamic(0.0));
    // The volume is static and would stay at 0 for tests that run later in the same process.
    Utils::set_volume(1);
}

TEST(UtilsSave, ConfigBitmapArrivesAsADisplayBitmap) {
    auto dir = tempDir();
    auto png = (dir / "cfg.png").string();
    Utils::saveImage(platform::Image(3, 2, 0xFF112233u), png);
    std::shared_ptr<platform::Bitmap> got;
    // The callback runs before the call returns, which is why got can be checked directly
    // afterwards.
    Utils::getConfigBitmap(png, [&](const std::shared_ptr<platform::Bitmap>& b) { got = b; });
    ASSERT_TRUE(got);
    ASSERT_TRUE(got->bitmapData());
    EXPECT_EQ(got->bitmapData()->width(), 3);
    bool called = false;
    Utils::getConfigBitmap((dir / "none.png").string(), [&](const std::shared_ptr<platform::Bitmap>&) { called = true; });
    // For a missing file the callback is not called at all, so a caller waiting for it gets no
    // sign of the failure.
    EXPECT_FALSE(called);
    std::filesystem::remove_all(dir);
}
