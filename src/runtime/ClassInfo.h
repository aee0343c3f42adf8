#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Dynamic.h"

namespace runtime {

/// Reads a field of an object of the table's class.
using FieldGetter = Dynamic (*)(Object& self);
/// Writes a field, converting the value to the field's kind.
using FieldSetter = void (*)(Object& self, const Dynamic& value);
/// Calls a method with a list of arguments (self is null for class-level
/// methods); converts the arguments and wraps the result.
using MethodThunk = Dynamic (*)(Object* self, const List& args);
using StaticGetter = Dynamic (*)();
using StaticSetter = void (*)(const Dynamic& value);
using Creator = ObjectPtr (*)(const List& args);
using EmptyCreator = ObjectPtr (*)();

struct FieldEntry {
    std::string_view name;
    FieldGetter get;
    FieldSetter set;  ///< null for a field that cannot be written
};

struct MethodEntry {
    std::string_view name;
    MethodThunk call;
    int arity;  ///< declared parameter count
};

struct StaticFieldEntry {
    std::string_view name;
    StaticGetter get;
    StaticSetter set;  ///< null for a constant
};

/// The member table of one class: its fields in declared order, methods,
/// class-level fields and methods, and how to create it. Built once by the
/// RUNTIME_CLASS_TABLE macros (runtime/ClassTable.h); never changes after.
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
    const StaticFieldEntry* findStaticField(std::string_view name) const noexcept;
    const MethodEntry* findStaticMethod(std::string_view name) const noexcept;
    const std::vector<FieldEntry>& fields() const noexcept { return fields_; }
    const std::vector<MethodEntry>& methods() const noexcept { return methods_; }
    const std::vector<StaticFieldEntry>& staticFields() const noexcept { return staticFields_; }
    const std::vector<MethodEntry>& staticMethods() const noexcept { return staticMethods_; }

    // Along the chain of base classes, this class first.
    const FieldEntry* lookupField(std::string_view name) const noexcept;
    const MethodEntry* lookupMethod(std::string_view name) const noexcept;

    /// A class-level field's value or a class-level method as an unbound
    /// method value; {false, null} for any other name. Class-level members
    /// are the class's own: a derived class does not answer its base's.
    std::pair<bool, Dynamic> getStaticByName(std::string_view name) const;
    /// Writes a class-level field; false (and nothing stored) for any other
    /// name or a constant.
    bool setStaticByName(std::string_view name, const Dynamic& value) const;

    /// The constructor run with the arguments (element i is parameter i,
    /// missing ones null); null when the class cannot be created by name.
    ObjectPtr create(const List& args) const;
    /// The object made with its default state, no constructor arguments;
    /// null when the class has none.
    ObjectPtr createEmpty() const;
    bool canCreate() const noexcept { return creator_ != nullptr; }
    bool canCreateEmpty() const noexcept { return emptyCreator_ != nullptr; }

    // Filled by ClassBuilder.
    void addField(FieldEntry e);
    void addMethod(MethodEntry e);
    void addStaticField(StaticFieldEntry e);
    void addStaticMethod(MethodEntry e);
    void setCreators(Creator create, EmptyCreator createEmpty);
    /// Sorts the name indexes; called once when the table is complete.
    void seal();

private:
    std::string_view fullName_;
    std::string_view shortName_;
    const ClassInfo* base_;
    std::vector<FieldEntry> fields_;
    std::vector<MethodEntry> methods_;
    std::vector<StaticFieldEntry> staticFields_;
    std::vector<MethodEntry> staticMethods_;
    // Positions into the vectors above, ordered by (length, text), so that a
    // lookup compares lengths first and allocates nothing.
    std::vector<unsigned> fieldIndex_, methodIndex_, staticFieldIndex_, staticMethodIndex_;
    Creator creator_ = nullptr;
    EmptyCreator emptyCreator_ = nullptr;
};

/// A method value: a callable holding the member name, the method's call
/// adapter, its declared parameter count and, for an instance method, the
/// object it acts on (kept alive by the value). Two method values are equal
/// when name, adapter and object are the same.
Dynamic makeMethodValue(const MethodEntry& method, ObjectPtr self);

}  // namespace runtime
