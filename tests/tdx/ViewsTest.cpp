/*
 * These tests write records through the record classes on a TdxWriter, finish the writer into
 * bytes, and read those bytes back through the same classes on a TdxReader. Data passes from
 * setters to finished bytes to a reader view, and an address taken on the writer side is still
 * good on the reader, which is how records outside the root are found. Much of what is checked
 * concerns shared state: list getters restart one common walk, list elements share one moving
 * view, and the view of a record in a dynamic field is reused only under certain holds. A failing
 * check after an extra getter call may therefore come from the moved walk and not from the stored
 * data.
 */
#include <gtest/gtest.h>

#include "TdxTestFailure.h"
#include "TdxWriter.h"
#include "com/corvex/io/tdx/TdxBackground.h"
#include "com/corvex/io/tdx/TdxMusic.h"
#include "com/corvex/io/tdx/TdxResource.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/io/tdx/game/TdxAtlas.h"
#include "com/corvex/io/tdx/game/autotile/TdxCorners.h"
#include "com/corvex/io/tdx/scene/TdxActorInstance.h"
#include "com/corvex/io/tdx/scene/TdxScene.h"
#include "com/corvex/io/tdx/scene/layers/TdxColorBackground.h"
#include "com/corvex/io/tdx/scene/layers/TdxGradientBackground.h"
#include "com/corvex/io/tdx/scene/layers/TdxInteractiveLayer.h"
#include "com/corvex/io/tdx/scene/physics/TdxHingeJoint.h"
#include "com/corvex/io/tdx/scene/physics/TdxRegion.h"
#include "com/corvex/io/tdx/shape/TdxCircle.h"
#include "com/corvex/io/tdx/shape/TdxPolyRegion.h"
#include "com/corvex/io/tdx/shape/TdxWireframe.h"
#include "com/corvex/io/tdx/snippet/TdxMapElement.h"
#include "com/corvex/io/tdx/snippet/TdxSnippet.h"
#include "tdx/core/TdxError.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxReader.h"
#include "tdx/io/TdxTypedLists.h"

using namespace com::corvex::io::tdx;
using tdx::TdxError;
using tdx::TdxValue;

namespace {

// Finishes the writer, so everything, including the root if there is one, must be set before this
// call. Tests that set no root use the reader with addresses they noted while writing.
std::shared_ptr<tdx::TdxReader> readBack(const std::shared_ptr<tdxwriter::TdxWriter>& w, bool all = true) {
    auto r = tdx::TdxReader::create(Typedefs::get(), false, all);
    r->readData(w->finish());
    return r;
}

// A scene written through the record classes' own writer side.
std::shared_ptr<tdx::TdxReader> sampleScene() {
    // A record made with create needs allocateNew before its setters are used, because only then
    // does it have a place in the output. Elements handed out by next on a created list already
    // lie inside the block of that list and need no such call.
    auto w = tdxwriter::TdxWriter::create(Typedefs::get());
    auto sc = scene::TdxScene::create(w);
    sc->allocateNew();
    sc->setWidth(1000);
    sc->setHeight(480);
    sc->setTileWidth(32);
    sc->setGravityY(9.5);
    sc->setEventSnippetID(-1);
    sc->setName("Dungeon");
    auto& actors = sc->createActorInstances(3);
    for (int k = 0; k < 3; ++k) {
        auto& a = actors->next<scene::TdxActorInstance>();
        a.setAid(100 + k);
        // 359.9 has no exact four-byte float form, so the reading test compares it as a float.
        // Values such as 9.5, 1.5 and -2 are exact and can be compared as doubles.
        a.setAngle(359.9);
        a.setCustomized(k == 1);
        // The last actor repeats the name of the scene, so one text is used by two different
        // records.
        a.setName(k == 2 ? "Dungeon" : "hero");
        // Only the middle actor gets a snippet list. The other two leave the field untouched,
        // which must read back as an empty list and not as a failure.
        if (k == 1) {
            auto& snippets = a.createSnippets(1);
            auto& snippet = snippets->next<snippet::TdxSnippet>();
            snippet.setEnabled(true);
            snippet.setId(7);
        }
    }
    auto& atlases = sc->createAtlasMembers(2);
    atlases->writeInt(4);
    atlases->writeInt(9);
    auto bg = scene::layers::TdxColorBackground::create(w);
    bg->allocateNew();
    bg->setColor(-1);
    auto layer = scene::layers::TdxInteractiveLayer::create(w);
    layer->allocateNew();
    layer->setId(3);
    layer->setLocked(true);
    layer->setColor(0x123456);
    // The layer list is dynamic: each TdxValue brings its own record type, so a colour background
    // and an interactive layer can stand side by side. The records are complete before they are
    // put in the list.
    auto& layers = sc->createLayers(2);
    layers->writeObject(TdxValue(bg));
    layers->writeObject(TdxValue(layer));
    auto& regions = sc->createRegions(1);
    auto& region = regions->next<scene::physics::TdxRegion>();
    region.setId(5);
    auto poly = shape::TdxPolyRegion::create(w);
    poly->allocateNew();
    poly->setWidth(64);
    auto& pts = poly->createPoints(2);
    // Each next call moves on to another point, so the first point gets only an x and the second
    // only a y. Chaining both setters on one next call would change which point is tested.
    pts->next<shape::TdxPoint>().setX(1.5);
    pts->next<shape::TdxPoint>().setY(-2);
    region.setShape(TdxValue(poly));
    auto& terrain = sc->createTerrain(1);
    auto& wire = terrain->next<shape::TdxWireframe>();
    // The position is part of the wireframe's own bytes, so it is filled through its getter, with
    // no create or allocateNew of its own.
    wire.getPosition()->setX(10);
    wire.getPosition()->setY(20);
    w->setRoot(TdxValue(sc));
    return readBack(w);
}

}  // namespace

