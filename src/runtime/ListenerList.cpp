#include "runtime/ListenerList.h"

#include "runtime/Failure.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

namespace runtime {

std::ptrdiff_t indexOfValue(const List& list, const Dynamic& v) {
    const std::size_t n = list.size();
    if (const Function* f = v.callable()) {
        // Listener lists hold callables; compare them without the general
        // rules where the callable is equal only to itself.
        // Asked only past an entry that is not the callable itself (a
        // listener removing itself is usually found first).
        int identity = -1;
        for (std::size_t i = 0; i < n; ++i) {
            const Dynamic& e = list[i];
            if (const Function* g = e.callable()) {
                if (g == f) return static_cast<std::ptrdiff_t>(i);
                if (identity < 0) identity = f->equalsOnlyItself() ? 1 : 0;
                if (!identity && f->equals(*g)) return static_cast<std::ptrdiff_t>(i);
            } else if (e == v) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (list[i] == v) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

namespace {
// Whether `slot` holds the entry just called: the same callable `f`, or,
// for an entry that is none, the identical value.
inline bool stands(const Dynamic& slot, const Dynamic& entry, const Function* f) {
    return f ? slot.callable() == f : slot.identical(entry);
}
}  // namespace

void invokeListeners(const ListPtr& listeners, const List& args) {
    if (!listeners) return;
    // The owner may replace its list during the walk; this one stays alive.
    ListPtr list = listeners;
    List callArgs;
    callArgs.reserve(args.size() + 1);
    callArgs.assign(args.begin(), args.end());
    callArgs.emplace_back(list);
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(list->size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::size_t sizeBefore = list->size();
        // A copy: the listener may remove itself and drop the last reference.
        Dynamic entry = (*list)[at];
        const Function* f = entry.callable();
        try {
            if (f) f->call(callArgs);
            else entry.call(callArgs);
        } catch (const Failure& failure) {
            if (!failure.isText()) throw;
            RUNTIME_TRACE(failure.text());
            continue;
        }
        // The slot first: still standing at its place (the usual case), or
        // moved by one because an entry before it left or came in.
        const std::size_t size = list->size();
        if (at < size && stands((*list)[at], entry, f)) continue;
        if (size < sizeBefore && at > 0 && at - 1 < size && stands((*list)[at - 1], entry, f)) continue;
        if (size > sizeBefore && at + 1 < size && stands((*list)[at + 1], entry, f)) continue;
        // One entry fewer, and the entry called stands neither in its slot nor
        // one before: the one taken out was the slot itself (an equal copy may
        // stand later), so the walk steps back without searching the list.
        if (size + 1 == sizeBefore || indexOfValue(*list, entry) < 0) --i;
    }
}

ListenerList::ListenerList() : list_(std::make_shared<List>()) {}

bool ListenerList::remove(const Dynamic& listener) {
    // A listener that removes itself while the list is walked is usually
    // its first entry: that one is taken without a search (the search
    // would stop there too).
    List& list = *list_;
    if (const Function* f = listener.callable(); f && !list.empty() && list.front().callable() == f) {
        list.erase(list.begin());
        return true;
    }
    std::ptrdiff_t i = indexOfValue(list, listener);
    if (i < 0) return false;
    list_->erase(list_->begin() + i);
    return true;
}

bool ListenerList::removeCallableFrom(List& listeners, const Function& listener) {
    for (auto it = listeners.begin(); it != listeners.end(); ++it)
        if (it->callable() == &listener) {
            listeners.erase(it);
            return true;
        }
    return false;
}

}  // namespace runtime
