// tdxgen: writes the record view classes of the data format from a record
// table (a .schema file). Run by the build; see Records.schema for the table.
//
//   tdxgen <table.schema> <output dir> <stem>
//
// Writes one header per record and one source file Records.cpp per package
// under <output dir>/<package path>/, <stem>All.h including every header and
// <stem>RecordList.inc with one line per record in table order:
// TDX_RECORD_CLASS(qualified class, "full.dotted.Name", TYPE_STATIC).
//
// The generated code is compiled with the sanitizers in every test build, so
// it is kept plain: each by-name member gets one small adapter rather than the
// generic adapter templates (several instantiated functions per member), name
// lists and field descriptors are filled from arrays in a loop, and the
// class-level statics are defined once, in their package's source file.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The kind decides which members a field gets. Boolean to Dynamic get a getter and a setter, the
// three list kinds a getter and a create function, and Inline, a record stored in place, a getter
// alone.
enum class Kind { Boolean, Integer, Float, String, Dynamic, IntList, DynamicList, RecordList, Inline };

// The record name is set for RecordList and Inline and stays empty otherwise. The line is kept
// because an unknown record can be reported only after the whole table has been read.
struct Field {
    Kind kind;
    std::string name;
    std::string record;  // element or inline record name
    int line;
};

// Holds the record's own fields; inherited ones are found by following the parent name.
// hasChildren is filled in once all records are known and decides whether a root record's
// allocateNew is virtual.
struct Record {
    std::string name;
    std::string parent;
    std::string package;
    std::vector<Field> fields;
    bool hasChildren = false;
    int line;
};

