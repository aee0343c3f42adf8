/*
 * Turns script text into a tree in two passes: the text is first cut into a flat list of tokens,
 * then a recursive-descent parser walks that list with one cursor and hangs finished nodes under
 * new ones. The list ends in an End token that the cursor does not pass, so reading the current
 * token needs no bounds check. Precedence comes from which method calls which: assignment, then
 * the ternary, six levels of binary operators, prefix operators, postfix links and primaries. A
 * shared counter limits the nesting, and the first error ends the parse through scriptError.
 */
#include "com/corvex/utils/script/ScriptParser.h"

#include "com/corvex/utils/script/ScriptError.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/ClassTable.h"
#include "runtime/Failure.h"

namespace com::corvex::utils::script {

namespace {

// `s` holds a name's or operator's spelling, or a string's content with its escapes resolved;
// `num` is set for numbers instead. The default kind is End, so an untouched token already marks
// the end of the script.
struct Token {
    enum class T { End, Number, Text, Name, Op } t = T::End;
    std::string s;
    runtime::Dynamic num;
    int line = 1;
};

// Newlines raise the line count but leave no token, so the parser cannot tell whether two tokens
// stood on one line.
std::vector<Token> lex(std::string_view src) {
    std::vector<Token> out;
    int line = 1;
    std::size_t i = 0, n = src.size();
    static const char* ops[] = {"==", "!=", "<=", ">=", "&&", "||", "+=", "-=", "*=", "/=", nullptr};
    while (i < n) {
        char c = src[i];
        if (c == '\n') { ++line; ++i; continue; }
        if (std::isspace(static_cast<unsigned char>(c))) { ++i; continue; }
        if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            while (i < n && src[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(src[i] == '*' && src[i + 1] == '/')) { if (src[i] == '\n') ++line; ++i; }
            // The loop stops one character before the end, since the closing mark needs two. The
            // error names the line reached, not the one where the comment began.
            if (i + 1 >= n) scriptError(line, "unterminated comment");
            i += 2;
            continue;
        }
        Token t;
        t.line = line;
        // A dot starts a number when a digit follows, so ".5" is one token. A sign is not part of
        // the literal: "-5" becomes an operator and a 5.
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(src[i + 1])))) {
            std::size_t s = i;
            bool isFloat = false;
            if (c == '0' && i + 1 < n && (src[i + 1] == 'x' || src[i + 1] == 'X')) {
                i += 2;
                while (i < n && std::isxdigit(static_cast<unsigned char>(src[i]))) ++i;
                uint32_t v = 0;
                std::from_chars(src.data() + s + 2, src.data() + i, v, 16);
                // Hex digits are read as unsigned and then reinterpreted, so 0xFFFFFFFF becomes -1
                // and 0x7FFFFFFF stays 2147483647.
                t.num = static_cast<int32_t>(v);
            } else {
                while (i < n && (std::isdigit(static_cast<unsigned char>(src[i])) || src[i] == '.')) {
                    if (src[i] == '.') {
                        // A dot belongs to the number when a digit follows it, so "1.5" is one
                        // token while "1.x" gives 1, "." and "x".
                        if (isFloat || !(i + 1 < n && std::isdigit(static_cast<unsigned char>(src[i + 1])))) break;
                        isFloat = true;
                    }
                    ++i;
                }
                // The exponent is looked at ahead of the cursor and taken when a digit is found:
                // "2e3" is 2000 as a double, while in "2em" the number ends at 2 and "em" is read
                // as a name.
                if (i < n && (src[i] == 'e' || src[i] == 'E')) {
                    std::size_t e = i + 1;
                    if (e < n && (src[e] == '+' || src[e] == '-')) ++e;
                    if (e < n && std::isdigit(static_cast<unsigned char>(src[e]))) {
                        isFloat = true;
                        i = e;
                        while (i < n && std::isdigit(static_cast<unsigned char>(src[i]))) ++i;
                    }
                }
                // strtod needs a terminated string, which a view into the script does not offer,
                // hence the copy.
                std::string lit(src.substr(s, i - s));
                double d = std::strtod(lit.c_str(), nullptr);
                // Whole literals up to 2147483647 become 32-bit integers. 2147483648 would
                // overflow and is kept as a double, as is a literal with a fraction or an
                // exponent, even "1.0".
                if (!isFloat && d <= 2147483647.0) t.num = static_cast<int32_t>(d);
                else t.num = d;
            }
            t.t = Token::T::Number;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$') {
            std::size_t s = i;
            while (i < n && (std::isalnum(static_cast<unsigned char>(src[i])) || src[i] == '_' || src[i] == '$')) ++i;
            t.t = Token::T::Name;
            t.s = std::string(src.substr(s, i - s));
        } else if (c == '"' || c == '\'') {
            ++i;
            std::string s;
            while (i < n && src[i] != c) {
                char d = src[i++];
                if (d == '\n') ++line;
                // A backslash takes the next character with it, so an escaped quote does not end
                // the string. Characters without a case of their own stand for themselves.
                if (d == '\\' && i < n) {
                    char e = src[i++];
                    switch (e) {
                        case 'n': d = '\n'; break;
                        case 't': d = '\t'; break;
                        case 'r': d = '\r'; break;
                        case '0': d = '\0'; break;
                        default: d = e;
                    }
                }
                s += d;
            }
            // `t.line` is where the string opened; `line` may have moved on, since strings can
            // span lines.
            if (i >= n) scriptError(t.line, "unterminated string");
            ++i;
            t.t = Token::T::Text;
            t.s = std::move(s);
        } else {
            t.t = Token::T::Op;
            std::string op(1, c);
            // Two-character operators are tried first, otherwise "<=" would split into "<" and
            // "=". At the last character substr yields one character, which matches none of them.
            for (const char** o = ops; *o; ++o)
                if (src.substr(i, 2) == *o) { op = *o; break; }
            // "&" and "|" are missing here, so they are accepted in their doubled form and refused
            // alone.
            static const std::string single = "+-*/%<>=!.,;:?()[]{}";
            if (op.size() == 1 && single.find(c) == std::string::npos)
                scriptError(line, std::string("unexpected character '") + c + "'");
            i += op.size();
            t.s = op;
        }
        out.push_back(std::move(t));
    }
    // The parser relies on this token: it is there even for an empty script, and its line lets an
    // early end be reported where the text stops.
    Token end;
    end.line = line;
    out.push_back(end);
    return out;
}

