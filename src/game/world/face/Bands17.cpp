// Wall faces of light model 17: the bands of rows of one part of a diffuse
// render, run by run.

#include "game/world/face/LitRender.h"

namespace game::world {

/// One part of a diffuse render, its bands run by run: what its steps read
/// of the pass (where the pass holds it) and what they share, the part's
/// counts and the run's own numbers.
struct WallFace::BandsPart {
    BandsPart(WallFace& f, DiffusePass& P, std::size_t part);
    /// A band of BLOCK rows: first each of its blocks' shadows, then row by
    /// row across the band, so that the pictures are read and written in
    /// the order they lie in memory.
    void band(std::size_t band);
    /// The run of row r in block bx, the rows of the pictures at hand.
    void run(std::size_t bx, std::int32_t r, const std::uint32_t* diffuseRow, const std::uint32_t* ambientRow,
             const std::uint32_t* diffuseBelow, const std::uint32_t* ambientBelow);
    /// Which pixels of the run a light worked out anew reaches (the run's
    /// points worked out once, for the first that needs them).
    void reachOfRun(std::size_t li);
    /// The levels of the run's drawn pixels after a prefix's lights, kept.
    void record();
    /// The terms of a light the run works out anew.
    void termsOfRun(std::size_t li);
    void ahead(const double* J, const std::uint16_t* lit, std::size_t terms, std::size_t lits);
    /// The run's levels, light by light, and its pixels packed.
    void levels();

    // Per light, its kept terms and bits where it has them, read once.
    struct KeptRead {
        bool has = false;
        const double* j = nullptr;
        const std::uint16_t* lit = nullptr;
        std::size_t terms = 0, runs = 0;
    };
    // Per light worked out anew, its reach of the run (1 past its index)
    // where the test before its pictures were read worked it out: the
    // columns it is blocked at, or that the run's ends did not settle them.
    struct Settled {
        std::size_t run = 0;
        bool settled = false;
        std::uint32_t blocked = 0;
    };
    // Where the band's ends lie within every light's kept terms and the kept
    // prefix levels, each of its runs reads them without checks of its own:
    // per block, the lights worked out anew and, in the blend's order, where
    // each light's terms and bits are (a fresh light's in the run's own
    // arrays, which no step moves along).
    struct Source {
        const double* j = nullptr;
        const std::uint16_t* lit = nullptr;
        std::size_t step = 0, terms = 0, runs = 0, light = 0;
    };
    struct BlockPlan {
        std::vector<std::size_t> fresh;
        std::vector<Source> order;
    };

