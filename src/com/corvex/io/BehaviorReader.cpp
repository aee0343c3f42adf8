/*
 * Converts behaviour definition records into Behavior models. readBehavior copies the plain
 * fields, then walks the attribute list once and hands each element to readAttribute, together
 * with the attached-event flag that decides on hiding. Default values go through AttributeValues,
 * which converts them by the attribute's type name.
 */
#include "com/corvex/io/BehaviorReader.h"

#include "com/corvex/io/AttributeValues.h"
#include "com/corvex/behavior/Attribute.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/io/tdx/snippet/TdxAttributeDef.h"
#include "com/corvex/io/tdx/snippet/TdxSnippetDef.h"
#include "runtime/ClassTable.h"

namespace com::corvex::io {

std::shared_ptr<behavior::Behavior> BehaviorReader::readBehavior(
    const std::shared_ptr<io::tdx::snippet::TdxSnippetDef>& record) {
    if (!record) return nullptr;
    const std::int32_t id = record->getId();
    std::string name = record->getName();
    std::string classname = record->getClassname();
    const bool attachedEvent = record->getAttachedEvent();
    std::string type = record->getType();
    auto attributes = std::make_shared<runtime::TextMap>();
    const auto& list = record->getAttributes();
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        auto& element = list->next<io::tdx::snippet::TdxAttributeDef>();
        const std::int32_t attributeID = element.getId();
        // This is the list's one element view, re-seated by the next read, so the attribute has to
        // be built from it before the loop goes on. Its ID becomes a text key such as "12", and a
        // repeated ID replaces the earlier attribute.
        auto view = std::static_pointer_cast<io::tdx::snippet::TdxAttributeDef>(list->obj);
        (*attributes)[std::to_string(attributeID)] = readAttribute(view, attachedEvent);
    }
    return std::make_shared<behavior::Behavior>(nullptr, nullptr, id, name, classname, true, true, attributes, type,
                                                attachedEvent);
}

std::shared_ptr<behavior::Attribute> BehaviorReader::readAttribute(
    const std::shared_ptr<io::tdx::snippet::TdxAttributeDef>& record, bool isEvent) {
    if (!record) return nullptr;
    const std::int32_t id = record->getId();
    std::string name = record->getName();
    std::string fullname = record->getFullname();
    // The stored flag counts only outside event sheets; for an event it is not even read.
    const bool hidden = isEvent ? true : record->getHidden();
    std::string type = record->getType();
    runtime::Dynamic value = AttributeValues::readAttributeDef(type, record);
    return std::make_shared<behavior::Attribute>(id, name, fullname, value, type, nullptr, hidden);
}

RUNTIME_CLASS_TABLE(BehaviorReader, "com.corvex.io.BehaviorReader")
    RUNTIME_STATIC_METHOD(readBehavior)
    RUNTIME_STATIC_METHOD(readAttribute)
RUNTIME_CLASS_TABLE_END(BehaviorReader)

}  // namespace com::corvex::io