[[noreturn]] void fail(const std::string& file, int line, const std::string& what) {
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Splits at white space alone, so the colon of a record line must stand by itself: "record A:B"
// yields two words and is then refused as the bad name "A:B".
std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The casts matter: the character tests are undefined for negative values, which a plain char can
// hold for bytes outside ASCII.
bool isIdentifier(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

std::string upperFirst(const std::string& s) {
    std::string out = s;
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// TdxPolyRegion -> TDX_POLY_REGION: the name without "Tdx", cut before each
// capital, joined by underscores, upper-cased.
std::string typeStatic(const std::string& name) {
    // A name without the prefix is kept whole, so "Region" gives TDX_REGION. Each capital is cut
    // on its own, so "TdxUIBox" gives TDX_U_I_BOX; digits start no new part.
    std::string rest = name.rfind("Tdx", 0) == 0 ? name.substr(3) : name;
    std::string out = "TDX";
    for (char c : rest) {
        if (std::isupper(static_cast<unsigned char>(c))) out += '_';
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// Turns "game.map" into "game::map", while "tdx.core" and "tdx.io" both give "tdx". The test
// includes the dot, so a package "tdxtools" keeps its own namespace. pathOf makes no such
// exception: files of "tdx.core" still go to tdx/core.
std::string namespaceOf(const std::string& package) {
    // The format core's own records live in the core's namespace.
    if (package.rfind("tdx.", 0) == 0 || package == "tdx") return "tdx";
    std::string out;
    for (char c : package) out += c == '.' ? std::string("::") : std::string(1, c);
    return out;
}

std::string pathOf(const std::string& package) {
    std::string out;
    for (char c : package) out += c == '.' ? '/' : c;
    return out;
}

// The parsed table in file order. The index stores positions rather than pointers, because the
// vector moves its records as it grows. Records are keyed by bare name, so a name must be unique
// across all packages. get throws for an unknown name; parse checks the references first, so the
// generating functions can look them up freely.
struct Table {
    std::string file;
    std::vector<Record> records;
    std::map<std::string, std::size_t> index;

    const Record& get(const std::string& name) const { return records.at(index.at(name)); }
    // The leading "::" makes the generated code look the name up from the global namespace, so a
    // nested namespace of the same name can't capture it.
    std::string qualified(const std::string& name) const {
        return "::" + namespaceOf(get(name).package) + "::" + name;
    }
    std::string header(const std::string& name) const {
        return pathOf(get(name).package) + "/" + name + ".h";
    }
};

// Works in two passes. The first reads line by line and checks what a single line can show; the
// second checks references between records, so a record may name a parent or element that is
// declared further down. A table that is returned has known references and no loops.
Table parse(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("can't open " + file);
    Table t;
    t.file = file;
    std::string package;
    std::string line;
    int n = 0;
    // A field's name becomes a static member of its generated class. These words are already used
    // in that code for inherited members, parameters or locals, so a field of the same name would
    // hide one or be hidden by it.
    static const std::set<std::string> reserved = {"data", "address", "newValue_", "newType_", "element_", "length", "io",
                                                   "names_", "slots_", "types_", "reused_"};
    while (std::getline(in, line)) {
        // Counted before comments and blank lines are dropped, so messages give the line as an
        // editor shows it.
        ++n;
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        line = trim(line);
        if (line.empty()) continue;
        auto w = words(line);
        if (w[0] == "package") {
            // The package holds for the records that follow, until the next package line. A
            // package may be named again later; its records still end up in one source file.
            if (w.size() != 2) fail(file, n, "package takes one dotted name");
            package = w[1];
        } else if (w[0] == "record") {
            if (package.empty()) fail(file, n, "record before any package");
            Record r;
            r.line = n;
            r.package = package;
            if (w.size() == 2) {
                r.name = w[1];
            } else if (w.size() == 4 && w[2] == ":") {
                r.name = w[1];
                r.parent = w[3];
            } else {
                fail(file, n, "expected: record Name [: Parent]");
            }
            if (!isIdentifier(r.name)) fail(file, n, "bad record name " + r.name);
            if (t.index.count(r.name)) fail(file, n, "record " + r.name + " declared twice");
            // The size before the push is the position the new record is about to take, so this
            // line must come before push_back.
            t.index[r.name] = t.records.size();
            t.records.push_back(r);
        } else {
            if (t.records.empty()) fail(file, n, "field before any record");
            // A field line has exactly two words, so a list kind must be written without spaces:
            // "list< TdxPoint > points" is refused here.
            if (w.size() != 2) fail(file, n, "expected: kind fieldName");
            Field f;
            f.line = n;
            f.name = w[1];
            const std::string& k = w[0];
            if (k == "boolean") f.kind = Kind::Boolean;
            else if (k == "integer") f.kind = Kind::Integer;
            else if (k == "float") f.kind = Kind::Float;
            else if (k == "string") f.kind = Kind::String;
            else if (k == "dynamic") f.kind = Kind::Dynamic;
            else if (k == "list<integer>") f.kind = Kind::IntList;
            else if (k == "list<dynamic>") f.kind = Kind::DynamicList;
            else if (k.rfind("list<", 0) == 0 && k.back() == '>') {
                f.kind = Kind::RecordList;
                f.record = k.substr(5, k.size() - 6);
            } else {
                // Any other word is taken as the name of an inline record, which may not have been
                // declared yet. A misspelt kind such as "intger" therefore passes here and is
                // reported by the second pass as an unknown record, with this field's line.
                f.kind = Kind::Inline;
                f.record = k;
            }
            if (!isIdentifier(f.name) || reserved.count(f.name)) fail(file, n, "bad field name " + f.name);
            for (const auto& other : t.records.back().fields)
                if (other.name == f.name) fail(file, n, "field " + f.name + " declared twice");
            t.records.back().fields.push_back(f);
        }
    }
    // Runs after all lines are read, so that the order of records in the table does not matter for
    // their references.
    for (auto& r : t.records) {
        if (!r.parent.empty()) {
            if (!t.index.count(r.parent)) fail(file, r.line, "unknown parent " + r.parent);
            t.records[t.index[r.parent]].hasChildren = true;
        }
        for (const auto& f : r.fields)
            if ((f.kind == Kind::RecordList || f.kind == Kind::Inline) && !t.index.count(f.record))
                fail(file, f.line, "unknown record " + f.record);
    }
    // A parent chain must end, and a view's constructor makes the views of its
    // inline records and list elements, so those must not lead back to it.
    for (const auto& r : t.records) {
        // Walks up from each record and stops when a name comes up twice: with A : B and B : A,
        // the walk from A meets A again. This must come before the search below, which climbs the
        // same chains and would not end on a loop.
        std::set<std::string> seen;
        for (const Record* p = &r; p; p = p->parent.empty() ? nullptr : &t.get(p->parent))
            if (!seen.insert(p->name).second) fail(file, r.line, "parent chain of " + r.name + " loops");
    }
    std::map<std::string, int> state;  // 1 visiting, 2 done
    // Depth-first search in which meeting a record still being visited means a loop. Inherited
    // fields count, since the base constructor makes their views as well. So a parent with a list
    // of its own child fails: visiting the child reaches the parent's list field, which leads to
    // the child again. Lists of integers or dynamics and plain dynamic fields make no record views
    // here and are passed over.
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        if (state[name] == 2) return;
        if (state[name] == 1) fail(file, t.get(name).line, "record " + name + " holds itself through its views");
        state[name] = 1;
        for (const Record* p = &t.get(name); p; p = p->parent.empty() ? nullptr : &t.get(p->parent))
            for (const auto& f : p->fields)
                if (f.kind == Kind::RecordList || f.kind == Kind::Inline) visit(f.record);
        state[name] = 2;
    };
    for (const auto& r : t.records) visit(r.name);
    return t;
}

// The three list kinds share LIST, so a field's descriptor doesn't tell what the elements are; the
// view class does. Inline fields are not sent here, since writeRecord gives them the type static
// of their record.
const char* basicType(Kind k) {
    switch (k) {
        case Kind::Boolean: return "::tdx::TdxTypes::BOOLEAN";
        case Kind::Integer: return "::tdx::TdxTypes::INTEGER";
        case Kind::Float: return "::tdx::TdxTypes::FLOAT";
        case Kind::String: return "::tdx::TdxTypes::STRING";
        case Kind::Dynamic: return "::tdx::TdxTypes::DYNAMIC";
        default: return "::tdx::TdxTypes::LIST";
    }
}

std::string listClass(Kind k) {
    switch (k) {
        case Kind::IntList: return "::tdx::TdxIntList";
        case Kind::DynamicList: return "::tdx::TdxDynamicList";
        default: return "::tdx::TdxList";
    }
}

// True for fields whose getter returns a view object. The class keeps that object in a member
// named "_" plus the field name, made once by the constructor, so reading such a field does not
// build a new view each time.
bool cached(const Field& f) {
    return f.kind == Kind::IntList || f.kind == Kind::DynamicList || f.kind == Kind::RecordList ||
           f.kind == Kind::Inline;
}

std::string cachedClass(const Table& t, const Field& f) {
    return f.kind == Kind::Inline ? t.qualified(f.record) : listClass(f.kind);
}

// The class static where a field's offset lives: its descriptor reads and
// moves it there, the getters read it directly.
std::string offsetHome(const Field& f) { return f.name + std::string("At_"); }

// A file with the right contents is not touched and keeps its timestamp, so a build that goes by
// timestamps does not recompile everything that includes it after a small change to the table.
void writeIfChanged(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::stringstream old;
            old << in.rdbuf();
            if (old.str() == text) return;
        }
    }
    // The temporary file lies beside the target so that the rename stays within one file system.
    // Another process then sees the old or the new file under the final name, not a half-written
    // one.
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out << text;
        if (!out) throw std::runtime_error("can't write " + tmp.string());
    }
    std::filesystem::rename(tmp, path);
}

// Takes the bare file name, not the path given on the command line, so that running the tool from
// another folder does not change every output.
std::string banner(const Table& t) {
    return "// Generated by tdxgen from " + std::filesystem::path(t.file).filename().string() +
           ": edit the table, not this file.\n";
}

// Builds the text of one record's header. The includes are gathered in a set, which drops
// duplicates and sorts them, so equal tables give equal text and writeIfChanged can leave the file
// alone.
std::string headerOf(const Table& t, const Record& r) {
    std::ostringstream h;
    const std::string ts = typeStatic(r.name);
    std::set<std::string> includes = {"runtime/Class.h", "tdx/core/ComposedType.h", "tdx/core/TdxField.h",
                                      "tdx/core/TdxTypes.h"};
    includes.insert(r.parent.empty() ? "tdx/core/TdxObject.h" : t.header(r.parent));
    for (const auto& f : r.fields) {
        if (f.kind == Kind::Dynamic) includes.insert("tdx/io/TdxDynamicHelper.h");
        if (f.kind == Kind::IntList) includes.insert("tdx/io/TdxTypedLists.h");
        if (f.kind == Kind::DynamicList) includes.insert("tdx/io/TdxDynamicList.h");
        if (f.kind == Kind::RecordList) includes.insert("tdx/io/TdxList.h");
        // The inline getter calls setAddress on the view inside the header, so the full class is
        // needed here. A list's element class is not: the header mentions just TdxList, and
        // sourceOf includes the element's header.
        if (f.kind == Kind::Inline) includes.insert(t.header(f.record));
    }
    h << "#pragma once\n\n" << banner(t) << "\n#include <cstdint>\n#include <memory>\n#include <string>\n"
      << "#include <vector>\n\n";
    for (const auto& i : includes) h << "#include \"" << i << "\"\n";
    const std::string base = r.parent.empty() ? "::tdx::TdxObject" : t.qualified(r.parent);
    h << "\nnamespace " << namespaceOf(r.package) << " {\n\n";
    h << "/// View of a " << r.name << " record" << (r.parent.empty() ? "" : " (a " + r.parent + " record first)")
      << ".\nclass " << r.name << " : public " << base << " {\n    RUNTIME_CLASS(" << r.name << ", " << base << ")\n";
    h << "    static ::tdx::ComposedTypePtr " << ts << ";\n";
    for (const auto& f : r.fields) h << "    static ::tdx::TdxFieldPtr " << f.name << ";\n";
    h << "\n    /// Builds " << ts << " and the field descriptors once.\n    static void initializeType();\n";
    h << "    static std::shared_ptr<" << r.name << "> create(::tdx::TdxIOPtr data);\n";
    h << "    static std::shared_ptr<::tdx::TdxList> new_" << r.name << "_list(::tdx::TdxIOPtr data);\n";
    h << "    /// Class-level names: field descriptors, " << ts << ", initializeType, the list function.\n";
    h << "    static const std::vector<std::string>& staticNames();\n";
    h << "    /// Instance member names: getTdxType, own cached views, allocateNew, then per field its\n"
      << "    /// getter and setter or create function.\n";
    h << "    static const std::vector<std::string>& memberNames();\n\n";
    h << "    explicit " << r.name << "(::tdx::TdxIOPtr data);\n\n";
    h << "    ::tdx::ComposedTypePtr getTdxType() const override { return " << ts << "; }\n";
    // A child overrides, a root with children declares the function virtual, and a root without
    // children needs neither. Giving a root its first child thus changes the root's own header as
    // well.
    if (!r.parent.empty()) h << "    void allocateNew() override;\n";
    else if (r.hasChildren) h << "    virtual void allocateNew();\n";
    else h << "    void allocateNew();\n";
    h << "\n";
    // Numbers the dynamic fields in table order. Each getter gets its own slot in reused_, and the
    // final count is the size of that array, which is left out when it is zero.
    std::size_t dynamics = 0;
    for (const auto& f : r.fields) {
        const std::string F = upperFirst(f.name);
        // Two forms of the same place: for a field "width", setters get the sum "address +
        // widthAt_", while the getters of plain values pass "address, widthAt_" as two arguments.
        const std::string at = "address + " + offsetHome(f);
        const std::string in = "address, " + offsetHome(f);
        switch (f.kind) {
            case Kind::Boolean:
                h << "    bool get" << F << "() const { return data->boolIn(" << in << "); }\n";
                h << "    void set" << F << "(bool newValue_) { data->writeBool(" << at << ", newValue_); }\n";
                break;
            case Kind::Integer:
                h << "    std::int32_t get" << F << "() const { return data->intIn(" << in << "); }\n";
                h << "    void set" << F << "(std::int32_t newValue_) { data->writeInt(" << at << ", newValue_); }\n";
                break;
            case Kind::Float:
                h << "    double get" << F << "() const { return data->floatIn(" << in << "); }\n";
                h << "    void set" << F << "(double newValue_) { data->writeFloat(" << at << ", newValue_); }\n";
                break;
            case Kind::String:
                h << "    const std::string& get" << F << "() const { return data->stringIn(" << in << "); }\n";
                h << "    void set" << F << "(const std::string& newValue_) { data->writeString(" << at
                  << ", newValue_); }\n";
                break;
            case Kind::Dynamic:
                h << "    const ::tdx::TdxValue& get" << F
                  << "() const { return ::tdx::TdxDynamicHelper::readDynamicReusing(data, " << in << ", reused_["
                  << dynamics++ << "]); }\n";
                h << "    void set" << F << "(const ::tdx::TdxValue& newValue_) { "
                  << "::tdx::TdxDynamicHelper::writeDynamic(data, " << at << ", newValue_); }\n";
                break;
            case Kind::IntList:
            case Kind::DynamicList:
            case Kind::RecordList:
                // The record stores just the address of the list's block, as an integer. The
                // getter reads it and points the one cached view there, so a list kept from an
                // earlier call moves too when the getter runs again after the record view has been
                // moved.
                h << "    /// The cached list view, moved to the stored block (its cursor restarts).\n";
                h << "    const std::shared_ptr<" << listClass(f.kind) << ">& get" << F << "() {\n"
                  << "        if (!_" << f.name << ") missingView(\"_" << f.name << "\");\n        _" << f.name
                  << "->setAddress(data->intIn(" << in << "));\n        return _" << f.name << ";\n    }\n";
                h << "    const std::shared_ptr<" << listClass(f.kind) << ">& create" << F
                  << "(std::int32_t length);\n";
                break;
            case Kind::Inline:
                // An inline record lies within its holder, so there is no stored address to read:
                // the view is set to the field's own place. For the same reason it has no setter
                // or create function; callers change it through the view.
                h << "    const std::shared_ptr<" << t.qualified(f.record) << ">& get" << F << "() {\n"
                  << "        if (!_" << f.name << ") missingView(\"_" << f.name << "\");\n        _" << f.name
                  << "->setAddress(" << at << ");\n        return _" << f.name << ";\n    }\n";
                break;
        }
    }
    bool any = false;
    for (const auto& f : r.fields)
        if (cached(f)) {
            // The override is written once, in front of the first cached member, but tests all of
            // the record's cached views. It asks the base first, so inherited views count too, and
            // then each view about its own. A record without cached fields gets no override and
            // keeps its base's answer.
            if (!any) {
                h << "\n    /// The cached views below are held by this view alone.\n"
                  << "    bool viewsHeldOnlyHere() const override {\n        return " << base
                  << "::viewsHeldOnlyHere()";
                for (const auto& g : r.fields)
                    if (cached(g))
                        h << " &&\n               (!_" << g.name << " || (_" << g.name << ".use_count() == 1 && _"
                          << g.name << "->viewsHeldOnlyHere()))";
                h << ";\n    }\n";
                h << "\n    // Cached views, made by the constructor and re-seated by the getters.\n";
            }
            any = true;
            h << "    std::shared_ptr<" << cachedClass(t, f) << "> _" << f.name << ";\n";
        }
    h << "\nprivate:\n";
    if (!r.fields.empty()) {
        h << "    // Where each field's offset lives (its descriptor reads and moves it here), so that a getter\n"
          << "    // reads it with one load.\n";
        // Declared inline so that the header itself defines the storage and the getters can read
        // it directly. The value is 0 until initializeType hands its address to createFieldIn,
        // which is why the constructor calls initializeType.
        for (const auto& f : r.fields) h << "    static inline std::int32_t " << offsetHome(f) << " = 0;\n";
    }
    if (dynamics > 0) {
        h << "    // The record views and values the dynamic fields' getters last made, one per field.\n"
          << "    mutable ::tdx::TdxViewSlot reused_[" << dynamics << "];\n";
    }
    h << "};\n\n}  // namespace " << namespaceOf(r.package) << "\n";
    return h.str();
}

// The C++ kind a field's getter returns, as the by-name conversion sees it.
std::string valueKind(const Table& t, const Field& f) {
    switch (f.kind) {
        case Kind::Boolean: return "bool";
        case Kind::Integer: return "std::int32_t";
        case Kind::Float: return "double";
        case Kind::String: return "std::string";
        case Kind::Dynamic: return "::tdx::TdxValue";
        default: return "std::shared_ptr<" + cachedClass(t, f) + ">";
    }
}

bool listKind(Kind k) { return k == Kind::IntList || k == Kind::DynamicList || k == Kind::RecordList; }

// Turns the names a and b into {"a", "b"}. Nothing is escaped, because the names passed in are
// built from checked identifiers and hold no quotes or backslashes.
std::string charArray(const std::vector<std::string>& names) {
    std::string out = "{";
    for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ", \"" : "\"") + names[i] + "\"";
    return out + "}";
}

