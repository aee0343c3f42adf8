#pragma once

// The links of a graph's nodes by value, in one array of the graph, and the
// connection objects that stand for them by name (the generic graph's
// GenConnection, the tile graph's GraphConnection).
//
// A node's links are one range of the array, in the order made; the
// searches read them there (target, cost) without an object per link. The
// object of a link is made on first ask and is the same ever after; it
// reads and writes its link's target, cost and colour, so a change through
// it, in C++ or by name, is what the next search sees. An object whose link
// is taken away keeps the values it had, as one made by name keeps its own
// until it is appended to a list.
//
// What a Connection class gives: a member `linked_` of LinkedValues (the
// templates below are its friends), a constructor (target, cost, name), its
// `name()`, and `hasOwnValues()` / `copyOwnValues(other)` for what it keeps
// beside the link (its name, say). A Node class gives `heldIn` and `heldAt`
// (where the store that holds it last keeps it) and is held by shared
// pointers.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace game::ai {

/// One link by value: its target (held by the store the link lies in), cost
/// and colour, and the object that stands for it once one was asked for.
template <class Node>
struct Link {
    Node* to = nullptr;
    double cost = 0;
    std::int32_t color = -1;
    /// 1 + the place of its object in the store's `objects`; 0 for none.
    std::uint32_t object = 0;
};

template <class Node, class Connection>
class LinkStore;
template <class Node, class Connection>
class LinkRange;

namespace detail {
/// Tells one store's holds from another's; never the same for two stores or
/// two clears of one (one thread).
inline std::uint64_t lastLinkStoreId = 0;

template <class Node>
std::shared_ptr<Node> sharedOf(Node* node) {
    return node ? std::static_pointer_cast<Node>(node->shared_from_this()) : nullptr;
}
}  // namespace detail

/// A counted handle of a link store (the store counts its handles itself, so
/// that a node's range takes one pointer): the graph and every range of the
/// store hold one; the store goes with the last.
template <class Store>
class StoreRef {
public:
    StoreRef() = default;
    StoreRef(std::nullptr_t) {}
    explicit StoreRef(Store* store) : store_(store) { retain(); }
    StoreRef(const StoreRef& o) : store_(o.store_) { retain(); }
    StoreRef(StoreRef&& o) noexcept : store_(o.store_) { o.store_ = nullptr; }
    StoreRef& operator=(StoreRef o) noexcept {
        std::swap(store_, o.store_);
        return *this;
    }
    ~StoreRef() {
        if (store_ && --store_->handles_ == 0) delete store_;
    }
    Store* get() const { return store_; }
    Store* operator->() const { return store_; }
    Store& operator*() const { return *store_; }
    explicit operator bool() const { return store_ != nullptr; }
    bool operator==(const StoreRef& o) const { return store_ == o.store_; }
    bool operator!=(const StoreRef& o) const { return store_ != o.store_; }

private:
    void retain() {
        if (store_) ++store_->handles_;
    }
    Store* store_ = nullptr;
};

/// The part of a connection object that is its link's: while it stands for
/// a link, the link's values in the store; else its own.
template <class Node, class Connection>
class LinkedValues {
public:
    LinkedValues(std::shared_ptr<Node> to, double cost, std::int32_t color)
        : to_(std::move(to)), cost_(cost), color_(color) {}

    const Link<Node>* link() const { return store_ ? &store_->links[slot_] : nullptr; }
    Link<Node>* link() { return store_ ? &store_->links[slot_] : nullptr; }

    std::shared_ptr<Node> to() const {
        if (const Link<Node>* l = link()) return detail::sharedOf(l->to);
        return to_;
    }
    void setTo(std::shared_ptr<Node> node) {
        if (Link<Node>* l = link()) {
            LinkStore<Node, Connection>& store = *store_;
            Node* before = l->to;
            l->to = node.get();
            store.hold(node.get());
            store.unhold(before);
            store.letGo();
        } else {
            to_ = std::move(node);
        }
    }
    double cost() const {
        const Link<Node>* l = link();
        return l ? l->cost : cost_;
    }
    void setCost(double value) {
        if (Link<Node>* l = link()) l->cost = value;
        else cost_ = value;
    }
    std::int32_t color() const {
        const Link<Node>* l = link();
        return l ? l->color : color_;
    }
    void setColor(std::int32_t value) {
        if (Link<Node>* l = link()) l->color = value;
        else color_ = value;
    }

private:
    friend class LinkStore<Node, Connection>;
    friend class LinkRange<Node, Connection>;
    LinkStore<Node, Connection>* store_ = nullptr;
    std::uint32_t slot_ = 0;
    std::shared_ptr<Node> to_;
    double cost_ = 0;
    std::int32_t color_ = -1;
};

