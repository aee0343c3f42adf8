/*
 * Compares the engine's schema with a layout table kept here by hand, then checks the list view
 * behind each list field. The first test walks the table by typecode and compares name, parent,
 * size and fields, with a total count so that rows can't quietly go missing. The second makes each
 * view by its class name over a reader that has read no file and looks at its cached lists. A
 * change to a record has to be made in these tables too, and changed offsets mean that existing
 * files are read differently.
 */
#include <gtest/gtest.h>

#include <map>

#include "com/corvex/io/tdx/Typedefs.h"
#include "tdx/core/ComposedType.h"
#include "tdx/core/TdxTypes.h"

// Every record type of the engine schema as the record layouts give it:
// typecode, name, parent, size and each own field's offset and kind, written
// out here by hand, apart from the record table the classes are made from.

namespace {

// One field as the record itself declares it. The offset counts from the start of the whole
// record, so in a child record it includes the parent's bytes.
struct F {
    const char* name;
    int offset;
    const char* kind;  // a basic type name, or the inline record type's name
};

// One record type. The parent is an empty text where there is none, and fields lists the record's
// own fields in declared order, without the inherited ones.
struct R {
    int typecode;
    const char* name;
    const char* parent;
    // Size in bytes including the parent's part. TdxStickJoint, for example, is the 17 bytes of
    // TdxJoint plus two floats of 4, which makes 25.
    int size;
    std::vector<F> fields;
};

// Short names that keep the rows below readable. Each is the exact name the schema gives the type,
// since the test compares it with getName.
const char* b = "boolean";
const char* i = "integer";
const char* f = "float";
const char* s = "string";
const char* l = "list";
const char* d = "dynamic";
// Used for a field that holds a whole point inside the record, 8 bytes wide, and not a reference
// to one. In TdxCircle the position at 0 is therefore followed by the radius at 8.
const char* P = "TdxPoint";

// The expected layouts for typecodes 6 to 54; the basic types below 6 are checked in the test
// itself. Fields follow each other without padding: in TdxBackground the boolean at 16 takes one
// byte, the list at 17 takes four, and height follows at 21. A child starts where its parent ends,
// so TdxInteractiveLayer puts color at 30, the size of TdxLayer. A field inserted in a parent thus
// shifts the offsets of the children as well.
const std::vector<R>& expected() {
    // Built on the first call and kept, so the reference returned stays valid for the rest of the
    // run.
    static const std::vector<R> table = {
        {6, "TdxHeader", "", 24, {{"version", 0, i}, {"typeTableHash", 4, i}, {"typeTablePointer", 8, i},
                                  {"stringTablePointer", 12, i}, {"root", 16, d}}},
        {7, "TdxTypeInfo", "", 16, {{"name", 0, s}, {"parent", 4, s}, {"fieldsPointer", 8, i}, {"size", 12, i}}},
        {8, "TdxFieldInfo", "", 12, {{"name", 0, s}, {"type", 4, s}, {"fieldAddress", 8, i}}},
        {9, "TdxResource", "", 16, {{"atlasID", 0, i}, {"description", 4, s}, {"id", 8, i}, {"name", 12, s}}},
        {10, "TdxBackground", "TdxResource", 51,
         {{"readableImages", 16, b}, {"durations", 17, l}, {"height", 21, i}, {"numFrames", 25, i},
          {"repeats", 29, b}, {"resized", 30, b}, {"width", 31, i}, {"xParallaxFactor", 35, f},
          {"xVelocity", 39, f}, {"yParallaxFactor", 43, f}, {"yVelocity", 47, f}}},
        {11, "TdxCustomBlock", "TdxResource", 49,
         {{"blocktag", 16, s}, {"blocktype", 20, s}, {"code", 24, s}, {"global", 28, b}, {"gui", 29, s},
          {"message", 33, s}, {"returnType", 37, s}, {"snippetID", 41, i}, {"blanks", 45, l}}},
        {12, "TdxBlank", "", 8, {{"name", 0, s}, {"type", 4, s}}},
        {13, "TdxFont", "TdxResource", 34,
         {{"alphabet", 16, s}, {"readableImages", 20, b}, {"height", 21, i}, {"offsets", 25, s},
          {"prerendered", 29, b}, {"rowHeight", 30, i}}},
        {14, "TdxMusic", "TdxResource", 30,
         {{"loop", 16, b}, {"pan", 17, i}, {"stream", 21, b}, {"type", 22, s}, {"volume", 26, i}}},
        {15, "TdxActorType", "TdxResource", 70,
         {{"angularDamping", 16, f}, {"autoScale", 20, b}, {"bodyType", 21, i}, {"continuous", 25, b},
          {"eventSnippetID", 26, i}, {"fixedRotation", 30, b}, {"friction", 31, f}, {"groupID", 35, i},
          {"ignoreGravity", 39, b}, {"inertia", 40, f}, {"linearDamping", 44, f}, {"mass", 48, f},
          {"pausable", 52, b}, {"physicsMode", 53, i}, {"restitution", 57, f}, {"sprite", 61, i},
          {"isStatic", 65, b}, {"snippets", 66, l}}},
        {16, "TdxSprite", "TdxResource", 33,
         {{"defaultAnimation", 16, i}, {"readableImages", 20, b}, {"height", 21, i}, {"width", 25, i},
          {"animations", 29, l}}},
        {17, "TdxAnimation", "", 50,
         {{"across", 0, i}, {"down", 4, i}, {"durations", 8, l}, {"height", 12, i}, {"id", 16, i}, {"loop", 20, b},
          {"name", 21, s}, {"numFrames", 25, i}, {"originX", 29, i}, {"originY", 33, i}, {"sync", 37, b},
          {"version", 38, i}, {"width", 42, i}, {"shapes", 46, l}}},
        {18, "TdxAnimShape", "", 33,
         {{"shape", 0, d}, {"density", 8, f}, {"friction", 12, f}, {"groupID", 16, i}, {"id", 20, i},
          {"name", 24, s}, {"restitution", 28, f}, {"sensor", 32, b}}},
        {19, "TdxGame", "", 24,
         {{"shapes", 0, l}, {"atlases", 4, l}, {"autotileFormats", 8, l}, {"groups", 12, l}, {"cgroups", 16, l},
          {"gameAttributes", 20, l}}},
        {20, "TdxAtlas", "", 13, {{"id", 0, i}, {"name", 4, s}, {"members", 8, l}, {"allScenes", 12, b}}},
        {21, "TdxCollisionShape", "", 8, {{"id", 0, i}, {"points", 4, l}}},
        {22, "TdxCollisionGroup", "", 8, {{"id", 0, i}, {"name", 4, s}}},
        {23, "TdxCollisionPair", "", 8, {{"group1", 0, i}, {"group2", 4, i}}},
        {24, "TdxSceneHeader", "", 16, {{"id", 0, i}, {"name", 4, s}, {"description", 8, s}, {"format", 12, s}}},
        {25, "TdxTileset", "TdxResource", 37,
         {{"across", 16, i}, {"down", 20, i}, {"readableImages", 24, b}, {"tileWidth", 25, i},
          {"tileHeight", 29, i}, {"tiles", 33, l}}},
        {26, "TdxTile", "", 32,
         {{"collision", 0, i}, {"metadata", 4, s}, {"durations", 8, l}, {"frames", 12, i}, {"id", 16, i},
          {"order", 20, i}, {"autotile", 24, i}, {"autotileMerge", 28, l}}},
        {27, "TdxScene", "", 113,
         {{"retainAtlases", 0, b}, {"depth", 1, i}, {"description", 5, s}, {"eventSnippetID", 9, i},
          {"extendedHeight", 13, i}, {"extendedWidth", 17, i}, {"extendedX", 21, i}, {"extendedY", 25, i},
          {"format", 29, s}, {"gravityX", 33, f}, {"gravityY", 37, f}, {"height", 41, i}, {"id", 45, i},
          {"name", 49, s}, {"revision", 53, s}, {"savecount", 57, i}, {"tileDepth", 61, i}, {"tileHeight", 65, i},
          {"tileWidth", 69, i}, {"type", 73, s}, {"width", 77, i}, {"actorInstances", 81, l},
          {"atlasMembers", 85, l}, {"layers", 89, l}, {"joints", 93, l}, {"regions", 97, l}, {"snippets", 101, l},
          {"terrain", 105, l}, {"terrainRegions", 109, l}}},
        {28, "TdxActorInstance", "", 45,
         {{"angle", 0, f}, {"aid", 4, i}, {"customized", 8, b}, {"groupID", 9, i}, {"id", 13, i}, {"name", 17, s},
          {"scaleX", 21, f}, {"scaleY", 25, f}, {"x", 29, i}, {"y", 33, i}, {"z", 37, i}, {"snippets", 41, l}}},
        {29, "TdxColorBackground", "", 4, {{"color", 0, i}}},
        {30, "TdxGradientBackground", "", 8, {{"color1", 0, i}, {"color2", 4, i}}},
        {31, "TdxLayer", "", 30,
         {{"id", 0, i}, {"name", 4, s}, {"order", 8, i}, {"opacity", 12, i}, {"blendmode", 16, s},
          {"scrollFactorX", 20, f}, {"scrollFactorY", 24, f}, {"visible", 28, b}, {"locked", 29, b}}},
        {32, "TdxInteractiveLayer", "TdxLayer", 34, {{"color", 30, i}}},
        {33, "TdxImageBackground", "TdxLayer", 35, {{"resourceID", 30, i}, {"customScroll", 34, b}}},
        {34, "TdxJoint", "", 17, {{"id", 0, i}, {"name", 4, s}, {"actor1", 8, i}, {"actor2", 12, i}, {"collide", 16, b}}},
        {35, "TdxStickJoint", "TdxJoint", 25, {{"damping", 17, f}, {"frequency", 21, f}}},
        {36, "TdxHingeJoint", "TdxJoint", 35,
         {{"limit", 17, b}, {"motor", 18, b}, {"lower", 19, f}, {"upper", 23, f}, {"torque", 27, f}, {"speed", 31, f}}},
        {37, "TdxSlidingJoint", "TdxJoint", 43,
         {{"limit", 17, b}, {"motor", 18, b}, {"lower", 19, f}, {"upper", 23, f}, {"force", 27, f}, {"speed", 31, f},
          {"x", 35, f}, {"y", 39, f}}},
        {38, "TdxRegion", "", 28,
         {{"color", 0, i}, {"id", 4, i}, {"name", 8, s}, {"shape", 12, d}, {"x", 20, i}, {"y", 24, i}}},
        {39, "TdxTerrainRegion", "TdxRegion", 32, {{"groupID", 28, i}}},
        {40, "TdxPoint", "", 8, {{"x", 0, f}, {"y", 4, f}}},
        {41, "TdxShape", "", 0, {}},
        {42, "TdxCircle", "TdxShape", 12, {{"position", 0, P}, {"radius", 8, f}}},
        {43, "TdxPolygon", "TdxShape", 4, {{"points", 0, l}}},
        {44, "TdxPolyRegion", "TdxPolygon", 12, {{"width", 4, i}, {"height", 8, i}}},
        {45, "TdxWireframe", "TdxPolygon", 12, {{"position", 4, P}}},
        {46, "TdxSnippetDef", "", 50,
         {{"attachedEvent", 0, b}, {"actorID", 1, i}, {"classname", 5, s}, {"description", 9, s}, {"design", 13, b},
          {"drawOrder", 14, i}, {"id", 18, i}, {"name", 22, s}, {"packageName", 26, s}, {"sceneID", 30, i},
          {"type", 34, s}, {"attributes", 38, l}, {"blocks", 42, l}, {"events", 46, l}}},
        {47, "TdxAttributeDef", "", 37,
         {{"type", 0, s}, {"defaultValue", 4, d}, {"description", 12, s}, {"dropdown", 16, s}, {"fullname", 20, s},
          {"hidden", 24, b}, {"id", 25, i}, {"name", 29, s}, {"order", 33, i}}},
        {48, "TdxBlock", "", 12, {{"type", 0, s}, {"id", 4, i}, {"blockID", 8, i}}},
        {49, "TdxEvent", "", 18,
         {{"displayName", 0, s}, {"enabled", 4, b}, {"id", 5, i}, {"name", 9, s}, {"order", 13, i}, {"repeats", 17, b}}},
        {50, "TdxSnippet", "", 9, {{"enabled", 0, b}, {"id", 1, i}, {"properties", 5, l}}},
        {51, "TdxAttribute", "", 16, {{"id", 0, i}, {"type", 4, s}, {"value", 8, d}}},
        {52, "TdxMapElement", "", 12, {{"key", 0, s}, {"value", 4, d}}},
        {53, "TdxAutotileFormat", "", 24,
         {{"id", 0, i}, {"name", 4, s}, {"across", 8, i}, {"down", 12, i}, {"corners", 16, l}, {"flags", 20, l}}},
        {54, "TdxCorners", "", 32, {{"topLeft", 0, P}, {"topRight", 8, P}, {"bottomLeft", 16, P}, {"bottomRight", 24, P}}},
    };
    return table;
}

}  // namespace

