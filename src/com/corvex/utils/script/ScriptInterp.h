#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "com/corvex/utils/script/ScriptAst.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::utils::script {

/// Runs program trees over dynamic values. Names resolve to the script's own
/// `var`s first, then to the table of globals, which lives as long as the
/// interpreter: a name that a script assigns without `var` stays for the
/// scripts after it. Objects are reached through their member lookup by
/// name, classes (ClassRef) through their class-level members; reads and
/// writes are property reads and writes, so setters and getters run.
class ScriptInterp : public runtime::Object {
    RUNTIME_CLASS(ScriptInterp, runtime::Object)
    ScriptInterp();

    /// Globals: null, true and false are literals; "trace" writes to the
    /// engine's trace output. Shared: scripts see changes made by name.
    runtime::TextMapPtr variables = std::make_shared<runtime::TextMap>();

    /// The value of the last statement (or of `return`).
    runtime::Dynamic execute(const Node& program);
    /// Line of the node being run (0 when nothing runs).
    int currentLine() const { return line_; }
    /// Loop steps allowed in one execute before it fails (a stuck tool script
    /// must not freeze the game for ever).
    long long maxLoopSteps = 100'000'000;

private:
    struct Scope;
    runtime::Dynamic eval(const Node& n);
    runtime::Dynamic run(const Node& n);
    runtime::Dynamic getMember(const runtime::Dynamic& target, const std::string& name);
    void setMember(const runtime::Dynamic& target, const std::string& name, const runtime::Dynamic& v);
    void assign(const Node& target, const runtime::Dynamic& v);
    runtime::Dynamic lookup(const std::string& name);

    std::vector<std::map<std::string, runtime::Dynamic, std::less<>>> locals_;
    int line_ = 0;
    long long steps_ = 0;
    int depth_ = 0;
};

}  // namespace com::corvex::utils::script
