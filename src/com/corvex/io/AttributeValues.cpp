#include "com/corvex/io/AttributeValues.h"

#include <algorithm>
#include <vector>

#include "com/corvex/behavior/BehaviorInstance.h"
#include "com/corvex/io/tdx/snippet/TdxMapElement.h"
#include "com/corvex/io/tdx/snippet/TdxSnippet.h"
#include "com/corvex/io/tdx/snippet/TdxAttribute.h"
#include "com/corvex/io/tdx/snippet/TdxAttributeDef.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxError.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"

namespace com::corvex::io {

namespace {

constexpr std::size_t MAX_MAP_DEPTH = 64;

// One conversion of a map value. A list block may be referred to from
// several places, so a value may name a list that holds it (a cycle) or
// name one list many times: the lists on the way down are kept to refuse a
// cycle, the nesting is bounded, and so are the entries built, by what the
// file could hold if no block were shared (an entry takes 8 bytes or more).
struct MapWalk {
    explicit MapWalk(const std::shared_ptr<::tdx::TdxListBase>& list)
        : fileBytes(list && list->getTdx() ? list->getTdx()->byteLength() : 0) {}

    void count(std::int64_t more) {
        entries += more;
        if (entries > fileBytes / 8)
            throw ::tdx::TdxError("A map value builds more entries than its file of " + std::to_string(fileBytes) +
                                  " bytes can hold without sharing");
    }

    std::vector<::tdx::Address> path;
    std::int64_t entries = 0;
    std::int64_t fileBytes;
};

runtime::TextMapPtr readMapIn(const std::shared_ptr<::tdx::TdxList>& list, MapWalk& walk);

// The value of a map element: a list of dynamic values becomes a List (one
// level), a list of records a nested map, anything else stays as read.
runtime::Dynamic mapValue(const runtime::Dynamic& value, MapWalk& walk) {
    if (auto dynamicList = value.objectAs<::tdx::TdxDynamicList>()) {
        walk.count(dynamicList->length());
        return runtime::Dynamic(AttributeValues::readList(dynamicList));
    }
    if (auto recordList = value.objectAs<::tdx::TdxList>()) return runtime::Dynamic(readMapIn(recordList, walk));
    return value;
}

runtime::TextMapPtr readMapIn(const std::shared_ptr<::tdx::TdxList>& list, MapWalk& walk) {
    if (!list) return nullptr;
    const ::tdx::Address at = list->getAddress();
    if (at != 0 && std::find(walk.path.begin(), walk.path.end(), at) != walk.path.end())
        throw ::tdx::TdxError("A map value holds itself (the list at address " + std::to_string(at) + ")");
    if (walk.path.size() == MAX_MAP_DEPTH)
        throw ::tdx::TdxError("A map value nested deeper than " + std::to_string(MAX_MAP_DEPTH) + " levels");
    walk.path.push_back(at);
    auto result = std::make_shared<runtime::TextMap>();
    const std::int32_t n = list->length();
    walk.count(n);
    for (std::int32_t i = 0; i < n; ++i) {
        auto& element = list->next<io::tdx::snippet::TdxMapElement>();
        std::string key = element.getKey();
        // The value is read (and a nested list walked through views of its
        // own) before the element view moves on.
        (*result)[key] = mapValue(element.getValue(), walk);
    }
    walk.path.pop_back();
    return result;
}

runtime::Dynamic convert(const std::string& type, const runtime::Dynamic& value) {
    if (type == "list") {
        auto list = value.objectAs<::tdx::TdxDynamicList>();
        return list ? runtime::Dynamic(AttributeValues::readList(list)) : runtime::Dynamic();
    }
    if (type == "map") {
        auto list = value.objectAs<::tdx::TdxList>();
        return list ? runtime::Dynamic(AttributeValues::readMap(list)) : runtime::Dynamic();
    }
    return value;
}

}  // namespace

runtime::TextMapPtr AttributeValues::readBehaviors(const std::shared_ptr<::tdx::TdxList>& list) {
    auto result = std::make_shared<runtime::TextMap>();
    if (!list) return result;
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        auto& snippet = list->next<io::tdx::snippet::TdxSnippet>();
        if (!snippet.getEnabled()) continue;
        const std::int32_t id = snippet.getId();
        // The properties list is a view of its own: reading it leaves the
        // snippet list's cursor where it is.
        auto values = readBehaviorProperties(snippet.getProperties());
        (*result)[std::to_string(id)] = std::make_shared<behavior::BehaviorInstance>(id, values);
    }
    return result;
}

runtime::TextMapPtr AttributeValues::readBehaviorProperties(const std::shared_ptr<::tdx::TdxList>& list) {
    auto result = std::make_shared<runtime::TextMap>();
    if (!list) return result;
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        auto& attribute = list->next<io::tdx::snippet::TdxAttribute>();
        const std::int32_t id = attribute.getId();
        (*result)[std::to_string(id)] = convert(attribute.getType(), attribute.getValue());
    }
    return result;
}

runtime::Dynamic AttributeValues::readAttribute(const std::string& type,
                                                const std::shared_ptr<io::tdx::snippet::TdxAttribute>& record) {
    if (!record) return {};
    return convert(type, record->getValue());
}

runtime::Dynamic AttributeValues::readAttributeDef(const std::string& type,
                                                   const std::shared_ptr<io::tdx::snippet::TdxAttributeDef>& record) {
    if (!record) return {};
    return convert(type, record->getDefaultValue());
}

runtime::ListPtr AttributeValues::readList(const std::shared_ptr<::tdx::TdxDynamicList>& list) {
    if (!list) return nullptr;
    auto result = std::make_shared<runtime::List>();
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) result->push_back(list->readObject());
    return result;
}

runtime::TextMapPtr AttributeValues::readMap(const std::shared_ptr<::tdx::TdxList>& list) {
    MapWalk walk(list);
    return readMapIn(list, walk);
}

RUNTIME_CLASS_TABLE(AttributeValues, "com.corvex.io.AttributeValues")
    RUNTIME_STATIC_METHOD(readBehaviors)
    RUNTIME_STATIC_METHOD(readBehaviorProperties)
    RUNTIME_STATIC_METHOD(readAttribute)
    RUNTIME_STATIC_METHOD(readAttributeDef)
    RUNTIME_STATIC_METHOD(readList)
    RUNTIME_STATIC_METHOD(readMap)
RUNTIME_CLASS_TABLE_END(AttributeValues)

}  // namespace com::corvex::io
