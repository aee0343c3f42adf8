#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Dynamic.h"

namespace runtime {

struct MethodEntry;

/// Reads a field of an object of the table's class.
using FieldGetter = Dynamic (*)(Object& self);
/// Writes a field, converting the value to the field's kind.
using FieldSetter = void (*)(Object& self, const Dynamic& value);
/// A hand-written call adapter: self is null for class-level methods.
using MethodThunk = Dynamic (*)(Object* self, const List& args);
/// What a method entry runs: converts the arguments (taking the entry's
/// defaults for missing or null trailing ones), calls, wraps the result.
using MethodInvoker = Dynamic (*)(const MethodEntry& entry, Object* self, const List& args);
using StaticGetter = Dynamic (*)();
using StaticSetter = void (*)(const Dynamic& value);
using Creator = ObjectPtr (*)(const List& args);
using EmptyCreator = ObjectPtr (*)();

struct FieldEntry {
    std::string_view name;
    FieldGetter get;
    FieldSetter set;      ///< null for a field that cannot be written
    bool listed = true;   ///< reported by listFields
};

struct MethodEntry {
    std::string_view name;
    MethodInvoker invoke;
    int arity;  ///< declared parameter count
    /// The values of the last defaultCount parameters when an argument is
    /// missing or null; owned by the class's table.
    const Dynamic* defaults = nullptr;
    int defaultCount = 0;
    MethodThunk custom = nullptr;  ///< the adapter of a hand-written entry

    Dynamic call(Object* self, const List& args) const { return invoke(*this, self, args); }
    /// Argument i as the method receives it: the given value, else the
    /// parameter's default, else null.
    const Dynamic& argument(const List& args, std::size_t i) const noexcept;
};

struct StaticFieldEntry {
    std::string_view name;
    StaticGetter get;
    StaticSetter set;  ///< null for a constant
};

/// A property: what a property read or write of the name runs. Either side
/// may be missing; that side then goes to the field of the same name.
struct PropertyEntry {
    std::string_view name;
    FieldGetter get;
    FieldSetter set;
};

struct StaticPropertyEntry {
    std::string_view name;
    StaticGetter get;
    StaticSetter set;
};

/// The member table of one class: its fields in declared order, methods,
/// properties, class-level members, the ordered name lists of its type
/// information, and how to create it. Built once by the RUNTIME_CLASS_TABLE
/// macros (runtime/ClassTable.h); never changes after.
class ClassInfo {
public:
    ClassInfo(std::string_view fullName, const ClassInfo* base);

    /// "com.corvex.behavior.Script".
    std::string_view fullName() const noexcept { return fullName_; }
    /// The part after the last dot ("Script").
    std::string_view shortName() const noexcept { return shortName_; }
    const ClassInfo* base() const noexcept { return base_; }
    /// True when this is cls or derives from it.
    bool isA(const ClassInfo& cls) const noexcept;

    // This class's own entries only (no base classes).
    const FieldEntry* findField(std::string_view name) const noexcept;
    const MethodEntry* findMethod(std::string_view name) const noexcept;
    const PropertyEntry* findProperty(std::string_view name) const noexcept;
    const StaticFieldEntry* findStaticField(std::string_view name) const noexcept;
    const MethodEntry* findStaticMethod(std::string_view name) const noexcept;
    const StaticPropertyEntry* findStaticProperty(std::string_view name) const noexcept;
    const std::vector<FieldEntry>& fields() const noexcept { return fields_; }
    const std::vector<MethodEntry>& methods() const noexcept { return methods_; }
    const std::vector<StaticFieldEntry>& staticFields() const noexcept { return staticFields_; }
    const std::vector<MethodEntry>& staticMethods() const noexcept { return staticMethods_; }
    /// The instance names of the class's type information: its own fields
    /// and methods in declared order, interleaved as declared, and any names
    /// listed without an entry. Properties are not among them.
    const std::vector<std::string_view>& instanceNames() const noexcept { return instanceNames_; }
    /// The class-level names, in declared order.
    const std::vector<std::string_view>& staticNames() const noexcept { return staticNames_; }

    // Along the chain of base classes, this class first.
    const FieldEntry* lookupField(std::string_view name) const noexcept;
    const MethodEntry* lookupMethod(std::string_view name) const noexcept;
    const PropertyEntry* lookupProperty(std::string_view name) const noexcept;

    /// A class-level field's value or a class-level method as an unbound
    /// method value; {false, null} for any other name. Class-level members
    /// are the class's own: a derived class does not answer its base's.
    std::pair<bool, Dynamic> getStaticByName(std::string_view name) const;
    /// Writes a class-level field; false (and nothing stored) for any other
    /// name or a constant.
    bool setStaticByName(std::string_view name, const Dynamic& value) const;
    /// As getStaticByName, but a class-level property runs its getter.
    std::pair<bool, Dynamic> getStaticProperty(std::string_view name) const;
    /// As setStaticByName, but a class-level property runs its setter.
    bool setStaticProperty(std::string_view name, const Dynamic& value) const;

    /// The constructor run with the arguments (element i is parameter i,
    /// missing ones null or their declared defaults); null when the class
    /// cannot be created by name.
    ObjectPtr create(const List& args) const;
    /// The object made with its default state, no constructor arguments;
    /// null when the class has none.
    ObjectPtr createEmpty() const;
    bool canCreate() const noexcept { return creator_ != nullptr; }
    bool canCreateEmpty() const noexcept { return emptyCreator_ != nullptr; }

    // Filled by ClassBuilder.
    void addField(FieldEntry e);
    void addMethod(MethodEntry e);
    void addProperty(PropertyEntry e);
    void addStaticField(StaticFieldEntry e);
    void addStaticMethod(MethodEntry e);
    void addStaticProperty(StaticPropertyEntry e);
    /// A name of the type information that answers nothing by name.
    void addListedName(std::string_view name, bool isStatic);
    /// Keeps default argument values for the table's life.
    const Dynamic* keepDefaults(std::vector<Dynamic> values);
    void setCreators(Creator create, EmptyCreator createEmpty, int constructorArity);
    void setConstructorDefaults(std::vector<Dynamic> values);
    /// Sorts the name indexes; called once when the table is complete.
    void seal();

private:
    std::string_view fullName_;
    std::string_view shortName_;
    const ClassInfo* base_;
    std::vector<FieldEntry> fields_;
    std::vector<MethodEntry> methods_;
    std::vector<PropertyEntry> properties_;
    std::vector<StaticFieldEntry> staticFields_;
    std::vector<MethodEntry> staticMethods_;
    std::vector<StaticPropertyEntry> staticProperties_;
    std::vector<std::string_view> instanceNames_, staticNames_;
    // Positions into the vectors above, ordered by (length, text), so that a
    // lookup compares lengths first and allocates nothing.
    std::vector<unsigned> fieldIndex_, methodIndex_, propertyIndex_;
    std::vector<unsigned> staticFieldIndex_, staticMethodIndex_, staticPropertyIndex_;
    // Each block stays where it is when the vector grows or the table moves.
    std::vector<std::unique_ptr<Dynamic[]>> defaultBlocks_;
    std::vector<Dynamic> constructorDefaults_;
    int constructorArity_ = 0;
    Creator creator_ = nullptr;
    EmptyCreator emptyCreator_ = nullptr;
};

/// A method value: a callable holding the member's entry and, for an
/// instance method, the object it acts on (kept alive by the value). Two
/// method values are equal when member and object are the same.
Dynamic makeMethodValue(const MethodEntry& method, ObjectPtr self);

}  // namespace runtime
