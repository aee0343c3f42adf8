#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <optional>

#include "game/ai/LinkStore.h"
#include "game/ai/YGraphArena.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::map {
class Sector;
}

namespace game::ai {

class GenNode;
class GenGraph;
class Doorway;
class YGraphNode;

/// A directed, weighted edge of a generic graph, as the members reached by
/// name and the C++ callers that keep an edge see it: the object of a link
/// of the graph's array (LinkStore.h), its target, cost and colour that
/// link's. Its name and doorway are its own: a link without them needs no
/// object.
class GenConnection : public runtime::Object {
    RUNTIME_CLASS(GenConnection, runtime::Object)

    GenConnection(std::shared_ptr<GenNode> to, double cost, std::string name, std::int32_t color = -1);
    ~GenConnection() override;

    std::shared_ptr<GenNode> to() const;
    void setTo(std::shared_ptr<GenNode> node);
    double cost() const;
    void setCost(double value);
    std::int32_t color() const;
    void setColor(std::int32_t value);
    const std::string& name() const { return name_; }
    void setName(std::string value) { name_ = std::move(value); }
    /// In a map's sector graph: the doorway that this edge stands for.
    const std::shared_ptr<Doorway>& doorway() const { return doorway_; }
    void setDoorway(std::shared_ptr<Doorway> value) { doorway_ = std::move(value); }

    bool hasOwnValues() const { return !name_.empty() || doorway_; }
    void copyOwnValues(const GenConnection& other);

private:
    template <class, class>
    friend class LinkStore;
    template <class, class>
    friend class LinkRange;
    LinkedValues<GenNode, GenConnection> linked_;
    std::string name_;
    std::shared_ptr<Doorway> doorway_;
};

using GenConnectionPtr = std::shared_ptr<GenConnection>;
using GenLink = Link<GenNode>;
using GenLinkStore = LinkStore<GenNode, GenConnection>;
/// A node's outgoing edges: a range of its graph's array, in the order made.
using GenConnections = LinkRange<GenNode, GenConnection>;

/// A node of a generic graph: the sector graph, a sector's cell graph, the
/// renderer's dependency and overlap graphs.
class GenNode : public runtime::Object {
    RUNTIME_CLASS(GenNode, runtime::Object)

    GenNode(std::int32_t r, std::int32_t c);

    std::int32_t r = 0;
    std::int32_t c = 0;
    /// Outgoing edges in the order made, in the array of the node's graph.
    GenConnections connections;
    // The path search's working values (g, f) and its own bookkeeping, not
    // reachable by name, together in one cache line: the search's mark (two
    // times its number, plus one once it has closed the node), when it
    // opened the node, its links back in that search (valid during it: the
    // parent and the place of the link in the parent's list), and the
    // estimate from the node to that search's goal with the number of the
    // search that took it.
    alignas(64) double g = 0;
    double f = 0;
    std::uint64_t searchMark = 0;
    std::uint64_t openedAt = 0;
    GenNode* searchParent = nullptr;
    std::uint32_t searchEdge = 0;
    std::uint64_t estimateId = 0;
    double searchEstimate = 0;
    std::string name;
    /// The graph the node was added to (it holds the node).
    std::weak_ptr<GenGraph> owner;
    // The path's back-references into the graph.
    std::weak_ptr<GenNode> parent;
    std::weak_ptr<GenConnection> activeConnection;
    std::shared_ptr<Doorway> doorway;
    /// The map cell this node stands for (held by the map's grid graph).
    std::weak_ptr<YGraphNode> ygNode;
    /// The sector this node stands for or lies in (held by its map).
    std::weak_ptr<map::Sector> sector;
    /// Free slot of the renderer (its sortable canvas).
    runtime::ObjectPtr sc;
    /// Visit mark of the depth sort.
    std::int32_t markLevel = 0;
    std::int32_t color = -1;
    double depth = -1.0;

    // The depth sort's: which sort last met the node (markLevel counts then).
    std::uint64_t sortId = 0;
    // The last link store that holds the node, where, and for how many of
    // its links (LinkStore::hold).
    std::uint64_t heldIn = 0;
    std::uint32_t heldAt = 0;
    std::uint32_t heldLinks = 0;

