/*
 * Keeps one program-wide map from full class name to member table, which creation by name searches
 * before passing the arguments on.
 */
#include "runtime/ClassRegistry.h"

#include <map>
#include <string>

namespace runtime::classes {

namespace {
// Built on first use, because registrars in other source files call add during static
// initialization, in no fixed order. The transparent comparator lets find search by string_view
// without building a string.
std::map<std::string, const ClassInfo*, std::less<>>& registry() {
    static std::map<std::string, const ClassInfo*, std::less<>> r;
    return r;
}
}  // namespace

void add(const ClassInfo& cls) { registry()[std::string(cls.fullName())] = &cls; }

const ClassInfo* find(std::string_view fullName) {
    auto& r = registry();
    auto it = r.find(fullName);
    return it == r.end() ? nullptr : it->second;
}

ObjectPtr create(std::string_view fullName, const List& args) {
    const ClassInfo* c = find(fullName);
    return c ? c->create(args) : nullptr;
}

ObjectPtr createEmpty(std::string_view fullName) {
    const ClassInfo* c = find(fullName);
    return c ? c->createEmpty() : nullptr;
}

std::vector<const ClassInfo*> all() {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, cls] : registry()) out.push_back(cls);
    return out;
}

}  // namespace runtime::classes