// Checks run in the order of the walk, since each next or readInt moves the list on. Calling a
// list getter between two checks changes which element comes next.
TEST(TdxViews, SceneRecordReadsItsFieldsAndListsInPlace) {
    auto r = sampleScene();
    auto sc = r->getRootRecord<scene::TdxScene>();
    EXPECT_EQ(sc->getWidth(), 1000);
    EXPECT_EQ(sc->getHeight(), 480);
    EXPECT_EQ(sc->getTileWidth(), 32);
    EXPECT_DOUBLE_EQ(sc->getGravityY(), 9.5);
    EXPECT_EQ(sc->getEventSnippetID(), -1);
    EXPECT_EQ(sc->getName(), "Dungeon");
    EXPECT_FALSE(sc->getRetainAtlases());

    // One element view walks the list; the list getter restarts the walk.
    const auto& actors = sc->getActorInstances();
    ASSERT_EQ(actors->length(), 3);
    auto* first = &actors->next<scene::TdxActorInstance>();
    EXPECT_EQ(first->getAid(), 100);
    EXPECT_FLOAT_EQ(static_cast<float>(first->getAngle()), 359.9f);
    auto* second = &actors->next<scene::TdxActorInstance>();
    // Both pointers name the same view, so after the second next call first also reads actor 101.
    // Values needed later must be copied out before moving on.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->getAid(), 101);
    // The getter sets elementAddress back to the first element while the element view still sits
    // on the second. The difference is thus the size of one actor record, 45 bytes.
    EXPECT_EQ(second->getAddress() - sc->getActorInstances()->elementAddress, 45);
    EXPECT_EQ(&sc->getActorInstances(), &actors);
    // The getter calls just above restarted the walk, so this is actor 100 again and not actor
    // 102.
    EXPECT_EQ(actors->next<scene::TdxActorInstance>().getAid(), 100);
    auto& a2 = actors->next<scene::TdxActorInstance>();
    EXPECT_TRUE(a2.getCustomized());
    ASSERT_EQ(a2.getSnippets()->length(), 1);
    EXPECT_EQ(a2.getSnippets()->next<snippet::TdxSnippet>().getId(), 7);
    EXPECT_EQ(actors->next<scene::TdxActorInstance>().getSnippets()->length(), 0);  // a list field holding 0

    auto& atlas = sc->getAtlasMembers();
    ASSERT_EQ(atlas->length(), 2);
    EXPECT_EQ(atlas->readInt(), 4);
    EXPECT_EQ(atlas->readInt(), 9);

    // Dynamic lists make a view of each element's own class.
    auto& layers = sc->getLayers();
    ASSERT_EQ(layers->length(), 2);
    auto v0 = layers->readObject();
    auto v1 = layers->readObject();
    ASSERT_TRUE(v0.objectAs<scene::layers::TdxColorBackground>());
    EXPECT_EQ(v0.objectAs<scene::layers::TdxColorBackground>()->getColor(), -1);
    auto il = v1.objectAs<scene::layers::TdxInteractiveLayer>();
    ASSERT_TRUE(il);
    // objectAs also succeeds for a base class of the stored record, so code can treat layers alike
    // without knowing the exact type.
    EXPECT_TRUE(v1.objectAs<scene::layers::TdxLayer>());
    EXPECT_EQ(il->getId(), 3);
    EXPECT_TRUE(il->getLocked());
    EXPECT_EQ(il->getColor(), 0x123456);
    EXPECT_EQ(sc->getJoints()->length(), 0);

    auto& region = sc->getRegions()->next<scene::physics::TdxRegion>();
    EXPECT_EQ(region.getId(), 5);
    auto shapeA = region.getShape();
    auto shapeB = region.getShape();
    auto poly = shapeA.objectAs<shape::TdxPolyRegion>();
    ASSERT_TRUE(poly);
    EXPECT_TRUE(shapeA.objectAs<shape::TdxPolygon>());
    EXPECT_TRUE(shapeA.objectAs<shape::TdxShape>());
    EXPECT_FALSE(shapeA.objectAs<shape::TdxCircle>());
    EXPECT_NE(shapeA.object(), shapeB.object());  // every dynamic read is a new view
    // The two views are separate objects placed on the same record, so identity must be judged by
    // address and not by pointer.
    EXPECT_EQ(shapeA.objectAs<tdx::TdxObject>()->getAddress(), shapeB.objectAs<tdx::TdxObject>()->getAddress());
    EXPECT_EQ(poly->getWidth(), 64);
    auto& pts = poly->getPoints();
    ASSERT_EQ(pts->length(), 2);
    EXPECT_DOUBLE_EQ(pts->next<shape::TdxPoint>().getX(), 1.5);
    EXPECT_DOUBLE_EQ(pts->next<shape::TdxPoint>().getY(), -2.0);

    auto& wire = sc->getTerrain()->next<shape::TdxWireframe>();
    const auto& pos = wire.getPosition();
    // An address four bytes into the wireframe shows that the position is stored inline and not
    // reached through a stored pointer.
    EXPECT_EQ(pos->getAddress(), wire.getAddress() + 4);
    EXPECT_DOUBLE_EQ(pos->getX(), 10);
    EXPECT_DOUBLE_EQ(pos->getY(), 20);
}

