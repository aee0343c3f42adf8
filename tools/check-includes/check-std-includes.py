#!/usr/bin/env python3
"""Every file of src/ reaches, through its own includes, the standard header
of each std:: name it uses.

The source units of the sanitizer build compile with the standard library
precompiled (cmake/Layer.cmake): a unit that uses std::vector without
including <vector>, directly or through any header it includes, still
compiles there, and breaks the builds without the precompiled header (g++,
release). This check finds such a unit without compiling it: it follows each
file's includes (the project's headers, then the standard library's and the
dependencies' own includes, every branch of an #if taken) and fails on a
std:: name whose header is not among them, printing FILE:LINE and the
header. A std:: name missing from the table below fails too: add it with
its header.

    tools/check-includes/check-std-includes.py [TOP_OF_THE_TREE]
"""
import os
import re
import sys

# The standard headers that declare each name, the first the one to include;
# libstdc++'s own headers where it declares a name in one its other headers
# include.
HEADERS = {}


def names(header, *ns):
    for n in ns:
        HEADERS.setdefault(n, []).append(header)


names("cstdint", "int8_t", "int16_t", "int32_t", "int64_t", "uint8_t", "uint16_t", "uint32_t",
      "uint64_t", "uintptr_t", "intptr_t", "uintmax_t", "intmax_t")
names("cstddef", "size_t", "ptrdiff_t", "nullptr_t", "byte", "max_align_t")
names("bits/c++config.h", "size_t", "ptrdiff_t", "nullptr_t")
names("string", "string", "to_string", "stoi", "stol", "stoll", "stoul", "stoull", "stod", "stof",
      "getline", "basic_string", "wstring", "char_traits", "u8string")
names("bits/basic_string.h", "string", "to_string", "stoi", "stol", "stoll", "stoul", "stoull",
      "stod", "stof", "basic_string")
names("bits/stringfwd.h", "char_traits")
names("istream", "getline")
names("string_view", "string_view", "basic_string_view")
names("memory", "shared_ptr", "make_shared", "allocate_shared", "weak_ptr", "dynamic_pointer_cast",
      "static_pointer_cast", "const_pointer_cast", "reinterpret_pointer_cast", "unique_ptr",
      "make_unique", "make_unique_for_overwrite", "enable_shared_from_this", "bad_weak_ptr",
      "allocator", "addressof", "owner_less", "default_delete", "uninitialized_copy", "construct_at", "destroy_at",
      "to_address", "align")
names("bits/shared_ptr.h", "shared_ptr", "make_shared", "allocate_shared", "weak_ptr", "dynamic_pointer_cast",
      "static_pointer_cast", "const_pointer_cast", "enable_shared_from_this", "bad_weak_ptr",
      "owner_less")
names("bits/unique_ptr.h", "unique_ptr", "make_unique", "make_unique_for_overwrite", "default_delete")
names("vector", "vector")
names("array", "array", "to_array")
names("deque", "deque")
names("list", "list")
names("queue", "queue", "priority_queue")
names("stack", "stack")
names("map", "map", "multimap")
names("set", "set", "multiset")
names("unordered_map", "unordered_map", "unordered_multimap")
names("unordered_set", "unordered_set", "unordered_multiset")
names("optional", "optional", "nullopt", "nullopt_t", "make_optional", "bad_optional_access")
names("variant", "variant", "get_if", "visit", "monostate", "holds_alternative",
      "variant_alternative_t", "bad_variant_access")
names("tuple", "tuple", "make_tuple", "tie", "tuple_element_t", "tuple_size_v", "apply",
      "forward_as_tuple", "get")
names("variant", "get")
names("array", "get")
names("utility", "pair", "make_pair", "move", "forward", "swap", "exchange", "declval",
      "index_sequence", "index_sequence_for", "make_index_sequence", "integer_sequence",
      "in_range", "as_const", "get", "tuple_element_t", "cmp_less", "cmp_equal", "unreachable")
names("bits/move.h", "move", "forward", "swap", "addressof")
names("bits/stl_pair.h", "pair", "make_pair")
names("bits/utility.h", "index_sequence", "index_sequence_for", "make_index_sequence",
      "integer_sequence", "tuple_element_t")
