// Wall faces of light model 11: five light-level pictures, one chosen per
// pixel by the lights that reach it, the shadows and the actors' spots.

#include "game/world/face/LitRender.h"

namespace game::world {

/// A five-level render between its start and its end: what it reads and
/// what its runs share.
struct WallFace::LevelPass {
    explicit LevelPass(const WallFace& f) : frame(f) {}
    lit::Output out;
    std::array<lit::Pixels, 5> level;
    lit::Frame frame;
    lit::Scene scene;
    bool window = false, shadowed = false;
    std::vector<lit::Light> lights;
    Vec3 n{0, 0, 0};
    /// The actors that leave a spot on a visible floor, in population order.
    std::vector<std::array<double, 2>> spots;
    lit::InputKey key;
    std::vector<std::uint64_t> faceWords;
    std::vector<lit::InputKey> lightWords;
    bool finite = false, sameInputs = false;
    std::vector<std::array<double, 2>> sorted;
    std::size_t prefixAt = 0;
    bool prefixKnown = false, keepPrefix = false;
    std::vector<double> prefixLevels;
    std::vector<std::uint8_t> prefixDone;
    std::vector<bool> skipped;
    std::size_t drawn = 0;
    std::uint32_t wrote = ~std::uint32_t{0};  // every word written, ANDed
    /// The spots that came or went.
    std::vector<std::array<double, 2>> moved;
    face::RowFrame rowFrame;
    std::vector<face::RowLight> rowLights;
    face::RowPoints points;
    std::vector<lit::BlockShadows> face;
    const FilledRuns* runsFilled = nullptr;
    std::size_t across = 0;
    std::vector<std::array<double, lit::BLOCK>> rowTerms;
    std::vector<std::vector<lit::BlockShadows>> bandBlocks;
    std::vector<std::uint8_t> bandDrawn;
    std::array<std::uint32_t, lit::BLOCK> runFirst;

    bool reachedByMoved(std::int32_t c0, std::int32_t c1, std::int32_t r0, std::int32_t r1) const {
        using namespace lit;
        // The world points of a block are affine in the pixel: their box is
        // that of its corners. A spot dims pixels nearer than the root of 5;
        // 2.25 keeps every pixel it may reach.
        double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
        for (const std::int32_t c : {c0, c1})
            for (const std::int32_t r : {r0, r1}) {
                const FacePoint fp = frame.at(c, r);
                x0 = std::min(x0, fp.p[0]), x1 = std::max(x1, fp.p[0]);
                y0 = std::min(y0, fp.p[1]), y1 = std::max(y1, fp.p[1]);
            }
        if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) return true;
        for (const auto& a : moved) {
            const double dx = std::max({0.0, x0 - a[0], a[0] - x1}), dy = std::max({0.0, y0 - a[1], a[1] - y1});
            if (!(dx * dx + dy * dy >= 2.25 * 2.25)) return true;
        }
        return false;
    }
};

/// A run of a row's drawn pixels, as the levels are worked out there.
struct WallFace::LevelRun {
    const std::vector<lit::BlockShadows>& block;
    std::int32_t c0, len, r;
    const std::array<std::uint8_t, lit::BLOCK>& at;
    std::int32_t count;
    std::array<double, lit::BLOCK>& tv;
};

void WallFace::render11() {
    LevelPass P(*this);
    if (!beginRender11(P)) return;
    prepareBands11(P);
    renderBands11(P);
    endRender11(P);
}

