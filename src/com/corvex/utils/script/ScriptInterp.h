#pragma once

#include <chrono>
#include <cstddef>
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
///
/// A run is bounded in work, time, what it builds and how deep it goes, so
/// that no script text can freeze or crash the game. A script that starts
/// another (through a runner made by name) shares its bounds: they are
/// counted from the outermost run.
class ScriptInterp : public runtime::Object {
    RUNTIME_CLASS(ScriptInterp, runtime::Object)
    ScriptInterp();

    /// Expression and statement levels of all runs on the stack together.
    static constexpr int MAX_DEPTH = 2000;
    /// Runs started from scripts, the outermost one included.
    static constexpr int MAX_NESTED_RUNS = 4;
    /// Levels of lists and maps in a value that a script stores into a list
    /// or map.
    static constexpr int MAX_NESTING = 64;

    /// Globals: null, true and false are literals; "trace" writes to the
    /// engine's trace output. Shared: scripts see changes made by name.
    runtime::TextMapPtr variables = std::make_shared<runtime::TextMap>();

    /// The value of the last statement (or of `return`). Fails when this
    /// interpreter is already running the script that asks.
    runtime::Dynamic execute(const Node& program);
    /// Line of the node being run (0 when nothing runs).
    int currentLine() const { return line_; }

    // The bounds of one run; the runs it starts keep to them too.
    /// Steps of work: every statement and expression node run, and the
    /// containers a nesting check looks through.
    long long maxSteps = 20'000'000;
    std::chrono::milliseconds maxTime{5000};
    /// Bytes of texts, list slots and map entries built.
    std::size_t maxBuiltBytes = std::size_t(64) << 20;
    /// Lists built by `[...]`.
    long long maxLists = 10'000;

private:
    enum class Flow { Normal, Break, Continue, Return };
    struct Step;
    runtime::Dynamic eval(const Node& n);
    runtime::Dynamic run(const Node& n);
    runtime::Dynamic combine(const std::string& op, const runtime::Dynamic& a, const runtime::Dynamic& b, int line);
    runtime::Dynamic getMember(const runtime::Dynamic& target, const std::string& name);
    void setMember(const runtime::Dynamic& target, const std::string& name, const runtime::Dynamic& v);
    void assign(const Node& target, const runtime::Dynamic& v);
    runtime::Dynamic lookup(const std::string& name);
    void tick(long long steps = 1);
    void charge(std::size_t bytes);
    /// Refuses a value too deeply nested to be stored inside a list or map,
    /// and one that holds the container `into` it would be stored in.
    void checkNesting(const runtime::Dynamic& v, const runtime::Dynamic& into);

    std::vector<std::map<std::string, runtime::Dynamic, std::less<>>> locals_;
    int line_ = 0;
    bool running_ = false;
    Flow flow_ = Flow::Normal;
    runtime::Dynamic returned_;
};

}  // namespace com::corvex::utils::script
