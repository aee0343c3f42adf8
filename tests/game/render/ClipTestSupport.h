/*
 * Turns plain coordinate lists into the toolkit's polygons and back, so a test can state its input
 * and expected result as number pairs. A test builds with poly, runs the operation, reads the
 * outcome with points and hands both lists to samePoints, whose failure text prints them in full.
 * Tests on the fixture also share ClipManager's static state, which is reset around each of them.
 */
#pragma once

// Building and reading polygons of the renderer's polygon toolkit in tests.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "game/render/ClipManager.h"

namespace cliptest {

using game::render::ClipManager;
using game::render::ClipPolygon;
using game::render::ClipVertex;
using game::render::ClipVertexPtr;

using Points = std::vector<std::pair<double, double>>;

inline ClipPolygon poly(const Points& points) {
    ClipPolygon p;
    // A new vertex is allocated for each pair, so two polygons built from the same list share no
    // vertex objects.
    for (auto [x, y] : points) p.push_back(std::make_shared<ClipVertex>(x, y));
    return p;
}

inline Points points(const ClipPolygon& p) {
    Points out;
    for (const auto& v : p) out.emplace_back(v->x, v->y);
    return out;
}

inline const Points kUnitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

/// The points agree within `eps`, in order.
inline ::testing::AssertionResult samePoints(const Points& got, const Points& want, double eps = 1e-12) {
    auto text = [](const Points& p) {
        std::string s;
        for (auto [x, y] : p) s += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
        return s;
    };
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << "got " << text(got) << " want " << text(want);
    // Corners are matched by index: the unit square listed from {1, 0} instead of {0, 0} counts as
    // different. A difference of exactly eps still passes.
    for (std::size_t i = 0; i < got.size(); ++i)
        if (std::abs(got[i].first - want[i].first) > eps || std::abs(got[i].second - want[i].second) > eps)
            return ::testing::AssertionFailure() << "got " << text(got) << " want " << text(want);
    return ::testing::AssertionSuccess();
}

/// Every test starts from an empty vertex pool.
class ClipFixture : public ::testing::Test {
protected:
    void SetUp() override { ClipManager::resetStatics(); }
    void TearDown() override { ClipManager::resetStatics(); }
};

}  // namespace cliptest