    /// A new edge to the target with that cost and colour, appended and
    /// returned. Nodes of different graphs are reported (GN00) and linked
    /// all the same; a missing target is reported (GN01) and gives null.
    GenConnectionPtr connectTo(const std::shared_ptr<GenNode>& target, double cost, std::int32_t color = -1);
    /// The first edge whose target is that node; null if none.
    GenConnectionPtr getConnectionToNode(const std::shared_ptr<GenNode>& target) const;
    GenConnectionPtr connectionTo(const std::shared_ptr<GenNode>& other) const;
    bool isConnectedTo(const std::shared_ptr<GenNode>& other) const;
    /// Links to other unless a link exists either way. True only when other
    /// already links back to this node (the pair depends on each other).
    bool uniqueConnectTo(const std::shared_ptr<GenNode>& other, double cost);

    /// `connectTo` of a target known to be there, without an object: the
    /// new link (valid until the next link of the same store). The target
    /// must be held by a shared pointer (the store holds it).
    const GenLink& link(GenNode& target, double cost, std::int32_t color);
    const GenLink& link(const std::shared_ptr<GenNode>& target, double cost, std::int32_t color) {
        return link(*target, cost, color);
    }
    /// `link` to each target of the run in turn (each checked and reported
    /// as `link` does), with room made for all at once; each target must be
    /// held by a shared pointer. The objects of the run's links are left
    /// out.
    void linkAll(const GenLink* run, std::size_t count);
    /// A link without the graphs' check (as `GenGraph.connectNode` makes).
    GenLink& appendLink(GenNode* target, double cost, std::int32_t color);
    /// Room for that many links in all.
    void reserveLinks(std::size_t count);
    /// The store a range of this node begins in: its graph's (a node's own
    /// when it is in none).
    GenLinkStore::Ref linkHome() const;

    /// The edges as a list of connections (by name: a copy, as a list is).
    runtime::ListPtr connectionList() const;
    /// Replaces the edges by the connections of the list (by name).
    void setConnectionList(const runtime::ListPtr& list);
};

using GenNodePtr = std::shared_ptr<GenNode>;

/// A generic graph: nodes filed in buckets by a hash of their coordinates
/// and listed in the order added.
class GenGraph : public runtime::Object {
    RUNTIME_CLASS(GenGraph, runtime::Object)

    static constexpr std::int32_t BUCKETS = 23;

    /// A bucket count (23 when absent or not above 0) or the graph's name.
    explicit GenGraph(const runtime::Dynamic& bucketsOrName = runtime::Dynamic());
    /// Edges may form cycles between the nodes; they are broken here so
    /// that a dropped graph frees its nodes.
    ~GenGraph() override;

    static std::shared_ptr<GenGraph> create(const runtime::Dynamic& bucketsOrName);

    std::vector<std::vector<GenNodePtr>> bucket;
    std::int32_t numBuckets = BUCKETS;
    /// Estimate of the grid searches: 2 Euclidean.
    std::int32_t norm = 2;
    std::vector<GenNodePtr> nodes;
    std::string name;
    /// The memory of the nodes made by `makeNode`, made with the first of
    /// them. It outlives the graph while any of them lives.
    std::optional<CellArena> arena;

    /// The array of its nodes' links (made with the first of them).
    const GenLinkStore::Ref& linkStore();

    /// A new node of the graph at (r, c), made in its arena (not yet added).
    GenNodePtr makeNode(std::int32_t r, std::int32_t c);
    /// Room for that many nodes in all (at least; growing as adding does).
    void reserve(std::size_t count);

    /// |(r * 521 + c) rem numBuckets| in 32-bit wrapping arithmetic.
    std::int32_t getKeyValue(std::int32_t r, std::int32_t c) const;
    void add(const GenNodePtr& node);
    GenNodePtr nodeAt(std::int32_t a, std::int32_t b) const;
    /// An edge from one node to the other, without checks.
    void connectNode(const GenNodePtr& from, const GenNodePtr& to, double cost);
    /// An edge from the node at (r1, c1) to the node at (r2, c2); a missing
    /// node is reported (GG35, GG36) and nothing is added.
    void connect(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2, double cost);
    bool isConnectedNode(const GenNodePtr& a, const GenNodePtr& b) const;
    /// Longest summed edge cost ending at each node, written to its
    /// `depth`; the largest is returned. -2 without nodes, -1 on a cycle.
    double depth();
    /// Labels the nodes in the rectangle with rectangle indices in `color`
    /// and returns the number of rectangles.
    std::int32_t growingSquarePartition(std::int32_t minA, std::int32_t minB, std::int32_t maxA, std::int32_t maxB);

private:
    GenLinkStore::Ref links_;
};

using GenGraphPtr = std::shared_ptr<GenGraph>;

}  // namespace game::ai