names("type_traits", "is_same_v", "enable_if_t", "remove_cvref_t", "is_void_v",
      "remove_reference_t", "is_const_v", "is_base_of_v", "remove_const_t", "decay_t",
      "conditional_t", "is_lvalue_reference_v", "is_default_constructible_v",
      "is_copy_constructible_v", "is_reference_v", "is_invocable_v", "is_integral_v",
      "is_enum_v", "is_arithmetic_v", "is_abstract_v", "invoke_result_t", "void_t",
      "true_type", "false_type", "is_same", "enable_if", "underlying_type_t",
      "is_floating_point_v", "is_signed_v", "is_unsigned_v", "is_pointer_v",
      "is_trivially_copyable_v", "integral_constant", "bool_constant", "is_convertible_v",
      "is_constructible_v", "is_nothrow_move_constructible_v", "remove_pointer_t",
      "add_const_t", "common_type_t", "make_unsigned_t", "make_signed_t", "is_class_v",
      "is_empty_v", "is_function_v", "remove_cv_t", "conjunction_v", "disjunction_v",
      "negation_v", "is_polymorphic_v", "has_virtual_destructor_v", "type_identity_t")
names("concepts", "same_as", "derived_from", "integral", "floating_point", "convertible_to",
      "invocable", "signed_integral", "unsigned_integral", "constructible_from")
names("functional", "function", "less", "greater", "hash", "invoke", "ref", "cref",
      "reference_wrapper", "equal_to", "bind", "bind_front", "plus", "minus", "identity",
      "mem_fn", "bad_function_call", "not_fn", "less_equal", "greater_equal", "not_equal_to")
names("bits/std_function.h", "function", "bad_function_call")
names("bits/stl_function.h", "less", "greater", "equal_to", "plus", "minus", "less_equal",
      "greater_equal", "not_equal_to")
names("bits/functional_hash.h", "hash")
names("bits/invoke.h", "invoke")
names("bits/refwrap.h", "ref", "cref", "reference_wrapper")
names("algorithm", "max", "min", "find", "clamp", "sort", "swap", "reverse", "remove", "count",
      "find_if", "copy_n", "copy", "any_of", "all_of", "none_of", "stable_sort", "remove_if",
      "unique", "swap_ranges", "rotate", "min_element", "max_element", "fill_n", "fill",
      "count_if", "upper_bound", "lower_bound", "shuffle", "move_backward", "equal",
      "minmax", "minmax_element", "transform", "for_each", "replace", "replace_if",
      "binary_search", "equal_range", "partition", "stable_partition", "nth_element",
      "partial_sort", "lexicographical_compare", "mismatch", "search", "find_if_not",
      "copy_if", "copy_backward", "is_sorted", "adjacent_find", "generate", "includes",
      "set_difference", "set_intersection", "set_union", "set_symmetric_difference", "merge", "inplace_merge", "ranges",
      "sample", "unique_copy", "reverse_copy", "remove_copy", "rotate_copy", "make_heap",
      "push_heap", "pop_heap", "sort_heap", "is_permutation", "next_permutation")
names("bits/stl_algobase.h", "max", "min", "copy_n", "copy", "fill_n", "fill", "move_backward",
      "equal", "lower_bound", "swap_ranges", "copy_backward", "lexicographical_compare",
      "mismatch")
names("numeric", "accumulate", "iota", "gcd", "lcm", "reduce", "inner_product",
      "partial_sum", "midpoint", "transform_reduce", "adjacent_difference", "exclusive_scan",
      "inclusive_scan")
names("iterator", "istreambuf_iterator", "reverse_iterator", "make_move_iterator",
      "iterator_traits", "distance", "begin", "end", "size", "back_inserter", "next", "prev",
      "advance", "data", "empty", "ssize", "cbegin", "cend", "rbegin", "rend",
      "ostream_iterator", "istream_iterator", "inserter", "move_iterator", "input_iterator_tag",
      "forward_iterator_tag", "random_access_iterator_tag", "bidirectional_iterator_tag",
      "output_iterator_tag", "iter_swap")
names("bits/stl_iterator.h", "reverse_iterator", "make_move_iterator", "back_inserter",
      "move_iterator", "inserter")