// Each failing call is followed or accompanied by a check on the text, since records and lists
// word their refusals differently. failureText returns "(no failure)" when nothing is thrown, so a
// call that wrongly succeeds fails the comparison too.
TEST(TdxViews, WriterSideFailsOnTheReaderAndChangesNothing) {
    auto r = sampleScene();
    auto sc = r->getRootRecord<scene::TdxScene>();
    const auto before = sc->getAddress();
    EXPECT_EQ(failureText([&] { sc->setWidth(1); }), "Can't write on an TDX reader");
    EXPECT_EQ(failureText([&] { sc->allocateNew(); }), "Can't allocate on an TDX reader");
    // The refused allocateNew must leave the view where it was, or later getters would read
    // another place in the data.
    EXPECT_EQ(sc->getAddress(), before);
    EXPECT_EQ(failureText([&] { sc->createLayers(3); }), "Can't allocate new objects when reading");
    // The refusal must come before the cached list is replaced: the getter still finds the two
    // stored layers, not three new ones.
    EXPECT_EQ(sc->getLayers()->length(), 2);
    auto& region = sc->getRegions()->next<scene::physics::TdxRegion>();
    EXPECT_EQ(failureText([&] { region.setShape(region.getShape()); }), "Can't write on an TDX reader");
    EXPECT_EQ(failureText([&] { sc->getAtlasMembers()->writeInt(1); }), "Can't write on an TDX reader");
    auto ints = std::make_shared<tdx::TdxIntList>(r);
    // A plain integer list has no record type of its own, so asking for one ends in the base class
    // failure.
    EXPECT_EQ(failureText([&] { ints->getTdxType(); }), "Must override getTdxType in TdxObject subclasses");
    EXPECT_EQ(failureText([&] { ints->allocateNew(2); }), "Can't allocate new objects when reading");
}