/// The array of the links of a graph's nodes (or of one node's own). It
/// holds every node a link of it reaches (as an edge held its target) and
/// the objects made for its links. Shared by the graph and the nodes whose
/// links it keeps; a graph going away clears it.
///
/// A node is held while a link of the store reaches it (the store counts
/// them), and let go of with the last: a node taken out of its graph is
/// freed as it was when its edges held it. The store knows its ranges, so
/// that what its links no longer use goes back: once its list of held
/// nodes is more than twice its links (a node another store held since is
/// no longer counted here), it holds again only the targets of its links,
/// and once its array (or its list of objects) is more than twice what the
/// ranges take, it packs them. Each is a pass over the links paid for by as
/// many changes, and neither runs while nothing is taken away.
template <class Node, class Connection>
class LinkStore {
public:
    using ConnectionPtr = std::shared_ptr<Connection>;
    using Range = LinkRange<Node, Connection>;
    using Ref = StoreRef<LinkStore>;

    /// A new store, held by the handle.
    static Ref make() { return Ref(new LinkStore()); }
    LinkStore(const LinkStore&) = delete;
    LinkStore& operator=(const LinkStore&) = delete;

    std::vector<Link<Node>> links;
    std::vector<ConnectionPtr> objects;
    /// A graph's store, not one node's own.
    bool ofGraph = false;

    /// Keeps the node alive while a link of the store reaches it: one more
    /// link to it.
    void hold(Node* node) {
        if (!node) return;
        if (node->heldIn == id_) {
            ++node->heldLinks;
            return;
        }
        node->heldIn = id_;
        node->heldAt = static_cast<decltype(node->heldAt)>(held_.size());
        node->heldLinks = 1;
        held_.push_back(detail::sharedOf(node));
    }
    /// The store's holder of the node (valid while the store does not
    /// change), or null when another store held it since.
    const std::shared_ptr<Node>* holder(const Node* node) const {
        return node && node->heldIn == id_ ? &held_[node->heldAt] : nullptr;
    }
    /// The places in the list of held nodes (for tests).
    std::size_t heldCount() const { return held_.size(); }
    /// Drops every link, object (each keeping its values) and held node;
    /// every range of the store is empty from then on.
    void clear() {
        std::vector<ConnectionPtr> released;
        for (auto& l : links)
            if (l.object) released.push_back(detach(l));
        ++generation_;
        id_ = ++detail::lastLinkStoreId;
        ranges_.clear();
        claimed_ = live_ = objectsLive_ = 0;
        // Let go last: a node or object freed here may reach this store
        // again, which is empty by then.
        auto links0 = std::move(links);
        auto objects0 = std::move(objects);
        auto held0 = std::move(held_);
        auto dropped0 = std::move(dropped_);
        links.clear();
        objects.clear();
        held_.clear();
        dropped_.clear();
    }
    /// Counts the clears: a range made before the last one is empty.
    std::uint32_t generation() const { return generation_; }

private:
    friend class LinkRange<Node, Connection>;
    friend class LinkedValues<Node, Connection>;
    friend class StoreRef<LinkStore>;
    LinkStore() : id_(++detail::lastLinkStoreId) {}
    ~LinkStore() { clear(); }
    /// One link fewer to the node; the last one lets it go (by `letGo`).
    void unhold(Node* node) {
        if (!node || node->heldIn != id_ || --node->heldLinks != 0) return;
        node->heldIn = 0;
        dropped_.push_back(std::move(held_[node->heldAt]));
    }
    /// Lets go of the nodes no link reaches any more. Last in a change: a
    /// node freed may take links out of this store.
    void letGo() {
        while (!dropped_.empty()) {
            auto d = std::move(dropped_);
            dropped_.clear();
        }
    }
    /// The link's object, given the link's values and taken out of the store.
    ConnectionPtr detach(Link<Node>& link) {
        ConnectionPtr o = std::move(objects[link.object - 1]);
        auto& v = o->linked_;
        v.to_ = detail::sharedOf(link.to);
        v.cost_ = link.cost;
        v.color_ = link.color;
        v.store_ = nullptr;
        link.object = 0;
        --objectsLive_;
        return o;
    }
    void enroll(Range* range) {
        range->enrolled_ = static_cast<std::uint32_t>(ranges_.size());
        ranges_.push_back(range);
    }
    void leave(Range* range) {
        Range* last = ranges_.back();
        ranges_[range->enrolled_] = last;
        last->enrolled_ = range->enrolled_;
        ranges_.pop_back();
    }
    /// After links were taken away: gives back what they used, and lets go
    /// of the nodes no link reaches (last: freeing a node may take links
    /// out of this store).
    void tidy() {
        if (!tidying_) {
            tidying_ = true;
            if (held_.size() > 2 * live_ + 64) {
                for (auto& node : holdTargetsOnly()) dropped_.push_back(std::move(node));
            }
            if (links.size() > 2 * claimed_ + 64 || objects.size() > 2 * objectsLive_ + 64) pack();
            tidying_ = false;
        }
        letGo();
    }
    /// Holds only the targets of the links; the nodes held before, to let go.
    std::vector<std::shared_ptr<Node>> holdTargetsOnly() {
        std::vector<std::shared_ptr<Node>> before = std::move(held_);
        held_.clear();
        id_ = ++detail::lastLinkStoreId;
        for (Range* r : ranges_)
            for (std::uint32_t i = 0; i < r->count_; ++i) hold(links[r->first_ + i].to);
        return before;
    }
    /// The ranges side by side in a new array, each with room for its
    /// links, and the objects in a new list.
    void pack() {
        std::vector<Link<Node>> packed;
        packed.reserve(claimed_);
        std::vector<ConnectionPtr> kept;
        kept.reserve(objectsLive_);
        for (Range* r : ranges_) {
            const auto first = static_cast<std::uint32_t>(packed.size());
            for (std::uint32_t i = 0; i < r->room_; ++i) {
                Link<Node> l = links[r->first_ + i];
                if (l.object) {
                    kept.push_back(std::move(objects[l.object - 1]));
                    kept.back()->linked_.slot_ = first + i;
                    l.object = static_cast<std::uint32_t>(kept.size());
                }
                packed.push_back(l);
            }
            r->first_ = first;
        }
        links = std::move(packed);
        objects = std::move(kept);
    }