class Parser {
public:
    Parser(std::vector<Token> toks, int maxDepth) : t_(std::move(toks)), maxDepth_(maxDepth) {}

    // Each statement either consumes a token or fails, so the loop ends. An empty script gives a
    // block without children.
    NodePtr program() {
        auto b = node(Node::Kind::Block);
        while (peek().t != Token::T::End) b->a.push_back(statement());
        return b;
    }

private:
    // Held for the length of a recursive call. A lone "x" reaches depth 4 (statement, expr, unary,
    // primary) and each pair of parentheses adds 3, so "((x))" peaks at 10.
    struct Depth {
        Parser& p;
        explicit Depth(Parser& parser) : p(parser) {
            if (++p.depth_ > p.maxDepth_) scriptError(p.peek().line, "nesting too deep");
        }
        ~Depth() { --p.depth_; }
    };
    // Each operator of a chain ("a + b + c", "a.b.c") puts the tree one level
    // deeper although the loop that reads it does not recurse: those levels
    // count against the same bound, since running and freeing the tree recurse.
    struct Chain {
        Parser& p;
        int links = 0;
        explicit Chain(Parser& parser) : p(parser) {}
        // The link is counted before the check, so the destructor gives back the right number even
        // when this one fails.
        void link() {
            ++p.depth_;
            ++links;
            if (p.depth_ > p.maxDepth_) scriptError(p.peek().line, "nesting too deep");
        }
        ~Chain() { p.depth_ -= links; }
    };

    const Token& peek() const { return t_[pos_]; }
    bool isOp(const char* s) const { return peek().t == Token::T::Op && peek().s == s; }
    bool isName(const char* s) const { return peek().t == Token::T::Name && peek().s == s; }
    // Returns a copy and stays put on End. The bare `++pos_` elsewhere follows a check that the
    // current token is an operator or name, so End still lies ahead.
    Token next() { return t_[pos_ < t_.size() - 1 ? pos_++ : pos_]; }
    void expect(const char* s) {
        if (!isOp(s)) unexpected();
        ++pos_;
    }
    [[noreturn]] void unexpected() const {
        const Token& k = peek();
        if (k.t == Token::T::End) scriptError(k.line, "unexpected end of script");
        scriptError(k.line, "unexpected " + (k.t == Token::T::Text ? "\"" + k.s + "\"" : k.t == Token::T::Number ? k.num.toText() : k.s));
    }
    // Takes its line from the current token, so callers that want the line of a keyword or
    // operator must call it before moving on.
    NodePtr node(Node::Kind k) {
        auto n = std::make_unique<Node>();
        n->kind = k;
        n->line = peek().line;
        return n;
    }
    // Semicolons are optional and newlines are gone by now, so an expression runs on as long as
    // the next token can continue it: "a" followed by "(b)" on the next line is a call.
    void optSemi() {
        if (isOp(";")) ++pos_;
    }

