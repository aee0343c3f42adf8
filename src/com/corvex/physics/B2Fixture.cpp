/*
 * Turns the engine's shapes into library fixtures and keeps the two in step. piecesOf cuts a shape
 * into library shapes, buildParts creates one library fixture for each, and reshape either
 * rewrites them where they are or goes through destroyParts and buildParts. parts_ holds the
 * results, in the order polygons, circles, edges, on which reshape relies. The material setters
 * store their value in the wrapper as well as in each part, so that parts built later take it
 * over. Work on the library side needs a living library body, and a reshape during a locked world
 * is put off.
 */
#include "com/corvex/physics/B2Fixture.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2World.h"
#include "runtime/ClassTable.h"

namespace com::corvex::physics {

namespace {

/// The convex hull of the points, counter-clockwise, without points closer
/// than the library's welding distance and without collinear points: the
/// form the library's polygons accept without complaint. Empty when the
/// points span no area.
std::vector<b2Vec2> hullOf(const std::vector<B2Vec2Ptr>& vertices) {
    std::vector<b2Vec2> pts;
    pts.reserve(vertices.size());
    // Squared, to be compared with squared distances: with the stock slop of 0.005 the limit is
    // 0.0025, or 6.25e-6 squared.
    const float weld = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
    for (const auto& v : vertices) {
        if (!v || !std::isfinite(v->x) || !std::isfinite(v->y)) continue;
        // Keeps the float arithmetic finite: 1e15 squared is 1e30, well below the float limit of
        // about 3.4e38. Such a point is skipped and the rest of the outline still counts.
        if (std::abs(v->x) > 1e15 || std::abs(v->y) > 1e15) continue;
        const b2Vec2 p(static_cast<float>(v->x), static_cast<float>(v->y));
        bool unique = true;
        // Compared with the kept points only, so the first of a close group stays and stands for
        // the others.
        for (const auto& q : pts) {
            if (b2DistanceSquared(p, q) < weld) {
                unique = false;
                break;
            }
        }
        if (unique) pts.push_back(p);
    }
    if (pts.size() < 3) return {};
    // The two chains below need the points ordered by x, then y.
    std::sort(pts.begin(), pts.end(), [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Positive when o, a, b turn left, zero when they lie on a line; worked in double to limit
    // rounding when the points are nearly collinear.
    auto cross = [](const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
        return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
               (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
    };
    std::vector<b2Vec2> hull(2 * pts.size());
    std::size_t k = 0;
    // The lower chain, left to right. Popping at zero also drops collinear points: for (0,0),
    // (1,0), (2,0), (2,1) the point (1,0) goes when (2,0) arrives, leaving (0,0), (2,0), (2,1).
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The upper chain, right to left. The bound t keeps the pops from eating into the finished
    // lower chain.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The upper chain ends on the point the lower one began with, so the last entry repeats
    // hull[0] and is cut off.
    hull.resize(k > 0 ? k - 1 : 0);
    if (hull.size() < 3) return {};
    // The library wants a clear area (in its single precision) in every
    // piece; a sliver is no polygon.
    double area = 0;
    // Each cross product is twice a triangle's area, hence the half below: a unit square sums to 2
    // and has area 1.
    for (std::size_t i = 1; i + 1 < hull.size(); ++i) area += cross(hull[0], hull[i], hull[i + 1]);
    if (!(area * 0.5 > 1e-5)) return {};
    return hull;
}

/// A piece of a convex outline as a library polygon; false when the piece
/// spans no area.
bool makePolygon(const b2Vec2* pts, int32 count, b2PolygonShape& out) {
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    std::vector<B2Vec2Ptr> piece;
    for (int32 i = 0; i < count; ++i) piece.push_back(B2Vec2::make(pts[i].x, pts[i].y));
    // A piece goes through hullOf again because it can be a sliver even when the whole outline is
    // not.
    auto hull = hullOf(piece);
    if (hull.size() < 3 || hull.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    out.Set(hull.data(), static_cast<int32>(hull.size()));
    return true;
}

/// The library shapes standing for the adapter's shape: one circle, one
/// edge, or as many polygons as the outline needs (a fan of pieces of up to
/// the library's vertex limit around the first hull point).
struct Pieces {
    // piecesOf fills at most one of the three lists, and none when the shape is null, of another
    // kind or degenerate.
    std::vector<b2PolygonShape> polygons;
    std::vector<b2CircleShape> circles;
    std::vector<b2EdgeShape> edges;
    std::size_t count() const { return polygons.size() + circles.size() + edges.size(); }
};

Pieces piecesOf(const B2Shape* shape) {
    Pieces out;
    if (auto* poly = dynamic_cast<const B2PolygonShape*>(shape)) {
        const auto hull = hullOf(poly->getVertices());
        const std::size_t n = hull.size();
        if (n < 3) return out;
        if (n <= static_cast<std::size_t>(b2_maxPolygonVertices)) {
            b2PolygonShape ps;
            if (makePolygon(hull.data(), static_cast<int32>(n), ps)) out.polygons.push_back(ps);
            return out;
        }
        for (std::size_t s = 1; s + 1 < n;) {
            // With a limit of 8 and 10 hull points, the first piece is point 0 with 1 to 7, the
            // second point 0 with 7 to 9. The next piece starts at the point where the last one
            // ended, so they share an edge and leave no gap.
            const std::size_t e = std::min(s + static_cast<std::size_t>(b2_maxPolygonVertices) - 2, n - 1);
            b2Vec2 pts[b2_maxPolygonVertices];
            int32 c = 0;
            pts[c++] = hull[0];
            for (std::size_t i = s; i <= e; ++i) pts[c++] = hull[i];
            b2PolygonShape ps;
            if (makePolygon(pts, c, ps)) out.polygons.push_back(ps);
            s = e;
        }
    } else if (auto* circle = dynamic_cast<const B2CircleShape*>(shape)) {
        const auto& p = circle->getLocalPosition();
        const double r = circle->getRadius();
        // A radius of zero is let through; a negative or non-finite one gives no piece.
        if (!std::isfinite(r) || r < 0 || !p || !std::isfinite(p->x) || !std::isfinite(p->y)) return out;
        b2CircleShape cs;
        cs.m_radius = static_cast<float>(r);
        cs.m_p.Set(static_cast<float>(p->x), static_cast<float>(p->y));
        out.circles.push_back(cs);
    } else if (auto* edge = dynamic_cast<const B2EdgeShape*>(shape)) {
        const auto &v0 = edge->getVertex0(), &v1 = edge->getVertex1(), &v2 = edge->getVertex2(), &v3 = edge->getVertex3();
        if (!std::isfinite(v1->x) || !std::isfinite(v1->y) || !std::isfinite(v2->x) || !std::isfinite(v2->y)) return out;
        const b2Vec2 a(static_cast<float>(v1->x), static_cast<float>(v1->y));
        const b2Vec2 b(static_cast<float>(v2->x), static_cast<float>(v2->y));
        // A segment of no length has no normal.
        if (b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop) return out;
        b2EdgeShape es;
        es.SetTwoSided(a, b);
        // Kept for whoever reads the outline; a two-sided edge collides
        // without them.
        es.m_vertex0 = edge->hasVertex0() && std::isfinite(v0->x) && std::isfinite(v0->y) ? b2Vec2(static_cast<float>(v0->x), static_cast<float>(v0->y)) : a;
        es.m_vertex3 = edge->hasVertex3() && std::isfinite(v3->x) && std::isfinite(v3->y) ? b2Vec2(static_cast<float>(v3->x), static_cast<float>(v3->y)) : b;
        out.edges.push_back(es);
    }
    return out;
}

}  // namespace

std::shared_ptr<B2Body> B2Fixture::getBody() const {
    auto body = body_.lock();
    // The wrapper can outlive its library body; from then on the fixture answers as having none.
    return body && body->body_ ? body : nullptr;
}

std::shared_ptr<B2Fixture> B2Fixture::getNext() const {
    auto body = body_.lock();
    if (!body) return nullptr;
    const auto& list = body->fixtures_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Null for the last fixture in the body's list; the search makes each call linear in the
        // length of that list.
        if (list[i].get() == this) return i + 1 < list.size() ? list[i + 1] : nullptr;
    }
    return nullptr;
}

bool B2Fixture::isSensor() const { return sensor_; }

void B2Fixture::setSensor(bool sensor) {
    sensor_ = sensor;
    for (auto* part : parts_) part->SetSensor(sensor);
}

double B2Fixture::getFriction() const { return friction_; }

void B2Fixture::setFriction(double friction) {
    // A non-finite value is ignored and the old one stays. Contacts that already exist keep the
    // friction they were made with.
    if (!std::isfinite(friction)) return;
    friction_ = friction;
    for (auto* part : parts_) part->SetFriction(static_cast<float>(friction));
}

double B2Fixture::getRestitution() const { return restitution_; }

void B2Fixture::setRestitution(double restitution) {
    if (!std::isfinite(restitution)) return;
    restitution_ = restitution;
    for (auto* part : parts_) part->SetRestitution(static_cast<float>(restitution));
}

double B2Fixture::getDensity() const { return density_; }

void B2Fixture::setDensity(double density) {
    if (!std::isfinite(density) || density < 0) return;
    density_ = density;
    // Setting a part's density does not change the body's mass; that follows when the library next
    // computes the body's mass data.
    for (auto* part : parts_) part->SetDensity(static_cast<float>(density));
}

// Computed afresh from the body's current transform, but into the same object each time, so a
// caller who wants to keep a result has to copy it. Without a library body or parts the last
// values stay.
const B2AABBPtr& B2Fixture::getAABB() const {
    bool first = true;
    b2AABB box;
    auto body = body_.lock();
    if (body && body->body_) {
        const b2Transform& xf = body->body_->GetTransform();
        for (auto* part : parts_) {
            b2AABB piece;
            // Child 0 is the whole shape, as circles, edges and polygons have a single child.
            part->GetShape()->ComputeAABB(&piece, xf, 0);
            // The first piece replaces the box rather than joining it, since a new b2AABB has no
            // bounds set.
            if (first) box = piece, first = false;
            else box.Combine(piece);
        }
    }
    if (!first) {
        aabb_->lowerBound->set(box.lowerBound.x, box.lowerBound.y);
        aabb_->upperBound->set(box.upperBound.x, box.upperBound.y);
    }
    return aabb_;
}

// Appends to parts_, so parts from an earlier build have to be destroyed first. Without a library
// body or a shape it does nothing.
void B2Fixture::buildParts() {
    auto body = body_.lock();
    if (!body || !body->body_ || !shape_) return;
    b2FixtureDef fd;
    fd.friction = static_cast<float>(friction_);
    fd.restitution = static_cast<float>(restitution_);
    fd.density = static_cast<float>(density_);
    fd.isSensor = sensor_;
    // This is how a contact finds its way back to the wrapper, so the pointer is good only while
    // this object lives.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    Pieces pieces = piecesOf(shape_.get());
    auto add = [&](const b2Shape& s) {
        // CreateFixture copies the shape, so the pieces may go when this method returns.
        fd.shape = &s;
        parts_.push_back(body->body_->CreateFixture(&fd));
    };
    for (const auto& p : pieces.polygons) add(p);
    for (const auto& c : pieces.circles) add(c);
    for (const auto& e : pieces.edges) add(e);
}

void B2Fixture::destroyParts() {
    auto body = body_.lock();
    if (!body || !body->body_) {
        // The library fixtures went with their body, so the pointers are dropped without being
        // used.
        parts_.clear();
        return;
    }
    B2World* world = body->world_;
    B2World::Busy busy(world);
    // Collected before the parts go, because destroying a fixture also destroys its contacts and
    // they could not be listed afterwards.
    std::vector<b2Contact*> contacts = world ? B2World::contactsOf(body->body_) : std::vector<b2Contact*>{};
    // Emptied before the first DestroyFixture, which can report ended contacts: code run from
    // there finds no parts instead of pointers to destroyed ones.
    auto parts = std::move(parts_);
    parts_.clear();
    for (auto* part : parts) body->body_->DestroyFixture(part);
    // Some of these pointers now belong to destroyed contacts and must not be read through.
    if (world) world->forgetContacts(contacts, body->body_);
}

void B2Fixture::reshape() {
    auto body = body_.lock();
    if (!body || !body->body_) return;
    if (body->world_ && body->world_->isLocked()) {
        // Held weakly, so a fixture that is gone by the time the call runs is simply skipped. The
        // later call reads shape_ anew and so picks up changes made in between.
        std::weak_ptr<B2Fixture> self = std::static_pointer_cast<B2Fixture>(const_cast<B2Fixture*>(this)->shared_from_this());
        body->world_->defer([self] {
            if (auto f = self.lock()) f->reshape();
        });
        return;
    }
    Pieces pieces = piecesOf(shape_.get());
    // One polygon turned into another small one keeps its single part. Growing from 8 to 10 hull
    // points under a limit of 8 makes two pieces of one, and everything is rebuilt.
    bool inPlace = pieces.count() == parts_.size() && !parts_.empty();
    for (std::size_t i = 0; inPlace && i < parts_.size(); ++i) {
        // The index stands for the same kind only because buildParts adds polygons, then circles,
        // then edges.
        const b2Shape::Type t = parts_[i]->GetType();
        const b2Shape::Type want = i < pieces.polygons.size() ? b2Shape::e_polygon
                                   : i < pieces.polygons.size() + pieces.circles.size() ? b2Shape::e_circle
                                                                                         : b2Shape::e_edge;
        inPlace = t == want;
    }
    if (inPlace) {
        // The same pieces with a new geometry: the library's shapes change
        // where they are, so the contacts stay; moving the body onto its own
        // place refreshes the broad-phase boxes.
        std::size_t i = 0;
        // The type check above is what makes these casts valid; the three loops share i to walk
        // parts_ in build order.
        for (const auto& p : pieces.polygons) *static_cast<b2PolygonShape*>(parts_[i++]->GetShape()) = p;
        for (const auto& c : pieces.circles) *static_cast<b2CircleShape*>(parts_[i++]->GetShape()) = c;
        for (const auto& e : pieces.edges) *static_cast<b2EdgeShape*>(parts_[i++]->GetShape()) = e;
        body->body_->SetTransform(body->body_->GetPosition(), body->body_->GetAngle());
        return;
    }
    // Ends the old parts' contacts. If the new shape yields no pieces, the fixture is left without
    // parts and touches nothing until a later reshape.
    destroyParts();
    buildParts();
}

// In the B2Fixture table groupID is the one plain field; friction, restitution, density and the
// sensor flag go through their methods, because a change to them must also reach the library
// parts.
RUNTIME_CLASS_TABLE(B2Filter, "com.corvex.physics.B2Filter")
    RUNTIME_FIELD(categoryBits)
    RUNTIME_FIELD(maskBits)
    RUNTIME_FIELD(groupIndex)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2Filter)

RUNTIME_CLASS_TABLE(B2FixtureDef, "com.corvex.physics.B2FixtureDef")
    RUNTIME_FIELD(shape)
    RUNTIME_FIELD(userData)
    RUNTIME_FIELD(friction)
    RUNTIME_FIELD(restitution)
    RUNTIME_FIELD(density)
    RUNTIME_FIELD(isSensor)
    RUNTIME_FIELD(filter)
    RUNTIME_FIELD(groupID)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2FixtureDef)

RUNTIME_CLASS_TABLE(B2Fixture, "com.corvex.physics.B2Fixture")
    RUNTIME_FIELD(groupID)
    RUNTIME_METHOD(getBody)
    RUNTIME_METHOD(getShape)
    RUNTIME_METHOD(getNext)
    RUNTIME_METHOD(getUserData)
    RUNTIME_METHOD(setUserData)
    RUNTIME_METHOD(isSensor)
    RUNTIME_METHOD(setSensor)
    RUNTIME_METHOD(getFriction)
    RUNTIME_METHOD(setFriction)
    RUNTIME_METHOD(getRestitution)
    RUNTIME_METHOD(setRestitution)
    RUNTIME_METHOD(getDensity)
    RUNTIME_METHOD(setDensity)
    RUNTIME_METHOD(getAABB)
RUNTIME_CLASS_TABLE_END(B2Fixture)

}  // namespace com::corvex::physics
