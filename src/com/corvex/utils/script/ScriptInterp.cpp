/*
 * Computes the value of a parsed script by walking its tree: run takes the statements, eval the
 * expressions, and each passes on the node kinds it does not handle. execute prepares the scopes
 * for one run and clears them afterwards, also when the script fails. Break, continue and return
 * travel as a flag, flow_, which blocks and loops test after each statement. Work, time and memory
 * are counted in one static record that nested runs share, and exceeding a bound throws an error
 * with the current line.
 */
#include "com/corvex/utils/script/ScriptInterp.h"

#include "com/corvex/utils/script/ScriptError.h"

#include <cmath>
#include <map>

#include "com/corvex/utils/script/ClassRef.h"
#include "runtime/ClassRegistry.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

namespace com::corvex::utils::script {

using runtime::Dynamic;

namespace {

// What one run and the runs it starts share: their bounds are counted
// together, from the outermost run.
struct ScriptRunShare {
    // Runs now on the stack. Zero tells execute that the next run is the outermost and must reset
    // this record.
    int runs = 0;
    int depth = 0;
    long long steps = 0;
    // Bytes charged so far. Nothing is subtracted when a value is freed, so this bounds what was
    // built in total, not what is still held.
    std::size_t built = 0;
    long long lists = 0;
    std::chrono::steady_clock::time_point start;
    // The bounds of the outermost run.
    long long maxSteps = 0;
    // Copied when the outermost run starts. A nested interpreter's own settings are not consulted.
    std::chrono::milliseconds maxTime{0};
    std::size_t maxBuiltBytes = 0;
    long long maxLists = 0;
};

// One record for the whole program, without a lock: scripts must not run on two threads at once.
ScriptRunShare& scriptRunShare() {
    static ScriptRunShare run;
    return run;
}

// The kinds that checkNesting looks into. Objects and functions are not searched for lists they
// may hold.
bool isScriptContainer(const Dynamic& v) { return v.isList() || v.isTextMap() || v.isIntMap(); }

// Rough heap cost of a map entry besides its key: node, links and value.
constexpr std::size_t SCRIPT_MAP_ENTRY_BYTES = 64;

std::string kindName(const Dynamic& v) {
    switch (v.kind()) {
        case Dynamic::Kind::Null: return "null";
        case Dynamic::Kind::Bool: return "a boolean";
        case Dynamic::Kind::Int:
        case Dynamic::Kind::Float: return "a number";
        case Dynamic::Kind::Text: return "a text";
        case Dynamic::Kind::List: return "a list";
        case Dynamic::Kind::TextMap:
        case Dynamic::Kind::IntMap: return "a map";
        case Dynamic::Kind::Object: return "an object";
        case Dynamic::Kind::Function: return "a function";
    }
    return "a value";
}

// Numbers only: ScriptInterp::combine joins texts.
Dynamic arith(const std::string& op, const Dynamic& a, const Dynamic& b, int line) {
    // Booleans and null take part as numbers. A text gets this far only where combine did not join
    // it, so "a" * 2 fails here.
    if (!(a.isNumber() || a.isBool() || a.isNull()) || !(b.isNumber() || b.isBool() || b.isNull()))
        scriptError(line, "cannot apply " + op + " to " + kindName(a) + " and " + kindName(b));
    // Division is kept out of the integer branch, so 7 / 2 gives 3.5 and not 3.
    if (a.isInt() && b.isInt() && op != "/") {
        int64_t x = a.intValue(), y = b.intValue();
        if (op == "+") return Dynamic(x + y);
        if (op == "-") return Dynamic(x - y);
        if (op == "*") return Dynamic(x * y);
        if (op == "%") {
            // An integer remainder by zero is undefined in C++, so it yields NaN, as fmod does for
            // the floating case.
            if (y == 0) return Dynamic(std::nan(""));
            return Dynamic(x % y);
        }
    }
    double x = a.toFloat(), y = b.toFloat();
    if (op == "+") return x + y;
    if (op == "-") return x - y;
    if (op == "*") return x * y;
    if (op == "/") return x / y;
    // The result takes the sign of the left side, like the integer branch: -7.5 % 2 is -1.5.
    return std::fmod(x, y);
}

// The one ordering behind all four comparison operators. Two texts compare character by character,
// so "10" comes before "9"; any other pair compares as numbers.
bool less(const Dynamic& a, const Dynamic& b) {
    if (a.isText() && b.isText()) return a.text() < b.text();
    return a.toFloat() < b.toFloat();
}

// Only false, null and zero count as false. An empty text or list is true, and so is NaN, because
// it differs from 0.
bool truthy(const Dynamic& v) {
    if (v.isBool()) return v.boolValue();
    if (v.isNull()) return false;
    if (v.isNumber()) return v.toFloat() != 0;
    return true;
}

}  // namespace

// Seeds the globals with trace, an ordinary entry that a script can overwrite by assignment. The
// function captures nothing, so it does not depend on this interpreter staying alive.
ScriptInterp::ScriptInterp() {
    (*variables)["trace"] = runtime::makeFunction(
        [](const runtime::List& args) {
            std::string text;
            for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i].toText();
            runtime::trace(runtime::TracePosition{"hscript", 0, ""}, text);
        },
        -1);
}