bool WallFace::beginRender11(LevelPass& P) {
    using namespace lit;
    const auto w = wall.lock();
    if (!w) return false;
    const Output& out = P.out = outputOf(*this);
    if (!out.words) return false;

    std::array<Pixels, 5>& level = P.level;
    for (std::size_t i = 0; i < level.size() && i < image_source_pixels.size(); ++i)
        level[i] = Pixels(image_source_pixels[i]);
    const Frame& frame = P.frame;
    const Scene& scene = P.scene = sceneOf(*this, *w);
    const bool window = P.window = ai::YGraphNode::isWindowType(firstNodeType(*w));
    std::vector<Light>& lights = P.lights = window ? std::vector<Light>{} : lightsOf(w->illuminatedBy, true);
    const Vec3 n = P.n = Vec3{w->nx, w->ny, w->nz};
    // The actors that leave a spot on a visible floor, in population order.
    std::vector<std::array<double, 2>>& spots = P.spots;
    if (!window && w->visible && ai::YGraphNode::isFloorType(w->nodeType) && scene.sector) {
        const std::vector<std::shared_ptr<actors::YActor>> population = scene.sector->population;
        for (const auto& a : population)
            if (a && (a->isPlayer || a->isNPC || a->isProjectile)) spots.push_back({a->gx, a->gy});
    }
    const bool shadowed = P.shadowed = !window && !shadow_blocker;

    // Everything but the spots, as words: equal words and equal spots give
    // the picture of the last render. Where only the spots moved, only the
    // blocks that a spot left or reached are drawn again: a pixel is dimmed
    // when any spot lies near it, whichever it is.
    InputKey& key = P.key;
    key.picture(image_light_pixels);
    key.add(std::uint64_t(out.cols) << 32 | std::uint32_t(out.rows));
    for (std::size_t i = 0; i < 5; ++i) key.picture(i < image_source_pixels.size() ? image_source_pixels[i] : nullptr);
    key.add(std::uint64_t(window) << 1 | std::uint64_t(shadowed));
    for (double v : {scene.ambient, frame.q1, frame.q2, frame.b0x, frame.b0y, frame.b1x, frame.b1y, frame.d, frame.x,
                     frame.y, frame.px0, frame.py0, frame.pb1x, frame.pb1y, frame.pb2x, frame.pb2y, frame.ds, frame.dt})
        key.add(v);
    for (const Vec3& v : {n, frame.v0, frame.gb1, frame.gb2}) key.add(v);
    // The words of each light apart: the lights before the last that are
    // those of the last render, in the same places, left each pixel's level
    // where the last render found it before its last light.
    P.faceWords.assign(key.words.begin() + 2, key.words.end());
    std::vector<InputKey>& lightWords = P.lightWords;
    lightWords.resize(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li) {
        const Light& l = lights[li];
        InputKey& lw = lightWords[li];
        const LightRecord& L = l.rec;
        for (double v : {L.x, L.y, L.z, L.fRadius, L.power, L.spot, L.dirx, L.diry, L.dirz}) lw.add(v);
        if (shadowed)
            for (const auto* list : {&l.shadows, &l.temp}) {
                lw.add(std::uint64_t(list->size()));
                for (const ShadowInfo& i : *list) {
                    lw.add(std::uint64_t(i.edgeCount) << 1 | std::uint64_t(i.blur));
                    for (int k = 0; k < i.edgeCount; ++k) {
                        const ShadowInfo::Edge& e = i.edges[static_cast<std::size_t>(k)];
                        for (double v : {e.ax, e.ay, e.dx, e.dy}) lw.add(v);
                    }
                    if (i.blur) lw.add(i.blurAt), lw.add(i.shadow->blur_len);
                }
            }
        key.words.insert(key.words.end(), lw.words.begin(), lw.words.end());
    }
    // A spot that is no number is compared with nothing: the face is drawn
    // whole (and the sort below sees finite numbers only).
    const bool finite = P.finite = std::all_of(spots.begin(), spots.end(),
                                              [](const auto& a) { return std::isfinite(a[0]) && std::isfinite(a[1]); });
    std::vector<std::array<double, 2>>& sorted = P.sorted = finite ? spots : std::vector<std::array<double, 2>>{};
    std::sort(sorted.begin(), sorted.end());
    const bool sameInputs = P.sameInputs = finite && key.words == lastLevelInputs.words;
    return !(sameInputs && sorted == lastLevelSpots);
}

