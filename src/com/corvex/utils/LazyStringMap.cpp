#include "com/corvex/utils/LazyStringMap.h"

#include "runtime/ClassTable.h"
#include "runtime/Function.h"

namespace com::corvex::utils {

namespace {
template <class M, class K>
runtime::Dynamic lazyGet(M& map, const runtime::FunctionPtr& init, const K& key) {
    auto it = map->find(key);
    if (it != map->end() && !it->second.isNull()) return it->second;
    runtime::Dynamic v;
    if (init) v = init->call({runtime::Dynamic(key)});
    // The initializer may itself have stored a value for the key; the one it
    // returns is stored over it.
    (*map)[key] = v;
    return v;
}
}  // namespace

LazyStringMap::LazyStringMap(runtime::TextMapPtr m, runtime::FunctionPtr init)
    : map(m ? std::move(m) : std::make_shared<runtime::TextMap>()), initializer(std::move(init)) {}

runtime::Dynamic LazyStringMap::get(const std::string& key) { return lazyGet(map, initializer, key); }
void LazyStringMap::set(const std::string& key, const runtime::Dynamic& value) { (*map)[key] = value; }
bool LazyStringMap::exists(const std::string& key) const { return map->count(key) > 0; }
bool LazyStringMap::remove(const std::string& key) { return map->erase(key) > 0; }
runtime::ListPtr LazyStringMap::keys() const {
    auto out = std::make_shared<runtime::List>();
    for (auto& [k, v] : *map) out->push_back(k);
    return out;
}
runtime::ListPtr LazyStringMap::iterator() const {
    auto out = std::make_shared<runtime::List>();
    for (auto& [k, v] : *map) out->push_back(v);
    return out;
}

LazyIntMap::LazyIntMap(runtime::IntMapPtr m, runtime::FunctionPtr init)
    : map(m ? std::move(m) : std::make_shared<runtime::IntMap>()), initializer(std::move(init)) {}

runtime::Dynamic LazyIntMap::get(int32_t key) { return lazyGet(map, initializer, key); }
void LazyIntMap::set(int32_t key, const runtime::Dynamic& value) { (*map)[key] = value; }
bool LazyIntMap::exists(int32_t key) const { return map->count(key) > 0; }
bool LazyIntMap::remove(int32_t key) { return map->erase(key) > 0; }
runtime::ListPtr LazyIntMap::keys() const {
    auto out = std::make_shared<runtime::List>();
    for (auto& [k, v] : *map) out->push_back(k);
    return out;
}
runtime::ListPtr LazyIntMap::iterator() const {
    auto out = std::make_shared<runtime::List>();
    for (auto& [k, v] : *map) out->push_back(v);
    return out;
}

runtime::Dynamic LazyStringMap::getFieldByName(std::string_view name) {
    if (name == "initializer") return runtime::Dynamic(initializer);
    return getFieldFromTable(name);
}
runtime::Dynamic LazyStringMap::setFieldByName(std::string_view name, const runtime::Dynamic& value) {
    if (name == "initializer") {
        initializer = value.function();
        return value;
    }
    return Object::setFieldByName(name, value);
}
runtime::Dynamic LazyIntMap::getFieldByName(std::string_view name) {
    if (name == "initializer") return runtime::Dynamic(initializer);
    return getFieldFromTable(name);
}
runtime::Dynamic LazyIntMap::setFieldByName(std::string_view name, const runtime::Dynamic& value) {
    if (name == "initializer") {
        initializer = value.function();
        return value;
    }
    return Object::setFieldByName(name, value);
}

// The initializer is readable and writable by name but not listed: it is
// answered by hand rather than through the field table.
RUNTIME_CLASS_TABLE(LazyStringMap, "com.corvex.utils.LazyStringMap")
    RUNTIME_FIELD(map)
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
    RUNTIME_METHOD(get)
    RUNTIME_METHOD(set)
    RUNTIME_METHOD(exists)
    RUNTIME_METHOD(remove)
    RUNTIME_METHOD(keys)
    RUNTIME_METHOD(iterator)
    RUNTIME_CONSTRUCTOR(runtime::IntMapPtr, runtime::FunctionPtr)
RUNTIME_CLASS_TABLE_END(LazyIntMap)

}  // namespace com::corvex::utils
