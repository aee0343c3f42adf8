#include "runtime/ClassInfo.h"

#include <algorithm>

#include "runtime/Function.h"

namespace runtime {

namespace {

bool shorterOrBefore(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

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
    if (it == index.end() || entries[*it].name != name) return static_cast<Entry*>(nullptr);
    return &entries[*it];
}

class MethodValue final : public Function {
public:
    MethodValue(const MethodEntry& m, ObjectPtr self) : method_(m), self_(std::move(self)) {}

    Dynamic call(const List& args) const override { return method_.call(self_.get(), args); }
    bool equals(const Function& other) const noexcept override {
        if (this == &other) return true;
        auto* o = dynamic_cast<const MethodValue*>(&other);
        return o && o->method_.call == method_.call && o->method_.name == method_.name &&
               o->self_.get() == self_.get();
    }
    bool equalsOnlyItself() const noexcept override { return false; }
    std::string_view name() const noexcept override { return method_.name; }
    int arity() const noexcept override { return method_.arity; }
    const Object* boundObject() const noexcept override { return self_.get(); }

private:
    MethodEntry method_;
    ObjectPtr self_;
};

}  // namespace

ClassInfo::ClassInfo(std::string_view fullName, const ClassInfo* base) : fullName_(fullName), base_(base) {
    auto dot = fullName.rfind('.');
    shortName_ = dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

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
const StaticFieldEntry* ClassInfo::findStaticField(std::string_view name) const noexcept {
    return findIn(staticFieldIndex_, staticFields_, name);
}
const MethodEntry* ClassInfo::findStaticMethod(std::string_view name) const noexcept {
    return findIn(staticMethodIndex_, staticMethods_, name);
}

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

std::pair<bool, Dynamic> ClassInfo::getStaticByName(std::string_view name) const {
    if (auto* f = findStaticField(name)) return {true, f->get()};
    if (auto* m = findStaticMethod(name)) return {true, makeMethodValue(*m, nullptr)};
    return {false, Dynamic()};
}

bool ClassInfo::setStaticByName(std::string_view name, const Dynamic& value) const {
    auto* f = findStaticField(name);
    if (!f || !f->set) return false;
    f->set(value);
    return true;
}

ObjectPtr ClassInfo::create(const List& args) const { return creator_ ? creator_(args) : nullptr; }
ObjectPtr ClassInfo::createEmpty() const { return emptyCreator_ ? emptyCreator_() : nullptr; }

void ClassInfo::addField(FieldEntry e) { fields_.push_back(e); }
void ClassInfo::addMethod(MethodEntry e) { methods_.push_back(e); }
void ClassInfo::addStaticField(StaticFieldEntry e) { staticFields_.push_back(e); }
void ClassInfo::addStaticMethod(MethodEntry e) { staticMethods_.push_back(e); }

void ClassInfo::setCreators(Creator create, EmptyCreator createEmpty) {
    creator_ = create;
    emptyCreator_ = createEmpty;
}

void ClassInfo::seal() {
    sortIndex(fieldIndex_, fields_);
    sortIndex(methodIndex_, methods_);
    sortIndex(staticFieldIndex_, staticFields_);
    sortIndex(staticMethodIndex_, staticMethods_);
}

Dynamic makeMethodValue(const MethodEntry& method, ObjectPtr self) {
    return Dynamic(FunctionPtr(std::make_shared<MethodValue>(method, std::move(self))));
}

}  // namespace runtime
