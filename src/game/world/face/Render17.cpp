// Wall faces of light model 17, diffuse and ambient images blended per
// channel: a render's start (what it reads, what it keeps from the last
// render, its parts) and its end (what it keeps for the next).

#include "game/world/face/LitRender.h"

namespace game::world {

void WallFace::render17() {
    using namespace lit;
    if (beginRender17(std::nullopt)) renderBands17(*pass_, 0);
    if (drawing17_) endRender17(*pass_);
}

bool WallFace::beginRender17(const std::optional<PictureRect>& view) {
    using namespace lit;
    drawing17_ = false;
    const auto w = wall.lock();
    if (!w) return false;
    // The pass of the last render is used again: its lists keep their room.
    if (!pass_) pass_ = std::make_shared<DiffusePass>(*this);
    DiffusePass& P = *pass_;
    P.frame = Frame(*this);
    for (InputKey* k : {&P.key, &P.faceKey, &P.prefixKey}) k->clear();
    P.first = 0;
    const Output& out = P.out = outputOf(*this);
    if (!out.words) return false;

    P.diffuse = image_source_pixels.size() > 0 ? Pixels(image_source_pixels[0]) : Pixels();
    P.ambientImage = image_source_pixels.size() > 1 ? Pixels(image_source_pixels[1]) : Pixels();
    const Frame& frame = P.frame;
    const Scene scene = sceneOf(*this, *w);
    P.ambient = scene.ambient;
    std::vector<Light>& lights = P.lights;
    lightsOf(w->illuminatedBy, lights, false);
    const Vec3 n = P.n = Vec3{w->nx, w->ny, w->nz};
    Vec3& facing = P.facing;
    w->facingNormal(facing[0], facing[1], facing[2]);

    // What decides which pixels are drawn and where each pixel lies: the
    // pictures read, the size, the face's frame and normals.
    InputKey& faceKey = P.faceKey;
    faceKey.add(std::uint64_t(out.cols) << 32 | std::uint32_t(out.rows));
    faceKey.picture(image_source_pixels.size() > 0 ? image_source_pixels[0] : nullptr);
    faceKey.picture(image_source_pixels.size() > 1 ? image_source_pixels[1] : nullptr);
    for (double v : {frame.q1, frame.q2, frame.b0x, frame.b0y, frame.b1x, frame.b1y, frame.d, frame.x, frame.y,
                     frame.px0, frame.py0, frame.pb1x, frame.pb1y, frame.pb2x, frame.pb2y, frame.ds, frame.dt})
        faceKey.add(v);
    for (const Vec3& v : {n, facing, frame.v0, frame.gb1, frame.gb2}) faceKey.add(v);
    // What decides a light's term at each pixel: the light (less its colour,
    // which only the blend reads) and its permanent shadows; apart, what a
    // sprite caster's test reads (its corners, its light, its picture),
    // which decides the terms only where its shadow lies.
    std::vector<InputKey>& lightKeys = P.lightKeys;
    std::vector<InputKey>& spriteKeys = P.spriteKeys;
    lightKeys.resize(lights.size()), spriteKeys.resize(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li) lightKeys[li].clear(), spriteKeys[li].clear();
    for (std::size_t li = 0; li < lights.size(); ++li) {
        const Light& l = lights[li];
        InputKey& key = lightKeys[li];
        InputKey& sprite = spriteKeys[li];
        const LightRecord& L = l.rec;
        for (double v : {L.x, L.y, L.z, L.fRadius, L.power, L.spot, L.dirx, L.diry, L.dirz}) key.add(v);
        key.add(std::uint64_t(l.shadows.size()));
        for (const ShadowInfo& i : l.shadows) {
            key.add(std::uint64_t(i.edgeCount) << 8 | std::uint64_t(i.cover));
            for (int k = 0; k < i.edgeCount; ++k) {
                const ShadowInfo::Edge& e = i.edges[static_cast<std::size_t>(k)];
                for (double v : {e.ax, e.ay, e.dx, e.dy}) key.add(v);
            }
            if (i.cover != Cover::Sprite) continue;
            for (const Vec3& v : {i.w0, i.w1, i.w3, i.wn, i.light}) sprite.add(v);
            sprite.picture(i.dark);
            sprite.add(i.darkWidth), sprite.add(i.darkHeight);
        }
    }

    // A face whose inputs are those of its last render keeps its picture.
    InputKey& key = P.key;
    key.picture(image_light_pixels);
    key.add(scene.ambient);
    key.words.insert(key.words.end(), faceKey.words.begin(), faceKey.words.end());
    for (std::size_t li = 0; li < lights.size(); ++li) {
        const LightRecord& L = lights[li].rec;
        for (double v : {L.redMultiplier, L.greenMultiplier, L.blueMultiplier}) key.add(v);
        for (const InputKey* part : {&lightKeys[li], &spriteKeys[li]}) {
            key.words.insert(key.words.end(), part->words.begin(), part->words.end());
            key.pictures.insert(key.pictures.end(), part->pictures.begin(), part->pictures.end());
        }
    }
    key.pictures.insert(key.pictures.end(), faceKey.pictures.begin(), faceKey.pictures.end());
    // Unless blocks left stale are now shown.
    const bool sameInputs = P.sameInputs = key.words == lastDiffuseInputs.words;
    if (sameInputs && (view ? !staleArea_.meets(*view) : staleArea_.empty())) return false;
    keepTerms17(P);
    placeParts17(P, view);
    drawing17_ = true;
    return true;
}

void WallFace::keepTerms17(DiffusePass& P) {
    using namespace lit;
    const Output& out = P.out;
    const std::vector<Light>& lights = P.lights;
    const InputKey &faceKey = P.faceKey, &key = P.key;
    const std::vector<InputKey>& lightKeys = P.lightKeys;
    const std::vector<InputKey>& spriteKeys = P.spriteKeys;
    // Each light's term at each drawn pixel (blocked, or the value j the
    // blend takes) is kept from the last render: a light whose words are
    // those of a light then, over the same pixels, takes its terms from
    // there, so after one light moved only its own terms are worked out
    // again; the blend of the terms in the lights' order is the same
    // arithmetic as ever. Terms are kept while the face has at most
    // MAX_TERMS of them.
    constexpr std::size_t MAX_TERMS = std::size_t{1} << 23;
    const std::size_t most = std::size_t(out.cols) * std::size_t(out.rows) * lights.size();
    if (faceKey.words != lightTermsFace.words || most > MAX_TERMS) lightTerms.clear();
    // Each light by its place: what it is now, and for one that changed
    // since the last render over the same face and picture, which pixels it
    // reached then (in the terms it kept, or else as the render noted them).
    std::vector<PlacedLight>& places = P.places;
    places.resize(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li) {
        std::vector<std::uint64_t>& words = places[li].words;
        words.clear(), places[li].lit.clear();
        const LightRecord& L = lights[li].rec;
        for (double v : {L.redMultiplier, L.greenMultiplier, L.blueMultiplier}) {
            std::uint64_t w;
            std::memcpy(&w, &v, sizeof w);
            words.push_back(w);
        }
        words.insert(words.end(), lightKeys[li].words.begin(), lightKeys[li].words.end());
        words.insert(words.end(), spriteKeys[li].words.begin(), spriteKeys[li].words.end());
    }
    // The picture (its identity and version) and the ambient level lead the
    // words.
    constexpr std::size_t LEADING_WORDS = 3;
    P.skipping = !lights.empty() && lastPlaced.size() == lights.size() && lightTerms.size() == lights.size() &&
                 lastDiffuseInputs.words.size() >= LEADING_WORDS &&
                 std::equal(key.words.begin(), key.words.begin() + LEADING_WORDS, lastDiffuseInputs.words.begin());
    P.changed.assign(lights.size(), 1);
    P.before.resize(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li) {
        P.before[li].clear();
        if (!P.skipping) continue;
        P.changed[li] = lastPlaced[li].words != places[li].words;
        if (P.changed[li]) P.before[li] = !lightTerms[li].lit.empty() ? lightTerms[li].lit : lastPlaced[li].lit;
    }
    std::vector<LightTerms*>& kept = P.kept;
    std::vector<LightTerms>& made = P.made;
    kept.assign(lights.size(), nullptr);
    made.assign(lights.size(), LightTerms{});
    std::vector<bool> claimed(lightTerms.size(), false);
    // Whether a light's new terms are written down to keep.
    std::vector<bool>& store = P.store;
    store.assign(lights.size(), most <= MAX_TERMS);
    for (std::size_t li = 0; li < lights.size(); ++li) {
        for (std::size_t k = 0; k < lightTerms.size() && !kept[li]; ++k)
            if (!claimed[k] && lightTerms[k].words == lightKeys[li].words) claimed[k] = true, kept[li] = &lightTerms[k];
        // A light that kept no terms (it was moving) and now stands still
        // has them worked out and kept again.
        if (kept[li] && kept[li]->j.empty() && most <= MAX_TERMS) made[li] = std::move(*kept[li]), kept[li] = nullptr;
    }
    // A light's new terms take the storage of terms no light of this render
    // claims (the moved light's old ones): no memory is asked for anew. A
    // light moving render after render (a carried lamp) has the terms of
    // each render read by none: where the old terms were themselves new at
    // the last render, the new ones are not kept.
    std::size_t spare = 0;
    for (std::size_t li = 0; li < lights.size(); ++li) {
        if (kept[li] || most > MAX_TERMS || !made[li].words.empty()) continue;
        made[li].words = lightKeys[li].words;
        made[li].pictures = lightKeys[li].pictures;
        made[li].spriteWords = spriteKeys[li].words;
        made[li].spritePictures = spriteKeys[li].pictures;
        while (spare < lightTerms.size() && claimed[spare]) ++spare;
        if (spare < lightTerms.size()) {
            claimed[spare] = true;
            store[li] = !lightTerms[spare].moving;
            made[li].j = std::move(lightTerms[spare].j);
            made[li].lit = std::move(lightTerms[spare].lit);
            // Terms not written down are none; those written in place
            // overwrite the old ones without clearing them first.
            if (!store[li]) made[li].j.clear(), made[li].lit.clear();
        }
    }
    // A kept light whose sprite casters moved (a statue turns toward each
    // light it casts for) has its terms worked out again only in the blocks
    // a sprite caster's shadow of it may reach.
    std::vector<bool>& known = P.known;
    std::vector<bool>& partial = P.partial;
    known.assign(lights.size(), false), partial.assign(lights.size(), false);
    for (std::size_t li = 0; li < lights.size(); ++li) {
        partial[li] = kept[li] && kept[li]->spriteWords != spriteKeys[li].words;
        known[li] = kept[li] && !partial[li];
    }
    const bool keeping = P.keeping = most <= MAX_TERMS;
    // The lights before the first whose terms are made anew blend as they
    // did: where they are the lights of the last render's blend up to the
    // same place (and the ambient level is the same), each pixel's levels
    // after them are taken from then, and the blend goes on from there. A
    // carried lamp, last in its wall's lights, moves alone. Three levels a
    // pixel kept are read in place of that many lights' terms or more (the
    // levels after one or two lights are worked out again from their terms:
    // the same numbers).
    constexpr std::size_t LEAST_PREFIX_LIGHTS = 3;
    std::size_t& first = P.first;
    while (first < lights.size() && known[first]) ++first;
    if (first < LEAST_PREFIX_LIGHTS) first = 0;

    InputKey& prefixKey = P.prefixKey;
    prefixKey.add(P.ambient);
    prefixKey.add(std::uint64_t(first));
    for (std::size_t li = 0; li < first; ++li) {
        const LightRecord& L = lights[li].rec;
        for (double v : {L.redMultiplier, L.greenMultiplier, L.blueMultiplier}) prefixKey.add(v);
        for (const InputKey* part : {&lightKeys[li], &spriteKeys[li]})
            prefixKey.words.insert(prefixKey.words.end(), part->words.begin(), part->words.end());
    }
    P.prefixKnown = keeping && first > 0 && !lightTerms.empty() && prefixKey.words == lastPrefix.words;
}

void WallFace::placeParts17(DiffusePass& P, const std::optional<PictureRect>& view) {
    using namespace lit;
    const Output& out = P.out;
    const Pixels& diffuse = P.diffuse;
    const Frame& frame = P.frame;
    std::vector<Light>& lights = P.lights;
    const InputKey& faceKey = P.faceKey;
    const Vec3 &n = P.n, &facing = P.facing;
    const bool sameInputs = P.sameInputs, keeping = P.keeping, prefixKnown = P.prefixKnown;
    const std::size_t first = P.first;
    std::vector<LightTerms*>& kept = P.kept;
    std::vector<LightTerms>& made = P.made;
    std::vector<bool>&store = P.store, &known = P.known, &partial = P.partial;
    std::vector<PlacedLight>& places = P.places;

    // The parts: where the bands begin among the drawn pixels is known from
    // the last render over the same pictures, so that each part starts at
    // its own terms and runs; otherwise the render is one part, which notes
    // where the bands begin.
    const std::size_t bands = std::size_t((out.rows + BLOCK - 1) / BLOCK);
    P.placed = !lights.empty() && bandStarts.size() == bands + 1 && bandStartsFace == faceKey.words;
    // The runs without a diffuse pixel are left as they are.
    const FilledRuns& runsFilled = filledRunsOf(
        filledRuns, image_source_pixels.size() > 0 ? image_source_pixels[0] : nullptr, diffuse, out.cols, out.rows);
    P.filled = &runsFilled.filled;
    P.blockFilled = &runsFilled.blocks;
    P.across = std::size_t((out.cols + BLOCK - 1) / BLOCK);
    // Where the render knows where its runs lie, it works out the blocks
    // the frame shows (where its inputs are those of the last render, only
    // those of them left stale) and passes the others by.
    const std::size_t blocks = bands * P.across;
    P.need.clear(), P.scratch.clear();
    P.passing = P.anyScratch = false;
    if (!P.placed) {
        staleBlocks_.clear();
    } else {
        if (staleBlocks_.size() != blocks) staleBlocks_.assign(blocks, 0);
        P.need.assign(blocks, 0), P.scratch.assign(blocks, 0);
        for (std::size_t b = 0; b < blocks; ++b) {
            // A block without a drawn pixel has nothing to work out.
            if (!(*P.blockFilled)[b]) {
                P.need[b] = 1, staleBlocks_[b] = 0;
                continue;
            }
            const PictureRect r = blockRect(b, P.across, out.cols, out.rows);
            const bool seen = !view || view->meets(r);
            P.need[b] = seen && (!sameInputs || staleBlocks_[b]);
            P.scratch[b] = P.need[b] && staleBlocks_[b];
            P.passing = P.passing || !P.need[b];
            P.anyScratch = P.anyScratch || P.scratch[b];
        }
    }
    P.drawnRuns = P.passing ? &drawnRunsOf(drawnRuns, image_source_pixels.size() > 0 ? image_source_pixels[0] : nullptr,
                                           image_source_pixels.size() > 1 ? image_source_pixels[1] : nullptr, diffuse,
                                           P.ambientImage, out.cols, out.rows)
                            : nullptr;
    // Per light, the shadows that may reach the face (every light's where a
    // block is worked out from nothing); then per block of pixels, those
    // that may reach the block.
    P.params = faceParamsOf(frame, out.cols, out.rows);
    P.face = onFace(lights, false, frame, P.params, saysDiffuse, P.anyScratch ? nullptr : &known);
    // A block's row is worked out as a run: its drawn pixels first, then
    // light by light their terms (kept, or worked out from the run's points)
    // and their blend, then the pixels packed.
    P.rowFrame = frame.rows();
    P.rowLights.resize(lights.size());
    P.multipliers.resize(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li) {
        const LightRecord& L = lights[li].rec;
        P.rowLights[li] = rowLightOf(L, n, facing);
        P.multipliers[li] = {L.redMultiplier, L.greenMultiplier, L.blueMultiplier};
    }
    P.recordPrefix = keeping && first > 0 && !prefixKnown;
    // Channels whose multipliers are the same in every light (to the bit)
    // keep the same levels, all starting from the ambient one.
    const auto same = [&](std::size_t a, std::size_t b) {
        return std::all_of(P.multipliers.begin(), P.multipliers.end(), [&](const std::array<double, 3>& m) {
            return std::bit_cast<std::uint64_t>(m[a]) == std::bit_cast<std::uint64_t>(m[b]);
        });
    };
    using Shared = DiffusePass::Shared;
    const bool rg = same(0, 1), gb = same(1, 2), rb = same(0, 2);
    P.shared = rg && gb ? Shared::All
                        : (rg ? Shared::RedGreen : (gb ? Shared::GreenBlue : (rb ? Shared::RedBlue : Shared::None)));
    P.partBands = {0, bands};
    P.wrote.assign(1, ~std::uint32_t{0});
    if (P.placed) {
        // The new terms and the prefix levels are written in place.
        const BandStart& end = bandStarts.back();
        for (std::size_t li = 0; li < lights.size(); ++li)
            if (!kept[li] && store[li]) made[li].j.resize(end.drawn), made[li].lit.resize(end.runs);
        if (P.recordPrefix) P.prefix.resize(3 * end.drawn);
    } else {
        // The new terms and the prefix levels are appended run by run.
        for (std::size_t li = 0; li < lights.size(); ++li)
            if (!kept[li]) made[li].j.clear(), made[li].lit.clear();
        P.prefix.clear();
        P.starts.assign(bands + 1, BandStart{});
        if (keeping && first > 0) P.prefix.reserve(prefixKnown ? 0 : lastPrefixLevels.size());
    }
    // Runs are passed by only where every light that did not change reads
    // its kept terms, every light that changed keeps none (nor the levels
    // of a prefix) and the render knows where its runs lie; the lights
    // worked out anew and not kept note which pixels they reach.
    if (P.skipping) {
        bool any = false;
        const std::size_t runCount = P.placed ? bandStarts.back().runs : 0;
        for (std::size_t li = 0; li < lights.size(); ++li) {
            if (P.changed[li]) {
                any = true;
                if (kept[li] || store[li] || P.before[li].size() != runCount) P.skipping = false;
            } else if (!kept[li] || partial[li]) {
                P.skipping = false;
            }
        }
        P.skipping = P.skipping && any && P.placed && !P.recordPrefix;
    }
    // A render that passes runs by counts past them as one that passes
    // blocks by does.
    if (P.skipping && !P.drawnRuns)
        P.drawnRuns = &drawnRunsOf(drawnRuns, image_source_pixels.size() > 0 ? image_source_pixels[0] : nullptr,
                                   image_source_pixels.size() > 1 ? image_source_pixels[1] : nullptr, P.diffuse,
                                   P.ambientImage, P.out.cols, P.out.rows);
    // The blocks passed by keep their pixels and what is kept for them
    // where this render keeps nothing new: its inputs are those of the last.
    P.skippedStay = sameInputs && !P.recordPrefix &&
                    std::all_of(kept.begin(), kept.end(), [](const LightTerms* t) { return t != nullptr; });
    if (P.placed)
        for (std::size_t li = 0; li < lights.size(); ++li)
            if (!kept[li] && !store[li]) places[li].lit.assign(bandStarts.back().runs, 0);
}


std::size_t WallFace::divide17(std::int64_t partPixels) {
    using namespace lit;
    DiffusePass& P = *pass_;
    const std::size_t bands = P.partBands.back();
    if (!P.placed || partPixels <= 0 || bands < 2) return P.partBands.size() - 1;
    const std::size_t total = bandStarts.back().drawn, most = std::size_t(partPixels);
    P.partBands = {0};
    for (std::size_t b = 1; b < bands; ++b) {
        const std::size_t from = bandStarts[P.partBands.back()].drawn, at = bandStarts[b].drawn;
        // A part of about `most` pixels, and none left over that is less
        // than half of one.
        if (at - from >= most && total - at >= most / 2) P.partBands.push_back(b);
    }
    P.partBands.push_back(bands);
    P.wrote.assign(P.partBands.size() - 1, ~std::uint32_t{0});
    return P.partBands.size() - 1;
}

std::int64_t WallFace::drawnPixels() const {
    using namespace lit;
    if (!bandStarts.empty()) return std::int64_t(bandStarts.back().drawn);
    return pixelCount();
}

void WallFace::endRender17(DiffusePass& P) {
    using namespace lit;
    const std::vector<Light>& lights = P.lights;
    std::vector<LightTerms*>& kept = P.kept;
    std::vector<LightTerms>& made = P.made;
    const std::vector<bool>& partial = P.partial;
    const std::size_t first = P.first;
    const bool keeping = P.keeping, prefixKnown = P.prefixKnown;
    InputKey &key = P.key, &faceKey = P.faceKey, &prefixKey = P.prefixKey;
    const std::vector<InputKey>& spriteKeys = P.spriteKeys;
    std::uint32_t wrote = ~std::uint32_t{0};
    for (const std::uint32_t w : P.wrote) wrote &= w;
    // The pixels passed by hold the words of the renders before.
    if (P.skipping || P.passing) wrote &= lastWrote;
    // The blocks passed by are stale where this render keeps anything new
    // (terms, levels) that it did not work out for them.
    staleArea_ = {};
    for (std::size_t b = 0; b < P.need.size() && b < staleBlocks_.size(); ++b) {
        if (P.need[b])
            staleBlocks_[b] = 0;
        else if (!P.skippedStay)
            staleBlocks_[b] = 1;
        if (!staleBlocks_[b]) continue;
        const PictureRect r = blockRect(b, P.across, P.out.cols, P.out.rows);
        staleArea_ = !staleArea_.empty()
                         ? PictureRect{std::min(staleArea_.c0, r.c0), std::min(staleArea_.r0, r.r0),
                                       std::max(staleArea_.c1, r.c1), std::max(staleArea_.r1, r.r1)}
                         : r;
    }
    lastWrote = wrote;
    lastPlaced.swap(P.places);
    // Where this render's bands began, for the next render's parts.
    if (!P.placed && !lights.empty()) bandStarts = std::move(P.starts), bandStartsFace = faceKey.words;
    image_light_pixels->writeBack(wroteOf(wrote));
    // The picture written is the one the next render compares with.
    key.words[1] = image_light_pixels->bitmap()->version();
    lastDiffuseInputs.words.swap(key.words), lastDiffuseInputs.pictures.swap(key.pictures);
    // The terms of this render's lights are the ones kept.
    for (std::size_t li = 0; li < lights.size(); ++li)
        if (partial[li]) kept[li]->spriteWords = spriteKeys[li].words, kept[li]->spritePictures = spriteKeys[li].pictures;
    std::vector<LightTerms> next;
    if (keeping) {
        next.reserve(lights.size());
        for (std::size_t li = 0; li < lights.size(); ++li) {
            next.push_back(kept[li] ? std::move(lightTerms[std::size_t(kept[li] - lightTerms.data())]) : std::move(made[li]));
            next.back().moving = !kept[li];
        }
        lightTermsFace = {std::move(faceKey.words), std::move(faceKey.pictures)};
    } else {
        lightTermsFace = {};
    }
    lightTerms = std::move(next);
    if (!prefixKnown) {
        lastPrefix = {std::move(prefixKey.words), {}};
        // The old levels' room serves the next render's.
        lastPrefixLevels.swap(P.prefix);
        if (!keeping || first == 0) lastPrefix = {}, lastPrefixLevels.clear();
    }
    // What the pass read is let go; its lists keep their room.
    for (InputKey* k : {&key, &faceKey, &prefixKey}) k->clear();
    for (std::size_t li = 0; li < P.lightKeys.size(); ++li) P.lightKeys[li].clear();
    for (std::size_t li = 0; li < P.spriteKeys.size(); ++li) P.spriteKeys[li].clear();
    for (Light& l : P.lights) l.shadows.clear(), l.temp.clear();
    drawing17_ = false;
}

}  // namespace game::world
