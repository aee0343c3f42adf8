#pragma once

#include <cstddef>
#include <string_view>

#include "com/corvex/utils/script/ScriptAst.h"
#include "runtime/Class.h"

namespace com::corvex::utils::script {

/// Turns script text into a program tree. The language is a small
/// expression language:
///
///   program   := statement*
///   statement := "var" NAME ("=" expr)? ";"?  |  "if" "(" expr ")" statement ("else" statement)?
///              | "while" "(" expr ")" statement  |  "{" statement* "}"  |  "return" expr? ";"?
///              | "break" ";"?  |  "continue" ";"?  |  expr ";"?
///   expr      := target ("=" | "+=" | "-=" | "*=" | "/=") expr  |  cond
///   cond      := or ("?" expr ":" expr)?
///   or, and, equality (== !=), comparison (< <= > >=), sum (+ -), product (* / %)
///   unary     := ("!" | "-" | "+") unary  |  postfix
///   postfix   := primary ("." NAME | "[" expr "]" | "(" args ")")*
///   primary   := number | "text" | 'text' | NAME | true | false | null | "(" expr ")"
///              | "[" args "]"  |  "new" NAME ("." NAME)* "(" args ")"
///
/// Comments are "//" to the end of the line and "/* ... */". Failures are
/// runtime::Failure texts "line N: ...".
class ScriptParser : public runtime::Object {
    RUNTIME_CLASS(ScriptParser, runtime::Object)
    /// Longer texts are refused before they are read: every token and node
    /// of a script is held at once.
    static constexpr std::size_t MAX_TEXT_BYTES = 1 << 20;
    /// The whole text as one block. Nesting deeper than `maxDepth` is
    /// refused, each operator of a chain counting one level.
    NodePtr parse(std::string_view text, int maxDepth = 200);
};

}  // namespace com::corvex::utils::script
