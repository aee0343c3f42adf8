#include "com/corvex/utils/script/ScriptInterp.h"

#include "com/corvex/utils/script/ScriptError.h"

#include <cmath>

#include "com/corvex/utils/script/ClassRef.h"
#include "runtime/ClassRegistry.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

namespace com::corvex::utils::script {

using runtime::Dynamic;

namespace {

struct ReturnSignal {
    Dynamic value;
};
struct BreakSignal {};
struct ContinueSignal {};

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

Dynamic arith(const std::string& op, const Dynamic& a, const Dynamic& b, int line) {
    if (op == "+" && (a.isText() || b.isText())) return Dynamic(a.toText() + b.toText());
    if (!(a.isNumber() || a.isBool() || a.isNull()) || !(b.isNumber() || b.isBool() || b.isNull()))
        scriptError(line, "cannot apply " + op + " to " + kindName(a) + " and " + kindName(b));
    if (a.isInt() && b.isInt() && op != "/") {
        int64_t x = a.intValue(), y = b.intValue();
        if (op == "+") return Dynamic(x + y);
        if (op == "-") return Dynamic(x - y);
        if (op == "*") return Dynamic(x * y);
        if (op == "%") {
            if (y == 0) return Dynamic(std::nan(""));
            return Dynamic(x % y);
        }
    }
    double x = a.toFloat(), y = b.toFloat();
    if (op == "+") return x + y;
    if (op == "-") return x - y;
    if (op == "*") return x * y;
    if (op == "/") return x / y;
    return std::fmod(x, y);
}

bool less(const Dynamic& a, const Dynamic& b) {
    if (a.isText() && b.isText()) return a.text() < b.text();
    return a.toFloat() < b.toFloat();
}

bool truthy(const Dynamic& v) {
    if (v.isBool()) return v.boolValue();
    if (v.isNull()) return false;
    if (v.isNumber()) return v.toFloat() != 0;
    return true;
}

}  // namespace

ScriptInterp::ScriptInterp() {
    (*variables)["trace"] = runtime::makeFunction(
        [](const runtime::List& args) {
            std::string text;
            for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i].toText();
            runtime::trace(runtime::TracePosition{"hscript", 0, ""}, text);
        },
        -1);
}

Dynamic ScriptInterp::execute(const Node& program) {
    locals_.clear();
    locals_.emplace_back();
    steps_ = 0;
    depth_ = 0;
    Dynamic result;
    try {
        result = run(program);
    } catch (ReturnSignal& r) {
        result = r.value;
    } catch (BreakSignal&) {
    } catch (ContinueSignal&) {
    } catch (...) {
        locals_.clear();
        line_ = 0;
        throw;
    }
    locals_.clear();
    line_ = 0;
    return result;
}

Dynamic ScriptInterp::lookup(const std::string& name) {
    for (auto it = locals_.rbegin(); it != locals_.rend(); ++it) {
        auto f = it->find(name);
        if (f != it->end()) return f->second;
    }
    // The globals are a field that may have been written with null by name.
    if (!variables) variables = std::make_shared<runtime::TextMap>();
    auto g = variables->find(name);
    if (g != variables->end()) return g->second;
    scriptError(line_, "Unknown variable: " + name);
}

Dynamic ScriptInterp::getMember(const Dynamic& target, const std::string& name) {
    if (auto cls = target.objectAs<ClassRef>()) {
        auto [found, v] = cls->info().getStaticProperty(name);
        if (!found) scriptError(line_, "Invalid field: " + std::string(cls->info().shortName()) + "." + name);
        return v;
    }
    if (target.isObject()) return target.object()->getProperty(name);
    if (target.isTextMap()) {
        auto m = target.textMap();
        auto it = m->find(name);
        return it == m->end() ? Dynamic() : it->second;
    }
    if (name == "length") {
        if (target.isList()) return Dynamic(target.list()->size());
        if (target.isText()) return Dynamic(target.text().size());
    }
    scriptError(line_, "cannot read field " + name + " of " + kindName(target));
}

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
        (*target.textMap())[name] = v;
        return;
    }
    scriptError(line_, "cannot write field " + name + " of " + kindName(target));
}