names("bits/stl_iterator_base_types.h", "iterator_traits", "input_iterator_tag",
      "forward_iterator_tag", "random_access_iterator_tag", "bidirectional_iterator_tag",
      "output_iterator_tag")
names("bits/stl_iterator_base_funcs.h", "distance", "next", "prev", "advance")
names("bits/range_access.h", "begin", "end", "size", "data", "empty", "ssize", "cbegin",
      "cend", "rbegin", "rend")
names("bits/streambuf_iterator.h", "istreambuf_iterator")
names("limits", "numeric_limits")
names("cmath", "isfinite", "floor", "sqrt", "fabs", "isnan", "sin", "abs", "trunc", "cos",
      "nan", "atan2", "ceil", "hypot", "exp", "pow", "fmod", "round", "isinf", "nextafter",
      "lround", "llabs", "fmin", "fmax", "acos", "tan", "signbit", "remainder", "log",
      "llround", "ldexp", "asin", "atan", "log2", "log10", "exp2", "cbrt", "copysign",
      "modf", "frexp", "lerp", "sinh", "cosh", "tanh", "rint", "lrint", "nearbyint",
      "fpclassify", "isnormal", "fma", "fdim", "expm1", "log1p", "scalbn", "ilogb")
HEADERS_CMATH = [n for n, hs in HEADERS.items() if "cmath" in hs]
names("cstdlib", "abs", "getenv", "system", "atoi", "strtol", "strtoull", "strtod", "llabs",
      "exit", "abort", "malloc", "free", "calloc", "realloc", "strtoul", "strtoll", "atexit",
      "qsort", "div", "rand", "srand", "atof", "quick_exit", "_Exit")
names("bits/std_abs.h", "abs", "llabs")
names("cstdio", "snprintf", "printf", "fprintf", "fflush", "fwrite", "fscanf", "fputs", "fopen",
      "fclose", "FILE", "fread", "fgets", "puts", "putchar", "remove", "rename", "sscanf",
      "vsnprintf", "perror", "fseek", "ftell", "tmpfile", "fputc", "fgetc")
names("cstring", "strerror", "memcpy", "strlen", "memset", "strstr", "strrchr", "strncmp",
      "memmove", "memcmp", "memchr", "strcmp", "strchr", "strncpy", "strcpy", "strcat",
      "strspn", "strcspn", "strtok")
names("cctype", "isdigit", "isspace", "tolower", "toupper", "isxdigit", "isalpha", "isalnum",
      "isupper", "islower", "isprint", "ispunct", "iscntrl", "isgraph")
names("locale", "tolower", "toupper", "isdigit", "isspace", "isalpha", "isalnum", "locale",
      "numpunct", "use_facet", "isxdigit")
names("bits/localefwd.h", "tolower", "toupper", "isdigit", "isspace", "isalpha", "isalnum",
      "locale", "numpunct", "isxdigit")
names("bits/locale_classes.h", "locale")
names("csignal", "signal", "raise", "sig_atomic_t")
names("csetjmp", "longjmp", "jmp_buf", "setjmp")
names("ctime", "time", "time_t", "clock", "localtime", "gmtime", "strftime", "tm", "difftime",
      "mktime")
names("cerrno", "errno")
names("filesystem", "filesystem")
names("chrono", "chrono", "chrono_literals")
names("bits/chrono.h", "chrono")
names("ratio", "milli", "micro", "nano", "ratio", "kilo")
names("thread", "this_thread", "thread", "jthread")
names("bits/std_thread.h", "this_thread", "thread")
names("mutex", "lock_guard", "unique_lock", "mutex", "scoped_lock", "recursive_mutex",
      "call_once", "once_flag", "try_lock", "lock", "adopt_lock", "defer_lock")
names("bits/std_mutex.h", "lock_guard", "mutex")
names("bits/unique_lock.h", "unique_lock")
names("shared_mutex", "shared_mutex", "shared_lock")
names("condition_variable", "condition_variable", "cv_status", "condition_variable_any")
names("atomic", "atomic", "memory_order_relaxed", "memory_order_acquire", "memory_order_release",
      "memory_order_seq_cst", "memory_order_acq_rel", "atomic_thread_fence", "memory_order",
      "atomic_flag")