// One view of the base class can be laid over records of different subclasses, because inherited
// fields come first in a record. The second half reads the same list through a pool that keeps one
// view for each type.
TEST(TdxViews, ResourceViewReadsTheBaseOfEveryResourceRecord) {
    auto w = tdxwriter::TdxWriter::create(Typedefs::get());
    auto music = TdxMusic::create(w);
    music->allocateNew();
    music->setId(12);
    music->setName("theme");
    music->setPan(-3);
    music->setType("ogg");
    auto bgr = TdxBackground::create(w);
    bgr->allocateNew();
    bgr->setId(13);
    bgr->setName("sky");
    bgr->setYVelocity(-0.25);
    auto list = std::make_shared<tdx::TdxDynamicList>(w);  // root list of dynamic values
    list->allocateNew(2);
    list->writeObject(TdxValue(music));
    list->writeObject(TdxValue(bgr));
    w->setRoot(TdxValue(std::static_pointer_cast<tdx::TdxObject>(list)));
    auto r = readBack(w, false);

    auto root = r->getRootDynamicList();
    ASSERT_EQ(root->length(), 2);
    auto pool = tdx::TdxDynamicHelper::createObjectPool();
    auto base = TdxResource::create(r);
    std::vector<std::pair<int, std::string>> seen;
    for (int k = 0; k < 2; ++k) {
        // A dynamic element is eight bytes: a four-byte typecode, then a four-byte payload. For a
        // record the payload is its address, so reading at +4 and seating the base view there
        // skips the type altogether.
        base->setAddress(r->readInt(root->elementAddress + 4));
        seen.emplace_back(base->getId(), base->getName());
        root->elementAddress += 8;
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{12, "theme"}, {13, "sky"}}));

    // The loop above moved elementAddress on by 16 bytes, past both elements. Asking for the root
    // list again starts at the first one.
    root = r->getRootDynamicList();
    auto m = root->readObjectUsingPool(pool).objectAs<TdxMusic>();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->getPan(), -3);
    EXPECT_EQ(m->getType(), "ogg");
    auto b2 = root->readObjectUsingPool(pool).objectAs<TdxBackground>();
    ASSERT_TRUE(b2);
    EXPECT_DOUBLE_EQ(b2->getYVelocity(), -0.25);
    EXPECT_EQ(pool->size(), 2u);
    // The same type again gives the same view, moved.
    root = r->getRootDynamicList();
    auto m2 = root->readObjectUsingPool(pool).objectAs<TdxMusic>();
    // The pool hands out its view although m still holds it, unlike the getter of a dynamic field.
    // A caller must be done with a pooled view before reading the same type through that pool
    // again.
    EXPECT_EQ(m2, m);
}