void ScriptInterp::assign(const Node& t, const Dynamic& v) {
    if (t.kind == Node::Kind::Name) {
        for (auto it = locals_.rbegin(); it != locals_.rend(); ++it) {
            auto f = it->find(t.text);
            if (f != it->end()) {
                f->second = v;
                return;
            }
        }
        if (!variables) variables = std::make_shared<runtime::TextMap>();
        (*variables)[t.text] = v;
        return;
    }
    Dynamic target = eval(*t.a[0]);
    if (t.kind == Node::Kind::Field) {
        setMember(target, t.text, v);
        return;
    }
    Dynamic key = eval(*t.a[1]);
    if (target.isList()) {
        auto l = target.list();
        int32_t i = key.toInt();
        if (i < 0 || i > 10'000'000) scriptError(t.line, "index out of range: " + key.toText());
        if (static_cast<std::size_t>(i) >= l->size()) l->resize(static_cast<std::size_t>(i) + 1);
        (*l)[static_cast<std::size_t>(i)] = v;
    } else if (target.isTextMap()) {
        (*target.textMap())[key.toText()] = v;
    } else if (target.isIntMap()) {
        (*target.intMap())[key.toInt()] = v;
    } else {
        scriptError(t.line, "cannot index " + kindName(target));
    }
}

Dynamic ScriptInterp::run(const Node& n) {
    line_ = n.line;
    switch (n.kind) {
        case Node::Kind::Block: {
            locals_.emplace_back();
            Dynamic last;
            try {
                for (auto& s : n.a) last = run(*s);
            } catch (...) {
                locals_.pop_back();
                throw;
            }
            locals_.pop_back();
            return last;
        }
        case Node::Kind::Var: {
            Dynamic v = n.a.empty() ? Dynamic() : eval(*n.a[0]);
            locals_.back()[n.text] = v;
            return v;
        }
        case Node::Kind::If:
            if (truthy(eval(*n.a[0]))) return run(*n.a[1]);
            if (n.a.size() > 2) return run(*n.a[2]);
            return {};
        case Node::Kind::While:
            while (truthy(eval(*n.a[0]))) {
                if (++steps_ > maxLoopSteps) scriptError(n.line, "loop ran too long");
                try {
                    run(*n.a[1]);
                } catch (BreakSignal&) {
                    break;
                } catch (ContinueSignal&) {
                }
            }
            return {};
        case Node::Kind::Return:
            throw ReturnSignal{n.a.empty() ? Dynamic() : eval(*n.a[0])};
        case Node::Kind::Break:
            throw BreakSignal{};
        case Node::Kind::Continue:
            throw ContinueSignal{};
        default:
            return eval(n);
    }
}

Dynamic ScriptInterp::eval(const Node& n) {
    line_ = n.line;
    // Calls back into scripts' own callables can nest; keep the C++ stack safe.
    struct Guard {
        int& d;
        Guard(int& depth, int line) : d(depth) {
            if (++d > 2000) scriptError(line, "expression nested too deep");
        }
        ~Guard() { --d; }
    } guard(depth_, n.line);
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
            Dynamic callee = eval(*n.a[0]);
            runtime::List args;
            for (std::size_t i = 1; i < n.a.size(); ++i) args.push_back(eval(*n.a[i]));
            if (!callee.isFunction()) {
                std::string what = n.a[0]->kind == Node::Kind::Field || n.a[0]->kind == Node::Kind::Name
                                       ? n.a[0]->text
                                       : "expression";
                scriptError(n.line, "cannot call " + what + ": it is " + kindName(callee));
            }
            line_ = n.line;
            return callee.call(args);
        }
        case Node::Kind::New: {
            const runtime::ClassInfo* cls = nullptr;
            Dynamic named;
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
            runtime::List l;
            for (auto& a : n.a) l.push_back(eval(*a));
            return Dynamic::newList(std::move(l));
        }
        case Node::Kind::Unary: {
            Dynamic v = eval(*n.a[0]);
            if (n.text == "!") return !truthy(v);
            if (n.text == "-") {
                if (v.isInt()) return Dynamic(-static_cast<int64_t>(v.intValue()));
                if (!v.isNumber()) scriptError(n.line, "cannot negate " + kindName(v));
                return -v.toFloat();
            }
            return v;
        }
        case Node::Kind::Binary: {
            const std::string& op = n.text;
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
            return arith(op, a, b, n.line);
        }
        case Node::Kind::Ternary:
            return truthy(eval(*n.a[0])) ? eval(*n.a[1]) : eval(*n.a[2]);
        case Node::Kind::Assign: {
            Dynamic v = eval(*n.a[1]);
            if (n.text != "=") {
                Dynamic old = eval(*n.a[0]);
                v = arith(n.text.substr(0, 1), old, v, n.line);
            }
            assign(*n.a[0], v);
            return v;
        }
        default:
            return run(n);
    }
}

RUNTIME_CLASS_TABLE(ScriptInterp, "com.corvex.utils.script.ScriptInterp")
    RUNTIME_FIELD(variables)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ScriptInterp)

}  // namespace com::corvex::utils::script