names("bits/atomic_base.h", "memory_order_relaxed", "memory_order_acquire",
      "memory_order_release", "memory_order_seq_cst", "memory_order_acq_rel",
      "atomic_thread_fence", "memory_order", "atomic_flag")
names("future", "future", "promise", "async", "launch", "packaged_task", "future_status")
names("random", "mt19937", "uniform_int_distribution", "uniform_real_distribution",
      "random_device", "mt19937_64", "seed_seq", "minstd_rand", "normal_distribution",
      "bernoulli_distribution", "default_random_engine", "discrete_distribution")
names("stdexcept", "runtime_error", "invalid_argument", "out_of_range", "logic_error",
      "length_error", "range_error", "overflow_error", "underflow_error", "domain_error")
names("exception", "exception", "exception_ptr", "current_exception", "rethrow_exception",
      "make_exception_ptr", "terminate", "uncaught_exceptions", "nested_exception",
      "set_terminate", "throw_with_nested")
names("bits/exception.h", "exception")
names("new", "bad_alloc", "nothrow", "launder", "align_val_t", "bad_array_new_length",
      "hardware_destructive_interference_size")
names("typeinfo", "type_info", "bad_cast", "bad_typeid")
names("typeindex", "type_index")
names("system_error", "error_code", "errc", "system_category", "generic_category",
      "system_error", "error_category", "make_error_code", "error_condition")
names("bits/error_constants.h", "errc")
names("ios", "ios", "hex", "dec", "ios_base", "fixed", "scientific", "boolalpha", "noskipws",
      "streamsize", "oct", "showpos", "uppercase", "left", "right", "defaultfloat",
      "hexfloat", "showpoint", "skipws", "noboolalpha", "nouppercase", "internal", "streamoff",
      "streampos")
names("bits/ios_base.h", "ios_base", "hex", "dec", "fixed", "scientific", "boolalpha",
      "noskipws", "oct", "showpos", "uppercase", "left", "right", "defaultfloat", "hexfloat",
      "showpoint", "skipws", "noboolalpha", "nouppercase", "internal")
names("bits/postypes.h", "streamsize", "streamoff", "streampos")
names("iosfwd", "ostream", "istream", "ios", "streamsize", "stringstream", "ostringstream",
      "istringstream", "ofstream", "ifstream", "fstream", "streambuf", "iostream")
names("ostream", "ostream", "endl", "flush", "ends")
names("istream", "istream", "iostream", "ws")
names("iostream", "cout", "cerr", "cin", "clog")
names("sstream", "ostringstream", "istringstream", "stringstream")
names("fstream", "ofstream", "ifstream", "fstream", "filebuf")
names("streambuf", "streambuf")
names("iomanip", "setw", "setfill", "setprecision", "quoted", "put_time", "get_time")
names("charconv", "from_chars", "to_chars", "chars_format", "from_chars_result",
      "to_chars_result")
names("bits/charconv.h", "chars_format")
names("bit", "endian", "bit_cast", "popcount", "countl_zero", "countr_zero", "bit_width",
      "has_single_bit", "bit_ceil", "bit_floor", "rotl", "rotr", "byteswap")
names("initializer_list", "initializer_list")
names("span", "span", "dynamic_extent")
names("source_location", "source_location")
names("compare", "strong_ordering", "weak_ordering", "partial_ordering", "compare_three_way")
names("any", "any", "any_cast", "bad_any_cast")
names("bitset", "bitset")
names("regex", "regex", "smatch", "regex_match", "regex_search", "regex_replace", "cmatch")
names("numbers", "numbers")
names("format", "format")
names("cfloat", "FLT_MAX")
names("cstdarg", "va_list")
names("cwchar", "mbstate_t", "wcslen", "wmemset")
names("cuchar", "mbrtoc16")
names("execution", "execution")
names("ranges", "views")

# The C library's names used without std::, from the C headers or the C++
# headers that declare them in both namespaces.
GLOBAL = {}
for n in ("int8_t", "int16_t", "int32_t", "int64_t", "uint8_t", "uint16_t", "uint32_t", "uint64_t",
          "uintptr_t", "intptr_t"):
    GLOBAL[n] = ["stdint.h", "cstdint", "bits/stdint-intn.h", "bits/stdint-uintn.h", "sys/types.h"]
