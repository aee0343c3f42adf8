#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/ai/GraphArena.h"
#include "game/ai/LinkStore.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::ai {

class GraphNode;

/// A directed, weighted, named edge: the object of a link of its graph's
/// array (LinkStore.h), its target and cost that link's, in C++ and by
/// name. Its source is the node whose `connections` hold the link.
class GraphConnection : public runtime::Object {
    RUNTIME_CLASS(GraphConnection, runtime::Object)

    GraphConnection(std::shared_ptr<GraphNode> to, double cost, std::string name);
    ~GraphConnection() override;

    std::shared_ptr<GraphNode> to() const;
    void setTo(std::shared_ptr<GraphNode> node);
    double cost() const;
    void setCost(double value);
    const std::string& name() const { return name_; }
    void setName(std::string value) { name_ = std::move(value); }

    /// Forgets the target.
    void destroy();

    bool hasOwnValues() const { return !name_.empty(); }
    void copyOwnValues(const GraphConnection& other) { name_ = other.name_; }

private:
    template <class, class>
    friend class LinkStore;
    template <class, class>
    friend class LinkRange;
    LinkedValues<GraphNode, GraphConnection> linked_;
    std::string name_;
};

using GraphConnectionPtr = std::shared_ptr<GraphConnection>;
using GraphLink = Link<GraphNode>;
using GraphLinkStore = LinkStore<GraphNode, GraphConnection>;
/// A tile's outgoing connections: a range of its graph's array.
using GraphConnections = LinkRange<GraphNode, GraphConnection>;

/// A tile of a graph: a row, a column, a free name, the outgoing
/// connections, and the working values of the path search and of the
/// minimum-spanning copy.
class GraphNode : public runtime::Object {
    RUNTIME_CLASS(GraphNode, runtime::Object)

    GraphNode(std::int32_t r, std::int32_t c, std::string name);

    std::int32_t r = 0;
    std::int32_t c = 0;
    GraphConnections connections;
    // The path search's working values (g, f) and its own bookkeeping, not
    // reachable by name, together in one cache line: which search last saw
    // the node (two times its number, plus one once it has closed the
    // node), when it opened it, its links back while it runs (the node it
    // came from, a holder of that node: the link store's, or the caller's
    // start, null when neither is at hand; the place of that node's link to
    // this one in its range, and the link's object in the graph's store, 0
    // for none or another store), and the last link store that holds the
    // node with where (LinkStore::hold: the search takes the holder from
    // there; `heldLinks` below counts its links). `parent` and
    // `activeConnection`, on the next line, are written from the links
    // once the search is done with the node.
    alignas(64) double g = 0;
    double f = 0;
    std::uint64_t searchMark = 0;
    GraphNode* searchParent = nullptr;
    const std::shared_ptr<GraphNode>* searchParentHolder = nullptr;
    std::uint64_t heldIn = 0;
    std::uint32_t openedAt = 0;
    std::uint32_t searchEdge = 0;
    std::uint32_t searchObject = 0;
    std::uint32_t heldAt = 0;
    std::string name;
    /// Back-references into the graph: the node the search came from and
    /// that node's connection to this one.
    std::weak_ptr<GraphNode> parent;
    std::weak_ptr<GraphConnection> activeConnection;
    // The minimum-spanning copy's working values.
    double pcost = std::numeric_limits<double>::infinity();
    GraphConnectionPtr pedge;
    // The minimum-spanning copy's bookkeeping: which copy last queued the
    // node, and its place in that copy's queue.
    std::uint64_t copyId = 0;
    std::size_t copyPlace = 0;
    // How many links of the store that holds it last reach the node.
    std::uint32_t heldLinks = 0;

    /// The first connection whose target stands at (r, c); null if none.
    GraphConnectionPtr getConnectionTo(std::int32_t r, std::int32_t c) const;
    /// Removes and destroys the first connection to (r, c), if any.
    void deleteConnectionTo(std::int32_t r, std::int32_t c);
    /// [r, c, name, [[to.r, to.c, cost, name], ...]].
    runtime::ListPtr toArray() const;
    /// Drops the search links, removes from each target its first
    /// connection back to this tile, then destroys every own connection.
    void destroy();

    /// The connections as a list (by name: a copy, as a list is).
    runtime::ListPtr connectionList() const;
    /// Replaces the connections by those of the list (by name).
    void setConnectionList(const runtime::ListPtr& list);
};

using GraphNodePtr = std::shared_ptr<GraphNode>;

/// The tile graph of the named graphs: nodes filed in a fixed number of
/// buckets by a hash of their row and column.
class HashGraph : public runtime::Object {
    RUNTIME_CLASS(HashGraph, runtime::Object)

    static constexpr std::int32_t BUCKETS = 1033;

    HashGraph();
    /// Connections may form cycles between the nodes; they are broken here
    /// so that a dropped graph frees its nodes.
    ~HashGraph() override;

    std::vector<std::vector<GraphNodePtr>> bucket;
    std::int32_t numBuckets = BUCKETS;
    /// The search's estimate: 2 Euclidean, 1 Manhattan, -1 Chebyshev, 0 none.
    std::int32_t norm = 2;
    /// Where the graph's own nodes are made (not by name).
    GraphArenaPtr arena = std::make_shared<GraphArena>();
    /// The array of its nodes' links.
    const GraphLinkStore::Ref& linkStore() const { return links_; }

    /// A new node of the graph, made in its arena (not yet added).
    GraphNodePtr makeNode(std::int32_t r, std::int32_t c, std::string name) const;

    /// |(r * 521 + c) rem numBuckets| in 32-bit wrapping arithmetic.
    std::int32_t getKeyValue(std::int32_t r, std::int32_t c) const;
    std::int32_t getKey(const GraphNodePtr& node) const;
    void add(const GraphNodePtr& node);
    GraphNodePtr nodeAt(std::int32_t r, std::int32_t c) const;
    /// Whether this very node stands in the bucket of its current key.
    bool contains(const GraphNodePtr& node) const;
    bool containsCoordinates(std::int32_t r, std::int32_t c) const;
    void remove(const GraphNodePtr& node);
    void connect(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2, double cost,
                 const std::string& name);
    void disconnect(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2);
    /// The connection from the connection's target back to the node's tile.
    GraphConnectionPtr reverseConnection(const GraphNodePtr& node, const GraphConnectionPtr& connection) const;
    void resetAStar();
    /// The node records, bucket by bucket, each bucket in insertion order.
    runtime::ListPtr toArray() const;
    /// Destroys every node and empties the buckets; the graph stays usable.
    void destroy();

    /// The bucket of a key; the key is always in range, checked anyway.
    const std::vector<GraphNodePtr>* bucketOf(std::int32_t key) const;

private:
    GraphLinkStore::Ref links_;
};

using HashGraphPtr = std::shared_ptr<HashGraph>;

/// A named holder of one graph, the unit of the graph registry.
class GraphContainer : public runtime::Object {
    RUNTIME_CLASS(GraphContainer, runtime::Object)

    explicit GraphContainer(std::string name);

    std::string name;
    HashGraphPtr graph;

    void destroy();
};

using GraphContainerPtr = std::shared_ptr<GraphContainer>;

}  // namespace game::ai
