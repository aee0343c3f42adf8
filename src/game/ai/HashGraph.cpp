/*
 * Keeps a graph of tiles in hash buckets, with named, weighted links between them, and can write
 * it out as nested lists. Nodes are made by `makeNode`, filed by `add` and then joined by
 * `connect`, which finds both ends by their coordinates and puts the link in the store that the
 * graph shares among its nodes. Links are looked up and removed by the target's coordinates, not
 * by its identity. `destroy` takes the graph apart node by node and leaves the buckets empty,
 * while the destructor just cuts the links so that nodes in a cycle can be freed.
 */
#include "game/ai/HashGraph.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "runtime/ClassTable.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace game::ai {

using runtime::Dynamic;
using runtime::List;
using runtime::ListPtr;

// Connections

GraphConnection::GraphConnection(std::shared_ptr<GraphNode> to, double cost, std::string name)
    : linked_(std::move(to), cost, -1), name_(std::move(name)) {}

GraphConnection::~GraphConnection() = default;

GraphNodePtr GraphConnection::to() const { return linked_.to(); }
void GraphConnection::setTo(GraphNodePtr node) { linked_.setTo(std::move(node)); }
double GraphConnection::cost() const { return linked_.cost(); }
void GraphConnection::setCost(double value) { linked_.setCost(value); }

// The cost and the name stay. Code that may meet a destroyed connection has to test its target for
// null, as `toArray` and `reverseConnection` do.
void GraphConnection::destroy() { setTo(nullptr); }

// Nodes

GraphNode::GraphNode(std::int32_t r, std::int32_t c, std::string name) : r(r), c(c), name(std::move(name)) {}

namespace {

// The place of the first link to a target standing at (row, col), or the
// range's size.
std::size_t linkAt(const GraphConnections& links, std::int32_t row, std::int32_t col) {
    std::size_t i = 0;
    // Links without a target are passed over. Of several links to one place, the first made is
    // found.
    for (const std::size_t n = links.size(); i < n; ++i)
        if (const GraphNode* t = links.link(i).to; t && t->r == row && t->c == col) break;
    return i;
}

}  // namespace

// A match needs equal coordinates and nothing more, so a target that was never filed in the graph
// is found too.
GraphConnectionPtr GraphNode::getConnectionTo(std::int32_t row, std::int32_t col) const {
    const std::size_t i = linkAt(connections, row, col);
    return i < connections.size() ? connections[i] : nullptr;
}

// Takes away one link per call: with two links to the same place, the second remains.
void GraphNode::deleteConnectionTo(std::int32_t row, std::int32_t col) {
    const std::size_t i = linkAt(connections, row, col);
    if (i >= connections.size()) return;
    // Its object, if one was made, is destroyed as the edge was.
    if (GraphConnectionPtr gone = connections.erase(i)) gone->destroy();
}

// The form is [r, c, name, links], each link being [target r, target c, cost, name]. Targets are
// written as coordinates and not as nested nodes, so a cycle of links does not make this recurse.
ListPtr GraphNode::toArray() const {
    auto records = std::make_shared<List>();
    for (std::size_t i = 0; i < connections.size(); ++i) {
        const GraphLink& k = connections.link(i);
        // A destroyed connection has no target: its tile reads as null.
        Dynamic tr = k.to ? Dynamic(k.to->r) : Dynamic();
        Dynamic tc = k.to ? Dynamic(k.to->c) : Dynamic();
        records->push_back(Dynamic::newList(List{tr, tc, Dynamic(k.cost), Dynamic(connections.nameAt(i))}));
    }
    return std::make_shared<List>(List{Dynamic(r), Dynamic(c), Dynamic(name), Dynamic(records)});
}

void GraphNode::destroy() {
    parent.reset();
    activeConnection.reset();
    // The targets first: a connection to this very tile takes one of ours
    // away.
    std::vector<GraphNodePtr> targets;
    // Counted pointers are collected first because the deletions below may change this very range
    // and must not free a target still to be visited. A target reached by two links is listed
    // twice, so up to two of its links back are removed.
    targets.reserve(connections.size());
    for (std::size_t i = 0; i < connections.size(); ++i)
        if (GraphNode* t = connections.link(i).to) targets.push_back(std::static_pointer_cast<GraphNode>(t->shared_from_this()));
    for (const auto& target : targets) target->deleteConnectionTo(r, c);
    // The range is emptied, and a connection object that someone still holds reads a null target
    // from here on.
    for (const auto& k : connections.takeAll()) k->destroy();
}

ListPtr GraphNode::connectionList() const {
    auto list = std::make_shared<List>();
    list->reserve(connections.size());
    // The list is a copy: adding to it or removing from it does not change the node's links.
    for (std::size_t i = 0; i < connections.size(); ++i) list->push_back(Dynamic(connections[i]));
    return list;
}

