/*
 * Keeps key and list pairs in a plain vector and finds them by a linear search on identity, which
 * every lookup, change and removal shares. The vector's order is what keys reports.
 */
#include "com/corvex/event/ListenerMap.h"

#include <algorithm>

#include "runtime/ClassTable.h"

namespace com::corvex::event {

namespace {
// Being a template, it serves both const and changing callers.
template <class Entries>
auto findListenerMapEntry(Entries& entries, const runtime::Dynamic& key) {
    return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first.identical(key); });
}
}  // namespace

runtime::ListPtr ListenerMap::get(const runtime::Dynamic& key) const {
    auto it = findListenerMapEntry(entries_, key);
    return it == entries_.end() ? nullptr : it->second;
}

void ListenerMap::set(const runtime::Dynamic& key, runtime::ListPtr list) {
    auto it = findListenerMapEntry(entries_, key);
    // Replacing a list keeps the key's place: after A, B and A again, the order is still A, B.
    // Removing A first would put it last.
    if (it == entries_.end()) entries_.emplace_back(key, std::move(list));
    else it->second = std::move(list);
}

// Differs from testing get for null, as a key may hold a null list.
bool ListenerMap::exists(const runtime::Dynamic& key) const {
    return findListenerMapEntry(entries_, key) != entries_.end();
}

bool ListenerMap::remove(const runtime::Dynamic& key) {
    auto it = findListenerMapEntry(entries_, key);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

// Returns a separate list, so the map may be changed while a caller walks the keys.
runtime::ListPtr ListenerMap::keys() const {
    auto out = std::make_shared<runtime::List>();
    out->reserve(entries_.size());
    for (const auto& e : entries_) out->push_back(e.first);
    return out;
}

RUNTIME_CLASS_TABLE(ListenerMap, "com.corvex.event.ListenerMap")
    RUNTIME_METHOD(get)
    RUNTIME_METHOD(set)
    RUNTIME_METHOD(exists)
    RUNTIME_METHOD(remove)
    RUNTIME_METHOD(keys)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ListenerMap)

}  // namespace com::corvex::event