for n in ("size_t", "ptrdiff_t"):
    GLOBAL[n] = ["stddef.h", "cstddef", "stdio.h", "stdlib.h", "string.h", "wchar.h", "time.h",
                 "cstdio", "cstdlib", "cstring", "cwchar", "ctime", "sys/types.h", "unistd.h",
                 "stdint.h", "cstdint"]
# The C math library's functions called without std:: and its macros, from
# <cmath> (which declares them in both namespaces) or <math.h>.
MATH_HEADERS = ["cmath", "math.h"]
MATH_CALL = re.compile(r"(?<![\w:.>~])(" + "|".join(sorted(set(HEADERS_CMATH))) + r")\s*\(")
MATH_MACRO = re.compile(r"(?<![\w])(NAN|INFINITY|HUGE_VALF?|HUGE_VALL|M_PI(?:_2|_4)?|M_E|M_SQRT2|M_LN2|M_LN10|"
                        r"FP_NAN|FP_INFINITE|FP_ZERO|FP_NORMAL|FP_SUBNORMAL)\b")
# A name after one of these is declared or a member, not the C function.
DECLARED_BEFORE = re.compile(r"([\w>]|::|\.|~)\s*$")
CALL_KEYWORDS = re.compile(r"\b(return|case|else|do|co_return|throw|and|or|not)\s*$")
GLOBAL_NAME = re.compile(r"(?<![\w:.>])(" + "|".join(GLOBAL) + r")\b")

# std::erase and std::erase_if are declared by each container's header.
CONTAINER_ERASE = ["vector", "string", "deque", "list", "map", "set", "unordered_map",
                   "unordered_set", "bits/stl_vector.h", "bits/basic_string.h"]
for n in ("erase", "erase_if"):
    HEADERS.setdefault(n, []).extend(CONTAINER_ERASE)

INACTIVE = re.compile(r"(parallel|debug|profile|tr1|tr2|experimental)/")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
STD_NAME = re.compile(r'(?<![\w:])(?:::)?std::([A-Za-z_][A-Za-z0-9_]*)')
COMMENT = re.compile(r'R"([^(\s"]{0,16})\(.*?\)\1"|//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"'
                     r"|'(?:\\.|[^'\\\n])'", re.S)


def system_dirs():
    dirs = []
    for base in ("/usr/include/c++", "/usr/include/x86_64-linux-gnu/c++"):
        if os.path.isdir(base):
            versions = sorted((v for v in os.listdir(base) if v.split(".")[0].isdigit()),
                              key=lambda v: int(v.split(".")[0]))
            if versions:
                dirs.append(os.path.join(base, versions[-1]))
    gcc = "/usr/lib/gcc/x86_64-linux-gnu"
    if os.path.isdir(gcc):
        versions = sorted((v for v in os.listdir(gcc) if v.isdigit()), key=int)
        if versions:
            dirs.append(os.path.join(gcc, versions[-1], "include"))
    dirs += ["/usr/include/x86_64-linux-gnu", "/usr/include", "/usr/local/include"]
    for extra in ("SDL2", "cairo", "pixman-1", "libpng16", "box2d"):
        dirs.append(os.path.join("/usr/include", extra))
    return [d for d in dirs if os.path.isdir(d)]