// A name list built from a plain array in one loop: an initializer list of
// strings would construct (and, with the sanitizers, instrument) each one
// inline.
std::string nameList(const std::string& owner, const std::string& function, const std::vector<std::string>& names) {
    return "const std::vector<std::string>& " + owner + "::" + function + "() {\n" +
           "    static const char* const raw_[] = " + charArray(names) + ";\n" +
           "    static const std::vector<std::string> names(std::begin(raw_), std::end(raw_));\n" +
           "    return names;\n}\n\n";
}

// Writes all definitions of one record: statics, initializeType, the factories, the constructor,
// the allocators, the two name lists and the class table. These must match the declarations
// headerOf makes, so a change to one nearly always needs the same change in the other.
void writeRecord(std::ostringstream& c, const Table& t, const Record& r) {
    const std::string& n = r.name;
    const std::string ts = typeStatic(n);
    c << "// ---- " << n << "\n\n";
    c << "::tdx::ComposedTypePtr " << n << "::" << ts << ";\n";
    for (const auto& f : r.fields) c << "::tdx::TdxFieldPtr " << n << "::" << f.name << ";\n";
    c << "\nvoid " << n << "::initializeType() {\n    if (" << ts << ") return;\n";
    // The parent's and the inline records' types must exist first, because the code below copies
    // their type statics. The set keeps two fields of the same inline record from writing the call
    // twice. List elements are left to the constructor, since a list's descriptor is plain LIST.
    if (!r.parent.empty()) c << "    " << t.qualified(r.parent) << "::initializeType();\n";
    std::set<std::string> inl;
    for (const auto& f : r.fields)
        if (f.kind == Kind::Inline && inl.insert(f.record).second)
            c << "    " << t.qualified(f.record) << "::initializeType();\n";
    c << "    auto newType_ = ::tdx::ComposedType::create(\"" << n << "\");\n";
    // The static is set before any field is added, so if initializeType is entered again
    // meanwhile, its guard returns at once instead of building a second type.
    c << "    " << ts << " = newType_;\n";
    c << "    newType_->setInstantiator([](const ::tdx::TdxIOPtr& io) -> ::tdx::TdxObjectPtr { return create(io); });\n";
    // Inherits before the record's own fields are created, so that the parent's part comes first
    // in the record.
    if (!r.parent.empty())
        c << "    newType_->inherit(" << t.qualified(r.parent) << "::" << typeStatic(r.parent) << ");\n";
    // Without this test a record with no fields of its own would get arrays of length zero, which
    // C++ does not allow.
    if (!r.fields.empty()) {
        std::vector<std::string> names, slots, types, homes;
        // The four arrays run in parallel: entry i gives the name, descriptor static, type and
        // offset home of the same field, so each loop pass must push once to every one of them.
        for (const auto& f : r.fields) {
            names.push_back(f.name);
            slots.push_back("&" + f.name);
            homes.push_back("&" + offsetHome(f));
            types.push_back(f.kind == Kind::Inline ? t.qualified(f.record) + "::" + typeStatic(f.record)
                                                   : std::string(basicType(f.kind)));
        }
        auto join = [](const std::vector<std::string>& v) {
            std::string out = "{";
            for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + v[i];
            return out + "}";
        };
        c << "    static const char* const names_[] = " << charArray(names) << ";\n";
        c << "    ::tdx::TdxFieldPtr* const slots_[] = " << join(slots) << ";\n";
        c << "    const ::tdx::TdxTypePtr types_[] = " << join(types) << ";\n";
        c << "    std::int32_t* const homes_[] = " << join(homes) << ";\n";
        c << "    for (std::size_t i = 0; i < std::size(names_); ++i)\n"
             "        *slots_[i] = newType_->createFieldIn(names_[i], types_[i], *homes_[i]);\n";
    }
    c << "}\n\n";
    c << "std::shared_ptr<" << n << "> " << n << "::create(::tdx::TdxIOPtr data) {\n"
      << "    return std::make_shared<" << n << ">(std::move(data));\n}\n\n";
    // The element view is made in a statement of its own, before data is moved into the list.
    // Within one call the order of the arguments is not fixed, and the view could be built from a
    // pointer already moved from.
    c << "std::shared_ptr<::tdx::TdxList> " << n << "::new_" << n << "_list(::tdx::TdxIOPtr data) {\n"
      << "    initializeType();\n    auto element_ = create(data);\n"
      << "    return std::make_shared<::tdx::TdxList>(std::move(data), " << ts << ", std::move(element_));\n}\n\n";
    // The parameter is named io because it is moved into the base; the lines that follow use the
    // inherited member data, which is still valid then.
    c << n << "::" << n << "(::tdx::TdxIOPtr io) : " << (r.parent.empty() ? "::tdx::TdxObject" : t.qualified(r.parent))
      << "(std::move(io)) {\n    initializeType();\n";
    for (const auto& f : r.fields) {
        if (!cached(f)) continue;
        if (f.kind == Kind::IntList) c << "    _" << f.name << " = std::make_shared<::tdx::TdxIntList>(data);\n";
        else if (f.kind == Kind::DynamicList)
            c << "    _" << f.name << " = std::make_shared<::tdx::TdxDynamicList>(data);\n";
        else if (f.kind == Kind::Inline) c << "    _" << f.name << " = " << t.qualified(f.record) << "::create(data);\n";
        else {
            const std::string e = t.qualified(f.record);
            // A separate statement before the list is made. The element's create would also set
            // its type up, but as an argument of the same call it may run after the type static
            // has been read, which would then still be empty.
            c << "    " << e << "::initializeType();\n";
            c << "    _" << f.name << " = std::make_shared<::tdx::TdxList>(data, " << e << "::" << typeStatic(f.record)
              << ", " << e << "::create(data));\n";
        }
    }
    c << "}\n\n";
    // Asks for the size of the class's own type, so the override in a child allocates room for the
    // whole child record, even when it is called through a parent view.
    c << "void " << n << "::allocateNew() { setAddress(data->allocate(" << ts << "->getSize())); }\n\n";
    for (const auto& f : r.fields) {
        if (!listKind(f.kind)) continue;
        // The create function allocates a block for the given length and then stores its address
        // in the record. Without that write the next getter call would move the view back to the
        // address stored before.
        c << "const std::shared_ptr<" << listClass(f.kind) << ">& " << n << "::create" << upperFirst(f.name)
          << "(std::int32_t length) {\n    if (!_" << f.name << ") missingView(\"_" << f.name << "\");\n    _"
          << f.name << "->allocateNew(length);\n"
          << "    data->writeInt(address + " << offsetHome(f) << ", static_cast<std::int32_t>(_" << f.name
          << "->getAddress()));\n    return _" << f.name << ";\n}\n\n";
    }
    // The order follows the comments written into the header. With fields "list<integer> ids" and
    // "integer x", memberNames gives getTdxType, _ids, allocateNew, getIds, createIds, getX, setX.
    // Inherited names are not included.
    std::vector<std::string> statics, members = {"getTdxType"};
    for (const auto& f : r.fields) statics.push_back(f.name);
    statics.push_back(ts);
    statics.push_back("initializeType");
    statics.push_back("new_" + n + "_list");
    for (const auto& f : r.fields)
        if (cached(f)) members.push_back("_" + f.name);
    members.push_back("allocateNew");
    for (const auto& f : r.fields) {
        members.push_back("get" + upperFirst(f.name));
        if (listKind(f.kind)) members.push_back("create" + upperFirst(f.name));
        else if (f.kind != Kind::Inline) members.push_back("set" + upperFirst(f.name));
    }
    c << nameList(n, "staticNames", statics) << nameList(n, "memberNames", members);

    // The member table of the by-name lookup; the registration runs at
    // process start and builds no type. A field descriptor or the record
    // type written by name must stay one: every getter reads through it.
    const std::string self = "static_cast<" + n + "&>(*self_)";
    // A call by name may come without arguments; an empty Dynamic is then converted instead of
    // reading past the end of the list. The setters below do the same with their own type.
    const std::string arg = "::runtime::Convert<std::int32_t>::from(args_.empty() ? ::runtime::Dynamic() : args_[0])";
    c << "RUNTIME_CLASS_TABLE(" << n << ", \"" << r.package << "." << n << "\")\n";
    c << "    RUNTIME_METHOD(getTdxType)\n";
    for (const auto& f : r.fields)
        if (cached(f)) c << "    RUNTIME_FIELD(_" << f.name << ")\n";
    c << "    RUNTIME_METHOD(allocateNew)\n";
    for (const auto& f : r.fields) {
        const std::string F = upperFirst(f.name);
        const std::string kind = valueKind(t, f);
        c << "    .method(\"get" << F << "\", [](::runtime::Object* self_, const ::runtime::List&) -> ::runtime::Dynamic "
          << "{ return ::runtime::Convert<" << kind << ">::to(" << self << ".get" << F << "()); }, 0)\n";
        if (listKind(f.kind))
            c << "    .method(\"create" << F << "\", [](::runtime::Object* self_, const ::runtime::List& args_) -> "
              << "::runtime::Dynamic { return ::runtime::Convert<" << kind << ">::to(" << self << ".create" << F
              << "(" << arg << ")); }, 1)\n";
        else if (f.kind != Kind::Inline)
            c << "    .method(\"set" << F << "\", [](::runtime::Object* self_, const ::runtime::List& args_) -> "
              << "::runtime::Dynamic { " << self << ".set" << F << "(::runtime::Convert<" << kind
              << ">::from(args_.empty() ? ::runtime::Dynamic() : args_[0])); return {}; }, 1)\n";
    }
    // Writes the table entry that reads and replaces a static by name. The new value is cast
    // first, and one that is not of the expected class throws before the static is assigned, so
    // the old descriptor stays in place.
    auto staticSlot = [&](const std::string& member, const std::string& cls, const std::string& what) {
        c << "    .staticField(\"" << member << "\", [] { return ::runtime::Dynamic(" << n << "::" << member
          << "); }, [](const ::runtime::Dynamic& v_) { auto p_ = v_.objectAs<" << cls << ">(); if (!p_) throw "
          << "::tdx::TdxError(\"" << n << "." << member << " must be " << what << "\"); " << n << "::" << member
          << " = std::move(p_); })\n";
    };
    for (const auto& f : r.fields) staticSlot(f.name, "::tdx::TdxField", "a field descriptor");
    staticSlot(ts, "::tdx::ComposedType", "a record type");
    c << "    RUNTIME_STATIC_METHOD(initializeType)\n"
      << "    RUNTIME_STATIC_METHOD(new_" << n << "_list)\n    RUNTIME_STATIC_METHOD(create)\n"
      << "    RUNTIME_CONSTRUCTOR(::tdx::TdxIOPtr)\n";
    c << "RUNTIME_CLASS_TABLE_END(" << n << ")\n\n";
}