    NodePtr statement() {
        Depth d(*this);
        if (isOp(";")) {
            ++pos_;
            // An empty block stands in for the lone semicolon, so a loop such as "while (x);"
            // still has a body node.
            return node(Node::Kind::Block);
        }
        if (isOp("{")) {
            auto b = node(Node::Kind::Block);
            ++pos_;
            while (!isOp("}")) {
                if (peek().t == Token::T::End) unexpected();
                b->a.push_back(statement());
            }
            ++pos_;
            return b;
        }
        if (isName("var")) {
            auto v = node(Node::Kind::Var);
            ++pos_;
            if (peek().t != Token::T::Name) unexpected();
            v->text = next().s;
            if (isOp("=")) {
                ++pos_;
                v->a.push_back(expr());
            }
            optSemi();
            return v;
        }
        if (isName("if")) {
            auto n = node(Node::Kind::If);
            ++pos_;
            expect("(");
            n->a.push_back(expr());
            expect(")");
            n->a.push_back(statement());
            // Allows a semicolon between the branch and its else, as in "if (a) { b }; else c". An
            // else goes to the nearest open if, because the inner statement is read to its end
            // first.
            optSemi();
            if (isName("else")) {
                ++pos_;
                n->a.push_back(statement());
            }
            return n;
        }
        if (isName("while")) {
            auto n = node(Node::Kind::While);
            ++pos_;
            expect("(");
            n->a.push_back(expr());
            expect(")");
            n->a.push_back(statement());
            return n;
        }
        if (isName("return")) {
            auto n = node(Node::Kind::Return);
            ++pos_;
            // Anything other than these three is taken as the value, even on the next line:
            // "return" followed by "f()" returns the result of f().
            if (!isOp(";") && !isOp("}") && peek().t != Token::T::End) n->a.push_back(expr());
            optSemi();
            return n;
        }
        if (isName("break") || isName("continue")) {
            auto n = node(isName("break") ? Node::Kind::Break : Node::Kind::Continue);
            ++pos_;
            optSemi();
            return n;
        }
        auto e = expr();
        optSemi();
        return e;
    }

    NodePtr expr() {
        Depth d(*this);
        auto left = cond();
        for (const char* op : {"=", "+=", "-=", "*=", "/="}) {
            if (isOp(op)) {
                // The left side was parsed as an ordinary expression, so its node kind is what
                // shows whether it can be a target: "a.b = 1" passes, "a + b = 1" fails.
                if (left->kind != Node::Kind::Name && left->kind != Node::Kind::Field &&
                    left->kind != Node::Kind::Index)
                    scriptError(peek().line, "cannot assign to this expression");
                auto n = node(Node::Kind::Assign);
                n->text = op;
                ++pos_;
                n->a.push_back(std::move(left));
                // Recursing into expr makes assignment group to the right: "a = b = 1" becomes a =
                // (b = 1).
                n->a.push_back(expr());
                return n;
            }
        }
        return left;
    }

    NodePtr cond() {
        auto c = binary(0);
        if (!isOp("?")) return c;
        auto n = node(Node::Kind::Ternary);
        ++pos_;
        n->a.push_back(std::move(c));
        n->a.push_back(expr());
        expect(":");
        // Both branches are full expressions, so "a ? b : c ? d : e" nests in the last branch, and
        // that branch may itself assign.
        n->a.push_back(expr());
        return n;
    }

    // Level 0 binds loosest and level 5 tightest. In "1 + 2 * 3" the sum level reads its right
    // operand one level up, which takes in the whole product.
    NodePtr binary(int level) {
        static const std::vector<std::vector<std::string>> levels = {
            {"||"}, {"&&"}, {"==", "!="}, {"<", "<=", ">", ">="}, {"+", "-"}, {"*", "/", "%"}};
        if (level == static_cast<int>(levels.size())) return unary();
        auto left = binary(level + 1);
        Chain chain(*this);
        for (;;) {
            bool matched = false;
            for (auto& op : levels[static_cast<std::size_t>(level)]) {
                if (isOp(op.c_str())) {
                    chain.link();
                    auto n = node(Node::Kind::Binary);
                    n->text = op;
                    ++pos_;
                    n->a.push_back(std::move(left));
                    n->a.push_back(binary(level + 1));
                    // The node built so far becomes the left child of the next, so "10 - 4 - 3" is
                    // (10 - 4) - 3 = 3.
                    left = std::move(n);
                    matched = true;
                    break;
                }
            }
            if (!matched) return left;
        }
    }