// Entered by every node run: counts the step, the shared depth and the line.
struct ScriptInterp::Step {
    // The line is set before the step is counted, so that an exceeded bound is reported at this
    // node and not at the one before.
    explicit Step(ScriptInterp& in, const Node& n) {
        in.line_ = n.line;
        in.tick();
        // A constructor that throws never gets its destructor run, so the increment is taken back
        // by hand. Otherwise the shared depth would stay one too high for the runs still on the
        // stack.
        if (++scriptRunShare().depth > MAX_DEPTH) {
            --scriptRunShare().depth;
            scriptError(n.line, "expression nested too deep");
        }
    }
    ~Step() { --scriptRunShare().depth; }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
};

// Both refusals come before the guard below is built, so a refused call leaves the scopes and line
// of the run in progress untouched.
Dynamic ScriptInterp::execute(const Node& program) {
    ScriptRunShare& shared = scriptRunShare();
    // The run in progress keeps its scopes in this object: a second run here
    // would pull them from under it.
    if (running_) scriptError(line_, "this interpreter is running the script that asked it to run another");
    // The outermost run sees 0 here and the fourth sees 3, so with a limit of 4 the fifth is
    // refused.
    if (shared.runs >= MAX_NESTED_RUNS) scriptError(line_, "scripts started from scripts nested too deep");
    // The values are positional: five counters, the start time, then the four bounds. Changing the
    // field order of ScriptRunShare means changing this list.
    if (shared.runs == 0)
        shared = ScriptRunShare{0, 0, 0, 0, 0, std::chrono::steady_clock::now(),
                                maxSteps, maxTime, maxBuiltBytes, maxLists};
    // Holds the run's state for as long as it lasts. Its destructor also runs when the script
    // throws, without which the interpreter would count as running forever and refuse every later
    // script.
    struct Active {
        ScriptInterp& in;
        explicit Active(ScriptInterp& i) : in(i) {
            in.running_ = true;
            ++scriptRunShare().runs;
            in.locals_.clear();
            // The bottom scope, which gives a var outside any block somewhere to go.
            in.locals_.emplace_back();
            in.flow_ = Flow::Normal;
        }
        ~Active() {
            --scriptRunShare().runs;
            in.running_ = false;
            in.locals_.clear();
            in.line_ = 0;
            in.flow_ = Flow::Normal;
            in.returned_ = Dynamic();
        }
    } active(*this);
    Dynamic result = run(program);
    // The result is copied out before the guard's destructor clears returned_.
    if (flow_ == Flow::Return) return returned_;
    // A break or continue outside any loop reaches this point and ends the script with null.
    if (flow_ != Flow::Normal) return {};
    return result;
}

// Adds work to the shared count and fails once a bound is passed. Costs above 1 come from
// checkNesting, which pays for large containers in one call.
void ScriptInterp::tick(long long steps) {
    ScriptRunShare& shared = scriptRunShare();
    shared.steps += steps;
    if (shared.steps > shared.maxSteps)
        scriptError(line_, "script ran too long (" + std::to_string(shared.maxSteps) + " steps)");
    // Reads the clock only when the count reaches or passes a multiple of 1024. Going from 1020 to
    // 1030 leaves 6, less than the 10 added, so it is read; going from 1029 to 1030 also leaves 6,
    // but only 1 was added, so it is not.
    if ((shared.steps & 1023) < steps && std::chrono::steady_clock::now() - shared.start > shared.maxTime)
        scriptError(line_, "script ran too long (" + std::to_string(shared.maxTime.count()) + " ms)");
}

