/*
 * Builds directed, weighted graphs whose nodes are found by a hash of their coordinates, and
 * measures the longest path through them. A node enters through `add`, which files it in a bucket,
 * lists it and sets its owner; from then on its links lie in the array that the graph shares among
 * its nodes, while a node in no graph has a store of its own. Links are made with a check that
 * both ends belong to one graph (`link`, `linkAll`, `connectTo`) or without it (`appendLink`,
 * `connectNode`, `uniqueConnectTo`). The tables at the end open the classes by name, where edges
 * pass as lists of connection objects.
 */
#include "game/ai/GenGraph.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "game/ai/Doorway.h"
#include "game/ai/SquarePartition.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/Sector.h"
#include "runtime/ClassTable.h"

namespace game::ai {

using facade::BrenicIsometric;

// Edges

GenConnection::GenConnection(std::shared_ptr<GenNode> to, double cost, std::string name, std::int32_t color)
    : linked_(std::move(to), cost, color), name_(std::move(name)) {}

GenConnection::~GenConnection() = default;

GenNodePtr GenConnection::to() const { return linked_.to(); }
void GenConnection::setTo(GenNodePtr node) { linked_.setTo(std::move(node)); }
double GenConnection::cost() const { return linked_.cost(); }
void GenConnection::setCost(double value) { linked_.setCost(value); }
std::int32_t GenConnection::color() const { return linked_.color(); }
void GenConnection::setColor(std::int32_t value) { linked_.setColor(value); }

// Target, cost and colour are left as they are: they belong to the link that each object stands
// for, not to the object.
void GenConnection::copyOwnValues(const GenConnection& other) {
    name_ = other.name_;
    doorway_ = other.doorway_;
}

// Nodes

GenNode::GenNode(std::int32_t r, std::int32_t c) : r(r), c(c) {}

// The owner is a weak pointer, so a node in no graph, or one whose graph is gone, gives an empty
// handle here.
GenLinkStore::Ref GenNode::linkHome() const {
    auto graph = owner.lock();
    return graph ? graph->linkStore() : GenLinkStore::Ref();
}

GenLink& GenNode::appendLink(GenNode* target, double cost, std::int32_t colour) {
    return connections.append([this] { return linkHome(); }, target, cost, colour);
}

void GenNode::reserveLinks(std::size_t count) {
    connections.reserve([this] { return linkHome(); }, count);
}

namespace {
[[gnu::cold, gnu::noinline]] void checkGraphsNamed(const GenNode& from, const GenNode& target) {
    // An owner that is gone locks to null, so two nodes whose different graphs were both dropped
    // compare equal and pass. A node of a live graph against a node in none is reported.
    if (from.owner.lock() != target.owner.lock()) BrenicIsometric::brenicError("GN00", "nodeA nodeB Graph Mismatch");
}

// Two nodes of one graph share its control block: only nodes whose owners
// differ there are compared by the graphs they name (apart: a graph's
// links are made by the thousand, each checked here).
[[gnu::always_inline]] inline void checkSameGraph(const GenNode& from, const GenNode& target) {
    if (from.owner.owner_before(target.owner) || target.owner.owner_before(from.owner)) checkGraphsNamed(from, target);
}
}  // namespace

const GenLink& GenNode::link(GenNode& target, double cost, std::int32_t colour) {
    checkSameGraph(*this, target);
    return appendLink(&target, cost, colour);
}

void GenNode::linkAll(const GenLink* run, std::size_t count) {
    // The whole run is checked before the first link is added. Each target is dereferenced, so a
    // null one in the run is not allowed.
    for (std::size_t i = 0; i < count; ++i) checkSameGraph(*this, *run[i].to);
    connections.appendAll([this] { return linkHome(); }, run, count);
}

GenConnectionPtr GenNode::connectTo(const GenNodePtr& target, double cost, std::int32_t colour) {
    if (!target) {
        BrenicIsometric::brenicError("GN01", "Cannot connectTo a null node.");
        return nullptr;
    }
    link(*target, cost, colour);
    // The link just made is the last of the range, so `back` gives the object for it.
    return connections.back();
}

GenConnectionPtr GenNode::getConnectionToNode(const GenNodePtr& target) const {
    // A place equal to the size of the range means that no link was found.
    const std::size_t i = connections.find(target.get());
    return i < connections.size() ? connections[i] : nullptr;
}

GenConnectionPtr GenNode::connectionTo(const GenNodePtr& other) const { return getConnectionToNode(other); }

bool GenNode::isConnectedTo(const GenNodePtr& other) const { return connections.linkTo(other.get()) != nullptr; }

// Example: A calls this for B and no link exists, so A -> B is made and the result is false. B
// then calls it for A, finds A -> B and gets true, and no second link is made. False therefore
// covers three cases: no other node, a link that was already there, and a link made now.
bool GenNode::uniqueConnectTo(const GenNodePtr& other, double cost) {
    if (!other || isConnectedTo(other)) return false;
    if (other->connections.linkTo(this)) return true;
    appendLink(other.get(), cost, -1);
    return false;
}

runtime::ListPtr GenNode::connectionList() const {
    auto list = std::make_shared<runtime::List>();
    list->reserve(connections.size());
    for (std::size_t i = 0; i < connections.size(); ++i) list->push_back(runtime::Dynamic(connections[i]));
    return list;
}

void GenNode::setConnectionList(const runtime::ListPtr& list) {
    // Taken first: the list may hold this node's own connections.
    std::vector<GenConnectionPtr> given;
    if (list)
        for (const auto& v : *list)
            // An element that is no connection (null among them) leads
            // nowhere: every walk over the edges passed over it.
            if (auto k = v.objectAs<GenConnection>()) given.push_back(std::move(k));
    // The old edges go before the new ones are appended in list order; the objects in `given` are
    // held by counted pointers meanwhile.
    connections.clear();
    const auto home = linkHome();
    for (const auto& k : given) connections.push_back(home, k);
}

// The graph

GenGraph::GenGraph(const runtime::Dynamic& bucketsOrName) {
    if (bucketsOrName.isInt() || bucketsOrName.isFloat()) {
        // Read without a cast of a value that may be no number or too large.
        double n = bucketsOrName.toFloat();
        // Accepts 1 to 1048576. Anything else, such as 0, a negative count or a value that is no
        // number (for which both comparisons are false), leaves the default of 23.
        if (n >= 1 && n <= 1 << 20) numBuckets = bucketsOrName.toInt();
    } else if (bucketsOrName.isText()) {
        // A graph given a name keeps the default bucket count.
        name = bucketsOrName.toText();
    }
    bucket.resize(static_cast<std::size_t>(numBuckets));
}

GenGraph::~GenGraph() {
    // A node still held elsewhere outlives the graph, but without its edges. The ranges are
    // emptied before the store they lie in.
    for (auto& node : nodes)
        if (node) node->connections.clear();
    if (links_) links_->clear();
}

const GenLinkStore::Ref& GenGraph::linkStore() {
    if (!links_) {
        links_ = GenLinkStore::make();
        // The mark tells this store from one that a node made for itself; `add` reads it to decide
        // whether links have to move.
        links_->ofGraph = true;
    }
    return links_;
}

GenNodePtr GenGraph::makeNode(std::int32_t r, std::int32_t c) {
    // The node has no owner until `add` sets it, so links made before that do not go to this
    // graph's store.
    if (!arena) arena.emplace();
    return CellArena::make<GenNode>(&*arena, r, c);
}

void GenGraph::reserve(std::size_t count) {
    // Grown at least as appending grows a list, so that many small calls
    // (one per few nodes added) cost no more than appending.
    auto grow = [](std::vector<GenNodePtr>& list, std::size_t wanted) {
        // Example: with a capacity of 100, a wish for 101 reserves 200, and a wish for 90 does
        // nothing.
        if (wanted > list.capacity()) list.reserve(std::max(wanted, 2 * list.capacity()));
    };
    grow(nodes, count);
    // The nodes spread evenly over the buckets; a little more for the uneven.
    const std::size_t perBucket = count / std::max<std::size_t>(bucket.size(), 1);
    // Example: 2300 nodes over 23 buckets make 100 each, so every bucket gets room for 100 + 12 +
    // 1 = 113.
    for (auto& b : bucket) grow(b, perBucket + perBucket / 8 + 1);
}

GenGraphPtr GenGraph::create(const runtime::Dynamic& bucketsOrName) { return std::make_shared<GenGraph>(bucketsOrName); }

// Example with 23 buckets: (2, 5) gives 1047, whose remainder is 12; (-1, 0) gives -521, whose
// remainder is -15, and so key 15.
std::int32_t GenGraph::getKeyValue(std::int32_t r, std::int32_t c) const {
    // The product and the sum wrap as 32-bit integers do.
    auto mixed = static_cast<std::int32_t>(static_cast<std::uint32_t>(r) * 521u + static_cast<std::uint32_t>(c));
    std::int32_t n = numBuckets > 0 ? numBuckets : BUCKETS;
    // The sign is dropped after the remainder, not before: the remainder is smaller than n in
    // size, while the absolute value of the lowest 32-bit integer would overflow.
    return std::abs(mixed % n);
}

// The bucket is chosen from the coordinates the node has now, and `nodeAt` searches that bucket
// alone, so r and c must not change afterwards. Nothing looks for an earlier entry: a node added
// twice is listed twice.
void GenGraph::add(const GenNodePtr& node) {
    if (!node) return;
    auto key = static_cast<std::size_t>(getKeyValue(node->r, node->c));
    if (key >= bucket.size()) bucket.resize(key + 1);
    bucket[key].push_back(node);
    // This needs a graph that is itself held by a shared pointer, as `create` returns it;
    // otherwise `shared_from_this` throws.
    node->owner = std::static_pointer_cast<GenGraph>(shared_from_this());
    nodes.push_back(node);
    // Links made before the node joined a graph lie in a store of its own.
    if (const auto& own = node->connections.store(); own && !own->ofGraph) node->connections.moveInto(linkStore());
}

GenNodePtr GenGraph::nodeAt(std::int32_t a, std::int32_t b) const {
    auto key = static_cast<std::size_t>(getKeyValue(a, b));
    if (key >= bucket.size()) return nullptr;
    // Different cells may share a bucket, as (0, 0) and (0, 23) do with 23 buckets, so the
    // coordinates are compared as well. Of two nodes at one place, the one added first is found.
    for (const auto& n : bucket[key])
        if (n && n->r == a && n->c == b) return n;
    return nullptr;
}

void GenGraph::connectNode(const GenNodePtr& from, const GenNodePtr& to, double cost) {
    if (!from || !to) return;
    // The link gets colour -1, and nodes of different graphs are joined without a report.
    from->appendLink(to.get(), cost, -1);
}

// The start is looked up first. If it is missing the end is not looked for, so one call reports at
// most one node.
void GenGraph::connect(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2, double cost) {
    GenNodePtr a = nodeAt(r1, c1);
    if (!a) {
        BrenicIsometric::brenicError("GG35", "no node at " + std::to_string(r1) + "," + std::to_string(c1) + ".");
        return;
    }
    GenNodePtr b = nodeAt(r2, c2);
    if (!b) {
        BrenicIsometric::brenicError("GG36", "no node at " + std::to_string(r2) + "," + std::to_string(c2) + ".");
        return;
    }
    connectNode(a, b, cost);
}

bool GenGraph::isConnectedNode(const GenNodePtr& a, const GenNodePtr& b) const { return a && a->isConnectedTo(b); }

namespace {
// Shared by the sorts of all graphs, so marks left by one graph's sort mean nothing to another's,
// even where edges join them. The first sort is number 1, which a new node's sortId of 0 cannot
// match.
std::uint64_t lastSort = 0;
}

// Works in two passes: the walk puts the nodes in order, then costs are summed along that order. A
// cycle ends the first pass, before any `depth` is written, so the nodes keep their earlier
// values.
double GenGraph::depth() {
    if (nodes.empty()) return -2;
    // A depth-first sort without recursion (chains of any length): a node
    // is marked 1 while it is on the walk and 2 once placed; meeting a node
    // marked 1 again is a cycle. Marks count only for nodes that this sort
    // has met (sortId), so edges may lead out of the graph too.
    const std::uint64_t sort = ++lastSort;
    auto markOf = [sort](const GenNode* n) { return n->sortId == sort ? n->markLevel : 0; };
    std::vector<GenNode*> order;  // reversed topological order
    order.reserve(nodes.size());
    struct Frame {
        GenNode* node;
        std::size_t next;
    };
    std::vector<Frame> walk;
    for (const auto& root : nodes) {
        if (!root || markOf(root.get()) != 0) continue;
        root->sortId = sort;
        root->markLevel = 1;
        walk.push_back({root.get(), 0});
        while (!walk.empty()) {
            Frame& top = walk.back();
            if (top.next < top.node->connections.size()) {
                // The place is advanced before the target is pushed, so this node resumes at its
                // next link later. `top` must not be used after the push, which may move the
                // frames.
                GenNode* t = top.node->connections.link(top.next++).to;
                if (!t) continue;
                std::int32_t m = markOf(t);
                // The target is still on the walk, so the links lead back to it; a node linked to
                // itself ends here too.
                if (m == 1) return -1;
                if (m == 2) continue;
                t->sortId = sort;
                t->markLevel = 1;
                walk.push_back({t, 0});
            } else {
                top.node->markLevel = 2;
                // A node is placed after everything its links lead to, so the list runs from the
                // ends of the chains to their sources.
                order.push_back(top.node);
                walk.pop_back();
            }
        }
    }
    // Longest summed cost ending at each node, sources first.
    for (auto* n : order) n->depth = 0;
    // Example: a -> b costs 2, b -> c costs 3 and a -> c costs 4. The order is c, b, a; read
    // backwards, a sets b to 2 and c to 4, then b raises c to 5, which is returned. A node's depth
    // is final before its own links are read, because every node that leads to it came earlier.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GenNode* u = *it;
        const GenLink* k = u->connections.data();
        for (std::size_t i = 0, n = u->connections.size(); i < n; ++i) {
            if (!k[i].to) continue;
            // Depths start at 0 and are only ever raised, so a negative sum leaves its target at
            // 0.
            double candidate = u->depth + k[i].cost;
            if (candidate > k[i].to->depth) k[i].to->depth = candidate;  // a cost that is no number never wins
        }
    }
    double deepest = 0;
    // Nodes met through edges out of this graph have had their depth written as well, but do not
    // count towards the result.
    for (const auto& n : nodes)
        if (n && n->depth > deepest) deepest = n->depth;
    return deepest;
}

