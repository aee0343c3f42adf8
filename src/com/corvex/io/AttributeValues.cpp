#include "com/corvex/io/AttributeValues.h"

#include "com/corvex/behavior/BehaviorInstance.h"
#include "com/corvex/io/tdx/snippet/TdxMapElement.h"
#include "com/corvex/io/tdx/snippet/TdxSnippet.h"
#include "com/corvex/io/tdx/snippet/TdxAttribute.h"
#include "com/corvex/io/tdx/snippet/TdxAttributeDef.h"
#include "runtime/ClassTable.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"

namespace com::corvex::io {

namespace {

// The value of a map element: a list of dynamic values becomes a List (one
// level), a list of records a nested map, anything else stays as read.
runtime::Dynamic mapValue(const runtime::Dynamic& value) {
    if (auto dynamicList = value.objectAs<::tdx::TdxDynamicList>()) return runtime::Dynamic(AttributeValues::readList(dynamicList));
    if (auto recordList = value.objectAs<::tdx::TdxList>()) return runtime::Dynamic(AttributeValues::readMap(recordList));
    return value;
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
    if (!list) return nullptr;
    auto result = std::make_shared<runtime::TextMap>();
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        auto& element = list->next<io::tdx::snippet::TdxMapElement>();
        std::string key = element.getKey();
        // The value is read (and a nested list walked through views of its
        // own) before the element view moves on.
        (*result)[key] = mapValue(element.getValue());
    }
    return result;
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