    std::vector<std::shared_ptr<Node>> held_;
    std::vector<std::shared_ptr<Node>> dropped_;
    std::vector<Range*> ranges_;
    // The room the ranges take, the links in them and the objects of links.
    std::size_t claimed_ = 0, live_ = 0, objectsLive_ = 0;
    std::uint64_t id_;
    std::size_t handles_ = 0;
    std::uint32_t generation_ = 0;
    bool tidying_ = false;
};

/// A node's outgoing links: a range of its store's array, in the order made.
/// It answers as the list of edges did: by value (`link`, `data`), or as
/// objects (the index and the iterator make the object of a link on first
/// ask).
template <class Node, class Connection>
class LinkRange {
public:
    using Store = LinkStore<Node, Connection>;
    using StorePtr = typename Store::Ref;
    using ConnectionPtr = std::shared_ptr<Connection>;

    LinkRange() = default;
    LinkRange(const LinkRange&) = delete;
    LinkRange& operator=(const LinkRange&) = delete;
    ~LinkRange() { clear(); }

    std::size_t size() const { return live() ? count_ : 0; }
    bool empty() const { return size() == 0; }
    /// The links by value; valid while nothing is added to or taken from
    /// the same store.
    const Link<Node>* data() const { return live() ? store_->links.data() + first_ : nullptr; }
    const Link<Node>& link(std::size_t i) const { return store_->links[first_ + i]; }
    /// The name of a link ("" when it has no object).
    const std::string& nameAt(std::size_t i) const {
        static const std::string none;
        const Link<Node>& l = link(i);
        return l.object ? store_->objects[l.object - 1]->name() : none;
    }
    /// The object that stands for link i (made on first ask).
    ConnectionPtr operator[](std::size_t i) const { return objectRef(i); }
    /// The same, as the store's holder of the object (valid until the
    /// store changes).
    const ConnectionPtr& objectRef(std::size_t i) const {
        Link<Node>& l = store_->links[first_ + i];
        if (!l.object) {
            auto o = std::make_shared<Connection>(nullptr, 0.0, std::string());
            o->linked_.store_ = store_.get();
            o->linked_.slot_ = first_ + std::uint32_t(i);
            store_->objects.push_back(std::move(o));
            ++store_->objectsLive_;
            l.object = std::uint32_t(store_->objects.size());
        }
        return store_->objects[l.object - 1];
    }
    ConnectionPtr front() const { return (*this)[0]; }
    ConnectionPtr back() const { return (*this)[size() - 1]; }
    /// The place of the first link to that node, or size().
    std::size_t find(const Node* node) const {
        const Link<Node>* l = data();
        const std::size_t n = size();
        std::size_t i = 0;
        while (i < n && (!node || l[i].to != node)) ++i;
        return node ? i : n;
    }
    /// The first link to that node, or null.
    const Link<Node>* linkTo(const Node* node) const {
        const std::size_t i = find(node);
        return i < size() ? &link(i) : nullptr;
    }