// Looks up each row's typecode in the schema and compares everything the row states. Typecodes are
// checked in both directions, from number to type and from type to number.
TEST(TdxRecordLayout, EveryRecordHasTheSizeOffsetsAndTypecodeOfItsLayout) {
    auto schema = com::corvex::io::tdx::Typedefs::get();
    // Six basic types and the 49 records of the table make 55. This is asserted before the
    // lookups, so a schema with fewer types stops the test here.
    ASSERT_EQ(schema->getTypes().size(), 55u);
    const char* basics[] = {"boolean", "integer", "float", "string", "list", "dynamic"};
    // Widths of a field of each basic type, in typecode order. A string or list field takes 4
    // bytes in the record whatever its length, and a dynamic takes 8.
    const int widths[] = {1, 4, 4, 4, 4, 8};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(schema->getType(c)->getName(), basics[c]);
        EXPECT_EQ(schema->getType(c)->getSize(), widths[c]);
    }
    int fieldCount = 0;
    for (const R& r : expected()) {
        SCOPED_TRACE(r.name);
        // The cast gives null if the typecode belongs to a basic type, so the assertion after it
        // also checks that the row names a record type.
        auto type = std::dynamic_pointer_cast<tdx::ComposedType>(schema->getType(r.typecode));
        ASSERT_TRUE(type);
        EXPECT_EQ(type->getName(), r.name);
        EXPECT_EQ(schema->getTypecode(type), r.typecode);
        EXPECT_EQ(type->getSize(), r.size);
        // A type without a parent has a null pointer there, which is turned into an empty text to
        // match the table.
        EXPECT_EQ(type->getParent() ? type->getParent()->getName() : std::string(), r.parent);
        // Must stop the test when the counts differ, because the loop below uses the table's index
        // on the schema's list. A record such as TdxShape passes with zero fields.
        ASSERT_EQ(type->getFields().size(), r.fields.size());
        for (std::size_t k = 0; k < r.fields.size(); ++k) {
            // Fields are compared place by place, so their order counts as well as their names.
            // TdxMusic has five here; the four it inherits are checked in the row of TdxResource.
            const auto& got = type->getFields()[k];
            SCOPED_TRACE(r.fields[k].name);
            EXPECT_EQ(got->getName(), r.fields[k].name);
            EXPECT_EQ(got->getAddress(), r.fields[k].offset);
            // For a field holding an inline record the type's name is the record's name, so
            // position in TdxCircle must give TdxPoint.
            EXPECT_EQ(got->getType()->getName(), r.fields[k].kind);
        }
        // Counts from typecode 9 on, which leaves out the twelve fields of TdxHeader, TdxTypeInfo
        // and TdxFieldInfo.
        if (r.typecode >= 9) fieldCount += static_cast<int>(r.fields.size());
    }
    // The loop can't notice a row with fields that was dropped from the table, but this total can:
    // without the row of TdxMusic it would come to 253.
    EXPECT_EQ(fieldCount, 258);
}