void GraphNode::setConnectionList(const ListPtr& list) {
    // Taken first: the list may hold this node's own connections. An
    // element that is no connection (null among them) leads nowhere: every
    // walk over the connections passed over it.
    std::vector<GraphConnectionPtr> given;
    if (list)
        for (const auto& v : *list)
            if (auto k = v.objectAs<GraphConnection>()) given.push_back(std::move(k));
    // The store is read before the range is emptied, so that the given connections go back into
    // the same one.
    const auto home = connections.store();
    connections.clear();
    for (const auto& k : given) connections.push_back(home, k);
}

// The graph

HashGraph::HashGraph() : bucket(BUCKETS), links_(GraphLinkStore::make()) { links_->ofGraph = true; }

HashGraph::~HashGraph() {
    for (auto& nodes : bucket)
        for (auto& node : nodes) {
            if (!node) continue;
            // A node held elsewhere may outlive the graph; it is left with neither links nor
            // `pedge`.
            node->connections.clear();
            node->pedge = nullptr;
        }
    links_->clear();
}

// Example with 10 buckets: (10, 7) gives 5217 and key 7; (-10, 3) gives -5207, remainder -7, and
// key 7 too. Different tiles can thus share a bucket.
std::int32_t HashGraph::getKeyValue(std::int32_t r, std::int32_t c) const {
    // The product and the sum wrap as 32-bit integers do.
    auto mixed = static_cast<std::int32_t>(static_cast<std::uint32_t>(r) * 521u + static_cast<std::uint32_t>(c));
    // A count of 0 or less falls back to the default, which also keeps the remainder from dividing
    // by zero.
    std::int32_t n = numBuckets > 0 ? numBuckets : BUCKETS;
    return std::abs(mixed % n);
}

// Null gives 0, which is also a real key, so `add`, `contains` and `remove` test for null before
// they ask.
std::int32_t HashGraph::getKey(const GraphNodePtr& node) const { return node ? getKeyValue(node->r, node->c) : 0; }

const std::vector<GraphNodePtr>* HashGraph::bucketOf(std::int32_t key) const {
    // The key is computed from `numBuckets`, not from the size of `bucket`, so it is checked
    // against the real size here.
    if (key < 0 || static_cast<std::size_t>(key) >= bucket.size()) return nullptr;
    return &bucket[static_cast<std::size_t>(key)];
}

// The node is not part of the graph until `add` files it.
GraphNodePtr HashGraph::makeNode(std::int32_t r, std::int32_t c, std::string name) const {
    return GraphArena::make<GraphNode>(arena, r, c, std::move(name));
}

void HashGraph::add(const GraphNodePtr& node) {
    if (!node) return;
    // A node whose key has no bucket is dropped without a word; the buckets do not grow here.
    // Later lookups compute the key again from r and c, so these must not change while the node is
    // filed.
    if (bucketOf(getKey(node))) bucket[static_cast<std::size_t>(getKey(node))].push_back(node);
}

GraphNodePtr HashGraph::nodeAt(std::int32_t r, std::int32_t c) const {
    if (const auto* nodes = bucketOf(getKeyValue(r, c)))
        for (const auto& n : *nodes)
            if (n && n->r == r && n->c == c) return n;
    return nullptr;
}

// Asks for this very node: another node at the same coordinates gives false here but true from
// `containsCoordinates`.
bool HashGraph::contains(const GraphNodePtr& node) const {
    if (!node) return false;
    const auto* nodes = bucketOf(getKey(node));
    return nodes && std::find(nodes->begin(), nodes->end(), node) != nodes->end();
}

bool HashGraph::containsCoordinates(std::int32_t r, std::int32_t c) const { return nodeAt(r, c) != nullptr; }

// Takes one entry out of its bucket and touches no links, so other nodes may still lead to the
// node. To cut links as well, call the node's `destroy`.
void HashGraph::remove(const GraphNodePtr& node) {
    if (!node || !bucketOf(getKey(node))) return;
    auto& nodes = bucket[static_cast<std::size_t>(getKey(node))];
    auto it = std::find(nodes.begin(), nodes.end(), node);
    if (it != nodes.end()) nodes.erase(it);
}

// Makes one direction only; a way back needs a second call with the ends swapped. A missing end is
// traced and nothing is added.
void HashGraph::connect(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2, double cost,
                        const std::string& name) {
    GraphNodePtr from = nodeAt(r1, c1);
    if (!from) {
        RUNTIME_TRACE("HashGraph.connect: no node at " + std::to_string(r1) + "," + std::to_string(c1) + ".");
        return;
    }
    GraphNodePtr to = nodeAt(r2, c2);
    if (!to) {
        RUNTIME_TRACE("HashGraph.connect: no node at " + std::to_string(r2) + "," + std::to_string(c2) + ".");
        return;
    }
    from->connections.append(links_, to.get(), cost, -1);
    // Naming a link needs its connection object, so `back` is asked for one only when there is a
    // name to set.
    if (!name.empty()) from->connections.back()->setName(name);
}

