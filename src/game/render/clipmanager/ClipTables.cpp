// ClipVertex and ClipManager by name. Polygons by name are lists of vertices;
// the operations that change a list in place (clipping, recycling) change the
// caller's own list.

#include "game/ai/GenGraph.h"
#include "game/render/ClipManager.h"
#include "game/render/ClipVertex.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace runtime {

// Lets code that works by name use polygons and their operations: runtime lists become vectors of
// shared vertices and back, and two tables map names to members. Clipping by name unpacks both
// lists, runs the ClipManager operation on the vectors, then refills the caller's own list object
// with the changed subject. The vertices themselves are shared between list and vector, so a
// change to a vertex shows in both.
game::render::ClipPolygon Convert<game::render::ClipPolygon, void>::from(const Dynamic& v) {
    game::render::ClipPolygon out;
    // A value that is not a list gives an empty polygon. Elements that are not vertices are
    // dropped, so the result can be shorter than the list.
    if (auto l = v.list()) {
        out.reserve(l->size());
        for (const Dynamic& e : *l)
            if (auto vertex = e.objectAs<game::render::ClipVertex>()) out.push_back(std::move(vertex));
    }
    return out;
}

// Builds a new list on each call, so a converted result is never the list object the caller passed
// in.
Dynamic Convert<game::render::ClipPolygon, void>::to(const game::render::ClipPolygon& v) {
    auto l = std::make_shared<List>();
    l->reserve(v.size());
    for (const auto& e : v) l->push_back(Dynamic(e));
    return Dynamic(std::move(l));
}

// Null is accepted as well as a list. The elements are not looked at here; from() sorts out those
// that do not fit.
bool Convert<game::render::ClipPolygon, void>::accepts(const Dynamic& v) { return v.isNull() || v.isList(); }

}  // namespace runtime

namespace game::render {

// Cuts the links that the two neighbours hold to this vertex: vout of the one before, vin of the
// one after. The links are weak, so a neighbour that no longer exists is skipped.
void ClipVertex::stow() {
    if (auto before = vin.lock()) before->vout.reset();
    if (auto after = vout.lock()) after->vin.reset();
}

RUNTIME_CLASS_TABLE(ClipVertex, "game.render.ClipVertex")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(vin)
    RUNTIME_FIELD(vout)
    RUNTIME_METHOD(stow)
    RUNTIME_CONSTRUCTOR(double, double)
RUNTIME_CLASS_TABLE_END(ClipVertex)

namespace {

using PolygonConvert = runtime::Convert<ClipPolygon, void>;

/// Writes the polygon back into the caller's list.
void writeBack(runtime::List& list, const ClipPolygon& polygon) {
    // The same list object is emptied and refilled, so other holders of it see the new contents.
    list.clear();
    list.reserve(polygon.size());
    for (const ClipVertexPtr& v : polygon) list.push_back(runtime::Dynamic(v));
}

/// A missing or empty subject or clipper gives the subject value itself.
runtime::Dynamic clipPolygonByName(const runtime::Dynamic& subject, const runtime::Dynamic& clipper) {
    const runtime::ListPtr list = subject.list();
    const ClipPolygon c = PolygonConvert::from(clipper);
    ClipPolygon s = PolygonConvert::from(subject);
    if (!list || s.empty() || c.empty()) return subject;
    const ClipPolygon clipped = ClipManager::clipPolygon(s, c);
    // After the clip s holds the cut ring before cleaning, near-duplicates included, and this is
    // what the caller's list receives. The returned list is the cleaned one.
    writeBack(*list, s);
    return PolygonConvert::to(clipped);
}

// Same path as clipPolygonByName, but the result is the caller's own list, refilled without
// cleaning.
runtime::Dynamic antiClipPolygonByName(const runtime::Dynamic& subject, const runtime::Dynamic& clipper) {
    const runtime::ListPtr list = subject.list();
    const ClipPolygon c = PolygonConvert::from(clipper);
    ClipPolygon s = PolygonConvert::from(subject);
    if (!list || s.empty() || c.empty()) return subject;
    ClipManager::antiClipPolygon(s, c);
    writeBack(*list, s);
    return subject;
}

void recycleClipVerticesByName(const runtime::Dynamic& list) {
    const runtime::ListPtr l = list.list();
    if (!l) return;
    while (!l->empty()) {
        runtime::Dynamic e = std::move(l->back());
        l->pop_back();
        // An element that is no vertex arrives here as an empty pointer, which recycleClipVertex
        // ignores; it still leaves the list.
        ClipManager::recycleClipVertex(e.objectAs<ClipVertex>());
    }
}

}  // namespace

// recycleClipVertices, clipPolygon and antiClipPolygon go through the wrappers above because the
// C++ versions change a vector passed by reference. Bound directly, they would change a converted
// vector and not the caller's list.
RUNTIME_CLASS_TABLE(ClipManager, "game.render.ClipManager")
    RUNTIME_STATIC_FIELD_READONLY(clipVertexCache)
    RUNTIME_STATIC_METHOD(getRecycledClipVertex)
    RUNTIME_STATIC_METHOD(recycleClipVertex)
    RUNTIME_STATIC_METHOD_AS("recycleClipVertices", &recycleClipVerticesByName)
    RUNTIME_STATIC_METHOD(quadrilateral)
    RUNTIME_STATIC_METHOD(copyVertex)
    RUNTIME_STATIC_METHOD(copyPolygon)
    RUNTIME_STATIC_METHOD(chainPolygon)
    RUNTIME_STATIC_METHOD(verticesEqual)
    RUNTIME_STATIC_METHOD(polygonContainsVertex)
    RUNTIME_STATIC_METHOD(cleanPolygon)
    RUNTIME_STATIC_METHOD_AS("clipPolygon", &clipPolygonByName)
    RUNTIME_STATIC_METHOD_AS("antiClipPolygon", &antiClipPolygonByName)
    RUNTIME_STATIC_METHOD(intersection)
    RUNTIME_STATIC_METHOD(clipQuadrilateral)
    RUNTIME_STATIC_METHOD(clipQuadrilateralAsArray)
    RUNTIME_STATIC_METHOD(clipQuadHexagon)
    RUNTIME_STATIC_METHOD(insideEdge)
    RUNTIME_STATIC_METHOD(insideEdge2)
    RUNTIME_STATIC_METHOD(insideEdge3)
    RUNTIME_STATIC_METHOD(pointInClipPolygon)
    RUNTIME_STATIC_METHOD(vertexTest)
    RUNTIME_STATIC_METHOD(polygonArea)
    RUNTIME_STATIC_METHOD(polygonCentroidX)
    RUNTIME_STATIC_METHOD(polygonCentroidY)
    RUNTIME_STATIC_METHOD(vertexAngle)
    RUNTIME_STATIC_METHOD(polygonAngles)
    RUNTIME_STATIC_METHOD(tinyAngleTest)
    RUNTIME_STATIC_METHOD(polygonString)
    RUNTIME_STATIC_METHOD(quadCoverIndex)
    RUNTIME_STATIC_METHOD(quadCoverGraph)
    RUNTIME_STATIC_METHOD(everyPointOutsideWall)
    RUNTIME_STATIC_METHOD(noWallVerticesInsideShadow)
    RUNTIME_STATIC_METHOD(wallContainedInShadow)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(ClipManager)

RUNTIME_STATICS_RESET(ClipManager, 300)

}  // namespace game::render
