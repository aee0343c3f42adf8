/*
 * Keeps the member tables of runtime classes and finds fields, methods and properties in them by
 * name. The add functions fill the tables, then seal() sorts an index for each, and the find
 * functions search those indexes; an entry added later is not indexed until seal() runs again. The
 * find functions see one class, the lookup functions climb the chain of bases, and static access
 * stays within its class. A method read as a value becomes a MethodValue, which joins the entry to
 * its object.
 */
#include "runtime/ClassInfo.h"

#include <algorithm>

#include "runtime/Function.h"

namespace runtime {

namespace {

// Compares lengths first, so names of different length are settled without reading their text:
// "zip" comes before "apple". Sorting and searching must both use this order, or the search misses
// names.
bool shorterOrBefore(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

// Sorts positions and leaves the entries in the order they were added. Names "width", "x", "y"
// give the index 1, 2, 0. The stable sort keeps equal names in that order too, so a search meets
// the one added first.
template <class Entries>
void sortIndex(std::vector<unsigned>& index, const Entries& entries) {
    index.resize(entries.size());
    for (unsigned i = 0; i < index.size(); ++i) index[i] = i;
    std::stable_sort(index.begin(), index.end(),
                     [&](unsigned a, unsigned b) { return shorterOrBefore(entries[a].name, entries[b].name); });
}

template <class Entries>
auto* findIn(const std::vector<unsigned>& index, const Entries& entries, std::string_view name) {
    auto it = std::lower_bound(index.begin(), index.end(), name,
                               [&](unsigned i, std::string_view n) { return shorterOrBefore(entries[i].name, n); });
    using Entry = std::remove_reference_t<decltype(entries[0])>;
    // The search stops at the first name that is not before the wanted one, which may be another
    // name or the end.
    if (it == index.end() || entries[*it].name != name) return static_cast<Entry*>(nullptr);
    return &entries[*it];
}

// A method as a value, bound to its object, or to null for a static method.
class MethodValue final : public Function {
public:
    MethodValue(const MethodEntry& m, ObjectPtr self) : method_(m), self_(std::move(self)) {}

    Dynamic call(const List& args) const override { return method_.call(self_.get(), args); }
    bool equals(const Function& other) const noexcept override {
        if (this == &other) return true;
        auto* o = dynamic_cast<const MethodValue*>(&other);
        // Reading a method twice makes two objects, so they are equal when they bind the same
        // method to the same object. Entries that run through customInvoke share one invoke
        // pointer; custom and the name tell them apart.
        return o && o->method_.invoke == method_.invoke && o->method_.custom == method_.custom &&
               o->method_.name == method_.name && o->self_.get() == self_.get();
    }
    bool equalsOnlyItself() const noexcept override { return false; }
    std::string_view name() const noexcept override { return method_.name; }
    int arity() const noexcept override { return method_.arity; }
    const Object* boundObject() const noexcept override { return self_.get(); }

private:
    // A copy, so the value does not depend on the class's vector, which moves its entries as it
    // grows.
    MethodEntry method_;
    ObjectPtr self_;
};

}  // namespace

// Picks the argument for parameter i. With arity 3 and two defaults, firstDefault is 1, so a
// missing or null argument 2 gives defaults[1]. A required parameter gets its null as passed, or
// the shared empty value when missing. The result is a reference, possibly into args, so it must
// not outlive the list.
const Dynamic& MethodEntry::argument(const List& args, std::size_t i) const noexcept {
    static const Dynamic none;
    if (i < args.size() && !args[i].isNull()) return args[i];
    std::size_t firstDefault = static_cast<std::size_t>(arity - defaultCount);
    if (i >= firstDefault && i < static_cast<std::size_t>(arity)) return defaults[i - firstDefault];
    return i < args.size() ? args[i] : none;
}

ClassInfo::ClassInfo(std::string_view fullName, const ClassInfo* base) : fullName_(fullName), base_(base) {
    auto dot = fullName.rfind('.');
    // "ui.Button" gives "Button"; a name without a dot is its own short name.
    shortName_ = dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

// Compares addresses, so a class needs one single ClassInfo. A class counts as its own kind.
bool ClassInfo::isA(const ClassInfo& cls) const noexcept {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c == &cls) return true;
    return false;
}

const FieldEntry* ClassInfo::findField(std::string_view name) const noexcept {
    return findIn(fieldIndex_, fields_, name);
}
const MethodEntry* ClassInfo::findMethod(std::string_view name) const noexcept {
    return findIn(methodIndex_, methods_, name);
}
const PropertyEntry* ClassInfo::findProperty(std::string_view name) const noexcept {
    return findIn(propertyIndex_, properties_, name);
}
const StaticFieldEntry* ClassInfo::findStaticField(std::string_view name) const noexcept {
    return findIn(staticFieldIndex_, staticFields_, name);
}
const MethodEntry* ClassInfo::findStaticMethod(std::string_view name) const noexcept {
    return findIn(staticMethodIndex_, staticMethods_, name);
}
const StaticPropertyEntry* ClassInfo::findStaticProperty(std::string_view name) const noexcept {
    return findIn(staticPropertyIndex_, staticProperties_, name);
}

// The nearest class wins: an entry in a subclass hides one of the same name in its bases.
const FieldEntry* ClassInfo::lookupField(std::string_view name) const noexcept {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (auto* f = c->findField(name)) return f;
    return nullptr;
}

const MethodEntry* ClassInfo::lookupMethod(std::string_view name) const noexcept {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (auto* m = c->findMethod(name)) return m;
    return nullptr;
}

const PropertyEntry* ClassInfo::lookupProperty(std::string_view name) const noexcept {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (auto* p = c->findProperty(name)) return p;
    return nullptr;
}

// The bool tells an unknown name from a member whose value is null. Fields go before methods.
std::pair<bool, Dynamic> ClassInfo::getStaticByName(std::string_view name) const {
    if (auto* f = findStaticField(name)) return {true, f->get()};
    if (auto* m = findStaticMethod(name)) return {true, makeMethodValue(*m, nullptr)};
    return {false, Dynamic()};
}

bool ClassInfo::setStaticByName(std::string_view name, const Dynamic& value) const {
    auto* f = findStaticField(name);
    // Methods cannot be assigned, and a field without a setter refuses the value.
    if (!f || !f->set) return false;
    f->set(value);
    return true;
}

std::pair<bool, Dynamic> ClassInfo::getStaticProperty(std::string_view name) const {
    // A property without a getter is passed over, and the name is tried as a plain field or
    // method.
    if (auto* p = findStaticProperty(name); p && p->get) return {true, p->get()};
    return getStaticByName(name);
}

bool ClassInfo::setStaticProperty(std::string_view name, const Dynamic& value) const {
    if (auto* p = findStaticProperty(name); p && p->set) {
        p->set(value);
        return true;
    }
    return setStaticByName(name, value);
}

// Gives null when the class has no creator. With arity 3 and defaults 5 and 6, the arguments (1)
// grow to (1, null, null) and become (1, 5, 6). Arguments beyond the arity are passed on
// untouched.
ObjectPtr ClassInfo::create(const List& args) const {
    if (!creator_) return nullptr;
    if (constructorDefaults_.empty()) return creator_(args);
    // Missing or null trailing arguments take their declared defaults.
    List filled(args);
    if (filled.size() < static_cast<std::size_t>(constructorArity_)) filled.resize(constructorArity_);
    std::size_t first = constructorArity_ - constructorDefaults_.size();
    for (std::size_t i = first; i < static_cast<std::size_t>(constructorArity_); ++i)
        if (filled[i].isNull()) filled[i] = constructorDefaults_[i - first];
    return creator_(filled);
}
ObjectPtr ClassInfo::createEmpty() const { return emptyCreator_ ? emptyCreator_() : nullptr; }

void ClassInfo::addField(FieldEntry e) {
    fields_.push_back(e);
    instanceNames_.push_back(e.name);
}
void ClassInfo::addMethod(MethodEntry e) {
    methods_.push_back(e);
    instanceNames_.push_back(e.name);
}
// Unlike fields and methods, a property enters no list of names by itself; addListedName() can add
// it.
void ClassInfo::addProperty(PropertyEntry e) { properties_.push_back(e); }
void ClassInfo::addStaticField(StaticFieldEntry e) {
    staticFields_.push_back(e);
    staticNames_.push_back(e.name);
}
void ClassInfo::addStaticMethod(MethodEntry e) {
    staticMethods_.push_back(e);
    staticNames_.push_back(e.name);
}
void ClassInfo::addStaticProperty(StaticPropertyEntry e) { staticProperties_.push_back(e); }
void ClassInfo::addListedName(std::string_view name, bool isStatic) {
    (isStatic ? staticNames_ : instanceNames_).push_back(name);
}

// Each set of defaults gets its own array, so the returned pointer stays good while defaultBlocks_
// grows, for as long as this ClassInfo lives.
const Dynamic* ClassInfo::keepDefaults(std::vector<Dynamic> values) {
    auto block = std::make_unique<Dynamic[]>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) block[i] = std::move(values[i]);
    defaultBlocks_.push_back(std::move(block));
    return defaultBlocks_.back().get();
}

void ClassInfo::setCreators(Creator create, EmptyCreator createEmpty, int constructorArity) {
    creator_ = create;
    emptyCreator_ = createEmpty;
    constructorArity_ = constructorArity;
    // With more defaults than parameters, the subtraction in create() would wrap round to a huge
    // index, so such a set is dropped.
    if (constructorDefaults_.size() > static_cast<std::size_t>(constructorArity_)) constructorDefaults_.clear();
}

void ClassInfo::setConstructorDefaults(std::vector<Dynamic> values) { constructorDefaults_ = std::move(values); }

// Must follow the last add. It may run again, since each index is rebuilt from nothing.
void ClassInfo::seal() {
    sortIndex(fieldIndex_, fields_);
    sortIndex(methodIndex_, methods_);
    sortIndex(propertyIndex_, properties_);
    sortIndex(staticFieldIndex_, staticFields_);
    sortIndex(staticMethodIndex_, staticMethods_);
    sortIndex(staticPropertyIndex_, staticProperties_);
}

namespace detail {
Dynamic customInvoke(const MethodEntry& e, Object* self, const List& args) { return e.custom(self, args); }
}  // namespace detail

Dynamic makeMethodValue(const MethodEntry& method, ObjectPtr self) {
    return Dynamic(FunctionPtr(std::make_shared<MethodValue>(method, std::move(self))));
}

}  // namespace runtime
