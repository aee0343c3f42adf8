#pragma once

#include <memory>

#include "runtime/Class.h"

namespace com::corvex::behavior {
class Attribute;
class Behavior;
}  // namespace com::corvex::behavior
namespace com::corvex::io::tdx::snippet {
class TdxAttributeDef;
class TdxSnippetDef;
}  // namespace com::corvex::io::tdx::snippet

namespace com::corvex::io {

/// Builds behaviour definitions, with their attributes, from the records of
/// the behaviour file. A definition is built without an engine, so its
/// class is not looked up.
class BehaviorReader : public runtime::Object {
    RUNTIME_CLASS(BehaviorReader, runtime::Object)

    static std::shared_ptr<behavior::Behavior> readBehavior(
        const std::shared_ptr<io::tdx::snippet::TdxSnippetDef>& record);
    /// Every attribute of an event sheet (`isEvent`) is hidden.
    static std::shared_ptr<behavior::Attribute> readAttribute(
        const std::shared_ptr<io::tdx::snippet::TdxAttributeDef>& record, bool isEvent);

private:
    BehaviorReader() = default;
};

}  // namespace com::corvex::io