// One source file per package, so that the record classes compile as
// several units side by side.
std::string sourceOf(const Table& t, const std::string& package) {
    // Element headers are added because the constructors use the element classes' type statics and
    // create functions. Inline records need no entry, as the header of the record that holds them
    // already includes theirs.
    std::set<std::string> includes;
    for (const auto& r : t.records) {
        if (r.package != package) continue;
        includes.insert(t.header(r.name));
        for (const auto& f : r.fields)
            if (f.kind == Kind::RecordList) includes.insert(t.header(f.record));
    }
    std::ostringstream c;
    c << banner(t) << "\n#include <cstddef>\n#include <iterator>\n#include <memory>\n#include <string>\n"
      << "#include <vector>\n\n";
    for (const auto& i : includes) c << "#include \"" << i << "\"\n";
    c << "#include \"runtime/ClassTable.h\"\n#include \"tdx/core/TdxConvert.h\"\n#include \"tdx/core/TdxError.h\"\n"
      << "#include \"tdx/io/TdxList.h\"\n\n";
    c << "namespace " << namespaceOf(package) << " {\n\n";
    for (const auto& r : t.records)
        if (r.package == package) writeRecord(c, t, r);
    c << "}  // namespace " << namespaceOf(package) << "\n";
    return c.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tdxgen <table.schema> <output dir> <stem>\n";
        return 2;
    }
    try {
        // The table is parsed and checked in full before the first file is written, so a mistake
        // in it leaves the output folder as it was. An error while writing can still leave some
        // files new and others old; both kinds end with exit code 1.
        Table t = parse(argv[1]);
        std::filesystem::path out = argv[2];
        const std::string stem = argv[3];
        std::ostringstream all, list;
        all << "#pragma once\n\n" << banner(t) << "\n";
        list << banner(t);
        for (const auto& r : t.records) {
            writeIfChanged(out / t.header(r.name), headerOf(t, r));
            all << "#include \"" << t.header(r.name) << "\"\n";
            std::string dotted = r.package + "." + r.name;
            list << "TDX_RECORD_CLASS(" << t.qualified(r.name) << ", \"" << dotted << "\", " << typeStatic(r.name)
                 << ")\n";
        }
        writeIfChanged(out / (stem + "All.h"), all.str());
        writeIfChanged(out / (stem + "RecordList.inc"), list.str());
        // Lists the packages by first appearance, each once, even if the table returns to one
        // later. Packages that share a namespace, such as tdx.core and tdx.io, still get separate
        // source files, because the path comes from the package name.
        std::vector<std::string> packages;
        for (const auto& r : t.records)
            if (std::find(packages.begin(), packages.end(), r.package) == packages.end()) packages.push_back(r.package);
        for (const auto& p : packages) writeIfChanged(out / pathOf(p) / "Records.cpp", sourceOf(t, p));
    } catch (const std::exception& e) {
        std::cerr << "tdxgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
