#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Dynamic.h"

namespace com::corvex::utils::script {

/// A node of a parsed script. One struct for every kind keeps the tree small
/// and the interpreter a single switch.
struct Node {
    enum class Kind {
        Literal,   // value
        Name,      // text
        Field,     // a[0].text
        Index,     // a[0][a[1]]
        Call,      // a[0](a[1..])
        New,       // new text(a[0..])
        ArrayLit,  // [a...]
        Unary,     // op a[0]
        Binary,    // a[0] op a[1]; "&&" and "||" short-circuit
        Ternary,   // a[0] ? a[1] : a[2]
        Assign,    // a[0] op a[1], op "=" or "+=" ... ; a[0] is Name, Field or Index
        Var,       // var text = a[0]? (a empty: no initial value)
        Block,     // a...
        If,        // if (a[0]) a[1] else a[2]?
        While,     // while (a[0]) a[1]
        Return,    // return a[0]?
        Break,
        Continue,
    };
    Kind kind;
    int line = 0;
    std::string text;  ///< name, field, operator
    runtime::Dynamic value;
    std::vector<std::unique_ptr<Node>> a;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    /// Takes the tree apart with a work list: a chain of a million operators
    /// is a million levels deep, more than the stack holds as recursion.
    ~Node() {
        if (a.empty()) return;
        std::vector<std::unique_ptr<Node>> pending = std::move(a);
        while (!pending.empty()) {
            std::unique_ptr<Node> n = std::move(pending.back());
            pending.pop_back();
            for (auto& child : n->a) pending.push_back(std::move(child));
            n->a.clear();
        }
    }
};

using NodePtr = std::unique_ptr<Node>;

}  // namespace com::corvex::utils::script
