#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/ai/GraphArena.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::ai {

class GraphNode;

/// A directed, weighted, named edge. Its source is the node whose
/// `connections` hold it; the edge itself records only its target.
class GraphConnection : public runtime::Object {
    RUNTIME_CLASS(GraphConnection, runtime::Object)

    GraphConnection(std::shared_ptr<GraphNode> to, double cost, std::string name);

    std::shared_ptr<GraphNode> to;
    double cost = 0;
    std::string name;

    /// Forgets the target.
    void destroy();
};

using GraphConnectionPtr = std::shared_ptr<GraphConnection>;

/// A tile of a graph: a row, a column, a free name, the outgoing
/// connections, and the working values of the path search and of the
/// minimum-spanning copy.
class GraphNode : public runtime::Object {
    RUNTIME_CLASS(GraphNode, runtime::Object)

    GraphNode(std::int32_t r, std::int32_t c, std::string name);

    std::int32_t r = 0;
    std::int32_t c = 0;
    std::vector<GraphConnectionPtr> connections;
    // The path search's working values (g, f) and its own bookkeeping, not
    // reachable by name, together in one cache line: which search last saw
    // the node, when it opened it, its links back while it runs (the node it
    // came from and that node's connection to this one, as the slot in
    // that node's list), a holder of the node itself (the target of the
    // connection that reached it, or the caller's start) and whether it has
    // closed the node. `parent` and `activeConnection` are written from the
    // links when the search ends.
    alignas(64) double g = 0;
    double f = 0;
    std::uint64_t searchId = 0;
    std::uint64_t openedAt = 0;
    GraphNode* searchParent = nullptr;
    const GraphConnectionPtr* searchEdge = nullptr;
    const std::shared_ptr<GraphNode>* searchSelf = nullptr;
    bool searchClosed = false;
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

    /// The first connection whose target stands at (r, c); null if none.
    GraphConnectionPtr getConnectionTo(std::int32_t r, std::int32_t c) const;
    /// Removes and destroys the first connection to (r, c), if any.
    void deleteConnectionTo(std::int32_t r, std::int32_t c);
    /// [r, c, name, [[to.r, to.c, cost, name], ...]].
    runtime::ListPtr toArray() const;
    /// Drops the search links, removes from each target its first
    /// connection back to this tile, then destroys every own connection.
    void destroy();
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
    /// Where the graph's own nodes and connections are made (not by name).
    GraphArenaPtr arena = std::make_shared<GraphArena>();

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