void WallFace::prepareBands11(LevelPass& P) {
    using namespace lit;
    const Output& out = P.out;
    const std::array<Pixels, 5>& level = P.level;
    const Frame& frame = P.frame;
    std::vector<Light>& lights = P.lights;
    const Vec3& n = P.n;
    const bool shadowed = P.shadowed, sameInputs = P.sameInputs;
    const std::vector<std::uint64_t>& faceWords = P.faceWords;
    const std::vector<InputKey>& lightWords = P.lightWords;
    const std::vector<std::array<double, 2>>& sorted = P.sorted;
    // Where the kept levels stand: before the last light, over the same
    // face; taken when every light before it is the one of then.
    const std::size_t prefixAt = P.prefixAt = lights.size() >= 2 ? lights.size() - 1 : 0;
    bool& prefixKnown = P.prefixKnown;
    prefixKnown = !sameInputs && prefixAt > 0 && prefixAt == levelPrefixAt && faceWords == levelPrefixFace &&
                  levelPrefixLights.size() >= prefixAt;
    for (std::size_t li = 0; prefixKnown && li < prefixAt; ++li)
        prefixKnown = levelPrefixLights[li] == lightWords[li].words;
    P.keepPrefix = !sameInputs && prefixAt > 0 && !prefixKnown &&
                   std::size_t(out.cols) * std::size_t(out.rows) <= (std::size_t{1} << 22);
    std::vector<bool>& skipped = P.skipped;
    skipped.assign(lights.size(), false);
    for (std::size_t li = 0; prefixKnown && li < prefixAt; ++li) skipped[li] = true;
    // The spots that came or went.
    std::vector<std::array<double, 2>>& moved = P.moved;
    if (sameInputs) {
        std::set_symmetric_difference(sorted.begin(), sorted.end(), lastLevelSpots.begin(), lastLevelSpots.end(),
                                      std::back_inserter(moved));
    }

    // The shadows are narrowed per block as the diffuse renderer's are; a
    // face that ignores its shadows, or a window, scans none.
    P.face =
        shadowed ? onFace(lights, true, frame, faceParamsOf(frame, out.cols, out.rows), saysLevels, &skipped)
                 : std::vector<BlockShadows>(lights.size());
    // Each block's row is a run: its points, and each light's term there
    // when a pixel of the row first needs it (face/Rows.h).
    P.rowFrame = frame.rows();
    std::vector<face::RowLight>& rowLights = P.rowLights;
    rowLights.resize(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li) rowLights[li] = rowLightOf(lights[li].rec, n, n);
    // The runs without a pixel of the first level are left as they are.
    P.runsFilled = &filledRunsOf(
        filledRuns, image_source_pixels.size() > 0 ? image_source_pixels[0] : nullptr, level[0], out.cols, out.rows);
    const std::size_t across = P.across = std::size_t((out.cols + BLOCK - 1) / BLOCK);
    P.rowTerms.resize(lights.size());
    // A band of BLOCK rows at a time: first which of its blocks are drawn
    // and their shadows, then row by row across the band, so that the
    // pictures are read and written in the order they lie in memory.
    P.bandBlocks.assign(across, std::vector<BlockShadows>(lights.size()));
    P.bandDrawn.assign(across, 0);
}

void WallFace::renderBands11(LevelPass& P) {
    using namespace lit;
    const Output& out = P.out;
    const Frame& frame = P.frame;
    const FilledRuns& runsFilled = *P.runsFilled;
    const std::vector<std::uint8_t>& filled = runsFilled.filled;
    const std::size_t across = P.across;
    const bool sameInputs = P.sameInputs, shadowed = P.shadowed;
    const std::vector<BlockShadows>& face = P.face;
    std::vector<bool>& skipped = P.skipped;
    std::vector<std::vector<BlockShadows>>& bandBlocks = P.bandBlocks;
    std::vector<std::uint8_t>& bandDrawn = P.bandDrawn;
    for (std::int32_t r0 = 0; r0 < out.rows; r0 += BLOCK) {
        const std::int32_t r1 = std::min(out.rows, r0 + BLOCK) - 1;
        for (std::size_t bx = 0; bx < across; ++bx) {
            const std::int32_t c0 = std::int32_t(bx) * BLOCK, c1 = std::min(out.cols, c0 + BLOCK) - 1;
            bandDrawn[bx] = !(sameInputs && !P.reachedByMoved(c0, c1, r0, r1)) &&
                            runsFilled.blocks[std::size_t(r0 / BLOCK) * across + bx];
            if (bandDrawn[bx] && shadowed)
                onBlock(face, paramsOf(frame, c0, c1, r0, r1), bandBlocks[bx], saysLevels, &skipped);
        }
        for (std::int32_t r = r0; r <= r1; ++r) {
            for (std::size_t bx = 0; bx < across; ++bx) {
                if (!bandDrawn[bx] || !filled[std::size_t(r) * across + bx]) continue;
                renderRun11(P, bx, r);
            }
        }
    }
}

