#include "com/corvex/utils/LazyStringMap.h"

#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"

namespace com::corvex::utils {

namespace {
// The backing map is a field that may have been written with null by name.
template <class M>
M& backingMap(const std::shared_ptr<M>& map) {
    if (!map) throw runtime::Failure("Null Object Reference");
    return *map;
}

template <class M, class K>
runtime::Dynamic lazyGet(const std::shared_ptr<M>& map, const runtime::FunctionPtr& init, const K& key) {
    auto it = backingMap(map).find(key);
    if (it != map->end() && !it->second.isNull()) return it->second;
    runtime::Dynamic v;
    if (init) v = init->call({runtime::Dynamic(key)});
    // The initializer may itself have stored a value for the key (or replaced
    // the map); the one it returns is stored over it.
    backingMap(map)[key] = v;
    return v;
}

template <class M>
runtime::ListPtr keysOf(const std::shared_ptr<M>& map) {
    auto out = std::make_shared<runtime::List>();
    for (auto& [k, v] : backingMap(map)) out->push_back(k);
    return out;
}

template <class M>
runtime::ListPtr valuesOf(const std::shared_ptr<M>& map) {
    auto out = std::make_shared<runtime::List>();
    for (auto& [k, v] : backingMap(map)) out->push_back(v);
    return out;
}
}  // namespace

LazyStringMap::LazyStringMap(runtime::TextMapPtr m, runtime::FunctionPtr init)
    : map(m ? std::move(m) : std::make_shared<runtime::TextMap>()), initializer(std::move(init)) {}

runtime::Dynamic LazyStringMap::get(const std::string& key) { return lazyGet(map, initializer, key); }
void LazyStringMap::set(const std::string& key, const runtime::Dynamic& value) { backingMap(map)[key] = value; }
bool LazyStringMap::exists(const std::string& key) const { return backingMap(map).count(key) > 0; }
bool LazyStringMap::remove(const std::string& key) { return backingMap(map).erase(key) > 0; }
runtime::ListPtr LazyStringMap::keys() const { return keysOf(map); }
runtime::ListPtr LazyStringMap::iterator() const { return valuesOf(map); }

LazyIntMap::LazyIntMap(runtime::IntMapPtr m, runtime::FunctionPtr init)
    : map(m ? std::move(m) : std::make_shared<runtime::IntMap>()), initializer(std::move(init)) {}

runtime::Dynamic LazyIntMap::get(int32_t key) { return lazyGet(map, initializer, key); }
void LazyIntMap::set(int32_t key, const runtime::Dynamic& value) { backingMap(map)[key] = value; }
bool LazyIntMap::exists(int32_t key) const { return backingMap(map).count(key) > 0; }
bool LazyIntMap::remove(int32_t key) { return backingMap(map).erase(key) > 0; }
runtime::ListPtr LazyIntMap::keys() const { return keysOf(map); }
runtime::ListPtr LazyIntMap::iterator() const { return valuesOf(map); }

// The initializer answers by name but is not in the field list.
RUNTIME_CLASS_TABLE(LazyStringMap, "com.corvex.utils.LazyStringMap")
    RUNTIME_FIELD(map)
    RUNTIME_FIELD_UNLISTED(initializer)
    RUNTIME_METHOD(get)
    RUNTIME_METHOD(set)
    RUNTIME_METHOD(exists)
    RUNTIME_METHOD(remove)
    RUNTIME_METHOD(keys)
    RUNTIME_METHOD(iterator)
    RUNTIME_CONSTRUCTOR(runtime::TextMapPtr, runtime::FunctionPtr)
RUNTIME_CLASS_TABLE_END(LazyStringMap)

RUNTIME_CLASS_TABLE(LazyIntMap, "com.corvex.utils.LazyIntMap")
    RUNTIME_FIELD(map)
    RUNTIME_FIELD_UNLISTED(initializer)
    RUNTIME_METHOD(get)
    RUNTIME_METHOD(set)
    RUNTIME_METHOD(exists)
    RUNTIME_METHOD(remove)
    RUNTIME_METHOD(keys)
    RUNTIME_METHOD(iterator)
    RUNTIME_CONSTRUCTOR(runtime::IntMapPtr, runtime::FunctionPtr)
RUNTIME_CLASS_TABLE_END(LazyIntMap)

}  // namespace com::corvex::utils
