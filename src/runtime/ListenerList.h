#pragma once

#include <cstddef>
#include <initializer_list>

#include "runtime/Dynamic.h"

namespace runtime {

/// Calls every listener of the list with the arguments followed by the list
/// itself, so that a listener may change the list while it runs:
/// - the length is read again before every call (a listener added during the
///   walk runs in the same walk);
/// - when the listener just called is no longer in the list, the walk steps
///   back one place, so the one that moved into its place is not skipped
///   (only self-removal is made up for: removing an earlier entry skips one);
///   the walk looks at the slot and its neighbours first and searches the
///   list only when they do not tell. When the slot itself was taken out
///   (the list one shorter, the next entry in the slot), the walk steps back
///   even if an equal entry stands elsewhere in the list, so that no
///   listener is skipped;
/// - a text failure thrown by a listener is traced and the walk goes on with
///   the next one; any other failure leaves the walk.
void invokeListeners(const ListPtr& listeners, const List& args = {});

/// The first index holding a value equal to v (Dynamic equality), or -1.
std::ptrdiff_t indexOfValue(const List& list, const Dynamic& v);

/// A list of callable values, ordered, without a duplicate check. Copies
/// share one list (a ListPtr), which is the list the listeners receive.
class ListenerList {
public:
    /// A new empty list.
    ListenerList();
    /// Over an existing list; a null one gives a new empty list.
    explicit ListenerList(ListPtr list) : list_(list ? std::move(list) : std::make_shared<List>()) {}

    const ListPtr& list() const noexcept { return list_; }
    /// The list as a dynamic value (what the listeners receive).
    Dynamic value() const { return Dynamic(list_); }

    void add(const Dynamic& listener) { list_->push_back(listener); }
    /// Removes the first entry equal to the listener (a callable equals
    /// itself; method values of one member of one object are equal).
    bool remove(const Dynamic& listener);
    /// Removes the first entry that is this very callable (identity only,
    /// not the equality of method values): a listener that knows itself
    /// leaves the list without making a value of itself.
    bool removeCallable(const Function& listener) { return removeCallableFrom(*list_, listener); }
    /// The same on a list of listeners, such as the one a walk passes to
    /// each listener as its last argument.
    static bool removeCallableFrom(List& listeners, const Function& listener);
    /// As removeCallableFrom on the list in `listeners`; false when it
    /// holds no list.
    static bool removeCallableFrom(const Dynamic& listeners, const Function& listener) {
        List* list = listeners.listIn();
        return list && removeCallableFrom(*list, listener);
    }
    bool contains(const Dynamic& listener) const { return indexOfValue(*list_, listener) >= 0; }
    std::size_t size() const noexcept { return list_->size(); }
    bool empty() const noexcept { return list_->empty(); }
    void clear() { list_->clear(); }

    void invoke(const List& args) const { invokeListeners(list_, args); }
    void invoke(std::initializer_list<Dynamic> args) const { invokeListeners(list_, List(args)); }
    void invoke() const { invokeListeners(list_, {}); }

private:
    ListPtr list_;
};

}  // namespace runtime