#include "runtime/ClassRegistry.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxReader.h"
#include "tdx/io/TdxTypedLists.h"

// What every list field holds, as the record layouts give it: "integer",
// "dynamic" or the element record's name. Checked through each view's
// cached list view, found by its member name.
TEST(TdxRecordLayout, EveryListFieldHasTheCachedViewOfItsElements) {
    // One list field: the full class name for the registry, the field's name in the schema, and
    // what its elements are.
    struct L {
        const char* cls;
        const char* field;
        const char* element;
    };
    // The 33 rows match the fields marked as list in the layout table. That table can't tell what
    // a list holds, so a new list field needs a row in both. A field is listed under the class
    // that declares it: points stands under TdxPolygon and not again under TdxWireframe.
    const std::vector<L> lists = {
        {"com.corvex.io.tdx.TdxBackground", "durations", "integer"},
        {"com.corvex.io.tdx.TdxCustomBlock", "blanks", "TdxBlank"},
        {"com.corvex.io.tdx.actortype.TdxActorType", "snippets", "TdxSnippet"},
        {"com.corvex.io.tdx.actortype.TdxSprite", "animations", "TdxAnimation"},
        {"com.corvex.io.tdx.actortype.TdxAnimation", "durations", "integer"},
        {"com.corvex.io.tdx.actortype.TdxAnimation", "shapes", "TdxAnimShape"},
        {"com.corvex.io.tdx.game.TdxGame", "shapes", "TdxCollisionShape"},
        {"com.corvex.io.tdx.game.TdxGame", "atlases", "TdxAtlas"},
        {"com.corvex.io.tdx.game.TdxGame", "autotileFormats", "TdxAutotileFormat"},
        {"com.corvex.io.tdx.game.TdxGame", "groups", "TdxCollisionGroup"},
        {"com.corvex.io.tdx.game.TdxGame", "cgroups", "TdxCollisionPair"},
        {"com.corvex.io.tdx.game.TdxGame", "gameAttributes", "TdxMapElement"},
        {"com.corvex.io.tdx.game.TdxAtlas", "members", "integer"},
        {"com.corvex.io.tdx.game.TdxCollisionShape", "points", "TdxPoint"},
        {"com.corvex.io.tdx.scene.TdxTileset", "tiles", "TdxTile"},
        {"com.corvex.io.tdx.scene.TdxTile", "durations", "integer"},
        {"com.corvex.io.tdx.scene.TdxTile", "autotileMerge", "integer"},
        {"com.corvex.io.tdx.scene.TdxScene", "actorInstances", "TdxActorInstance"},
        {"com.corvex.io.tdx.scene.TdxScene", "atlasMembers", "integer"},
        {"com.corvex.io.tdx.scene.TdxScene", "layers", "dynamic"},
        {"com.corvex.io.tdx.scene.TdxScene", "joints", "dynamic"},
        {"com.corvex.io.tdx.scene.TdxScene", "regions", "TdxRegion"},
        {"com.corvex.io.tdx.scene.TdxScene", "snippets", "TdxSnippet"},
        {"com.corvex.io.tdx.scene.TdxScene", "terrain", "TdxWireframe"},
        {"com.corvex.io.tdx.scene.TdxScene", "terrainRegions", "TdxTerrainRegion"},
        {"com.corvex.io.tdx.scene.TdxActorInstance", "snippets", "TdxSnippet"},
        {"com.corvex.io.tdx.shape.TdxPolygon", "points", "TdxPoint"},
        {"com.corvex.io.tdx.snippet.TdxSnippetDef", "attributes", "TdxAttributeDef"},
        {"com.corvex.io.tdx.snippet.TdxSnippetDef", "blocks", "TdxBlock"},
        {"com.corvex.io.tdx.snippet.TdxSnippetDef", "events", "TdxEvent"},
        {"com.corvex.io.tdx.snippet.TdxSnippet", "properties", "TdxAttribute"},
        {"com.corvex.io.tdx.game.autotile.TdxAutotileFormat", "corners", "TdxCorners"},
        {"com.corvex.io.tdx.game.autotile.TdxAutotileFormat", "flags", "integer"},
    };
    // No file is read into this reader. The views need a data source to be made at all, but the
    // list views are there from the start, so none has to be seated at an address.
    auto reader = tdx::TdxReader::create(com::corvex::io::tdx::Typedefs::get(), false, true);
    for (const L& l : lists) {
        SCOPED_TRACE(std::string(l.cls) + "." + l.field);
        auto view = runtime::classes::create(l.cls, {runtime::Dynamic(reader)});
        ASSERT_TRUE(view);
        // The cached view's member name is the field's name after an underscore, so durations is
        // looked up as _durations. A name the class doesn't have reads as null and fails the cast
        // checks below.
        auto cached = view->getFieldByName(std::string("_") + l.field);
        const std::string element = l.element;
        if (element == "integer") {
            // Lists of integers and of dynamic values have list classes of their own, so the class
            // of the cached view is the whole check. There is no single element record to compare.
            EXPECT_TRUE(cached.objectAs<tdx::TdxIntList>());
        } else if (element == "dynamic") {
            EXPECT_TRUE(cached.objectAs<tdx::TdxDynamicList>());
        } else {
            auto list = cached.objectAs<tdx::TdxList>();
            // Stops here when the member is missing or of another class, since the next two lines
            // follow the pointer.
            ASSERT_TRUE(list);
            // The record type and the element view are set apart from each other, so both are
            // checked: type gives the record the list is laid out by, and obj is the view its
            // elements are read through.
            EXPECT_EQ(list->type->getName(), element);
            // A view's text is its short class name, so for the terrain of a scene this expects
            // TdxWireframe. It would catch a list with the right record type but a view of another
            // class.
            EXPECT_EQ(list->obj->toString(), element);
        }
    }
}
