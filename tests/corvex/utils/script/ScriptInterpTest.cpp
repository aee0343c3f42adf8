/*
 * Script text is parsed into a tree and executed here, and the results are compared as dynamic
 * values. A table of short programs covers arithmetic, text, comparison, loops and early exits.
 * Trees built by hand then go beyond the depth that the parser accepts, to check the bound on
 * execution and the release of very long chains.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "com/corvex/utils/script/ScriptInterp.h"
#include "com/corvex/utils/script/ScriptParser.h"
#include "runtime/Dynamic.h"
#include "runtime/Failure.h"

using namespace com::corvex::utils;
using runtime::Dynamic;

namespace script_interp_test {

// The result is returned by value, so it does not depend on the parsed tree, which is needed only
// until execute returns.
Dynamic run(script::ScriptInterp& in, const std::string& text) {
    script::ScriptParser p;
    return in.execute(*p.parse(text));
}

}  // namespace script_interp_test

using namespace script_interp_test;

TEST(UtilsScript, ExpressionsAndStatements) {
    // The cases share this interpreter, and two of them declare i, so each text has to start from
    // its own initial values whatever ran before it.
    script::ScriptInterp in;
    struct Case {
        const char* text;
        Dynamic expected;
    } cases[] = {
        {"1 + 2 * 3", 7},
        {"(1 + 2) * 3", 9},
        {"7 / 2", 3.5},
        {"7 % 3", 1},
        {"-2147483647 - 5", -2147483652.0},  // no silent wrap
        {"'a' + 1 + 2", "a12"},
        {"1 < 2 && !(3 <= 2)", true},
        {"null == null", true},
        {"2 == 2.0", true},
        {"'2' == 2", false},
        {"0x10 + 1.5e1", 31.0},
        {"true ? 'y' : 'n'", "y"},
        {"var a = [1, 2, 3]; a[1] + a.length", 5},
        {"var s = 0; var i = 0; while (i < 10) { i += 1; if (i % 2 == 0) continue; s += i; } s", 25},
        {"var i = 0; while (true) { i = i + 1; if (i > 4) break; } i", 5},
        {"if (1 > 2) 'a' else 'b'", "b"},
        {"return 3; 4", 3},
        {"/* c */ 5 // end", 5},
        {"\"q\\\"uote\\n\"", "q\"uote\n"},
    };
    // Prints the script text on failure, since all cases report from the same place. The loop with
    // continue adds only odd numbers: 1 + 3 + 5 + 7 + 9 = 25.
    for (auto& c : cases) EXPECT_EQ(run(in, c.text), c.expected) << c.text;
    // 0 / 0 is NaN, which is unequal even to itself, so the script comparison has to give false.
    EXPECT_TRUE(run(in, "0 / 0 == 0 / 0") == Dynamic(false));
}

// Trees deeper than the parser lets through: running one fails at the depth
// bound, and freeing one of a million levels takes no recursion.
TEST(UtilsScript, DeepTreesFailAndFreeWithoutRecursion) {
    // Builds the chain from the innermost literal outwards, each level taking ownership of the
    // previous top, so building needs no recursion either.
    auto chain = [](int levels) {
        auto top = std::make_unique<script::Node>();
        top->kind = script::Node::Kind::Literal;
        top->value = 1;
        for (int i = 0; i < levels; ++i) {
            auto n = std::make_unique<script::Node>();
            n->kind = script::Node::Kind::Unary;
            n->text = "-";
            n->a.push_back(std::move(top));
            top = std::move(n);
        }
        return top;
    };
    script::ScriptInterp in;
    auto deep = chain(script::ScriptInterp::MAX_DEPTH + 10);
    try {
        in.execute(*deep);
        // Reached only if execute returned normally, so a missing bound fails the test and does
        // not pass unnoticed.
        ADD_FAILURE() << "ran a tree deeper than the bound";
    } catch (const runtime::Failure& f) {
        EXPECT_NE(f.text().find("nested too deep"), std::string::npos) << f.text();
    }
    // Ten negations cancel out, so the 1 comes back unchanged. The same interpreter is used on
    // purpose of the check: a depth count not restored after the failure would make this shallow
    // tree fail as well.
    EXPECT_EQ(in.execute(*chain(10)), Dynamic(1));  // the failed run left nothing behind
    auto huge = chain(1'000'000);
    // Releasing the top must not call destructors one inside another, because a million nested
    // calls would overflow the stack.
    huge.reset();
}