// Callers charge before they allocate, so an oversized text or list is refused before its memory
// is taken.
void ScriptInterp::charge(std::size_t bytes) {
    ScriptRunShare& shared = scriptRunShare();
    shared.built += bytes;
    if (shared.built > shared.maxBuiltBytes)
        scriptError(line_,
                    "the script built more than " + std::to_string(shared.maxBuiltBytes) + " bytes of texts and lists");
}

namespace {
// The address of the shared storage serves as identity: two values that refer to the same list
// give the same result.
const void* scriptContainerId(const Dynamic& d) {
    if (d.isList()) return d.list().get();
    if (d.isTextMap()) return d.textMap().get();
    if (d.isIntMap()) return d.intMap().get();
    return nullptr;
}
}  // namespace

// Searches with a work list instead of recursion, so the depth of the value does not use up the
// native stack. The value starts at level 1 and level 64 is refused, so it may be 63 levels deep
// itself, which leaves one for the container it goes into.
void ScriptInterp::checkNesting(const Dynamic& v, const Dynamic& into) {
    if (!isScriptContainer(v)) return;
    // Null when there is no container yet, as for a list literal. It then matches nothing, since
    // each container visited has an address.
    const void* target = scriptContainerId(into);
    // The deepest level at which each container was seen: a container shared
    // by several paths is looked through again only when reached deeper.
    std::map<const void*, int> seen;
    std::vector<std::pair<Dynamic, int>> todo{{v, 1}};
    while (!todo.empty()) {
        auto [d, level] = std::move(todo.back());
        todo.pop_back();
        if (level >= MAX_NESTING)
            scriptError(line_, "lists and maps nested deeper than " + std::to_string(MAX_NESTING) + " levels");
        const void* id = scriptContainerId(d);
        // Shared pointers never free a list that holds itself.
        if (id == target) scriptError(line_, "a list or map cannot hold itself");
        auto [at, fresh] = seen.try_emplace(id, level);
        // A list seen at level 2 and met again at level 2 is skipped. Met at level 5 it is
        // searched again, because its contents now lie three levels deeper and may pass the limit.
        if (!fresh) {
            if (at->second >= level) continue;
            at->second = level;
        }
        // Only containers are queued, which is why the last branch below can take what is left to
        // be a map with integer keys.
        auto visit = [&todo, next = level + 1](const Dynamic& child) {
            if (isScriptContainer(child)) todo.emplace_back(child, next);
        };
        if (d.isList()) {
            // Paid before the scan: a list of 160 entries costs 11 steps.
            tick(1 + static_cast<long long>(d.list()->size() / 16));
            for (const Dynamic& e : *d.list()) visit(e);
        } else if (d.isTextMap()) {
            tick(1 + static_cast<long long>(d.textMap()->size() / 16));
            for (const auto& [k, e] : *d.textMap()) visit(e);
        } else {
            tick(1 + static_cast<long long>(d.intMap()->size() / 16));
            for (const auto& [k, e] : *d.intMap()) visit(e);
        }
    }
}

// A plus with a text on either side joins, so 1 + "a" gives "1a". The whole result is charged each
// time: adding one character to a text of 1000 costs 1001 bytes, which bounds loops that grow a
// text.
Dynamic ScriptInterp::combine(const std::string& op, const Dynamic& a, const Dynamic& b, int line) {
    if (op == "+" && (a.isText() || b.isText())) {
        std::string x = a.toText(), y = b.toText();
        charge(x.size() + y.size());
        return Dynamic(x + y);
    }
    return arith(op, a, b, line);
}

// Searches from the innermost scope outwards, so an inner var hides an outer one of the same name.
Dynamic ScriptInterp::lookup(const std::string& name) {
    for (auto it = locals_.rbegin(); it != locals_.rend(); ++it) {
        auto f = it->find(name);
        if (f != it->end()) return f->second;
    }
    // The globals are a field that may have been written with null by name.
    if (!variables) variables = std::make_shared<runtime::TextMap>();
    auto g = variables->find(name);
    // A global that holds null is still found. Only a name with no entry at all fails.
    if (g != variables->end()) return g->second;
    scriptError(line_, "Unknown variable: " + name);
}

