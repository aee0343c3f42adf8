/*
 * Gathers one class's members into a ClassInfo. Member entries go into the table at once, while
 * the creators and constructor defaults wait in the builder until build hands them over, so these
 * may be given in either order. build seals the table and moves it out, so it comes last and runs
 * once.
 */
#include "runtime/ClassTable.h"

#include <stdexcept>
#include <string>

namespace runtime::detail {

TableBuilder::TableBuilder(std::string_view fullName, const ClassInfo* base, EmptyCreator empty)
    : info_(fullName, base), empty_(empty) {}

void TableBuilder::addField(std::string_view name, FieldGetter get, FieldSetter set, unsigned flags) {
    // Only Unlisted is read here; the other flags have already shaped the setter passed in.
    info_.addField({name, get, set, !(flags & Unlisted)});
}

void TableBuilder::addProperty(std::string_view name, FieldGetter get, FieldSetter set) {
    info_.addProperty({name, get, set});
}

void TableBuilder::addStaticField(std::string_view name, StaticGetter get, StaticSetter set) {
    info_.addStaticField({name, get, set});
}

void TableBuilder::addStaticProperty(std::string_view name, StaticGetter get, StaticSetter set) {
    info_.addStaticProperty({name, get, set});
}

void TableBuilder::addMethod(std::string_view name, MethodInvoker invoke, int arity, Defaults* d, bool isStatic) {
    MethodEntry e{name, invoke, arity};
    if (d && !d->values.empty()) {
        if (d->values.size() > static_cast<std::size_t>(arity))
            throw std::logic_error("more defaults than parameters for " + std::string(info_.fullName()) + "." +
                                   std::string(name));
        // The count is taken before the next line moves the values away.
        e.defaultCount = static_cast<int>(d->values.size());
        e.defaults = info_.keepDefaults(std::move(d->values));
    }
    if (isStatic) info_.addStaticMethod(e);
    else info_.addMethod(e);
}

void TableBuilder::addCustom(std::string_view name, MethodThunk call, int arity, bool isStatic) {
    MethodEntry e{name, &customInvoke, arity};
    e.custom = call;
    if (isStatic) info_.addStaticMethod(e);
    else info_.addMethod(e);
}

void TableBuilder::addListed(std::string_view name, bool isStatic) { info_.addListedName(name, isStatic); }

void TableBuilder::setCreator(Creator create, int arity) {
    create_ = create;
    constructorArity_ = arity;
}

void TableBuilder::setConstructorDefaults(Defaults d) { constructorDefaults_ = std::move(d.values); }

void TableBuilder::setEmptyCreator(EmptyCreator e) { empty_ = e; }

ClassInfo TableBuilder::build() {
    // Checked here because the arity may be set after the defaults. With no creator set the arity
    // is 0, so even one default throws.
    if (constructorDefaults_.size() > static_cast<std::size_t>(constructorArity_))
        throw std::logic_error("more constructor defaults than parameters in " + std::string(info_.fullName()));
    info_.setConstructorDefaults(std::move(constructorDefaults_));
    info_.setCreators(create_, empty_, constructorArity_);
    info_.seal();
    // A member is not moved implicitly on return, and the table cannot be copied since it holds
    // unique_ptr blocks.
    return std::move(info_);
}

}  // namespace runtime::detail