void HashGraph::disconnect(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2) {
    // A missing start is traced, but a missing link between two places is passed over in silence.
    if (GraphNodePtr from = nodeAt(r1, c1)) {
        from->deleteConnectionTo(r2, c2);
        return;
    }
    RUNTIME_TRACE("HashGraph.disconnect: no node at " + std::to_string(r1) + "," + std::to_string(c1) + ".");
}

GraphConnectionPtr HashGraph::reverseConnection(const GraphNodePtr& node, const GraphConnectionPtr& connection) const {
    GraphNodePtr to = connection ? connection->to() : nullptr;
    if (!node || !to) return nullptr;
    // Whether the connection really starts at `node` is not tested; the result is the target's
    // first link to the node's coordinates, or null.
    return to->getConnectionTo(node->r, node->c);
}

// Clears what a search left on the filed nodes, so that the next one starts afresh; `pcost` and
// `pedge` are not touched.
void HashGraph::resetAStar() {
    for (auto& nodes : bucket)
        for (auto& n : nodes) {
            if (!n) continue;
            n->g = 0;
            n->f = 0;
            n->parent.reset();
            n->activeConnection.reset();
        }
}

// Nodes come out bucket by bucket, and in the order added within a bucket, so the whole list does
// not follow the order of adding.
ListPtr HashGraph::toArray() const {
    auto out = std::make_shared<List>();
    for (const auto& nodes : bucket)
        for (const auto& n : nodes)
            if (n) out->push_back(Dynamic(n->toArray()));
    return out;
}

void HashGraph::destroy() {
    for (auto& nodes : bucket) {
        // By index over a copy: a node's clean-up reaches into other nodes only.
        const std::vector<GraphNodePtr> held = nodes;
        for (const auto& n : held)
            if (n) n->destroy();
        // The emptied buckets themselves stay, so nodes can be added again afterwards.
        nodes.clear();
    }
}

// The container

GraphContainer::GraphContainer(std::string name) : name(std::move(name)), graph(std::make_shared<HashGraph>()) {}

// The container keeps its emptied graph, so a second call finds nothing left to do.
void GraphContainer::destroy() {
    if (graph) graph->destroy();
}

// Member tables

RUNTIME_CLASS_TABLE(GraphConnection, "game.ai.GraphConnection")
    RUNTIME_ACCESSOR(to, to, setTo)
    RUNTIME_ACCESSOR(cost, cost, setCost)
    RUNTIME_ACCESSOR(name, name, setName)
    RUNTIME_METHOD(destroy)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<GraphNode>, double, std::string)
RUNTIME_CLASS_TABLE_END(GraphConnection)

RUNTIME_CLASS_TABLE(GraphNode, "game.ai.GraphNode")
    RUNTIME_FIELD(r)
    RUNTIME_FIELD(c)
    RUNTIME_FIELD(name)
    RUNTIME_ACCESSOR(connections, connectionList, setConnectionList)
    RUNTIME_FIELD(g)
    RUNTIME_FIELD(f)
    RUNTIME_FIELD(parent)
    RUNTIME_FIELD(activeConnection)
    RUNTIME_FIELD(pcost)
    RUNTIME_FIELD(pedge)
    RUNTIME_METHOD(getConnectionTo)
    RUNTIME_METHOD(deleteConnectionTo)
    RUNTIME_METHOD(toArray)
    RUNTIME_METHOD(destroy)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::string)
RUNTIME_CLASS_TABLE_END(GraphNode)

// The buckets and their count are read-only by name: a script that replaced
// them could file nodes where no lookup finds them.
RUNTIME_CLASS_TABLE(HashGraph, "game.ai.HashGraph")
    RUNTIME_FIELD_READONLY(bucket)
    RUNTIME_FIELD_READONLY(numBuckets)
    RUNTIME_FIELD(norm)
    RUNTIME_METHOD(getKeyValue)
    RUNTIME_METHOD(getKey)
    RUNTIME_METHOD(add)
    RUNTIME_METHOD(nodeAt)
    RUNTIME_METHOD(contains)
    RUNTIME_METHOD(containsCoordinates)
    RUNTIME_METHOD(remove)
    RUNTIME_METHOD(connect)
    RUNTIME_METHOD(disconnect)
    RUNTIME_METHOD(reverseConnection)
    RUNTIME_METHOD(resetAStar)
    RUNTIME_METHOD(toArray)
    RUNTIME_METHOD(destroy)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(HashGraph)

RUNTIME_CLASS_TABLE(GraphContainer, "game.ai.GraphContainer")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(graph)
    RUNTIME_METHOD(destroy)
    RUNTIME_CONSTRUCTOR(std::string)
RUNTIME_CLASS_TABLE_END(GraphContainer)

}  // namespace game::ai