    NodePtr unary() {
        Depth d(*this);
        if (isOp("!") || isOp("-") || isOp("+")) {
            auto n = node(Node::Kind::Unary);
            n->text = next().s;
            // Prefix operators stack, and "--x" is two minus signs because the lexer has no "--".
            // Postfix links bind tighter: "-a.b" negates the field.
            n->a.push_back(unary());
            return n;
        }
        return postfix();
    }

    // Appends to whatever children `n` has: a call already holds its callee at index 0, while
    // `new` and array literals start with the first argument. A trailing comma fails, as an
    // expression must follow it.
    void args(Node& n, const char* close) {
        if (isOp(close)) {
            ++pos_;
            return;
        }
        for (;;) {
            n.a.push_back(expr());
            if (isOp(",")) {
                ++pos_;
                continue;
            }
            expect(close);
            return;
        }
    }

    NodePtr postfix() {
        auto e = primary();
        Chain chain(*this);
        for (;;) {
            // Counted while the link's token is still current, so a depth error names its line.
            if (isOp(".") || isOp("[") || isOp("(")) chain.link();
            if (isOp(".")) {
                auto n = node(Node::Kind::Field);
                ++pos_;
                // Any name token will do here, so words reserved elsewhere can be field names.
                if (peek().t != Token::T::Name) unexpected();
                n->text = next().s;
                n->a.push_back(std::move(e));
                e = std::move(n);
            } else if (isOp("[")) {
                auto n = node(Node::Kind::Index);
                ++pos_;
                n->a.push_back(std::move(e));
                n->a.push_back(expr());
                expect("]");
                e = std::move(n);
            } else if (isOp("(")) {
                auto n = node(Node::Kind::Call);
                ++pos_;
                n->a.push_back(std::move(e));
                args(*n, ")");
                e = std::move(n);
            } else {
                return e;
            }
        }
    }

    NodePtr primary() {
        Depth d(*this);
        const Token& k = peek();
        switch (k.t) {
            case Token::T::Number: {
                auto n = node(Node::Kind::Literal);
                n->value = next().num;
                return n;
            }
            case Token::T::Text: {
                auto n = node(Node::Kind::Literal);
                n->value = runtime::Dynamic(next().s);
                return n;
            }
            case Token::T::Name: {
                if (k.s == "true" || k.s == "false" || k.s == "null") {
                    auto n = node(Node::Kind::Literal);
                    n->value = k.s == "null" ? runtime::Dynamic() : runtime::Dynamic(k.s == "true");
                    ++pos_;
                    return n;
                }
                if (k.s == "new") {
                    auto n = node(Node::Kind::New);
                    ++pos_;
                    if (peek().t != Token::T::Name) unexpected();
                    n->text = next().s;
                    // The dotted class path is gathered into one text, such as "a.b.C", rather
                    // than into Field nodes.
                    while (isOp(".")) {
                        ++pos_;
                        if (peek().t != Token::T::Name) unexpected();
                        n->text += "." + next().s;
                    }
                    expect("(");
                    args(*n, ")");
                    return n;
                }
                static const char* reserved[] = {"var", "if", "else", "while", "return", "break", "continue"};
                // Without this check a misplaced keyword, such as an else with no if, would pass
                // as a variable name.
                for (const char* r : reserved)
                    if (k.s == r) unexpected();
                auto n = node(Node::Kind::Name);
                n->text = next().s;
                return n;
            }
            case Token::T::Op:
                if (k.s == "(") {
                    ++pos_;
                    // Parentheses leave no node of their own; the grouping survives in the shape
                    // of the tree alone, so "(a) = 1" is still an assignment to a name.
                    auto e = expr();
                    expect(")");
                    return e;
                }
                if (k.s == "[") {
                    auto n = node(Node::Kind::ArrayLit);
                    ++pos_;
                    args(*n, "]");
                    return n;
                }
                unexpected();
            case Token::T::End:
                unexpected();
        }
        unexpected();
    }

    std::vector<Token> t_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    int maxDepth_;
};

}  // namespace

NodePtr ScriptParser::parse(std::string_view text, int maxDepth) {
    if (text.size() > MAX_TEXT_BYTES)
        scriptError(1, "script of " + std::to_string(text.size()) + " bytes (the limit is " +
                           std::to_string(MAX_TEXT_BYTES) + ")");
    Parser p(lex(text), maxDepth);
    return p.program();
}

RUNTIME_CLASS_TABLE(ScriptParser, "com.corvex.utils.script.ScriptParser")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ScriptParser)

}  // namespace com::corvex::utils::script