void WallFace::renderRun11(LevelPass& P, std::size_t bx, std::int32_t r) {
    using namespace lit;
    const Output& out = P.out;
    const std::array<Pixels, 5>& level = P.level;
    const bool window = P.window;
    std::array<std::uint32_t, BLOCK>& runFirst = P.runFirst;
    std::uint32_t& wrote = P.wrote;
    const std::vector<std::vector<BlockShadows>>& bandBlocks = P.bandBlocks;
    const std::int32_t c0 = std::int32_t(bx) * BLOCK, c1 = std::min(out.cols, c0 + BLOCK) - 1;
    const std::vector<BlockShadows>& block = bandBlocks[bx];
    std::uint32_t* row = out.row(r);
    level[0].run(c0, c1, r, runFirst.data());
    // Each level's row r, or none where the row lies outside it.
    std::array<const std::uint32_t*, 5> levelRow{};
    for (std::size_t i = 0; i < level.size(); ++i)
        if (level[i].words && r < level[i].height)
            levelRow[i] = level[i].words + std::size_t(r) * std::size_t(level[i].width);
    for (const Pixels& l : level) l.prefetchBelow(c0, r);
    // The run's drawn pixels, by their place in it; then each
    // light over all of them in turn (a pixel takes the lights
    // in the formula's order, each run of pixels one light's
    // term and blend after another), then the spots and the
    // levels. The run's numbers live in arrays of the run, not
    // in registers across a loop over the lights per pixel.
    const std::int32_t len = c1 - c0 + 1;
    std::array<std::uint8_t, BLOCK> at{};
    std::int32_t count = 0;
    // Without a branch per place: every place is written where
    // the next drawn one goes, and kept when it is drawn.
    for (std::int32_t a = 0; a < len; ++a) {
        at[std::size_t(count)] = std::uint8_t(a);
        count += runFirst[std::size_t(a)] != 0;
    }
    std::array<double, BLOCK> tv;
    if (window) {
        std::fill_n(tv.begin(), count, 0.75);
    } else {
        LevelRun run{block, c0, len, r, at, count, tv};
        levelsOfRun11(P, run);
    }
    // Each level's columns in row r: none where it has no row r.
    std::array<std::int32_t, 5> levelCols{};
    for (std::size_t i = 0; i < level.size(); ++i) levelCols[i] = levelRow[i] ? level[i].width : 0;
    for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t c = c0 + std::int32_t(at[std::size_t(k)]);
        // The nearest of the eighths, 0 to 8: at 0 and above,
        // the whole part is the floor; below 0 and no number,
        // 0; from 9 up, 8.
        const double lv = tv[std::size_t(k)] * 8 + 0.5;
        const std::int32_t n8 =
            lv >= 0 ? (lv < 9 ? std::min(static_cast<std::int32_t>(lv), 8) : 8) : 0;
        // n8 lies in 0 .. 8 and c, r are not negative: the
        // halves and the dither's test (c % 4 < 2 differing
        // from r % 4 < 2) are bits.
        const std::int32_t image = (n8 >> 1) + (n8 & ((c ^ r) >> 1) & 1);
        const std::size_t li = static_cast<std::size_t>(image);
        const std::uint32_t word = c < levelCols[li] ? levelRow[li][c] : 0;
        row[c] = word;
        wrote &= word;
    }
}