class Tree:
    def __init__(self, top):
        self.top = top
        self.project_dirs = [os.path.join(top, d) for d in ("src", "tests", "fuzz", "tests/support")]
        self.system = system_dirs()
        self.std_root = self.system[0] if self.system else ""
        self.direct = {}   # path -> [(kind, name, resolved path or None)]
        self.closure = {}  # path -> frozenset of the std header names it reaches
        self.std_names = {}  # path -> its name among the standard headers, or None

    def resolve(self, kind, name, here):
        local = [os.path.dirname(here)] + self.project_dirs
        # A test sees the helpers at the top of its layer's test folder.
        rel = os.path.relpath(here, self.top).split(os.sep)
        if len(rel) > 2 and rel[0] == "tests":
            local.append(os.path.join(self.top, "tests", rel[1]))
        dirs = (local if kind == '"' else []) + self.system
        for d in dirs:
            p = os.path.normpath(os.path.join(d, name))
            if os.path.isfile(p):
                return p
        return None

    def includes(self, path):
        got = self.direct.get(path)
        if got is None:
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
            except OSError:
                text = ""
            got = []
            for kind, name in INCLUDE.findall(text):
                # The library's branches no build of ours takes: its parallel,
                # debug and profile modes, the parallel algorithms' bodies.
                if kind == "<" and (INACTIVE.match(name) or
                                    (name.startswith("pstl/") and "_defs" not in name)):
                    continue
                got.append(self.resolve(kind, name, path))
            got = [p for p in got if p]
            self.direct[path] = got
        return got

    def std_name(self, path):
        # Asked for every header each file reaches: kept, as the includes are.
        if path not in self.std_names:
            self.std_names[path] = next((os.path.relpath(path, d) for d in self.system
                                         if path.startswith(d + os.sep)), None)
        return self.std_names[path]

    def reach(self, path):
        """The standard headers path reaches (itself included), without recursion."""
        if path in self.closure:
            return self.closure[path]
        # Iterative depth-first walk; headers on a cycle share the closure of
        # the walk that first met them, which is all this check needs.
        seen = set()
        order = []
        stack = [path]
        while stack:
            p = stack.pop()
            if p in seen:
                continue
            seen.add(p)
            order.append(p)
            for q in self.includes(p):
                if q in self.closure:
                    continue
                stack.append(q)
        result = set()
        for p in order:
            if p in self.closure and p != path:
                result |= self.closure[p]
                continue
            n = self.std_name(p)
            if n:
                result.add(n)
            for q in self.includes(p):
                if q in self.closure:
                    result |= self.closure[q]
        result = frozenset(result)
        self.closure[path] = result
        return result


def main():
    top = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                          os.path.join(os.path.dirname(__file__), "..", ".."))
    tree = Tree(top)
    files = []
    for root, _, names_ in (w for d in ("src", "tests") for w in os.walk(os.path.join(top, d))):
        for n in names_:
            if n.endswith((".cpp", ".h")):
                files.append(os.path.join(root, n))
    files.sort()
    faults = 0
    for path in files:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        code = COMMENT.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)
        reached = tree.reach(path)
        told = set()
        for m in STD_NAME.finditer(code):
            n = m.group(1)
            if n in told:
                continue
            wanted = HEADERS.get(n)
            if wanted is not None and any(h in reached for h in wanted):
                continue
            line = code.count("\n", 0, m.start()) + 1
            rel = os.path.relpath(path, top)
            if wanted is None:
                print(f"{rel}:{line}: std::{n} is not in the table of "
                      f"tools/check-includes/check-std-includes.py: add it with its header")
                faults += 1
                told.add(n)
            else:
                print(f"{rel}:{line}: std::{n} is used, but <{wanted[0]}> is not included, "
                      f"directly or through the headers included")
                faults += 1
                told.add(n)
        for m in GLOBAL_NAME.finditer(code):
            n = m.group(1)
            if n in told:
                continue
            if not any(h in reached for h in GLOBAL[n]):
                line = code.count("\n", 0, m.start()) + 1
                print(f"{os.path.relpath(path, top)}:{line}: {n} is used, but <{GLOBAL[n][1]}> is "
                      f"not included, directly or through the headers included")
                faults += 1
                told.add(n)
        math = [m for m in MATH_MACRO.finditer(code)]
        for m in MATH_CALL.finditer(code):
            before = code[max(0, m.start() - 40):m.start()]
            if DECLARED_BEFORE.search(before) and not CALL_KEYWORDS.search(before):
                continue
            math.append(m)
        if math and not any(h in reached for h in MATH_HEADERS):
            m = min(math, key=lambda m: m.start())
            line = code.count("\n", 0, m.start()) + 1
            print(f"{os.path.relpath(path, top)}:{line}: {m.group(1)} is used, but <cmath> is not "
                  f"included, directly or through the headers included")
            faults += 1
    if faults:
        print(f"{faults} use(s) of the standard library without its header", file=sys.stderr)
        return 1
    print(f"{len(files)} files checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