Dynamic ScriptInterp::getMember(const Dynamic& target, const std::string& name) {
    // Must come before the general object case: a ClassRef is an object too, and would otherwise
    // be read for its own properties instead of those of its class.
    if (auto cls = target.objectAs<ClassRef>()) {
        auto [found, v] = cls->info().getStaticProperty(name);
        if (!found) scriptError(line_, "Invalid field: " + std::string(cls->info().shortName()) + "." + name);
        return v;
    }
    if (target.isObject()) return target.object()->getProperty(name);
    if (target.isTextMap()) {
        auto m = target.textMap();
        auto it = m->find(name);
        // A missing key reads as null, while a missing class-level field is an error.
        return it == m->end() ? Dynamic() : it->second;
    }
    // Reached only for values that are not text maps, where "length" is a key like any other.
    if (name == "length") {
        if (target.isList()) return Dynamic(target.list()->size());
        if (target.isText()) return Dynamic(target.text().size());
    }
    scriptError(line_, "cannot read field " + name + " of " + kindName(target));
}

// Tests the kinds in the same order as getMember, with ClassRef first for the same reason.
void ScriptInterp::setMember(const Dynamic& target, const std::string& name, const Dynamic& v) {
    if (auto cls = target.objectAs<ClassRef>()) {
        if (!cls->info().setStaticProperty(name, v))
            scriptError(line_, "Invalid field: " + std::string(cls->info().shortName()) + "." + name);
        return;
    }
    if (target.isObject()) {
        target.object()->setProperty(name, v);
        return;
    }
    if (target.isTextMap()) {
        // Checked before the map is touched, so a refused value leaves it as it was.
        checkNesting(v, target);
        auto m = target.textMap();
        // Only a new key costs anything, since overwriting adds no entry.
        if (m->find(name) == m->end()) charge(name.size() + SCRIPT_MAP_ENTRY_BYTES);
        (*m)[name] = v;
        return;
    }
    scriptError(line_, "cannot write field " + name + " of " + kindName(target));
}

// Stores a value that is already computed. The expressions inside the target run here, so in a[i]
// = f() the call to f comes before a and i are read.
void ScriptInterp::assign(const Node& t, const Dynamic& v) {
    if (t.kind == Node::Kind::Name) {
        for (auto it = locals_.rbegin(); it != locals_.rend(); ++it) {
            auto f = it->find(t.text);
            if (f != it->end()) {
                f->second = v;
                return;
            }
        }
        // No scope declares the name, so it becomes a global and outlives the run.
        if (!variables) variables = std::make_shared<runtime::TextMap>();
        (*variables)[t.text] = v;
        return;
    }
    // Field and Index both keep the container in their first child.
    Dynamic target = eval(*t.a[0]);
    if (t.kind == Node::Kind::Field) {
        setMember(target, t.text, v);
        return;
    }
    Dynamic key = eval(*t.a[1]);
    // Evaluating the key moved line_ to its own node. It is set back because checkNesting and
    // charge report their errors there.
    line_ = t.line;
    if (target.isList()) {
        auto l = target.list();
        int32_t i = key.toInt();
        if (i < 0) scriptError(t.line, "index out of range: " + key.toText());
        checkNesting(v, target);
        auto at = static_cast<std::size_t>(i);
        // Writing past the end grows the list: index 5 in a list of 3 charges and adds three
        // slots, and slots 3 and 4 hold null. Charging first turns away a huge index before any
        // memory is requested.
        if (at >= l->size()) {
            charge((at + 1 - l->size()) * sizeof(Dynamic));
            l->resize(at + 1);
        }
        (*l)[at] = v;
    } else if (target.isTextMap()) {
        checkNesting(v, target);
        auto m = target.textMap();
        // Keys are turned into text, so the number 1 and the text "1" name the same entry.
        std::string k = key.toText();
        if (m->find(k) == m->end()) charge(k.size() + SCRIPT_MAP_ENTRY_BYTES);
        (*m)[k] = v;
    } else if (target.isIntMap()) {
        checkNesting(v, target);
        auto m = target.intMap();
        int32_t k = key.toInt();
        if (m->find(k) == m->end()) charge(SCRIPT_MAP_ENTRY_BYTES);
        (*m)[k] = v;
    } else {
        scriptError(t.line, "cannot index " + kindName(target));
    }
}