std::int32_t GenGraph::growingSquarePartition(std::int32_t minA, std::int32_t minB, std::int32_t maxA,
                                              std::int32_t maxB) {
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    cells.reserve(nodes.size());
    // The coordinates are passed in the order the nodes were added; the partition reaches the
    // nodes themselves through `nodeAt`.
    for (const auto& n : nodes)
        if (n) cells.emplace_back(n->r, n->c);
    return detail::growingSquarePartition(
        std::move(cells), [this](std::int32_t a, std::int32_t b) { return nodeAt(a, b); }, minA, minB, maxA, maxB);
}

// Target, cost and colour go through accessors because their values lie in the link. A node's
// `connections` reads as a new list: changing that list leaves the edges alone, and assigning a
// list replaces them.
RUNTIME_CLASS_TABLE(GenConnection, "game.ai.GenConnection")
    RUNTIME_ACCESSOR(to, to, setTo)
    RUNTIME_ACCESSOR(cost, cost, setCost)
    RUNTIME_ACCESSOR(name, name, setName)
    RUNTIME_ACCESSOR(color, color, setColor)
    RUNTIME_ACCESSOR(doorway, doorway, setDoorway)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<GenNode>, double, std::string, std::int32_t)
RUNTIME_CLASS_TABLE_END(GenConnection)