// Payloads are given as raw bytes, most significant first, so the decoding is tested without
// relying on the writer to encode them. For example, 3F 80 00 00 is the float 1.0, and four FF
// bytes are the integer -1.
TEST(TdxViews, DynamicValuesByKind) {
    struct Case {
        std::int32_t typecode;
        std::vector<std::uint8_t> payload;
        std::function<void(const TdxValue&)> check;
    };
    auto w = tdxwriter::TdxWriter::create(Typedefs::get());
    const std::vector<Case> cases = {
        {0, {1, 0, 0, 0}, [](const TdxValue& v) { EXPECT_TRUE(v.boolValue()); }},
        {2, {0x3F, 0x80, 0, 0}, [](const TdxValue& v) { EXPECT_DOUBLE_EQ(v.numberValue(), 1.0); }},
        {1, {0xFF, 0xFF, 0xFF, 0xFF}, [](const TdxValue& v) { EXPECT_EQ(v.intValue(), -1); }},
        {4, {0, 0, 0, 0}, [](const TdxValue& v) { EXPECT_TRUE(v.isNull()); }},
        {40, {0, 0, 0, 0}, [](const TdxValue& v) {
             // A payload of 0 under a record typecode is a view at address 0, not null. Null comes
             // from typecode 4, whatever looks similar in the payload.
             ASSERT_TRUE(v.objectAs<shape::TdxPoint>());
             EXPECT_EQ(v.objectAs<tdx::TdxObject>()->getAddress(), 0);
         }},
    };
    std::vector<tdx::Address> at;
    for (const auto& c : cases) {
        // Eight bytes hold the typecode and the payload. Only the typecode is written here; the
        // payload is put in after finish.
        const auto a = w->allocate(8);
        w->writeInt(a, c.typecode);
        at.push_back(a);
    }
    auto bytes = w->finish();
    // Writer addresses index the finished bytes directly, so the payload of a case starts at at[k]
    // + 4.
    for (std::size_t k = 0; k < cases.size(); ++k)
        for (int j = 0; j < 4; ++j) bytes[static_cast<std::size_t>(at[k] + 4 + j)] = cases[k].payload[static_cast<std::size_t>(j)];
    auto r = tdx::TdxReader::create(Typedefs::get(), false, true);
    r->readData(bytes);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        cases[k].check(tdx::TdxDynamicHelper::readDynamic(r, at[k]));
    }
}

// The stored element typecode alone decides which list class is made, so empty lists are enough to
// test the choice. The order of the codes matches the names below, and the seventh code, 4, is
// kept for the failure at the end.
TEST(TdxViews, TypedListsByStoredElementType) {
    auto w = tdxwriter::TdxWriter::create(Typedefs::get());
    std::vector<tdx::Address> blocks;
    for (std::int32_t code : {0, 2, 1, 3, 5, 40, 4}) {
        const auto block = w->allocate(8);
        // A list block starts with its length, followed by the typecode of its elements. With
        // length 0 no element data is needed.
        w->writeInt(block, 0);
        w->writeInt(block + 4, code);
        blocks.push_back(block);
    }
    auto r = readBack(w);
    const char* names[] = {"TdxBoolList", "TdxFloatList", "TdxIntList", "TdxStringList", "TdxDynamicList", "TdxList"};
    for (int k = 0; k < 6; ++k) {
        auto list = tdx::TdxDynamicHelper::readList(r, blocks[static_cast<std::size_t>(k)]);
        EXPECT_EQ(list->toString(), names[k]);
        EXPECT_EQ(list->length(), 0);
    }
    auto records = std::dynamic_pointer_cast<tdx::TdxList>(tdx::TdxDynamicHelper::readList(r, blocks[5]));
    // The element view exists even though the list is empty; it is made from the element type when
    // the list is created.
    EXPECT_TRUE(std::dynamic_pointer_cast<shape::TdxPoint>(records->obj));
    EXPECT_EQ(failureText([&] { tdx::TdxDynamicHelper::readList(r, blocks[6]); }),
              "Can't create an instance of type list");
}

// Covers points stored inside their parent record, and what a view gives when its address lies
// outside the data.
TEST(TdxViews, InlineRecordsAndCachedPointViews) {
    auto w = tdxwriter::TdxWriter::create(Typedefs::get());
    auto corners = game::autotile::TdxCorners::create(w);
    // One allocation covers all the corners, because the points are part of the record. Each can
    // then be written through its getter.
    corners->allocateNew();
    corners->getBottomRight()->setY(7);
    corners->getTopRight()->setX(3);
    auto r = readBack(w);
    auto view = game::autotile::TdxCorners::create(r);
    // No root was set, so the view is placed by hand at the address the writer gave the record.
    view->setAddress(corners->getAddress());
    const auto& tr = view->getTopRight();
    // A point takes 8 bytes, so an offset of 8 puts the top right corner one point after the
    // start.
    EXPECT_EQ(tr->getAddress(), view->getAddress() + 8);
    EXPECT_EQ(&view->getTopRight(), &tr);
    EXPECT_DOUBLE_EQ(tr->getX(), 3);
    EXPECT_DOUBLE_EQ(view->getBottomRight()->getY(), 7);
    // A view moved past the end reads zeros and empty lists.
    auto atlas = game::TdxAtlas::create(r);
    atlas->setAddress(1 << 20);
    EXPECT_EQ(atlas->getId(), 0);
    EXPECT_FALSE(atlas->getAllScenes());
    EXPECT_EQ(atlas->getMembers()->length(), 0);
    // Such a list has no element type at all, so code holding an empty list can't count on type
    // being set.
    EXPECT_EQ(atlas->getMembers()->type, nullptr);
}