Dynamic ScriptInterp::run(const Node& n) {
    Step step(*this, n);
    switch (n.kind) {
        case Node::Kind::Block: {
            // Each block has its own scope. Pop removes it on a normal end, on an early break from
            // the loop and on an exception alike.
            locals_.emplace_back();
            struct Pop {
                std::vector<std::map<std::string, Dynamic, std::less<>>>& scopes;
                ~Pop() { scopes.pop_back(); }
            } pop{locals_};
            Dynamic last;
            for (auto& s : n.a) {
                last = run(*s);
                // The flag stays set on purpose: the enclosing loop or execute has to see it.
                if (flow_ != Flow::Normal) break;
            }
            return last;
        }
        case Node::Kind::Var: {
            // The initial value is computed before the name exists in this scope, so var x = x
            // reads the outer x.
            Dynamic v = n.a.empty() ? Dynamic() : eval(*n.a[0]);
            locals_.back()[n.text] = v;
            return v;
        }
        case Node::Kind::If:
            if (truthy(eval(*n.a[0]))) return run(*n.a[1]);
            if (n.a.size() > 2) return run(*n.a[2]);
            return {};
        case Node::Kind::While:
            // Each test of the condition passes through Step, so a loop with an empty body still
            // runs into the step bound.
            while (truthy(eval(*n.a[0]))) {
                run(*n.a[1]);
                // Break and continue are used up here, so an outer loop carries on undisturbed. A
                // return stays set and ends the outer loops as well.
                if (flow_ == Flow::Break) {
                    flow_ = Flow::Normal;
                    break;
                }
                if (flow_ == Flow::Continue) flow_ = Flow::Normal;
                if (flow_ == Flow::Return) break;
            }
            return {};
        case Node::Kind::Return:
            returned_ = n.a.empty() ? Dynamic() : eval(*n.a[0]);
            flow_ = Flow::Return;
            return returned_;
        case Node::Kind::Break:
            flow_ = Flow::Break;
            return {};
        case Node::Kind::Continue:
            flow_ = Flow::Continue;
            return {};
        // An expression used as a statement enters Step twice, here and in eval, and so costs two
        // steps and two levels of depth.
        default:
            return eval(n);
    }
}