RUNTIME_CLASS_TABLE(GenNode, "game.ai.GenNode")
    RUNTIME_FIELD(r)
    RUNTIME_FIELD(c)
    RUNTIME_FIELD(name)
    RUNTIME_ACCESSOR(connections, connectionList, setConnectionList)
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(g)
    RUNTIME_FIELD(f)
    RUNTIME_FIELD(parent)
    RUNTIME_FIELD(activeConnection)
    RUNTIME_FIELD(doorway)
    RUNTIME_FIELD(ygNode)
    RUNTIME_FIELD(sector)
    RUNTIME_FIELD(sc)
    RUNTIME_FIELD(markLevel)
    RUNTIME_FIELD(depth)
    RUNTIME_FIELD(color)
    RUNTIME_METHOD(connectTo, -1)
    RUNTIME_METHOD(getConnectionToNode)
    RUNTIME_METHOD(connectionTo)
    RUNTIME_METHOD(isConnectedTo)
    RUNTIME_METHOD(uniqueConnectTo)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t)
RUNTIME_CLASS_TABLE_END(GenNode)

RUNTIME_CLASS_TABLE(GenGraph, "game.ai.GenGraph")
    RUNTIME_FIELD_READONLY(bucket)
    RUNTIME_FIELD_READONLY(numBuckets)
    RUNTIME_FIELD(norm)
    RUNTIME_FIELD(nodes)
    RUNTIME_FIELD(name)
    RUNTIME_METHOD(getKeyValue)
    RUNTIME_METHOD(add)
    RUNTIME_METHOD(nodeAt)
    RUNTIME_METHOD(connectNode)
    RUNTIME_METHOD(connect)
    RUNTIME_METHOD(isConnectedNode)
    RUNTIME_METHOD(depth)
    RUNTIME_METHOD(growingSquarePartition)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(GenGraph)

}  // namespace game::ai
