#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class Dynamic;
class List;
class ClassInfo;

/// Base of every object that a dynamic value can hold: engine objects,
/// display objects, records and behaviours. Objects are shared freely and are
/// always held by std::shared_ptr; create them with std::make_shared.
///
/// Every class answers for its members by exact name. The defaults below go
/// through the class tables (runtime/ClassTable.h): a class declared with
/// RUNTIME_CLASS answers its own members first, then its base class's.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    /// The table of the most derived class declared with RUNTIME_CLASS.
    virtual const ClassInfo& classInfo() const;
    /// The table of Object itself: no members; the root of every chain.
    static const ClassInfo& staticClassInfo();

    /// A field's value, or an instance method as a method value bound to this
    /// object; null for any other name.
    virtual Dynamic getFieldByName(std::string_view name);
    /// Writes a field (converted to its kind) and returns the value given;
    /// fails with "Invalid field:" + name for any other name.
    virtual Dynamic setFieldByName(std::string_view name, const Dynamic& value);
    /// Appends the instance field names: the class's own in declared order,
    /// then those of its base classes.
    virtual void listFields(List& out) const;
    /// The class's full name ("com.corvex.behavior.Script").
    virtual std::string className() const;
    /// The text form; by default the class's short name.
    virtual std::string toString() const;

    Dynamic getField(std::string_view name);
    Dynamic setField(std::string_view name, const Dynamic& value);
    /// A property read: the property's getter when the class has one for the
    /// name, else the field (getFieldByName).
    Dynamic getProperty(std::string_view name);
    /// A property write: the property's setter when the class has one for
    /// the name, else the field (setFieldByName); returns the value given.
    Dynamic setProperty(std::string_view name, const Dynamic& value);

protected:
    /// The table lookup behind getFieldByName, for overrides that answer
    /// some names themselves first.
    Dynamic getFieldFromTable(std::string_view name);
    /// The table write behind setFieldByName; false when no table knows it.
    bool setFieldFromTable(std::string_view name, const Dynamic& value);
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace runtime