Dynamic ScriptInterp::eval(const Node& n) {
    Step step(*this, n);
    switch (n.kind) {
        case Node::Kind::Literal:
            return n.value;
        case Node::Kind::Name:
            return lookup(n.text);
        case Node::Kind::Field:
            return getMember(eval(*n.a[0]), n.text);
        case Node::Kind::Index: {
            Dynamic target = eval(*n.a[0]);
            Dynamic key = eval(*n.a[1]);
            if (target.isList()) {
                auto l = target.list();
                int32_t i = key.toInt();
                // Reading outside the list gives null; writing past the end grows it instead.
                if (i < 0 || static_cast<std::size_t>(i) >= l->size()) return {};
                return (*l)[static_cast<std::size_t>(i)];
            }
            if (target.isTextMap()) {
                auto m = target.textMap();
                auto it = m->find(key.toText());
                return it == m->end() ? Dynamic() : it->second;
            }
            if (target.isIntMap()) {
                auto m = target.intMap();
                auto it = m->find(key.toInt());
                return it == m->end() ? Dynamic() : it->second;
            }
            scriptError(n.line, "cannot index " + kindName(target));
        }
        case Node::Kind::Call: {
            // The callee is evaluated first, then the arguments from left to right. No receiver is
            // passed on, so a function read from an object has to know its object already.
            Dynamic callee = eval(*n.a[0]);
            runtime::List args;
            for (std::size_t i = 1; i < n.a.size(); ++i) args.push_back(eval(*n.a[i]));
            if (!callee.isFunction()) {
                std::string what = n.a[0]->kind == Node::Kind::Field || n.a[0]->kind == Node::Kind::Name
                                       ? n.a[0]->text
                                       : "expression";
                scriptError(n.line, "cannot call " + what + ": it is " + kindName(callee));
            }
            // The arguments moved line_. It is put back so that currentLine gives the line of the
            // call while the function runs.
            line_ = n.line;
            return callee.call(args);
        }
        case Node::Kind::New: {
            const runtime::ClassInfo* cls = nullptr;
            Dynamic named;
            // A variable holding a ClassRef takes precedence over the registry, so a class can be
            // created under a script's own name for it. Null entries are passed over in favour of
            // outer scopes, and a value that is not a class falls through to the registry.
            for (auto it = locals_.rbegin(); it != locals_.rend() && named.isNull(); ++it) {
                auto f = it->find(n.text);
                if (f != it->end()) named = f->second;
            }
            if (named.isNull()) {
                if (variables) {
                    auto g = variables->find(n.text);
                    if (g != variables->end()) named = g->second;
                }
            }
            if (auto ref = named.objectAs<ClassRef>()) cls = &ref->info();
            if (!cls) cls = runtime::classes::find(n.text);
            if (!cls) scriptError(n.line, "Unknown class: " + n.text);
            runtime::List args;
            for (auto& a : n.a) args.push_back(eval(*a));
            auto obj = cls->create(args);
            if (!obj) scriptError(n.line, "class " + n.text + " cannot be created by name");
            return Dynamic(obj);
        }
        case Node::Kind::ArrayLit: {
            // Lists are counted besides their bytes because empty ones are cheap: at 64 bytes
            // each, the default byte bound alone would allow 1,048,576 of them.
            if (++scriptRunShare().lists > scriptRunShare().maxLists)
                scriptError(n.line,
                            "the script built more than " + std::to_string(scriptRunShare().maxLists) + " lists");
            charge(SCRIPT_MAP_ENTRY_BYTES + n.a.size() * sizeof(Dynamic));
            runtime::List l;
            l.reserve(n.a.size());
            for (auto& a : n.a) {
                Dynamic v = eval(*a);
                line_ = n.line;
                // The new list cannot contain itself yet, so there is no target to compare and
                // only the depth matters.
                checkNesting(v, Dynamic());
                l.push_back(std::move(v));
            }
            return Dynamic::newList(std::move(l));
        }
        case Node::Kind::Unary: {
            Dynamic v = eval(*n.a[0]);
            if (n.text == "!") return !truthy(v);
            if (n.text == "-") {
                // Widened before the sign changes, because the smallest 32-bit integer has no
                // positive counterpart in 32 bits.
                if (v.isInt()) return Dynamic(-static_cast<int64_t>(v.intValue()));
                if (!v.isNumber()) scriptError(n.line, "cannot negate " + kindName(v));
                return -v.toFloat();
            }
            return v;
        }
        case Node::Kind::Binary: {
            const std::string& op = n.text;
            // The right side runs only when the left does not decide the result. The value is a
            // boolean, not an operand: 5 && 3 gives true.
            if (op == "&&") return truthy(eval(*n.a[0])) && truthy(eval(*n.a[1]));
            if (op == "||") return truthy(eval(*n.a[0])) || truthy(eval(*n.a[1]));
            Dynamic a = eval(*n.a[0]);
            Dynamic b = eval(*n.a[1]);
            line_ = n.line;
            if (op == "==") return a == b;
            if (op == "!=") return !(a == b);
            if (op == "<") return less(a, b);
            if (op == ">") return less(b, a);
            if (op == "<=") return !less(b, a) && !(std::isnan(a.toFloat()) && !a.isText());
            if (op == ">=") return !less(a, b) && !(std::isnan(a.toFloat()) && !a.isText());
            return combine(op, a, b, n.line);
        }
        case Node::Kind::Ternary:
            return truthy(eval(*n.a[0])) ? eval(*n.a[1]) : eval(*n.a[2]);
        case Node::Kind::Assign: {
            Dynamic v = eval(*n.a[1]);
            if (n.text != "=") {
                Dynamic old = eval(*n.a[0]);
                // The first character is the operator, so "+=" combines with "+", and joins texts
                // just as a plain plus does.
                v = combine(n.text.substr(0, 1), old, v, n.line);
            }
            assign(*n.a[0], v);
            // The stored value is also the value of the expression, which makes a = b = 3 set
            // both.
            return v;
        }
        // Together the two switches cover every node kind. A new kind missing from both would
        // bounce between run and eval until the depth bound stops it.
        default:
            return run(n);
    }
}

// Only the globals have an entry in this table. execute and the bounds have none.
RUNTIME_CLASS_TABLE(ScriptInterp, "com.corvex.utils.script.ScriptInterp")
    RUNTIME_FIELD(variables)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ScriptInterp)

}  // namespace com::corvex::utils::script