    DiffusePass& P;
    const std::vector<BandStart>& bandStarts;
    std::vector<double>& lastPrefixLevels;
    const lit::Output& out;
    const lit::Pixels &diffuse, &ambientImage;
    const double ambient;
    const std::vector<lit::Light>& lights;
    const std::vector<LightTerms*>& kept;
    std::vector<LightTerms>& made;
    const std::vector<bool>&store, &known, &partial;
    const std::size_t first;
    const bool prefixKnown, recordPrefix, skipping;
    std::vector<double>& prefix;
    std::vector<PlacedLight>& places;
    const face::RowFrame& rowFrame;
    const std::vector<face::RowLight>& rowLights;
    const std::vector<std::array<double, 3>>& multipliers;
    const std::vector<std::uint8_t>& filled;
    const std::size_t across;
    const lit::Frame& frame;
    const lit::FaceParams& params;
    const std::vector<lit::BlockShadows>& face;
    using Shared = DiffusePass::Shared;
    const Shared shared;
    face::RowPoints points;
    // A run's drawn pixels (their columns from the block's first, their
    // colours), one light's terms there and the pixel words made; each
    // place is written before it is read.
    std::array<std::int32_t, lit::BLOCK> at;
    std::array<std::uint32_t, lit::BLOCK> a0s, a1s, words, runDiffuse{}, runAmbient{};
    std::array<double, lit::BLOCK> terms;
    // Per light, its terms at the run's drawn pixels where they are worked
    // out anew; the lights the run blends.
    std::vector<std::array<double, lit::BLOCK>> fresh;
    std::vector<face::BlendLight> blend;
    // The drawn pixels before the part: the index of a term.
    std::size_t drawn = 0;
    std::uint32_t wrote = ~std::uint32_t{0};  // every word written, ANDed
    // The runs with a drawn pixel before it: the index of a light's bits.
    std::size_t runs = 0;
    static constexpr std::size_t AHEAD = 64;  // terms: four runs of 16 pixels
    static constexpr std::size_t RUNS_AHEAD = 4;
    std::vector<KeptRead> keptOf;
    // Per light in a run: its kept terms are read, or else the bits of the
    // pixels it reaches, worked out anew.
    std::vector<std::uint8_t> useKept;
    std::vector<std::uint16_t> freshLit;
    std::vector<Settled> settledOf;
    // The blocks' shadow lists and plans are each thread's, kept from part to
    // part and face to face (at least as many as the blocks and lights):
    // their room is asked for once, not at every part. Each list is written
    // before it is read, in every part as from band to band.
    const std::size_t lightCount;
    static thread_local std::vector<std::vector<lit::BlockShadows>> bandBlocks;
    static thread_local std::vector<BlockPlan> bandPlans;
    std::vector<std::uint8_t> bandDirty, bandFilled, bandNeed, bandScratch, bandPasses;
    // The band's blocks with a drawn pixel, in order: the rows visit only
    // those.
    std::vector<std::size_t> bandVisits;
    // The band's runs read every light's kept terms and the kept prefix
    // levels without checks of their own.
    bool settled = false;
    // The run at hand: its block and row, its columns, its drawn pixels
    // (their places, colours and count; all of the run's, or not), its
    // points worked out, whether it may be passed by; its levels.
    std::size_t bx = 0;
    std::int32_t r = 0, c0 = 0, c1 = 0, count = 0;
    std::uint32_t* row = nullptr;
    std::size_t many = 0;
    bool whole = false, located = false, passes = false;
    std::uint32_t drawnColumns = 0;
    const std::int32_t* AT = nullptr;
    const std::uint32_t *A0 = nullptr, *A1 = nullptr;
    alignas(16) std::array<double, lit::BLOCK> lr, lg, lb;
    // The levels of a channel the lights keep equal to another's are that
    // one's.
    const double *G = nullptr, *B = nullptr;
};

thread_local std::vector<std::vector<lit::BlockShadows>> WallFace::BandsPart::bandBlocks;
thread_local std::vector<WallFace::BandsPart::BlockPlan> WallFace::BandsPart::bandPlans;

WallFace::BandsPart::BandsPart(WallFace& f, DiffusePass& P, std::size_t part)
    : P(P), bandStarts(f.bandStarts), lastPrefixLevels(f.lastPrefixLevels), out(P.out), diffuse(P.diffuse),
      ambientImage(P.ambientImage), ambient(P.ambient), lights(P.lights), kept(P.kept), made(P.made),
      store(P.store), known(P.known), partial(P.partial), first(P.first), prefixKnown(P.prefixKnown),
      recordPrefix(P.recordPrefix), skipping(P.skipping), prefix(P.prefix), places(P.places),
      rowFrame(P.rowFrame), rowLights(P.rowLights), multipliers(P.multipliers), filled(*P.filled),
      across(P.across), frame(P.frame), params(P.params), face(P.face), shared(P.shared),
      fresh(lights.size()), blend(lights.size()), drawn(P.placed ? bandStarts[P.partBands[part]].drawn : 0),
      runs(P.placed ? bandStarts[P.partBands[part]].runs : 0), keptOf(lights.size()), useKept(lights.size()),
      freshLit(lights.size()), settledOf(lights.size()), lightCount(lights.size()),
      bandDirty(across * lightCount), bandFilled(across), bandNeed(across), bandScratch(across),
      bandPasses(across) {
    for (std::size_t li = 0; li < lights.size(); ++li)
        if (const LightTerms* t = kept[li]) keptOf[li] = {true, t->j.data(), t->lit.data(), t->j.size(), t->lit.size()};
    if (bandBlocks.size() < across) bandBlocks.resize(across);
    for (std::size_t bx = 0; bx < across; ++bx)
        if (bandBlocks[bx].size() < lightCount) bandBlocks[bx].resize(lightCount);
    if (bandPlans.size() < across) bandPlans.resize(across);
    bandVisits.reserve(across);
}

void WallFace::renderBands17(DiffusePass& P, std::size_t part) {
    if (part + 1 >= P.partBands.size()) return;
    BandsPart S(*this, P, part);
    for (std::size_t band = P.partBands[part]; band < P.partBands[part + 1]; ++band) S.band(band);
    P.wrote[part] = S.wrote;
    if (!P.placed) P.starts.back() = {S.drawn, S.runs};
}

void WallFace::BandsPart::band(std::size_t band) {
    using namespace lit;
    if (!P.placed) P.starts[band] = {drawn, runs};
    const std::int32_t r0 = std::int32_t(band) * BLOCK;
    const std::int32_t r1 = std::min(out.rows, r0 + BLOCK) - 1;
    settled = P.placed && !lights.empty();
    if (settled) {
        const BandStart& end = bandStarts[band + 1];
        settled = !prefixKnown || 3 * end.drawn <= lastPrefixLevels.size();
        for (std::size_t li = 0; li < lightCount && settled; ++li)
            settled = !keptOf[li].has || (end.drawn <= keptOf[li].terms && end.runs <= keptOf[li].runs);
    }
    bandVisits.clear();
    for (std::size_t bx = 0; bx < across; ++bx) {
        const std::int32_t c0 = std::int32_t(bx) * BLOCK, c1 = std::min(out.cols, c0 + BLOCK) - 1;
        const std::size_t b = band * across + bx;
        bandFilled[bx] = (*P.blockFilled)[b];
        if (bandFilled[bx]) bandVisits.push_back(bx);
        bandNeed[bx] = P.need.empty() || P.need[b];
        bandScratch[bx] = !P.scratch.empty() && P.scratch[b];
        bandPasses[bx] = 0;
        if (!bandFilled[bx] || !bandNeed[bx]) continue;
        std::vector<BlockShadows>& block = bandBlocks[bx];
        // A block worked out from nothing takes every light anew.
        onBlock(face, paramsOf(frame, c0, c1, r0, r1), block, saysDiffuse, bandScratch[bx] ? nullptr : &known);
        for (std::size_t li = 0; li < lightCount; ++li) {
            std::uint8_t& dirty = bandDirty[bx * lightCount + li];
            dirty = bandScratch[bx];
            if (partial[li] && block[li].state == BlockShadows::Scan)
                for (const ShadowInfo* i : block[li].list) dirty = dirty || i->cover == Cover::Sprite;
        }
        if (!settled) continue;
        BlockPlan& plan = bandPlans[bx];
        plan.fresh.clear(), plan.order.clear();
        for (std::size_t li = prefixKnown && !bandScratch[bx] ? first : 0; li < lightCount; ++li) {
            const KeptRead& read = keptOf[li];
            if (read.has && !bandDirty[bx * lightCount + li]) {
                plan.order.push_back({read.j, read.lit, 1, read.terms, read.runs, li});
            } else {
                plan.fresh.push_back(li);
                plan.order.push_back({fresh[li].data(), &freshLit[li], 0, 0, 0, li});
            }
        }
        // Where no light worked out anew reaches every pixel of the block,
        // its runs that none of them reaches, then or now, are passed by
        // without a look at its pictures.
        bandPasses[bx] = skipping && !bandScratch[bx] && P.drawnRuns && !plan.fresh.empty() &&
                         std::none_of(plan.fresh.begin(), plan.fresh.end(), [&](std::size_t li) {
                             return block[li].state == BlockShadows::Open;
                         });
    }
    for (std::int32_t r = r0; r <= r1; ++r) {
        // The row of each picture and the row below it, where the next
        // row's runs will read (prefetchBelow), looked up once a row.
        const std::uint32_t *const diffuseRow = diffuse.row(r), *const ambientRow = ambientImage.row(r);
        const std::uint32_t *const diffuseBelow = diffuse.row(r + 1), *const ambientBelow = ambientImage.row(r + 1);
        for (const std::size_t bx : bandVisits) {
            if (!filled[std::size_t(r) * across + bx]) continue;
            run(bx, r, diffuseRow, ambientRow, diffuseBelow, ambientBelow);
        }
    }
}

void WallFace::BandsPart::run(std::size_t bx, std::int32_t r, const std::uint32_t* diffuseRow,
                              const std::uint32_t* ambientRow, const std::uint32_t* diffuseBelow,
                              const std::uint32_t* ambientBelow) {
    using namespace lit;
    this->bx = bx, this->r = r;
    // A block passed by keeps its pixels; its runs and terms
    // are counted past, without a look at its pictures (a render
    // that passes a block by has its runs' counts, P.drawnRuns).
    if (!bandNeed[bx]) {
        const std::size_t n = P.drawnRuns->drawn[std::size_t(r) * across + bx];
        if (n) ++runs, drawn += n;
        return;
    }
    c0 = std::int32_t(bx) * BLOCK, c1 = std::min(out.cols, c0 + BLOCK) - 1;
    if (bandPasses[bx]) {
        const std::uint32_t drawnHere = P.drawnRuns->columns[std::size_t(r) * across + bx];
        if (!drawnHere) return;
        bool passed = true;
        for (const std::size_t li : bandPlans[bx].fresh) {
            const BlockShadows& shadows = bandBlocks[bx][li];
            if (P.before[li][runs] != 0) {
                passed = false;
                break;
            }
            if (shadows.state != BlockShadows::Scan) continue;
            // The run's reach, kept for the run's render.
            Settled& e = settledOf[li];
            e.run = runs + 1;
            e.settled =
                blockedOverRun(shadows.list, frame, params, c0, c1, r, drawnHere, e.blocked);
            if (!e.settled || e.blocked != drawnHere) {
                passed = false;
                break;
            }
        }
        if (passed) {
            ++runs, drawn += P.drawnRuns->drawn[std::size_t(r) * across + bx];
            return;
        }
    }
    row = out.row(r);
    // The run's drawn pixels: a pixel without diffuse colour
    // stays as it is, one without ambient colour is the diffuse.
    count = 0;
    if (diffuseBelow && c0 < diffuse.width) __builtin_prefetch(diffuseBelow + c0);
    if (ambientBelow && c0 < ambientImage.width) __builtin_prefetch(ambientBelow + c0);
    // A whole run within the picture is read in place; a
    // shorter one (masksOf reads a whole run) or one past the
    // picture's edge is copied.
    const bool full = c1 - c0 + 1 == BLOCK;
    const std::uint32_t* D = full && diffuseRow && c1 < diffuse.width ? diffuseRow + c0 : nullptr;
    const std::uint32_t* A = full && ambientRow && c1 < ambientImage.width ? ambientRow + c0 : nullptr;
    if (!D) diffuse.run(c0, c1, r, runDiffuse.data()), D = runDiffuse.data();
    if (!A) ambientImage.run(c0, c1, r, runAmbient.data()), A = runAmbient.data();
    // A whole run of drawn pixels, the common case inside a
    // face, is taken as it is: its places are its columns.
    const RunMasks masks = masksOf(D, A, c1 - c0 + 1);
    drawnColumns = masks.both;
    whole = drawnColumns == (std::uint32_t{1} << BLOCK) - 1;
    AT = whole ? COLUMNS.data() : at.data();
    A0 = whole ? D : a0s.data();
    A1 = whole ? A : a1s.data();
    if (whole) {
        count = BLOCK;
    } else {
        for (std::uint32_t bits = masks.firstOnly; bits; bits &= bits - 1) {
            const int k = std::countr_zero(bits);
            row[c0 + k] = D[k], wrote &= D[k];
        }
        for (std::uint32_t bits = drawnColumns; bits; bits &= bits - 1, ++count) {
            const std::size_t k = std::size_t(std::countr_zero(bits));
            at[std::size_t(count)] = std::int32_t(k), a0s[std::size_t(count)] = D[k],
                                a1s[std::size_t(count)] = A[k];
        }
    }
    if (count == 0) return;
    many = std::size_t(count);
    // Which pixels of the run a light worked out anew reaches
    // (the run's points worked out once, for the first that
    // needs them).
    located = false;
    // A run that no changed light reaches, then or now, keeps its
    // pixels; it is known before any level is read.
    // A block worked out from nothing passes no run by.
    passes = settled && skipping && !bandScratch[bx];
    if (passes) {
        const BlockPlan& plan = bandPlans[bx];
        bool passed = !plan.fresh.empty();
        for (const std::size_t li : plan.fresh) {
            reachOfRun(li);
            passed = passed && freshLit[li] == 0 && P.before[li][runs] == 0;
        }
        if (passed) {
            ++runs;
            drawn += many;
            return;
        }
    }
    levels();
}

void WallFace::BandsPart::reachOfRun(std::size_t li) {
    using namespace lit;
    const std::vector<BlockShadows>& block = bandBlocks[bx];
    std::uint32_t L = 0;
    const BlockShadows& shadows = block[li];
    // Which pixels the light reaches: all, none, or
    // those the block's shadows leave.
    if (shadows.state == BlockShadows::Scan) {
        std::uint32_t blocked = 0;
        const Settled& e = settledOf[li];
        const bool tried = e.run == runs + 1;
        if (tried && e.settled) {
            blocked = e.blocked;
        } else if (tried ||
                   !blockedOverRun(shadows.list, frame, params, c0, c1, r, drawnColumns, blocked)) {
            if (!located) rowPoints(rowFrame, c0, c1 - c0 + 1, r, points), located = true;
            blocked = blockedColumns(shadows.list, points, c1 - c0 + 1, drawnColumns);
        }
        if (whole) {
            L = ~blocked & drawnColumns;
        } else {
            for (std::size_t k = 0; k < many; ++k) L |= (~blocked >> at[k] & 1u) << k;
        }
    } else if (shadows.state != BlockShadows::Blocked) {
        L = (std::uint32_t{1} << many) - 1;
    }
    freshLit[li] = std::uint16_t(L);
    std::vector<std::uint16_t>& noted = places[li].lit;
    if (runs < noted.size()) noted[runs] = std::uint16_t(L);
}

void WallFace::BandsPart::record() {
    if (!P.placed) {
        for (std::size_t k = 0; k < many; ++k) prefix.insert(prefix.end(), {lr[k], G[k], B[k]});
    } else if (3 * (drawn + many) <= prefix.size()) {
        for (std::size_t k = 0; k < many; ++k) {
            double* const p = prefix.data() + 3 * (drawn + k);
            p[0] = lr[k], p[1] = G[k], p[2] = B[k];
        }
    }
}

void WallFace::BandsPart::termsOfRun(std::size_t li) {
    using namespace lit;
    LightTerms* const t = kept[li];
    const std::uint32_t L = freshLit[li];
    if (L && !located) rowPoints(rowFrame, c0, c1 - c0 + 1, r, points), located = true;
    // A pixel the light does not reach keeps its
    // term too (the blend passes it by).
    double* const fj = fresh[li].data();
    if (L && whole) {
        diffuseTerms(rowLights[li], points, BLOCK, fj);
    } else if (L) {
        diffuseTerms(rowLights[li], points, c1 - c0 + 1, terms.data());
        for (std::size_t k = 0; k < many; ++k) fj[k] = terms[std::size_t(at[k])];
    } else {
        fresh[li].fill(0.0);
    }
    if (t) {
        for (std::size_t k = 0; k < many && drawn + k < t->j.size(); ++k)
            t->j[drawn + k] = fj[k];
        if (runs < t->lit.size()) t->lit[runs] = std::uint16_t(L);
    } else if (store[li] && !P.placed) {
        made[li].j.insert(made[li].j.end(), fj, fj + count);
        made[li].lit.push_back(std::uint16_t(L));
    } else if (store[li] && drawn + many <= made[li].j.size() && runs < made[li].lit.size()) {
        std::copy_n(fj, many, made[li].j.begin() + std::ptrdiff_t(drawn));
        made[li].lit[runs] = std::uint16_t(L);
    }
}

// The terms of a run a few ahead, where the light reaches it: one stream
// per light, more than the processor follows.
void WallFace::BandsPart::ahead(const double* J, const std::uint16_t* lit, std::size_t terms, std::size_t lits) {
    if (runs + RUNS_AHEAD < lits && lit[runs + RUNS_AHEAD] && drawn + many + AHEAD + 8 < terms)
        __builtin_prefetch(J + AHEAD), __builtin_prefetch(J + AHEAD + 8);
    if (runs % 32 == 0 && runs + 32 < lits) __builtin_prefetch(lit + runs + 32);
}

void WallFace::BandsPart::levels() {
    using namespace lit;
    const std::uint8_t* dirty = bandDirty.data() + bx * lightCount;
    lr.fill(ambient), lg.fill(ambient), lb.fill(ambient);
    // The levels of a channel the lights keep equal to another's
    // are that one's.
    G = shared == Shared::All || shared == Shared::RedGreen ? lr.data() : lg.data();
    B = shared == Shared::All || shared == Shared::RedBlue ? lr.data()
                                                           : (shared == Shared::GreenBlue ? lg.data() : lb.data());
    if (!lights.empty()) {
        const bool fromPrefix = prefixKnown && !bandScratch[bx] &&
                                (settled || 3 * (drawn + many) <= lastPrefixLevels.size());
        if (fromPrefix)
            for (std::size_t k = 0; k < many; ++k) {
                const double* p = lastPrefixLevels.data() + 3 * (drawn + k);
                lr[k] = p[0], lg[k] = p[1], lb[k] = p[2];
            }
        // Light by light, the terms of those the run works
        // out anew and which pixels each reaches; then the blend
        // of them all, each pixel taking the lights in order.
        std::size_t blending = 0, beforeFirst = 0;
        const std::size_t from = fromPrefix ? first : 0;
        // First the lights whose terms the run works out anew
        // (those kept are read where they are kept).
        if (settled) {
            const BlockPlan& plan = bandPlans[bx];
            for (const std::size_t li : plan.fresh) {
                if (!passes) reachOfRun(li);
                termsOfRun(li);
            }
            for (const Source& s : plan.order) {
                if (s.light == first) beforeFirst = blending;
                const double* const J = s.j + drawn * s.step;
                const std::uint32_t L = s.lit[runs * s.step];
                if (s.step) ahead(J, s.lit, s.terms, s.runs);
                if (L) blend[blending++] = {J, L, multipliers[s.light].data()};
            }
        } else {
            for (std::size_t li = from; li < lightCount; ++li) {
                const KeptRead& read = keptOf[li];
                useKept[li] = read.has && !dirty[li] && drawn + many <= read.terms && runs < read.runs;
                if (!useKept[li]) reachOfRun(li), termsOfRun(li);
            }
            // Then the blend's lights in order.
            for (std::size_t li = from; li < lightCount; ++li) {
                if (li == first) beforeFirst = blending;
                const double* J = fresh[li].data();
                std::uint32_t L = freshLit[li];
                if (useKept[li]) {
                    const KeptRead& read = keptOf[li];
                    J = read.j + drawn, L = read.lit[runs];
                    ahead(J, read.lit, read.terms, read.runs);
                }
                if (L) blend[blending++] = {J, L, multipliers[li].data()};
            }
        }
        if (first >= lights.size()) beforeFirst = blending;
        const auto blendOf = [&](std::size_t from, std::size_t n) {
            const face::BlendLight* const b = blend.data() + from;
            switch (shared) {
                case Shared::All: return face::blendGreyLights(b, n, lr.data(), count);
                case Shared::RedGreen: return face::blendTwoLights(b, n, lr.data(), lb.data(), 2, count);
                case Shared::GreenBlue:
                case Shared::RedBlue: return face::blendTwoLights(b, n, lr.data(), lg.data(), 1, count);
                case Shared::None: break;
            }
            face::blendLights(b, n, lr.data(), lg.data(), lb.data(), count);
        };
        if (recordPrefix) {
            blendOf(0, beforeFirst);
            record();
            blendOf(beforeFirst, blending - beforeFirst);
        } else if (prefixKnown && bandScratch[bx]) {
            // The kept levels of a block worked out from
            // nothing are written again where they are kept.
            blendOf(0, beforeFirst);
            if (3 * (drawn + many) <= lastPrefixLevels.size())
                for (std::size_t k = 0; k < many; ++k) {
                    double* const p = lastPrefixLevels.data() + 3 * (drawn + k);
                    p[0] = lr[k], p[1] = G[k], p[2] = B[k];
                }
            blendOf(beforeFirst, blending - beforeFirst);
        } else {
            blendOf(0, blending);
        }
        ++runs;
        drawn += many;
    }
    face::packPixels(A0, A1, lr.data(), G, B, count, words.data());
    if (whole) {
        std::memcpy(row + c0, words.data(), sizeof words);
        for (const std::uint32_t w : words) wrote &= w;
    } else {
        for (std::size_t k = 0; k < many; ++k) row[c0 + AT[k]] = words[k], wrote &= words[k];
    }
}
}  // namespace game::world
