#pragma once

#include <memory>
#include <vector>

#include "runtime/Class.h"

namespace game::render {

/// A vertex of the polygon toolkit (ClipManager). A polygon is a list of
/// shared vertices, the last joined to the first; one vertex object may stand
/// in several polygons at once.
class ClipVertex : public runtime::Object {
    RUNTIME_CLASS(ClipVertex, runtime::Object)
public:
    double x = 0;
    double y = 0;
    /// The ring of the polygon chained last (ClipManager::chainPolygon): the
    /// vertex before and the vertex after this one. Back-references: they
    /// read null once no polygon holds that neighbour any more.
    std::weak_ptr<ClipVertex> vin;
    std::weak_ptr<ClipVertex> vout;

    ClipVertex() = default;
    ClipVertex(double x_, double y_) : x(x_), y(y_) {}

    /// Unhooks the neighbours from this vertex (vin's vout and vout's vin
    /// become null); this vertex keeps its own links.
    void stow();

private:
    friend class ClipManager;
    /// Set while the vertex lies in ClipManager's pool, so that it is
    /// pooled once however often it is recycled.
    bool pooled_ = false;
};

using ClipVertexPtr = std::shared_ptr<ClipVertex>;
/// Never holds null: a list handed in by name leaves out whatever is not a
/// vertex.
using ClipPolygon = std::vector<ClipVertexPtr>;

}  // namespace game::render

namespace runtime {
class Dynamic;
template <class T, class>
struct Convert;

/// A polygon by name: a copied list of the vertices; entries that are not
/// vertices are left out, a missing list reads as the empty polygon.
template <>
struct Convert<game::render::ClipPolygon, void> {
    static game::render::ClipPolygon from(const Dynamic& v);
    static Dynamic to(const game::render::ClipPolygon& v);
    static bool accepts(const Dynamic& v);
};
}  // namespace runtime
