#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/display/Errors.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {
// Snapshot first: listeners may change the tree while the events run. The
// subtree in the order of a walk down each child's branch before the next
// child's, with a stack of its own: a chain of nested objects may be as deep
// as the data makes it.
void collect(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<DisplayObject>>& out) {
    std::vector<std::shared_ptr<DisplayObject>> todo{o};
    while (!todo.empty()) {
        std::shared_ptr<DisplayObject> x = std::move(todo.back());
        todo.pop_back();
        if (auto* c = x->asContainer())
            for (auto k = c->children().rbegin(); k != c->children().rend(); ++k) todo.push_back(*k);
        out.push_back(std::move(x));
    }
}

void broadcastStage(const std::shared_ptr<DisplayObject>& o, const char* type) {
    if (!EventDispatcher::anyListens(type)) return;
    std::vector<std::shared_ptr<DisplayObject>> all;
    collect(o, all);
    for (auto& x : all) {
        Event e(type);
        x->dispatchEvent(e);
    }
}
}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // The children go one at a time from a list of its own: a container that
    // goes with them hands its children to the list first, so a chain of
    // nested objects as deep as the data makes it (a display test nests
    // thousands) is not destroyed by recursion.
    std::vector<std::shared_ptr<DisplayObject>> pending;
    pending.swap(children_);
    for (auto& k : pending) k->parent_ = nullptr;
    while (!pending.empty()) {
        std::shared_ptr<DisplayObject> k = std::move(pending.back());
        pending.pop_back();
        if (k.use_count() == 1)
            if (auto* c = k->asContainer()) {
                for (auto& g : c->children_) {
                    g->parent_ = nullptr;
                    pending.push_back(std::move(g));
                }
                c->children_.clear();
            }
    }
}

void DisplayObjectContainer::insert(const std::shared_ptr<DisplayObject>& child, int index) {
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    if (stage() && child->parent_ == this) broadcastStage(child, Event::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child) {
    if (!child) throw ArgumentError("Parameter child must be non-null.");
    int n = numChildren();
    if (child->parent_ == this) --n;
    return addChildAt(child, n);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child, int index) {
    if (!child) throw ArgumentError("Parameter child must be non-null.");
    if (child.get() == this) throw ArgumentError("An object cannot be added as a child of itself.");
    if (auto* c = child->asContainer(); c && c->contains(this))
        throw ArgumentError("An object cannot be added as a child to one of its children.");
    int limit = numChildren() - (child->parent_ == this ? 1 : 0);
    if (index < 0 || index > limit) throw RangeError("The supplied index is out of bounds.");
    if (child->parent_ == this) {
        // A move within this container: no events, as the kit does.
        auto it = std::find(children_.begin(), children_.end(), child);
        children_.erase(it);
        children_.insert(children_.begin() + index, child);
        return child;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    index = std::min(index, numChildren());
    insert(child, index);
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::detach(int index) {
    auto child = children_[size_t(index)];
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (stage()) broadcastStage(child, Event::REMOVED_FROM_STAGE);
    // The listeners may have moved it already.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
    }
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child) {
    return removeChild(child.get());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    return detach(i);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw RangeError("The supplied index is out of bounds.");
    return detach(index);
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    if (children_.empty()) return;
    if (end == INT_MAX) end = numChildren() - 1;
    if (begin < 0 || end < begin || end >= numChildren()) throw RangeError("The supplied index is out of bounds.");
    std::vector<std::shared_ptr<DisplayObject>> doomed(children_.begin() + begin, children_.begin() + end + 1);
    for (auto& k : doomed)
        if (k->parent_ == this) detach(getChildIndex(k.get()));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw RangeError("The supplied index is out of bounds.");
    return children_[size_t(index)];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (auto& k : children_)
        if (k->name() == name) return k;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return int(i);
    throw ArgumentError("The supplied DisplayObject must be a child of the caller.");
}

void DisplayObjectContainer::setChildIndex(const std::shared_ptr<DisplayObject>& child, int index) {
    int from = getChildIndex(child.get());
    if (index < 0 || index >= numChildren()) throw RangeError("The supplied index is out of bounds.");
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, child);
}

void DisplayObjectContainer::swapChildren(const std::shared_ptr<DisplayObject>& a, const std::shared_ptr<DisplayObject>& b) {
    swapChildrenAt(getChildIndex(a.get()), getChildIndex(b.get()));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren())
        throw RangeError("The supplied index is out of bounds.");
    std::swap(children_[size_t(a)], children_[size_t(b)]);
}

bool DisplayObjectContainer::contains(const DisplayObject* obj) const {
    for (const DisplayObject* o = obj; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

bool DisplayObjectContainer::readsBitmap(const BitmapData& b) const {
    // The containers below are walked here, with a stack of its own, rather
    // than each asking its children in turn: each is asked for its own
    // drawing and its mask.
    std::vector<const DisplayObjectContainer*> todo{this};
    while (!todo.empty()) {
        const DisplayObjectContainer* c = todo.back();
        todo.pop_back();
        if (c->DisplayObject::readsBitmap(b)) return true;
        for (auto& k : c->children_) {
            if (const auto* kc = k->asContainer())
                todo.push_back(kc);
            else if (k->readsBitmap(b))
                return true;
        }
    }
    return false;
}

Rectangle DisplayObjectContainer::boundsThrough(const Matrix& m) const {
    if (scrollRect()) return DisplayObject::boundsThrough(m);
    Rectangle r = DisplayObject::boundsThrough(m);
    for (auto& k : children_)
        if (k->visible() && !k->isMask()) r = r.unionWith(k->boundsThrough(k->toParentMatrix() * m));
    return r;
}

}  // namespace platform
