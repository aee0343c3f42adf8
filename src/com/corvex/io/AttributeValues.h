#pragma once

#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace tdx {
class TdxDynamicList;
class TdxList;
}  // namespace tdx
namespace com::corvex::io::tdx::snippet {
class TdxAttribute;
class TdxAttributeDef;
}  // namespace com::corvex::io::tdx::snippet

namespace com::corvex::io {

/// Reads behaviour attachments and attribute values: "list" values become
/// Lists, "map" values text maps (nested up to 64 levels), any other value
/// is kept as read. Keys are the decimal text of IDs ("12"). A map value
/// that holds itself, nests deeper, or builds more entries than its file
/// holds without shared blocks is refused with a TdxError.
class AttributeValues : public runtime::Object {
    RUNTIME_CLASS(AttributeValues, runtime::Object)

    /// Behaviour ID to BehaviorInstance, from TdxSnippet records; disabled ones are left out.
    static runtime::TextMapPtr readBehaviors(const std::shared_ptr<::tdx::TdxList>& list);
    /// Attribute ID to value, from TdxAttribute records.
    static runtime::TextMapPtr readBehaviorProperties(const std::shared_ptr<::tdx::TdxList>& list);
    /// The value of the record's `value`, converted by the type name.
    static runtime::Dynamic readAttribute(const std::string& type,
                                          const std::shared_ptr<io::tdx::snippet::TdxAttribute>& record);
    /// The value of the record's `defaultValue`, converted by the type name.
    static runtime::Dynamic readAttributeDef(const std::string& type,
                                             const std::shared_ptr<io::tdx::snippet::TdxAttributeDef>& record);
    /// The elements, each read unchanged; null for null.
    static runtime::ListPtr readList(const std::shared_ptr<::tdx::TdxDynamicList>& list);
    /// Key to value, from TdxMapElement records; null for null.
    static runtime::TextMapPtr readMap(const std::shared_ptr<::tdx::TdxList>& list);

private:
    AttributeValues() = default;
};

}  // namespace com::corvex::io
