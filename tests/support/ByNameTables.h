#pragma once

// Holds the member tables to the names that each class must answer by name.
// A layer's test lists, per class, its instance names (fields, methods and
// properties, its own or its base classes') and its class-level names, each
// as one text of names separated by blanks:
//
//   const ByNameRow rows[] = {
//       {"com.corvex.Input", "", "mouseX mouseY enable mapKey"},
//   };
//   TEST(ByNameTables, Corvex) { expectByNameRows(rows); }
//
// A missing class or name fails by its name.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

struct ByNameRow {
    const char* className;  ///< the full name the class registers under
    const char* instance;   ///< names on an object
    const char* statics;    ///< names on the class
};

inline void expectByNameRow(const ByNameRow& row) {
    const runtime::ClassInfo* cls = runtime::classes::find(row.className);
    if (!cls) {
        ADD_FAILURE() << row.className << " is not registered";
        return;
    }
    std::istringstream instance(row.instance ? row.instance : "");
    for (std::string name; instance >> name;) {
        if (!cls->lookupField(name) && !cls->lookupMethod(name) && !cls->lookupProperty(name))
            ADD_FAILURE() << row.className << " does not answer " << name;
    }
    std::istringstream statics(row.statics ? row.statics : "");
    for (std::string name; statics >> name;) {
        if (!cls->findStaticField(name) && !cls->findStaticMethod(name) && !cls->findStaticProperty(name))
            ADD_FAILURE() << row.className << " does not answer the class-level " << name;
    }
}

template <std::size_t N>
void expectByNameRows(const ByNameRow (&rows)[N]) {
    for (const ByNameRow& row : rows) expectByNameRow(row);
}
