/*
 * Answers reads and writes of an object's members by name, using the ClassInfo table that
 * classInfo() selects. getField and setField go straight to the virtual ByName methods, whose
 * defaults consult the table. getProperty and setProperty try an accessor first and otherwise take
 * that same path, so an override of a ByName method affects both routes.
 */
#include "runtime/Object.h"

#include "runtime/ClassInfo.h"
#include "runtime/Failure.h"

namespace runtime {

const ClassInfo& Object::staticClassInfo() {
    static const ClassInfo info = [] {
        ClassInfo i("Object", nullptr);
        i.seal();
        return i;
    }();
    return info;
}

const ClassInfo& Object::classInfo() const { return staticClassInfo(); }

Dynamic Object::getFieldFromTable(std::string_view name) {
    const ClassInfo& cls = classInfo();
    if (auto* f = cls.lookupField(name)) return f->get(*this);
    if (auto* m = cls.lookupMethod(name)) {
        // lock() gives null for an object without a shared owner, where shared_from_this() would
        // throw.
        ObjectPtr self = weak_from_this().lock();
        // An object not held by a shared_ptr (one on the stack in a test):
        // the value points at it without owning it.
        if (!self) self = ObjectPtr(ObjectPtr(), this);
        return makeMethodValue(*m, std::move(self));
    }
    return {};
}

bool Object::setFieldFromTable(std::string_view name, const Dynamic& value) {
    auto* f = classInfo().lookupField(name);
    // A field without a setter is refused like an unknown name, so setFieldByName throws for both.
    if (!f || !f->set) return false;
    f->set(*this, value);
    return true;
}

Dynamic Object::getFieldByName(std::string_view name) { return getFieldFromTable(name); }

Dynamic Object::setFieldByName(std::string_view name, const Dynamic& value) {
    if (!setFieldFromTable(name, value)) throw Failure("Invalid field:" + std::string(name));
    return value;
}

void Object::listFields(List& out) const {
    for (const ClassInfo* c = &classInfo(); c; c = c->base())
        for (const FieldEntry& f : c->fields())
            if (f.listed) out.emplace_back(f.name);
}

std::string Object::className() const { return std::string(classInfo().fullName()); }

std::string Object::toString() const { return std::string(classInfo().shortName()); }

Dynamic Object::getField(std::string_view name) { return getFieldByName(name); }

Dynamic Object::setField(std::string_view name, const Dynamic& value) { return setFieldByName(name, value); }

Dynamic Object::getProperty(std::string_view name) {
    if (auto* p = classInfo().lookupProperty(name); p && p->get) return p->get(*this);
    return getFieldByName(name);
}

Dynamic Object::setProperty(std::string_view name, const Dynamic& value) {
    // A property that has only a getter falls through to the field write and fails there unless a
    // writable field has the same name.
    if (auto* p = classInfo().lookupProperty(name); p && p->set) {
        p->set(*this, value);
        return value;
    }
    return setFieldByName(name, value);
}

}  // namespace runtime