    class iterator {
    public:
        using value_type = ConnectionPtr;
        using difference_type = std::ptrdiff_t;
        iterator(const LinkRange* list, std::size_t i) : list_(list), i_(i) {}
        ConnectionPtr operator*() const { return (*list_)[i_]; }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const iterator& o) const { return i_ != o.i_; }
        bool operator==(const iterator& o) const { return i_ == o.i_; }

    private:
        const LinkRange* list_;
        std::size_t i_;
    };
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, size()}; }

    // `home` is the store a range begins in, or what gives it when asked
    // (only then): the graph's, or null for a node's own.

    /// Room for that many links in all.
    template <class Home>
    void reserve(const Home& home, std::size_t count) {
        if (count > room_ || !live()) place(home, count);
    }
    /// Appends a link to that target (held by the store).
    template <class Home>
    Link<Node>& append(const Home& home, Node* to, double cost, std::int32_t color) {
        if (!live() || count_ == room_) place(home, count_ + 1);
        Link<Node>& l = store_->links[first_ + count_++];
        l = Link<Node>{to, cost, color, 0};
        ++store_->live_;
        store_->hold(to);
        return l;
    }
    /// Appends links of those targets, costs and colours in turn (their
    /// objects left out), as as many `append`s give them, with room made
    /// for all of them at once.
    template <class Home>
    void appendAll(const Home& home, const Link<Node>* values, std::size_t count) {
        if (count == 0) return;
        if (!live() || count_ + count > room_) place(home, count_ + count);
        Store& store = *store_;
        Link<Node>* out = store.links.data() + first_ + count_;
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = Link<Node>{values[i].to, values[i].cost, values[i].color, 0};
            store.hold(values[i].to);
        }
        count_ += std::uint32_t(count);
        store.live_ += count;
    }
    /// Appends the link of that connection: the connection stands for it
    /// when it stood for none, else the new link takes its values (and an
    /// object of its own when the connection keeps values beside the link).
    template <class Home>
    void push_back(const Home& home, const ConnectionPtr& connection) {
        if (!connection) return;
        if (const Link<Node>* theirs = connection->linked_.link()) {
            const Link<Node> copy = *theirs;
            append(home, copy.to, copy.cost, copy.color);
            if (connection->hasOwnValues()) (*this)[count_ - 1]->copyOwnValues(*connection);
            return;
        }
        auto& v = connection->linked_;
        Link<Node>& l = append(home, v.to_.get(), v.cost_, v.color_);
        v.store_ = store_.get();
        v.slot_ = first_ + count_ - 1;
        v.to_.reset();
        store_->objects.push_back(connection);
        ++store_->objectsLive_;
        l.object = std::uint32_t(store_->objects.size());
    }
    void push_back(const ConnectionPtr& connection) { push_back(StorePtr(), connection); }
    /// Takes link i away; its object (null when none was made) keeps its
    /// values.
    ConnectionPtr erase(std::size_t i) {
        if (i >= size()) return nullptr;
        const StorePtr store = store_;  // tidying may free this very range's node
        auto& links = store->links;
        ConnectionPtr gone = links[first_ + i].object ? store->detach(links[first_ + i]) : nullptr;
        store->unhold(links[first_ + i].to);
        for (std::size_t k = first_ + i; k + 1 < first_ + count_; ++k) {
            links[k] = links[k + 1];
            if (links[k].object) store->objects[links[k].object - 1]->linked_.slot_ = std::uint32_t(k);
        }
        links[first_ + --count_] = Link<Node>{};
        --store->live_;
        if (count_ == 0) unplace();
        store->tidy();
        return gone;
    }
    /// Takes every link away; the objects made for them, each keeping its
    /// values.
    std::vector<ConnectionPtr> takeAll() {
        std::vector<ConnectionPtr> released;
        if (!live()) return released;
        const StorePtr store = store_;
        for (std::uint32_t i = 0; i < count_; ++i) {
            Link<Node>& l = store->links[first_ + i];
            if (l.object) released.push_back(store->detach(l));
            store->unhold(l.to);
            l = Link<Node>{};
        }
        store->live_ -= count_;
        count_ = 0;
        if (room_) unplace();
        // A node's own store holds only its links: its targets go with them
        // (after the objects are let go of, by the caller).
        if (!store->ofGraph) store->clear();
        else store->tidy();
        return released;
    }
    void clear() { takeAll(); }
    /// Moves links that lie in a store of the node's own into that store.
    void moveInto(const StorePtr& store) {
        if (!live() || !store || store_ == store || store_->ofGraph) return;
        const StorePtr from = store_;
        const std::uint32_t first = first_, count = count_;
        if (room_) unplace();
        store_ = store;
        generation_ = store->generation();
        count_ = room_ = 0;
        if (count == 0) return;
        first_ = std::uint32_t(store->links.size());
        count_ = room_ = count;
        store->enroll(this);
        store->claimed_ += count;
        store->live_ += count;
        store->links.resize(first_ + count);
        for (std::uint32_t i = 0; i < count; ++i) {
            Link<Node>& l = store->links[first_ + i];
            l = from->links[first + i];
            store->hold(l.to);
            if (l.object) {
                auto& o = from->objects[l.object - 1];
                o->linked_.store_ = store.get();
                o->linked_.slot_ = first_ + i;
                store->objects.push_back(std::move(o));
                ++store->objectsLive_;
                --from->objectsLive_;
                l.object = std::uint32_t(store->objects.size());
                from->links[first + i].object = 0;
            }
        }
        from->clear();
    }
    const StorePtr& store() const { return store_; }