TEST(TdxViews, RecordsInDynamicFieldsMoveOnlyAViewNobodyElseHolds) {
    // Three regions whose shapes are polygons of different widths and points.
    auto w = tdxwriter::TdxWriter::create(Typedefs::get());
    auto sc = scene::TdxScene::create(w);
    sc->allocateNew();
    auto& regions = sc->createRegions(3);
    for (int k = 0; k < 3; ++k) {
        auto& region = regions->next<scene::physics::TdxRegion>();
        auto poly = shape::TdxPolyRegion::create(w);
        poly->allocateNew();
        // Widths are 10, 20 and 30, and the x values are 100 * k + p, so region 2 has 200, 201 and
        // 202. Any value read tells which region and point the view is really on.
        poly->setWidth(10 * (k + 1));
        auto& pts = poly->createPoints(k + 1);
        for (int p = 0; p <= k; ++p) pts->next<shape::TdxPoint>().setX(100 * k + p);
        region.setShape(TdxValue(poly));
    }
    w->setRoot(TdxValue(sc));
    auto r = readBack(w);
    auto scene = r->getRootRecord<scene::TdxScene>();
    // Gets the regions anew on each call, which restarts the walk, then skips k elements. For k =
    // 2 it steps over regions 0 and 1 and reads the shape of the third. The returned pointer
    // counts as a holder of the shape view.
    auto shapeOf = [&](int k) {
        auto& list = scene->getRegions();
        for (int i = 0; i < k; ++i) list->next<scene::physics::TdxRegion>();
        return list->next<scene::physics::TdxRegion>().getShape().objectAs<shape::TdxPolyRegion>();
    };
    // The element view of the region list is one view: its getter keeps the
    // shape view it made, and seats it again once nobody else holds it.
    auto first = shapeOf(0);
    ASSERT_TRUE(first);
    auto second = shapeOf(1);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->getWidth(), 10);
    EXPECT_EQ(second->getWidth(), 20);
    // A raw pointer remembers which view this was without holding it. Another shared pointer here
    // would stop the reuse that is tested next.
    const auto* secondView = second.get();
    const tdx::Address secondAt = second->getAddress();
    second.reset();
    auto third = shapeOf(2);
    EXPECT_EQ(third.get(), secondView);
    EXPECT_NE(third->getAddress(), secondAt);
    EXPECT_EQ(third->getWidth(), 30);
    // The view held since the start must not have moved while others were made and reused.
    EXPECT_EQ(first->getWidth(), 10);
    // A list view taken from a shape keeps the shape view from moving.
    std::shared_ptr<tdx::TdxList> points = third->getPoints();
    ASSERT_EQ(points->length(), 3);
    const tdx::Address pointsAt = points->getAddress();
    third.reset();
    auto again = shapeOf(1);
    // Only the point list is still held from outside, yet that is enough: the getter must make a
    // new view, or the list would change under its holder.
    EXPECT_NE(again.get(), secondView);
    EXPECT_EQ(again->getWidth(), 20);
    ASSERT_EQ(again->getPoints()->length(), 2);
    EXPECT_DOUBLE_EQ(again->getPoints()->next<shape::TdxPoint>().getX(), 100);
    // The held list still shows the three points of region 2, although region 1 has been read
    // since.
    EXPECT_EQ(points->getAddress(), pointsAt);
    EXPECT_EQ(points->length(), 3);
    EXPECT_DOUBLE_EQ(points->next<shape::TdxPoint>().getX(), 200);
    // So does an element view taken from such a list.
    std::shared_ptr<tdx::TdxObject> point = again->getPoints()->obj;
    const auto* againView = again.get();
    again.reset();
    points.reset();
    auto last = shapeOf(0);
    EXPECT_NE(last.get(), againView);
    EXPECT_EQ(last->getWidth(), 10);
}