void WallFace::levelsOfRun11(LevelPass& P, LevelRun& run) {
    using namespace lit;
    const std::vector<BlockShadows>& block = run.block;
    const std::int32_t c0 = run.c0, len = run.len, r = run.r, count = run.count;
    const std::array<std::uint8_t, BLOCK>& at = run.at;
    std::array<double, BLOCK>& tv = run.tv;
    const face::RowFrame& rowFrame = P.rowFrame;
    face::RowPoints& points = P.points;
    const Scene& scene = P.scene;
    const std::vector<Light>& lights = P.lights;
    const std::vector<face::RowLight>& rowLights = P.rowLights;
    std::vector<std::array<double, BLOCK>>& rowTerms = P.rowTerms;
    const std::vector<std::array<double, 2>>& spots = P.spots;
    const bool prefixKnown = P.prefixKnown, keepPrefix = P.keepPrefix;
    const std::size_t prefixAt = P.prefixAt;
    std::vector<double>& prefixLevels = P.prefixLevels;
    std::vector<std::uint8_t>& prefixDone = P.prefixDone;
    std::size_t& drawn = P.drawn;
    // The run's points, worked out for the first that needs
    // them: a run that no light past its kept levels reaches
    // and no spot dims needs none.
    bool located = false;
    const auto locate = [&] {
        if (!located) rowPoints(rowFrame, c0, len, r, points), located = true;
    };
    std::array<std::uint8_t, BLOCK> done{}, takes{};
    // The pixels whose level before the last light is kept
    // take only the lights from there.
    std::array<std::uint8_t, BLOCK> kept{};
    std::fill_n(tv.begin(), count, scene.ambient);
    // The places past the drawn pixels take no light.
    std::fill(done.begin() + count, done.end(), std::uint8_t{1});
    if (prefixKnown) {
        const std::size_t stored = std::min(levelPrefix.size(), levelPrefixDone.size());
        const std::size_t known =
            drawn < stored ? std::min(std::size_t(count), stored - drawn) : std::size_t{0};
        for (std::size_t k = 0; k < known; ++k) {
            tv[k] = levelPrefix[drawn + k];
            done[k] = levelPrefixDone[drawn + k] != 0;
            kept[k] = 1;
        }
    }
    for (std::size_t li = 0; li < lights.size(); ++li) {
        // Each pixel's level before the kept place, and
        // whether it ended there.
        if (keepPrefix && li == prefixAt)
            for (std::int32_t k = 0; k < count; ++k)
                prefixLevels.push_back(tv[std::size_t(k)]), prefixDone.push_back(done[std::size_t(k)]);
        const BlockShadows& shadows = block[li];
        if (shadows.state == BlockShadows::Blocked) continue;
        // Each place takes the light where it is not done,
        // and (before the kept place) not kept: the flags are
        // bytes of 0 or 1, worked out eight at a time.
        const bool past = li >= prefixAt;
        bool any = false;
        static_assert(BLOCK % 8 == 0);
        for (std::size_t i = 0; i < std::size_t(BLOCK); i += 8) {
            constexpr std::uint64_t ones = 0x0101010101010101u;
            std::uint64_t d, k;
            std::memcpy(&d, done.data() + i, 8);
            std::memcpy(&k, kept.data() + i, 8);
            const std::uint64_t t = ~d & (past ? ones : ~k) & ones;
            std::memcpy(takes.data() + i, &t, 8);
            any = any || t != 0;
        }
        if (shadows.state == BlockShadows::Scan && any) {
            locate();
            any = false;
            for (std::int32_t k = 0; k < count; ++k) {
                const std::size_t i = std::size_t(k), a = at[i];
                if (takes[i] && blockedLevels(shadows.list, points.sx[a], points.sy[a],
                                              Vec3{points.px[a], points.py[a], points.pz[a]},
                                              c0 + std::int32_t(a), r))
                    takes[i] = 0;
                any |= takes[i];
            }
        }
        if (!any) continue;
        locate();
        levelTerms(rowLights[li], points, len, rowTerms[li].data());
        const double* const kt = rowTerms[li].data();
        for (std::int32_t k = 0; k < count; ++k) {
            const std::size_t i = std::size_t(k);
            const double t = tv[i], next = (1 - t) * kt[at[i]] + t;
            // Above 1 it is 1; above 15/16 no later light
            // can move its level. Worked out for every
            // place and kept where the light is taken: no
            // branch per pixel.
            const bool take = takes[i] != 0;
            tv[i] = take ? (next > 1 ? 1.0 : next) : t;
            done[i] = take ? std::uint8_t(next > 0.9375) : done[i];
        }
    }
    drawn += std::size_t(count);
    if (!spots.empty()) {
        locate();
        for (std::int32_t k = 0; k < count; ++k) {
            const std::size_t a = at[std::size_t(k)];
            for (const auto& s : spots) {
                const double ex = points.px[a] - s[0], ey = points.py[a] - s[1];
                if (ex * ex + ey * ey < 5) {
                    const double dimmed = (tv[std::size_t(k)] - scene.ambient) / 3;
                    tv[std::size_t(k)] = dimmed > 0 ? dimmed : 0;
                    break;
                }
            }
        }
    }
}

void WallFace::endRender11(LevelPass& P) {
    using namespace lit;
    InputKey& key = P.key;
    const bool finite = P.finite, keepPrefix = P.keepPrefix, sameInputs = P.sameInputs, prefixKnown = P.prefixKnown;
    std::vector<std::array<double, 2>>& sorted = P.sorted;
    std::vector<double>& prefixLevels = P.prefixLevels;
    std::vector<std::uint8_t>& prefixDone = P.prefixDone;
    const std::size_t prefixAt = P.prefixAt;
    const std::vector<std::uint64_t>& faceWords = P.faceWords;
    std::vector<InputKey>& lightWords = P.lightWords;
    const std::uint32_t wrote = P.wrote;
    image_light_pixels->writeBack(wroteOf(wrote));
    key.words[1] = image_light_pixels->bitmap()->version();
    // The kept levels hold the pictures their words name.
    if (keepPrefix) levelPrefixPictures = key.pictures;
    if (finite) {
        lastLevelInputs = {std::move(key.words), std::move(key.pictures)};
        lastLevelSpots = std::move(sorted);
    } else {
        lastLevelInputs = {};
        lastLevelSpots.clear();
    }
    if (keepPrefix) {
        levelPrefix = std::move(prefixLevels);
        levelPrefixDone = std::move(prefixDone);
        levelPrefixAt = prefixAt;
        levelPrefixFace = faceWords;
        levelPrefixLights.clear();
        for (std::size_t li = 0; li < prefixAt; ++li) levelPrefixLights.push_back(std::move(lightWords[li].words));
    } else if (!sameInputs && !prefixKnown) {
        levelPrefix.clear(), levelPrefixDone.clear(), levelPrefixAt = 0, levelPrefixPictures.clear();
    }
}

}  // namespace game::world