private:
    friend class LinkStore<Node, Connection>;
    bool live() const { return store_ && store_->generation() == generation_; }
    /// Gives the range's room back to the store (the range is empty).
    void unplace() {
        store_->claimed_ -= room_;
        store_->leave(this);
        room_ = 0;
    }
    /// A range with room for at least that many links. A range begins at
    /// the end of the home store's array (a node's own when there is none);
    /// one that outgrows its room moves to the end, grown at least as
    /// appending grows a list (the room left behind goes back when the
    /// store packs its ranges, after links are taken away).
    template <class Home>
    void place(const Home& home, std::size_t room) {
        if (!live()) {
            StorePtr given;
            if constexpr (std::is_invocable_v<const Home&>) given = home();
            else given = home;
            store_ = given ? std::move(given) : Store::make();
            generation_ = store_->generation();
            count_ = room_ = 0;
        }
        if (room <= room_) return;
        auto& links = store_->links;
        if (room_ == 0) {
            first_ = std::uint32_t(links.size());
            store_->enroll(this);
        }
        if (first_ + room_ == links.size()) {
            // At the end of the array: it grows in place.
            links.resize(first_ + room);
            store_->claimed_ += room - room_;
            room_ = std::uint32_t(room);
            return;
        }
        room = std::max<std::size_t>(room, 2 * std::size_t(count_));
        const auto to = std::uint32_t(links.size());
        links.resize(links.size() + room);
        for (std::uint32_t i = 0; i < count_; ++i) {
            Link<Node>& from = links[first_ + i];
            links[to + i] = from;
            if (from.object) store_->objects[from.object - 1]->linked_.slot_ = to + i;
            from = Link<Node>{};
        }
        store_->claimed_ += room - room_;
        first_ = to;
        room_ = std::uint32_t(room);
    }

    StorePtr store_;
    std::uint32_t first_ = 0, count_ = 0, room_ = 0, generation_ = 0;
    // Its place in the store's list of ranges (while it has room).
    std::uint32_t enrolled_ = 0;
};

}  // namespace game::ai
