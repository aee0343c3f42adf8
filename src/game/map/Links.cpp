// Links of the map to classes of other subsystems, by their full names.

#include "game/map/Links.h"

#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

namespace game::map::links {

runtime::ObjectPtr make(std::string_view className, const runtime::List& args) {
    const runtime::ClassInfo* cls = runtime::classes::find(className);
    // An unknown name and a class that cannot be created both end in null, so callers must test
    // the result.
    if (!cls || !cls->canCreate()) return nullptr;
    return cls->create(args);
}

runtime::Dynamic call(const runtime::ObjectPtr& object, std::string_view method, const runtime::List& args) {
    if (!object) return {};
    // The lookup goes through the object's own class information, so no class name is needed.
    const runtime::MethodEntry* m = object->classInfo().lookupMethod(method);
    return m ? m->call(object.get(), args) : runtime::Dynamic();
}

runtime::Dynamic callStatic(std::string_view className, std::string_view method, const runtime::List& args) {
    const runtime::ClassInfo* cls = runtime::classes::find(className);
    const runtime::MethodEntry* m = cls ? cls->findStaticMethod(method) : nullptr;
    // A class-level method has no object to work on, hence the null in its place.
    return m ? m->call(nullptr, args) : runtime::Dynamic();
}

// This only looks the method up and never runs it, so it can be asked before callStatic to tell a
// missing method from a null answer.
bool hasStatic(std::string_view className, std::string_view method) {
    const runtime::ClassInfo* cls = runtime::classes::find(className);
    return cls && cls->findStaticMethod(method);
}

runtime::Dynamic getStatic(std::string_view className, std::string_view name) {
    const runtime::ClassInfo* cls = runtime::classes::find(className);
    return cls ? cls->getStaticProperty(name).second : runtime::Dynamic();
}

}  // namespace game::map::links
