// The system's list against std::vector: the same operations in random order
// give the same elements, whatever side of the run an erase moves.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "runtime/Dynamic.h"

using runtime::Dynamic;
using runtime::List;

namespace {

// Walks the list's own iterators, so a comparison covers order as well as values. An element left
// null by a growing resize has to read as 0 here to match the model.
std::vector<int> listContents(const List& l) {
    std::vector<int> out;
    for (const Dynamic& d : l) out.push_back(d.intValue());
    return out;
}

TEST(RuntimeList, RandomOperationsMatchAVector) {
    // The seed is fixed, so the round and step printed by a failure come back on the next run.
    std::mt19937 rng(12345);
    for (int round = 0; round < 200; ++round) {
        List list;
        std::vector<int> model;
        int next = 0;
        for (int step = 0; step < 300; ++step) {
            int op = static_cast<int>(rng() % 10);
            std::size_t n = model.size();
            // May equal n, which is a valid place to insert but not to erase; hence the at < n
            // check before the single erase below.
            std::size_t at = n ? rng() % (n + 1) : 0;
            switch (op) {
            case 0:
            case 1:
                list.push_back(next);
                model.push_back(next++);
                break;
            case 2:
                // Reads next without advancing it; the model's line does that, so both sides get
                // the same number.
                list.insert(list.begin() + at, Dynamic(next));
                model.insert(model.begin() + at, next++);
                break;
            case 3:
                if (n) {
                    list.erase(list.begin());
                    model.erase(model.begin());
                }
                break;
            case 4:
            case 5:
                if (at < n) {
                    list.erase(list.begin() + at);
                    model.erase(model.begin() + at);
                }
                break;
            case 6:
                if (n) {
                    // With n = 5 and from = 3, to lies in 3 to 5. When both are equal the range is
                    // empty and nothing may be erased.
                    std::size_t from = rng() % n, to = from + rng() % (n - from + 1);
                    list.erase(list.begin() + from, list.begin() + to);
                    model.erase(model.begin() + from, model.begin() + to);
                }
                break;
            case 7:
                if (n) {
                    list.pop_back();
                    model.pop_back();
                }
                break;
            case 8:
                list.insert(list.begin() + at, {Dynamic(next), Dynamic(next + 1)});
                model.insert(model.begin() + at, {next, next + 1});
                next += 2;
                break;
            default: {
                // With n = 10 the size falls in 0 to 12, so this usually cuts the list and grows
                // it by two at most.
                std::size_t size = rng() % (n + 3);
                list.resize(size);
                model.resize(size);  // new elements are null in the list, 0 in the model
                break;
            }
            }
            ASSERT_EQ(list.size(), model.size());
            ASSERT_EQ(listContents(list), model) << "round " << round << " step " << step << " op " << op;
        }
    }
}

TEST(RuntimeList, CopiesEqualityAndRemovalByPredicate) {
    List a{1, 2, 3, 4, 5};
    a.erase(a.begin());
    a.erase(a.begin());  // the run now starts two slots in
    List b = a;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(listContents(b), (std::vector<int>{3, 4, 5}));
    // b becomes 9, 3, 4, 5 while a keeps 3, 4, 5, so the copy must own its elements.
    b.insert(b.begin(), Dynamic(9));
    EXPECT_FALSE(a == b);
    // The result is the number removed: 9, 3 and 5 are odd, 4 stays.
    EXPECT_EQ(erase_if(b, [](const Dynamic& d) { return d.intValue() % 2 == 1; }), 3u);
    EXPECT_EQ(listContents(b), (std::vector<int>{4}));
    // A range of the list itself inserted into it.
    List c{1, 2};
    // The source iterators point into the list being changed, so the elements must be taken before
    // shifting or reallocating disturbs them. std::vector does not allow this call.
    c.insert(c.begin(), c.begin(), c.end());
    EXPECT_EQ(listContents(c), (std::vector<int>{1, 2, 1, 2}));
    List moved = std::move(a);
    EXPECT_EQ(listContents(moved), (std::vector<int>{3, 4, 5}));
}

// Many erases from the front, across the points where the released slots
// at the front are reclaimed.
TEST(RuntimeList, ManyRemovalsFromTheFrontStayCorrect) {
    List l;
    for (int i = 0; i < 10000; ++i) l.push_back(i);
    // Stops ten short of the end, so the last comparison still has elements to check. Testing the
    // front before each erase shows the exact removal at which the order broke.
    for (int i = 0; i < 9990; ++i) {
        ASSERT_EQ(l.front().intValue(), i);
        l.erase(l.begin());
    }
    EXPECT_EQ(listContents(l), (std::vector<int>{9990, 9991, 9992, 9993, 9994, 9995, 9996, 9997, 9998, 9999}));
}

}  // namespace
