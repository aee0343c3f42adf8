#include "StressPlayer.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <utility>

#include "TempleRun.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Group.h"
#include "game/actors/StateManager.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapExit.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/MetaActor.h"
#include "game/map/Sector.h"
#include "game/world/Tile.h"
#include "game/player/Game.h"
#include "game/resources/ResourceHandler.h"
#include "game/ui/YPrompt.h"
#include "platform/assets/Image.h"
#include "platform/display/BitmapData.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Trace.h"
#include "scripts/Macros.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"
#include "scripts/scene/SavedGame.h"

namespace e2e::stress {

namespace fs = std::filesystem;
using com::corvex::models::Actor;
using game::ai::YGraphNode;
using game::facade::BrenicEngine;
using game::map::MapNode;
using temple_run::player;
using Hud = scripts::Design_319_319_HUDBehavior;

namespace {

constexpr int ROOM = temple_run::ROOM, CELLAR = temple_run::CELLAR, TITLE = temple_run::TITLE;
constexpr int SPLASH = 16, WIN = temple_run::WIN, ERROR_SCENE = 33;
constexpr int SCREEN_W = 480, SCREEN_H = 272;
/// Pixel checks (the HUD's bars, the player seen) every this many frames:
/// a frame's picture costs a read-back, and what they look for lasts.
constexpr int PIXEL_EVERY = 4;

/// The arrow keys as the bits of a mask, as IsoSteering holds them.
const std::pair<int, const char*> ARROWS[] = {{1, "UP"}, {2, "RIGHT"}, {4, "DOWN"}, {8, "LEFT"}};
const int MASKS[] = {1, 2, 3, 4, 6, 8, 9, 12};

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

/// The arrow-key mask whose grid direction points nearest (dx, dy).
int maskToward(double dx, double dy) {
    const double d = std::hypot(dx, dy);
    if (!(d > 0)) return 0;
    int best = 0;
    double bestDot = -2;
    for (int m : MASKS) {
        const double dot = (scripts::Macros::xDirKey(m) * dx + scripts::Macros::yDirKey(m) * dy) / d;
        if (dot > bestDot) bestDot = dot, best = m;
    }
    return best;
}

std::string gameTime(long frames) {
    const long s = long(double(frames) / FRAME_RATE);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld:%02ld", s / 60, s % 60);
    return buf;
}

std::string number(double v, int decimals = 2) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

/// A cell of a map's grid, and whether the player can stand in it.
struct Cell {
    int r = 0, c = 0, l = 0;
    bool operator==(const Cell&) const = default;
};

std::shared_ptr<YGraphNode> nodeOf(const MapNode& m, const Cell& x) { return m.nodeAtGrid(x.r, x.c, x.l); }
/// A floor the player may step on (a pit's is not).
bool walkable(const MapNode& m, const Cell& x) {
    const auto n = nodeOf(m, x);
    return n && n->nodeIsWalkable() && !(n->tile && n->tile->noEnterFlag);
}
bool stairs(const MapNode& m, const Cell& x) {
    const auto n = nodeOf(m, x);
    return n && n->nodeType == YGraphNode::STAIRS;
}
/// What a moving actor may not stand inside.
bool solid(const MapNode& m, const Cell& x) {
    const auto n = nodeOf(m, x);
    if (!n) return false;
    return n->nodeType == YGraphNode::PILLAR || n->nodeType == YGraphNode::WINDOW_XZ ||
           n->nodeType == YGraphNode::WINDOW_YZ || n->nodeType == YGraphNode::STATUE;
}

/// The cells a player walks to from `x`: the eight around on its level
/// (a diagonal only past two open sides), up a stair's side onto the level
/// above and down from there.
std::vector<Cell> steps(const MapNode& m, const Cell& x) {
    std::vector<Cell> out;
    auto open = [&](int r, int c, int l) { return walkable(m, {r, c, l}); };
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            if (!dr && !dc) continue;
            const Cell n{x.r + dr, x.c + dc, x.l};
            if (!open(n.r, n.c, n.l)) continue;
            if (dr && dc && !(open(x.r + dr, x.c, x.l) && open(x.r, x.c + dc, x.l))) continue;
            out.push_back(n);
        }
    const int sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& s : sides) {
        const Cell up{x.r + s[0], x.c + s[1], x.l + 1}, down{x.r + s[0], x.c + s[1], x.l - 1};
        if (stairs(m, x) && open(up.r, up.c, up.l)) out.push_back(up);
        if (x.l > 0 && stairs(m, down)) out.push_back(down);
    }
    return out;
}

/// The shortest walk from `from` to the nearest of the cells `to` (the
/// goal's cell or, where it is no floor, its neighbours); empty when none
/// is reached. The walk includes its last cell and not its first.
std::vector<Cell> pathTo(const MapNode& m, const Cell& from, const std::vector<Cell>& to) {
    const int w = m.width, h = m.height, d = m.depth;
    auto index = [&](const Cell& x) { return (x.l * h + x.r) * w + x.c; };
    auto inside = [&](const Cell& x) { return x.r >= 0 && x.r < h && x.c >= 0 && x.c < w && x.l >= 0 && x.l < d; };
    if (!inside(from)) return {};
    std::vector<int> cameFrom(std::size_t(w) * h * d, -2);
    std::deque<Cell> open{from};
    cameFrom[std::size_t(index(from))] = -1;
    while (!open.empty()) {
        const Cell x = open.front();
        open.pop_front();
        if (std::find(to.begin(), to.end(), x) != to.end()) {
            std::vector<Cell> path;
            for (Cell y = x; !(y == from);) {
                path.push_back(y);
                const int i = cameFrom[std::size_t(index(y))];
                y = {(i / w) % h, i % w, i / (w * h)};
            }
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (const Cell& n : steps(m, x)) {
            if (!inside(n) || cameFrom[std::size_t(index(n))] != -2) continue;
            cameFrom[std::size_t(index(n))] = index(x);
            open.push_back(n);
        }
    }
    return {};
}

using RecordPtr = std::shared_ptr<game::actors::YActor>;

/// The live actors of the scene that move on their own (the player, the
/// mobiles: the folk and the enemies), each with its game record.
std::vector<std::pair<std::shared_ptr<Actor>, RecordPtr>> movingActors() {
    std::vector<std::pair<std::shared_ptr<Actor>, RecordPtr>> out;
    const auto engine = com::corvex::Engine::engine;
    if (!engine || !engine->allActors) return out;
    for (const auto& [id, value] : *engine->allActors) {
        const auto a = value.objectAs<Actor>();
        if (!a || a->dead || a->recycled) continue;
        if (auto rec = temple_run::recordOf(a); rec && (rec->isPlayer || rec->mob.lock())) out.push_back({a, rec});
    }
    return out;
}

/// The cell a record's feet are in.
Cell cellOf(const MapNode& m, const game::actors::YActor& r) {
    return {int(std::floor(r.gy / m.tileSize)), int(std::floor(r.gx / m.tileSize)),
            int(std::floor((r.gz + 1) / m.tileDepth))};
}

/// The cell the player stands in: its level is the floor under its feet.
Cell cellOfPlayer(const MapNode& m) {
    const auto p = player();
    const int r = int(std::floor(p->gy / m.tileSize)), c = int(std::floor(p->gx / m.tileSize));
    int l = std::clamp(int(std::floor((p->gz + 4) / m.tileDepth)), 0, std::max(m.depth - 1, 0));
    while (l > 0 && !walkable(m, {r, c, l})) --l;
    return {r, c, l};
}

std::vector<Cell> cellAndNeighbours(const MapNode& m, const Cell& x) {
    if (walkable(m, x)) return {x};
    std::vector<Cell> out;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            for (int dl = -1; dl <= 1; ++dl)
                if (walkable(m, {x.r + dr, x.c + dc, x.l + dl})) out.push_back({x.r + dr, x.c + dc, x.l + dl});
    return out;
}

std::string placementName(const game::map::PlaceNode& p) {
    return p.asset && p.asset->name ? *p.asset->name : std::string();
}

bool inGroup(const std::shared_ptr<Actor>& a, const char* name) {
    const auto g = a->getGroup();
    return g && g->name == name;
}

/// How many of the bar's columns, x 28 to 127 of its actor, show the bar
/// (any colour but the black cover) in its middle row: its share in 100ths.
/// The bar is drawn from its actor's place on the screen (its picture's
/// display object stands at the picture's middle).
int barColumns(const platform::Image& shot, const std::shared_ptr<Actor>& bar) {
    const double left = bar->getScreenX(), top = bar->getScreenY();
    if (!(std::isfinite(left) && std::isfinite(top) && std::fabs(left) < 1e4 && std::fabs(top) < 1e4)) return -1;
    const int x0 = int(std::lround(left)), y = int(std::lround(top)) + 10;
    if (y < 0 || y >= shot.height) return -1;
    int n = 0;
    for (int x = x0 + 28; x <= x0 + 127; ++x)
        if (x >= 0 && x < shot.width && (shot.at(x, y) & 0xFFFFFFu) != 0) ++n;
    return n;
}

/// The title's button shown highlighted, counted from the top (New Game);
/// -1 when none shows it.
int highlightedButton() {
    std::vector<std::pair<double, bool>> buttons;
    for (const auto& b : ScenarioRunner::actorsOf("Menu Button")) buttons.push_back({b->getY(), b->getAnimation() == "Over"});
    std::sort(buttons.begin(), buttons.end());
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].second) return int(i);
    return -1;
}

double attribute(const char* name) { return ScenarioRunner::gameAttribute(name).toFloat(); }

std::shared_ptr<Hud> hud() { return temple_run::sceneBehavior<Hud>("HUD Behavior"); }

/// The trace lines that report a fault.
bool faultLine(const std::string& text) {
    return text.find("BrenicEngine Error") != std::string::npos || text.find("WARNING:") != std::string::npos;
}


int cellIndex(const MapNode& m, const Cell& x) { return (x.l * m.height + x.r) * m.width + x.c; }
bool insideTheGrid(const MapNode& m, const Cell& x) {
    return x.r >= 0 && x.r < m.height && x.c >= 0 && x.c < m.width && x.l >= 0 && x.l < m.depth;
}

/// The cells a player walks to from `from` by the map's grid, `from` too.
std::vector<Cell> reachableFrom(const MapNode& m, const Cell& from) {
    std::vector<Cell> out;
    if (!insideTheGrid(m, from) || !walkable(m, from)) return out;
    std::vector<char> seen(std::size_t(m.width) * std::size_t(m.height) * std::size_t(std::max(m.depth, 1)), 0);
    std::deque<Cell> open{from};
    seen[std::size_t(cellIndex(m, from))] = 1;
    while (!open.empty()) {
        const Cell x = open.front();
        open.pop_front();
        out.push_back(x);
        for (const Cell& n : steps(m, x)) {
            if (!insideTheGrid(m, n) || seen[std::size_t(cellIndex(m, n))]) continue;
            seen[std::size_t(cellIndex(m, n))] = 1;
            open.push_back(n);
        }
    }
    return out;
}

/// "Atrium > Trap Hall": an exit by the maps it leads from and to.
std::string exitName(const std::string& from, const std::string& to) { return from + " > " + to; }

/// The exit's box on the floor, in the grid's pixels, `margin` wider each
/// way; and whether the point (x, y) at level `l` lies in it.
bool inExitBox(const game::map::MapExit& e, double tile, double x, double y, int l, double margin) {
    return l >= e.min_lvl && l <= e.max_lvl && x >= e.min_col * tile - margin && x < (e.max_col + 1) * tile + margin &&
           y >= e.min_row * tile - margin && y < (e.max_row + 1) * tile + margin;
}

/// The threshold stone's gilded rim and ring in the pixels about the middle
/// of the cell as the screen shows it, found from the player's picture
/// (the grid projected two to one, the room drawn a few pixels above the
/// actors' boxes).
int thresholdPixelsAt(const platform::Image& shot, const MapNode& m, const Cell& x) {
    const auto p = player();
    const auto explorer = p ? p->owner.lock() : nullptr;
    if (!explorer) return 0;
    const auto box = temple_run::screenBoxOf(explorer);
    const double dx = (x.c + 0.5) * m.tileSize - p->gx, dy = (x.r + 0.5) * m.tileSize - p->gy;
    const int sx = int(std::lround(0.5 * (box.x0 + box.x1) + dx - dy));
    const int sy = int(std::lround(box.y1 + 0.5 * (dx + dy) + p->gz - x.l * m.tileDepth));
    const temple_run::ScreenBox cell{sx - 14, sy - 20, sx + 14, sy + 4};
    const auto rim = temple_run::colourNear(0xD8B048, 12), ring = temple_run::colourNear(0xF0D070, 12);
    return temple_run::pixelsIn(shot, cell, [&](std::uint32_t c) { return rim(c) || ring(c); });
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

/// Lines that cannot stand on the screen together: what the thing says it
/// is, and a prompt that offers what it no longer takes.
/// A line the state contradicts beside it: the answer `said` and a prompt
/// holding `offer`, unless that prompt names `another` thing (the star's
/// chests say "The chest is empty...", the wooden chests "Empty!": the one's
/// answer beside the other's prompt is about two chests).
struct Contradiction {
    const char* said;
    const char* offer;
    const char* another;
};
const Contradiction CONTRADICTIONS[] = {
    {"The door is open", "unlock it", nullptr},
    {"The chest is empty", "open it", "A wooden chest."},
    {"Empty!", "open it", nullptr},
};

/// The prompts under which Enter acts on no chest and takes no item: a
/// card that opens under one of them belongs to another thing.
const char* const NO_CARD_PROMPTS[] = {"rest", "drink", "touch the runes", "go through", "leave the temple",
                                       "unlock it", "destroy it"};

/// How many of the game's "Has ..." attributes hold: the items taken.
long itemsHeld() {
    const auto engine = com::corvex::Engine::engine;
    if (!engine || !engine->gameAttributes) return 0;
    long n = 0;
    for (const auto& [k, v] : *engine->gameAttributes)
        if (k.rfind("Has ", 0) == 0 && v.toBool()) ++n;
    return n;
}

/// The save's file and when it was last written (the epoch when there is
/// none).
fs::file_time_type saveWritten() {
    auto& store = platform::SharedObjectStore::get();
    std::error_code error;
    const auto t = fs::last_write_time(store.directory() / platform::SharedObjectStore::fileNameFor(scripts::SavedGame::SLOT), error);
    return error ? fs::file_time_type{} : t;
}

}  // namespace

// ---- the CPU histogram ----------------------------------------------------------------

void CpuHistogram::add(double ms) {
    const std::size_t i = ms >= 0 ? std::min(std::size_t(ms / BUCKET_MS), BUCKETS) : 0;
    ++counts[i];
    ++total;
    maxMs = std::max(maxMs, ms);
}

double CpuHistogram::percentile(double share) const {
    if (total == 0) return 0;
    const long want = std::max(1L, long(std::ceil(share * double(total))));
    long seen = 0;
    for (std::size_t i = 0; i <= BUCKETS; ++i)
        if ((seen += counts[i]) >= want) return i == BUCKETS ? maxMs : double(i + 1) * BUCKET_MS;
    return maxMs;
}

// ---- a goal of a walk -----------------------------------------------------------------

struct StressPlayer::Goal {
    enum Kind { ACT, EXIT, FIGHT, VISIT, CELL };
    Kind kind = VISIT;
    std::string name;
    Cell cell;
    std::weak_ptr<Actor> actor;
    int exitMask = 0;
    std::string map;
    std::vector<Cell> path;
    std::size_t next = 0;
    long frames = 0, lastProgress = 0, arrivedAt = -1;
    double best = 1e9;
    /// Enter given at the goal, and when (frames after arriving).
    bool acted = false;
    long actedAt = 5;
};

// ---- the player -----------------------------------------------------------------------

StressPlayer::StressPlayer(std::unique_ptr<ScenarioRunner>& runner, fs::path gameFolder, std::uint32_t seed)
    : runner_(runner), game_(std::move(gameFolder)), rng_(seed) {
    report_.seed = seed;
}

StressPlayer::~StressPlayer() { runtime::setTraceSink(nullptr); }

int StressPlayer::randomInt(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
double StressPlayer::random01() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
bool StressPlayer::chance(double p) { return random01() < p; }

void StressPlayer::press(const std::string& key) {
    runner_->press(key);
    keys_.push_back({frame_, key, true});
}
void StressPlayer::release(const std::string& key) {
    runner_->release(key);
    keys_.push_back({frame_, key, false});
}
void StressPlayer::hold(int mask) {
    for (const auto& [bit, key] : ARROWS) {
        if ((mask & bit) && !(held_ & bit)) press(key);
        if (!(mask & bit) && (held_ & bit)) release(key);
    }
    held_ = mask;
}
void StressPlayer::tap(const std::string& key, int frames) {
    if (down_.count(key)) return;
    press(key);
    down_[key] = frames;
}
void StressPlayer::queue(const std::string& key, int after) { queued_.emplace_back(after, key); }
void StressPlayer::releaseAll() {
    hold(0);
    for (const auto& [key, left] : down_) release(key);
    down_.clear();
}

void StressPlayer::boot() {
    runner_.reset();
    runner_ = std::make_unique<ScenarioRunner>(game_, ScenarioRunner::startTheGame, SCREEN_W, SCREEN_H, FRAME_RATE);
    // The runner's start gives every class its start values, the trace
    // sink among them.
    runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
        if (faultLine(text)) traces_.push_back(text);
        lastTraces_.push_back(std::to_string(frame_) + ": " + text);
        if (lastTraces_.size() > 16) lastTraces_.pop_front();
    });
    held_ = 0;
    down_.clear();
    queued_.clear();
    lastScene_ = -2;
    lastMap_.clear();
    playFrames_ = 0;
    lives_ = 1e9;
}

void StressPlayer::restart() {
    ++report_.counts["restarts"];
    releaseAll();
    keys_.push_back({frame_, "restart", true});
    boot();
    goal_.reset();
    plan_ = Plan::NONE;
    lookedMap_.clear();
    newGameChosen_ = false;
    enter_ = {};
    key_ = {};
}

void StressPlayer::play(long frames) {
    com::corvex::behavior::Script::seedRandom(report_.seed);
    boot();
    while (report_.frames < frames && report_.failure.empty()) {
        const int scene = ScenarioRunner::sceneID();
        if (scene != lastScene_) {
            lastScene_ = scene;
            sceneFrames_ = 0;
            sceneActed_ = false;
            continueRefused_ = false;
            goal_.reset();
            plan_ = Plan::NONE;
        }
        if (!queued_.empty()) {
            if (--queued_.front().first <= 0) {
                tap(queued_.front().second);
                queued_.pop_front();
            }
        } else if (scene == ROOM || scene == CELLAR) {
            decideInTheRoom();
        } else {
            decideOutsideTheRooms();
        }
        if (!report_.failure.empty()) break;
        frame();
    }
    if (report_.failure.empty()) endOfPlay();
    if (runner_) releaseAll();
    runtime::setTraceSink(nullptr);
}

// ---- the frame and its checks ---------------------------------------------------------

void StressPlayer::frame() {
    const double before = cpuMs();
    runner_->frames(1);
    const double ms = cpuMs() - before;
    ++frame_;
    ++report_.frames;
    ++sceneFrames_;
    const int scene = ScenarioRunner::sceneID();
    const bool inRoom = scene == ROOM || scene == CELLAR;
    const bool hasPlayer = inRoom && player() && ScenarioRunner::actorCount("Explorer") == 1;
    playFrames_ = hasPlayer ? playFrames_ + 1 : 0;
    const std::string map = temple_run::mapName();
    if (hasPlayer) ++report_.framesIn[map];
    const double lives = attribute("Lives");
    if (inRoom && lives < lives_) ++report_.counts["deaths"];
    if (inRoom) lives_ = lives;
    const bool switching = sceneFrames_ < 30 || playFrames_ < 30 || com::corvex::behavior::Script::isTransitioning();
    if (hasPlayer && !switching) report_.playCpu.add(ms);
    if (switching)
        ++report_.switchFrames;
    else if (ms > FRAME_MS)
        ++report_.framesOverAWhole;
    check();
    if (report_.failure.empty()) look();
    for (auto it = down_.begin(); it != down_.end();) {
        if (--it->second > 0) {
            ++it;
            continue;
        }
        release(it->first);
        it = down_.erase(it);
    }
}

void StressPlayer::fail(const std::string& what) {
    if (!report_.failure.empty()) return;
    report_.failure = what;
    report_.failureFrame = frame_;
    if (runner_) platform::writePng(picturePath(), runner_->screenshot().view());
}

fs::path StressPlayer::picturePath() const {
    return fs::temp_directory_path() / ("brenic-stress-" + std::to_string(report_.seed) + ".png");
}

void StressPlayer::check() {
    if (!traces_.empty()) return fail("a trace line of a fault: \"" + traces_.front() + "\"");
    if (BrenicEngine::errorState()) {
        std::string lines;
        if (const auto errors = BrenicEngine::errors())
            for (const auto& e : *errors) lines += "\n    " + e.toText();
        return fail("the engine's error state: " + BrenicEngine::errorCodes() + lines);
    }
    const int scene = ScenarioRunner::sceneID();
    if (scene == ERROR_SCENE) return fail("the error scene");
    if (!(scene == ROOM || scene == CELLAR) || playFrames_ == 0) {
        offScreenFrames_ = unseenFrames_ = barWrongFrames_[0] = barWrongFrames_[1] = 0;
        inWallFrames_.clear();
        return;
    }
    const auto m = MapNode::currentMap;
    const auto p = player();
    const auto explorer = p ? p->owner.lock() : nullptr;
    if (!m || !explorer) return;

    // Every moving actor inside its map and out of the walls, for longer
    // than a step across an exit's edge or a push against a corner takes.
    std::map<const void*, long> inWall;
    const double mapW = double(m->width) * m->tileSize, mapH = double(m->height) * m->tileSize,
                 mapD = double(m->depth) * m->tileDepth;
    for (const auto& [a, rec] : movingActors()) {
        if (rec->map.lock() != m) continue;
        const bool outside = !(rec->gx >= 0 && rec->gx < mapW && rec->gy >= 0 && rec->gy < mapH && rec->gz > -8 &&
                               rec->gz <= mapD);
        if (!outside && !solid(*m, cellOf(*m, *rec))) continue;
        const long n = inWall[a.get()] = inWallFrames_[a.get()] + 1;
        if (n > (outside ? 60 : 10))
            return fail(a->getType()->name + " " + (outside ? "outside its map" : "inside a wall") + " at x " +
                        number(rec->gx) + ", y " + number(rec->gy) + ", z " + number(rec->gz) + " of " +
                        m->nameText() + " for " + std::to_string(n) + " frames");
    }
    inWallFrames_ = std::move(inWall);
    const auto engine = com::corvex::Engine::engine;

    // The player inside the screen, while the game runs (paused, it may
    // stand still where the room had not placed it yet) and the inventory
    // does not take the screen's place.
    const auto h = hud();
    const bool covered = !h || h->_InventoryShowing || h->_CardSelected || (engine && engine->isPaused());
    const auto box = temple_run::screenBoxOf(explorer);
    // Some of it on the screen, as at the room's far edges, where the view
    // stops at the scene's.
    const int seenW = std::min(box.x1, SCREEN_W) - std::max(box.x0, 0), seenH = std::min(box.y1, SCREEN_H) - std::max(box.y0, 0);
    const bool onScreen = covered || (seenW >= 4 && seenH >= 4 && explorer->visible());
    offScreenFrames_ = onScreen ? 0 : offScreenFrames_ + 1;
    if (offScreenFrames_ > 60)
        return fail("the player off the screen for a second: its box " + std::to_string(box.x0) + "," +
                    std::to_string(box.y0) + " to " + std::to_string(box.x1) + "," + std::to_string(box.y1) +
                    ", at " + temple_run::where());

    // What the screen shows, while nothing covers the room.
    if (covered || frame_ % PIXEL_EVERY || playFrames_ < 60 || com::corvex::behavior::Script::isTransitioning())
        return;
    runner_->screenshot(shot_);
    shotFrame_ = frame_;
    const platform::Image& shot = shot_;
    const double hpNow = attribute("HP");
    if (hpNow <= 0) return;
    const char* bars[2][3] = {{"HP Bar", "HP", "Max HP"}, {"MV Bar", "MV", "Max MV"}};
    for (int i = 0; i < 2; ++i) {
        const auto bar = temple_run::firstOf(bars[i][0]);
        if (!bar || !bar->visible()) continue;
        const double value = attribute(bars[i][1]), most = attribute(bars[i][2]);
        const int want = most > 0 ? int(std::lround(std::clamp(value / most, 0.0, 1.0) * 100)) : 0;
        const int shown = barColumns(shot, bar);
        barWrongFrames_[i] = std::abs(shown - want) > 3 ? barWrongFrames_[i] + PIXEL_EVERY : 0;
        // The bar moves 2 of its 100 columns a frame toward its value.
        if (barWrongFrames_[i] > 120)
            return fail(std::string("the ") + bars[i][0] + " shows " + std::to_string(shown) + " of 100 for " +
                        bars[i][1] + " " + number(value, 0) + " of " + number(most, 0) + " for " +
                        std::to_string(barWrongFrames_[i]) + " frames (the bar holds " +
                        number(bar->getValue("Bar Behavior", "Val").toFloat(), 0) + " of " +
                        number(bar->getValue("Bar Behavior", "Max Val").toFloat(), 0) + ", its cover " +
                        number(bar->getValue("Bar Behavior", "Display Pct").toFloat()) + ")");
    }
    // The player seen, where the room is lit for it: its coat shows, or the
    // figures in front of it stand over it. Behind a block of the room the
    // draw order hides it as it hides anyone there; a player walks or
    // fights its way out of there, and only a long stay is a fault.
    const bool dark = scene == CELLAR && !temple_run::flag("Has Lamp");
    // On a map maker's map a block may stand over a floor (a wall painted
    // on the level above it, a roof), and the player walks under it unseen.
    const bool roofed = mapMakers_.count(m->nameText()) > 0;
    const bool seen = dark || roofed || temple_run::coatPixels(shot, explorer) > 0 ||
                      coveredByFiguresInFront(explorer);
    unseenFrames_ = seen ? 0 : unseenFrames_ + PIXEL_EVERY;
    const bool behind = behindABlock(*m, *p);
    if (unseenFrames_ > (behind ? 20 : 5) * FRAME_RATE)
        return fail(std::string("the player unseen for ") + (behind ? "twenty seconds behind a block" : "five seconds") +
                    " at " + temple_run::where());
}

// ---- outside the rooms ----------------------------------------------------------------

void StressPlayer::decideOutsideTheRooms() {
    hold(0);
    const int scene = lastScene_;
    // A scene a player cannot leave.
    const long most = scene == WIN ? 60 * 65 : 40 * 65;
    if (sceneFrames_ > most) return fail("stuck in scene " + std::to_string(scene) + " for " +
                                         gameTime(sceneFrames_));
    if (!down_.empty()) return;
    switch (scene) {
        case SPLASH:
            if (sceneFrames_ > 5 && !sceneActed_ && chance(0.05)) {
                sceneActed_ = true;
                tap(chance(0.5) ? "A" : "ENTER");
            }
            break;
        case TITLE: {
            // Continue without a saved game shakes the title and stays.
            if (sceneActed_ && sceneFrames_ - sceneActedAt_ > 200) sceneActed_ = false;
            if (sceneFrames_ < 20 || sceneActed_ || !chance(0.05)) break;
            // From the button shown highlighted, as a player sees it. A
            // button that ran its event (a Continue with no saved game)
            // leaves the menu unlit until an arrow key lights one again.
            const int from = highlightedButton();
            if (from < 0) {
                tap(chance(0.5) ? "DOWN" : "UP");
                break;
            }
            sceneActed_ = true;
            sceneActedAt_ = sceneFrames_;
            // The menu: New Game, Continue; sometimes the About screen. A
            // player told there is no saved game to continue (the title
            // stayed after a Continue) takes New Game.
            const int button = chance(0.05) ? 3 : continueRefused_ ? 0 : chance(0.5) ? 1 : 0;
            continueRefused_ = button == 1;
            for (int i = from; i < button; ++i) queue("DOWN", 6);
            for (int i = button; i < from; ++i) queue("UP", 6);
            queue("ENTER", 6);
            ++report_.counts[button == 0 ? "new games" : button == 1 ? "continues" : "about screens"];
            // The world looked at on arrival is a New Game's only when the
            // last choice taken was New Game.
            newGameChosen_ = button == 0;
            break;
        }
        case 6:  // The console, where Quit leads: the game again.
            if (sceneFrames_ > 60 && !sceneActed_) {
                sceneActed_ = true;
                keys_.push_back({frame_, "type:launch", true});
                runner_->type("launch");
                queue("ENTER", 2);
                ++report_.counts["launches at the console"];
            }
            break;
        case 29:  // The manual: its pages, and Escape back to the title.
            if (sceneFrames_ > 40 && chance(0.02)) tap(chance(0.3) ? "ESCAPE" : chance(0.5) ? "RIGHT" : "LEFT");
            break;
        case 32:  // About: a key returns to the title.
            if (sceneFrames_ > 60 && !sceneActed_ && chance(0.03)) {
                sceneActed_ = true;
                tap("ENTER");
            }
            break;
        case WIN:
            if (sceneFrames_ == 1) ++report_.counts["wins"];
            if (sceneFrames_ > 300) restart();
            break;
        default:
            break;
    }
}

// ---- in the rooms ---------------------------------------------------------------------

void StressPlayer::decideInTheRoom() {
    const std::string map = temple_run::mapName();
    if (map != lastMap_) {
        shutExits_.erase(exitTried_);
        exitTried_.clear();
        lastMap_ = map;
        goal_.reset();
        plan_ = Plan::NONE;
    }
    const auto h = hud();
    const bool inventory = h && (h->_InventoryShowing || h->_CardSelected);
    if (inventory && plan_ != Plan::INVENTORY) {
        goal_.reset();
        plan_ = Plan::INVENTORY;
        planFrames_ = 0;
        inventorySteps_ = randomInt(2, 8);
    }
    if (playFrames_ == 0 && plan_ != Plan::INVENTORY && plan_ != Plan::PAUSE) {
        // Loading, or a life ending: no keys until the player is made, but
        // for the inventory opened as the life ended (Enter where nothing
        // is to act on) and the pause pressed as it ended, which both hold
        // the game until they are closed.
        hold(0);
        if (++noPlayerFrames_ > 30 * 65) fail("no player made in " + map + " for 30 seconds");
        return;
    }
    noPlayerFrames_ = 0;
    if (probeTheKey()) return;
    if (plan_ == Plan::NONE) choosePlan();
    ++planFrames_;
    switch (plan_) {
        case Plan::GOAL: stepGoal(); break;
        case Plan::WANDER:
            hold(wanderMask_);
            if (chance(0.01)) tap("A");
            if (planFrames_ > planUntil_) plan_ = Plan::NONE;
            break;
        case Plan::STAND:
            hold(0);
            if (planFrames_ > planUntil_) plan_ = Plan::NONE;
            break;
        case Plan::INVENTORY: stepInventory(); break;
        case Plan::PAUSE: {  // and on again
            // By what the game shows: P until it stops, and at the end P
            // until it runs again. A P can go unanswered (pressed while the
            // last is still down, or in a scene's fade, which takes no
            // pause): blind toggles would leave the game paused for good.
            hold(0);
            const auto engine = com::corvex::Engine::engine;
            const bool paused = engine && engine->isPaused();
            const long past = planFrames_ - planUntil_;
            if (past < 0) {
                if (!paused && planFrames_ % 10 == 1) tap("P");
            } else if (paused) {
                if (past % 10 == 0) tap("P");
                if (past > 5 * FRAME_RATE) fail("the game stays paused with P pressed for five seconds");
            } else {
                plan_ = Plan::NONE;
            }
            break;
        }
        case Plan::NONE: break;
    }
    // A player's odd keys between the plans' own.
    if (plan_ == Plan::GOAL || plan_ == Plan::WANDER) {
        if (chance(0.006)) tap("A");
        if (chance(0.006)) tap("S");
        if (chance(0.003)) tap("D");
    }
}

void StressPlayer::choosePlan() {
    planFrames_ = 0;
    // A room not yet walked over draws the bot to its goals more often,
    // the other plans (the inventory, the pause among them) kept in their
    // shares of the rest.
    const double extra = coverage(temple_run::mapName()) < 0.9 ? 15 : 0;
    const double pick = random01() * (100 + extra) - extra;
    if (pick < 62) {
        // A goal of the room: its things, its exits (the rooms least
        // played first), its enemies and folk.
        const auto m = MapNode::currentMap;
        if (!m) return;
        std::vector<std::pair<double, Goal>> goals;
        for (const auto& p : m->placements) {
            if (!p) continue;
            Goal g;
            g.name = placementName(*p);
            if (g.name == "roomstart") continue;
            g.kind = Goal::ACT;
            g.cell = {int(p->row), int(p->column), int(p->level)};
            // A thing not yet acted on in this run draws the bot more.
            goals.push_back({actedOn_.count(m->nameText() + " " + std::to_string(g.cell.r) + "," + std::to_string(g.cell.c)) ? 1.0 : 3.0, g});
        }
        for (const auto& s : m->mapSpecials)
            if (s && s->name && *s->name == "switch") {
                Goal g;
                g.name = "lever";
                g.kind = Goal::ACT;
                g.cell = {s->row, s->col, s->lvl};
                // Pulled once, a lever is left as it stands but for a part
                // of the room found shut.
                const bool pulled = pulledLevers_.count(m->nameText() + " " + std::to_string(s->row) + "," + std::to_string(s->col)) > 0;
                const bool shut = !shutSectors_[m->nameText()].empty() || !shutTillALever_[m->nameText()].empty();
                goals.push_back({shut ? 10.0 : pulled ? 0.2 : 2.0, g});
            }
        for (const auto& e : m->mapExits) {
            if (!e) continue;
            Goal g;
            g.kind = Goal::EXIT;
            g.map = e->mapName.value_or("");
            g.name = "exit to " + g.map;
            g.cell = {e->min_row, e->min_col, e->min_lvl};
            // The game meets an exit from its own sector's cells: on a map
            // maker's map its box may reach over another's.
            const auto own = e->sector.lock();
            bool inOwn = !own || m->safeSectorAt(g.cell.r, g.cell.c, g.cell.l) == own->id;
            for (int r = e->min_row; r <= e->max_row && !inOwn; ++r)
                for (int c = e->min_col; c <= e->max_col && !inOwn; ++c)
                    if (m->safeSectorAt(r, c, e->min_lvl) == own->id) {
                        g.cell = {r, c, e->min_lvl};
                        inOwn = true;
                    }
            // It leads out across the map's edge beside it.
            const int dirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& dir : dirs) {
                const int r = g.cell.r + dir[0], c = g.cell.c + dir[1];
                if (r < 0 || r >= m->height || c < 0 || c >= m->width) g.exitMask = maskToward(dir[1], dir[0]);
            }
            if (!g.exitMask) continue;
            const auto played = report_.framesIn.find(g.map);
            const double minutes = played == report_.framesIn.end() ? 0 : double(played->second) / (60 * 65);
            report_.exitsKnown.insert(exitName(m->nameText(), g.map));
            const bool taken = report_.exitsTaken.count(exitName(m->nameText(), g.map)) > 0;
            // A map to be walked over first keeps the player from its exits
            // until he has stood on most of its cells.
            const bool stay = exploreFirst_.count(m->nameText()) && coverage(m->nameText()) < 0.8;
            goals.push_back({stay                             ? 0.05
                              : played == report_.framesIn.end() ? 12.0
                              : !taken                        ? 6.0
                                                              : 4.0 / (1 + minutes) + 6.0 * (1 - coverage(g.map)),
                             g});
        }
        for (const auto& [a, rec] : movingActors()) {
            if (rec->isPlayer) continue;
            Goal g;
            g.kind = inGroup(a, "Enemies") ? Goal::FIGHT : Goal::VISIT;
            g.name = a->getType()->name;
            g.actor = a;
            g.cell = cellOf(*m, *rec);
            goals.push_back({g.kind == Goal::FIGHT ? 2.0 : 0.3, g});
        }
        // The cells of the room not stood on yet: one at random, or the
        // nearest; the less of the room played, the likelier.
        if (const auto it = report_.cells.find(m->nameText()); it != report_.cells.end()) {
            const auto& cells = it->second;
            std::vector<int> open;
            const auto& tried = triedCells_[m->nameText()];
            const auto& shut = shutSectors_[m->nameText()];
            for (const int i : cells.reachable) {
                const int c = i % m->width, r = (i / m->width) % m->height, l = i / (m->width * m->height);
                if (!cells.visited.count(i) && !tried.count(i) && !shut.count(m->safeSectorAt(r, c, l))) open.push_back(i);
            }
            if (!open.empty()) {
                const double share = double(cells.visited.size()) / double(std::max<std::size_t>(cells.reachable.size(), 1));
                int pickIndex = open[std::size_t(randomInt(0, int(open.size()) - 1))];
                if (chance(0.5)) {
                    const Cell here = cellOfPlayer(*m);
                    int best = 1 << 30;
                    for (const int i : open) {
                        const int c = i % m->width, r = (i / m->width) % m->height, l = i / (m->width * m->height);
                        const int d = std::abs(r - here.r) + std::abs(c - here.c) + 2 * std::abs(l - here.l);
                        if (d < best) best = d, pickIndex = i;
                    }
                }
                Goal g;
                g.kind = Goal::CELL;
                g.name = "a cell not stood on";
                g.cell = {(pickIndex / m->width) % m->height, pickIndex % m->width, pickIndex / (m->width * m->height)};
                goals.push_back({20.0 * (1 - share) + 0.5, g});
            }
        }
        double total = 0;
        for (const auto& [w, g] : goals) total += w;
        double at = random01() * total;
        for (auto& [w, g] : goals)
            if ((at -= w) <= 0 || &g == &goals.back().second) {
                goal_ = std::make_unique<Goal>(g);
               
                plan_ = Plan::GOAL;
                ++report_.counts["walks to a goal"];
                return;
            }
    } else if (pick < 80) {
        plan_ = Plan::WANDER;
        wanderMask_ = MASKS[randomInt(0, 7)];
        planUntil_ = randomInt(10, 90);
    } else if (pick < 86) {
        plan_ = Plan::STAND;
        planUntil_ = randomInt(10, 120);
    } else if (pick < 94) {
        plan_ = Plan::INVENTORY;
        inventorySteps_ = randomInt(2, 10);
        ++report_.counts["inventories"];
    } else if (pick < 98) {
        plan_ = Plan::PAUSE;
        planUntil_ = randomInt(10, 150);
        ++report_.counts["pauses"];
    } else if (pick < 99.3) {
        // Closes the game and starts it again, as a player leaves and comes
        // back to continue.
        restart();
    } else {
        plan_ = Plan::STAND;
        planUntil_ = 5;
    }
}

void StressPlayer::steer(double x, double y, double near) {
    const auto p = player();
    const double dx = x - p->gx, dy = y - p->gy, d = std::hypot(dx, dy);
    if (d < near) return hold(0);
    // Near the point, short steps keep the player from overshooting.
    hold(d < 12 && frame_ % 2 ? 0 : maskToward(dx, dy));
}

void StressPlayer::stepGoal() {
    Goal& g = *goal_;
    const auto m = MapNode::currentMap;
    const auto p = player();
    if (!m || !p) return;
    ++g.frames;
    const double tile = m->tileSize;
    if (g.kind == Goal::FIGHT || g.kind == Goal::VISIT) {
        const auto a = g.actor.lock();
        const auto rec = a && !a->dead && !a->recycled ? temple_run::recordOf(a) : nullptr;
        if (!rec) {
            ++report_.counts[g.kind == Goal::FIGHT ? "enemies gone" : "folk gone"];
            plan_ = Plan::NONE;
            return;
        }
        const Cell now = cellOf(*m, *rec);
        if (!(now == g.cell)) g.cell = now, g.path.clear();
        const double d = std::hypot(rec->gx - p->gx, rec->gy - p->gy);
        if (d < (g.kind == Goal::FIGHT ? 48 : 40)) {
            if (g.arrivedAt < 0) g.arrivedAt = g.frames;
            steer(rec->gx, rec->gy, 20);
            if (g.kind == Goal::FIGHT) {
                if (g.frames % 12 == 0) tap(chance(0.25) ? "D" : "S");
                if (chance(0.01)) tap("A");
            }
            if (g.frames - g.arrivedAt > (g.kind == Goal::FIGHT ? 400 : 90)) plan_ = Plan::NONE;
            return;
        }
    }
    if (g.frames > 20 * 65) {
        ++report_.counts["goals given up"];
        if (g.kind == Goal::CELL || g.kind == Goal::ACT) triedIn(*m, g.cell.r, g.cell.c, g.cell.l, g.kind == Goal::CELL);
        plan_ = Plan::NONE;
        return;
    }
    const Cell here = cellOfPlayer(*m);
    if (g.arrivedAt < 0) {
        const bool onPath = g.next < g.path.size() && (here == g.path[g.next] || (g.next > 0 && here == g.path[g.next - 1]));
        if (g.path.empty() || (!onPath && g.frames % 20 == 0)) {
            if (here == g.cell) {
                g.arrivedAt = g.frames;
            } else {
                g.path = pathTo(*m, here, cellAndNeighbours(*m, g.cell));
                g.next = 0;
                g.best = 1e9;
                g.lastProgress = g.frames;
                if (g.path.empty() && !(walkable(*m, g.cell) && here == g.cell)) {
                    // Out of reach from here; a goal on no floor is reached
                    // at its side.
                    ++report_.counts["goals out of reach"];
                    if (g.kind == Goal::CELL || g.kind == Goal::ACT) triedIn(*m, g.cell.r, g.cell.c, g.cell.l, g.kind == Goal::CELL);
                    plan_ = Plan::NONE;
                    return;
                }
            }
        }
    }
    if (g.arrivedAt < 0 && g.next < g.path.size()) {
        const Cell& to = g.path[g.next];
        const double x = (to.c + 0.5) * tile, y = (to.r + 0.5) * tile;
        const double d = std::hypot(x - p->gx, y - p->gy);
        const bool last = g.next + 1 == g.path.size();
        if (d < (last ? 6 : 10) || (here == to && !last)) {
            ++g.next;
            g.best = 1e9;
            g.lastProgress = g.frames;
            if (g.next == g.path.size()) g.arrivedAt = g.frames;
            return;
        }
        if (d < g.best - 4) g.best = d, g.lastProgress = g.frames;
        const long still = g.frames - g.lastProgress;
        // Something stands in the way (an object on the goal's cell, a
        // closed gate, a guard): near the end it is reached; else a jump,
        // and then another goal.
        if (last && still > 20 && d < 40) {
            g.arrivedAt = g.frames;
            return;
        }
        if (still == 60) tap("A");
        if (still > 150) {
            ++report_.counts["goals blocked"];
            if (g.kind == Goal::CELL || g.kind == Goal::ACT) triedIn(*m, g.cell.r, g.cell.c, g.cell.l, g.kind == Goal::CELL);
            plan_ = Plan::NONE;
            return;
        }
        steer(x, y, 0);
        return;
    }
    if (g.arrivedAt < 0) g.arrivedAt = g.frames;
    // Arrived.
    const long there = g.frames - g.arrivedAt;
    switch (g.kind) {
        case Goal::ACT: {
            // A lever stands on a wall: the player steps up against the
            // wall at the cell's far side until it is at hand (its name
            // shown), as a player does.
            const bool lever = g.name == "lever";
            const bool atHand = BrenicEngine::isNearObject();
            if (lever && !g.acted && !atHand && there < 40)
                steer(g.cell.c * tile - 3, g.cell.r * tile + 5, 1);
            else
                hold(0);
            const bool now = lever ? !g.acted && (atHand || there >= 40) : there == 5;
            if (now) g.acted = true, g.actedAt = there;
            if (now || (g.acted && there == g.actedAt + 40 && chance(0.3))) {
                // A lever or a door acted on may open a part walked to in vain.
                shutSectors_.erase(m->nameText());
                actedOn_.insert(m->nameText() + " " + std::to_string(g.cell.r) + "," + std::to_string(g.cell.c));
                if (g.name == "lever") {
                    pulledLevers_.insert(m->nameText() + " " + std::to_string(g.cell.r) + "," + std::to_string(g.cell.c));
                    ++report_.counts["levers pulled"];
                    leverPulled(*m);
                }
                enterPressed();
                tap("ENTER");
                if (g.name == "shrine") ++report_.counts["shrine saves"];
            }
            if (there > g.actedAt + 75) {
                ++report_.counts["goals reached"];
                plan_ = Plan::NONE;
            }
            break;
        }
        case Goal::EXIT: {
            hold(g.exitMask);
            exitTried_ = m->nameText() + " to " + g.map;
            // Paused, or under the inventory or a card, the player takes no
            // step: those frames are no push toward the exit (seeds 7071 and
            // 7075 pushed through a pause and read the exit as shut).
            const auto engine = com::corvex::Engine::engine;
            const auto h = hud();
            if (!h || h->_InventoryShowing || h->_CardSelected || (engine && engine->isPaused())) {
                ++g.arrivedAt;
                ++report_.counts["frames pushed toward an exit with the game still"];
                break;
            }
            if (there > 150) {
                ++report_.counts["exits that did not lead out"];
                plan_ = Plan::NONE;
                // Pushed out from its own cell for more than two seconds,
                // three times over, an exit that does not lead out is one a
                // player finds shut.
                if (!(cellOfPlayer(*m) == g.cell)) break;
                // On a map maker's map a door or a chest may stand on the
                // exit's cell: a way out shut by the map's design.
                if (mapMakers_.count(m->nameText()) && m->PNTileAtGrid(g.cell.r, g.cell.c, g.cell.l)) break;
                if (++shutExits_[exitTried_] >= 3)
                    fail("the exit from " + exitTried_ + " does not lead out: pushed through from its cell " +
                         std::to_string(g.cell.r) + "," + std::to_string(g.cell.c) + " three times");
            }
            break;
        }
        case Goal::CELL:
            hold(0);
            if (there > 5) {
                ++report_.counts["cells walked to"];
                plan_ = Plan::NONE;
            }
            break;
        default:
            hold(0);
            if (there > 60) plan_ = Plan::NONE;
            break;
    }
}

void StressPlayer::stepInventory() {
    hold(0);
    const auto h = hud();
    const bool showing = h && (h->_InventoryShowing || h->_CardSelected);
    if (planFrames_ == 1 && !showing) tap("I");
    if (planFrames_ < 15 || !down_.empty()) return;
    if (inventorySteps_ > 0) {
        if (planFrames_ % 12 == 0) {
            static const char* keys[] = {"LEFT", "RIGHT", "UP", "DOWN", "ENTER", "ENTER"};
            tap(keys[randomInt(0, 5)]);
            --inventorySteps_;
        }
        return;
    }
    if (!showing) {
        plan_ = Plan::NONE;
        return;
    }
    // Closing it: I, else Escape; a player who cannot close it notices.
    if (planFrames_ % 20 == 0) tap(chance(0.5) ? "I" : "ESCAPE");
    if (planFrames_ > 60 * 65) fail("the inventory does not close for a minute");
}


// ---- a player's eyes ------------------------------------------------------------------

const std::vector<KnownFault>& knownFaults() {
    static const std::vector<KnownFault> faults = {};
    return faults;
}

const std::vector<HidingPlace>& hidingPlaces() {
    static const std::vector<HidingPlace> places = {
        {"Guard Room", 1, 3, 1, 3, 10, "the dais, drawn over whoever stands north or west of it"},
        {"Cellar", 1, 4, 0, 2, 10, "the pillar, two levels tall, drawn over whoever stands up to two cells north or west of it"},
        {"Cellar", 5, 5, 1, 1, 10, "the heavy crate and the old engine, drawn over whoever stands behind them"},
        {"Cellar", 4, 5, 5, 7, 10, "the monster engine and the crates by the east wall, drawn over whoever stands north or west of them"},
        // The statue's block, as a pillar's, not its picture; its place and
        // its wall order are the lit cellar's, kept in its pictures.
        {"Cellar", 2, 3, 5, 6, 10, "the statue of Orvane (row 3, column 6), drawn over whoever stands north or west of it"},
        {"Room A", 0, 0, 4, 4, 10, "the pillar in the hall's north-east corner (row 0, column 5), drawn over whoever stands west of it"},
        {"Atrium", 0, 1, 0, 1, 10, "the west pillar (row 1, column 1), drawn over whoever stands north or west of it"},
        {"Trap Hall", 1, 1, 10, 10, 10, "the timed dart wall's block (row 1, column 11), drawn over whoever stands west of it"},
    };
    return places;
}

void StressPlayer::triedIn(const MapNode& m, int row, int column, int level, bool cell) {
    const Cell x{row, column, level};
    if (cell) triedCells_[m.nameText()].insert(cellIndex(m, x));
    // Another part of the room out of reach (behind a gate, across a pit):
    // none of its cells is walked to until something is acted on, and the
    // room's levers draw the bot until one is pulled. (Any thing acted on
    // lifts the first; were it to lift the second, the walks to the room's
    // other things would keep a gate's lever from ever being sought.)
    const Cell here = cellOfPlayer(m);
    const int there = m.safeSectorAt(x.r, x.c, x.l);
    if (there != m.safeSectorAt(here.r, here.c, here.l)) {
        shutSectors_[m.nameText()].insert(there);
        shutTillALever_[m.nameText()].insert(there);
    }
}

void StressPlayer::leverPulled(const MapNode& m) {
    // The cells walked to in vain in the parts found shut may lie open now.
    const auto shut = shutTillALever_.find(m.nameText());
    if (shut == shutTillALever_.end()) return;
    auto& tried = triedCells_[m.nameText()];
    for (auto i = tried.begin(); i != tried.end();) {
        const int c = *i % m.width, r = (*i / m.width) % m.height, l = *i / (m.width * m.height);
        i = shut->second.count(m.safeSectorAt(r, c, l)) ? tried.erase(i) : std::next(i);
    }
    shutTillALever_.erase(shut);
}

double StressPlayer::coverage(const std::string& map) const {
    const auto it = report_.cells.find(map);
    if (it == report_.cells.end() || it->second.reachable.empty()) return 0;
    return double(it->second.visited.size()) / double(it->second.reachable.size());
}

void StressPlayer::failUnlessKnown(const std::string& check, const std::string& map, const std::string& what) {
    for (const auto& k : knownFaults())
        if (check == k.check && (!*k.map || map == k.map)) {
            const std::string name = check + (*k.map ? " in " + map : std::string());
            if (++report_.known[name] == 1) report_.knownFirst[name] = what + " (known: " + k.why + ")";
            return;
        }
    // A survey of the game: every such fault counted, none failing.
    if (const char* all = std::getenv("BRENIC_STRESS_SURVEY"); all && *all) {
        const std::string name = check + " in " + map;
        if (++report_.known[name] == 1) report_.knownFirst[name] = what;
        return;
    }
    fail(what);
}

std::map<std::string, std::string> worldOfANewGame() {
    std::map<std::string, std::string> out;
    const auto engine = com::corvex::Engine::engine;
    if (engine && engine->gameAttributes)
        for (const auto& [k, v] : *engine->gameAttributes) out["attribute " + k] = v.toText();
    if (const auto m = MapNode::currentMap) {
        const std::string map = m->nameText();
        int i = 0;
        for (const auto& p : m->placements)
            if (p)
                out["placement " + map + " " + std::to_string(i++)] = placementName(*p) + " at " + std::to_string(p->row) +
                                                                   "," + std::to_string(p->column) + "," +
                                                                   std::to_string(p->level);
        std::map<std::string, int> types;
        for (const auto& [a, rec] : movingActors())
            if (a->getType() && rec->map.lock() == m) ++types[a->getType()->name];
        for (const auto& [type, n] : types) out["actors " + map + " " + type] = std::to_string(n);
    }
    return out;
}

std::vector<std::string> differences(const std::map<std::string, std::string>& want,
                                     const std::map<std::string, std::string>& got) {
    std::vector<std::string> out;
    for (const auto& [k, v] : want) {
        const auto it = got.find(k);
        if (it == got.end())
            out.push_back(k + ": " + v + ", now none");
        else if (it->second != v)
            out.push_back(k + ": " + v + ", now " + it->second);
    }
    for (const auto& [k, v] : got)
        if (!want.count(k)) out.push_back(k + ": none, now " + v);
    return out;
}

std::vector<std::string> textShown() {
    std::vector<std::string> out;
    if (const auto h = hud()) {
        if (!h->_PromptString.empty()) out.push_back(h->_PromptString);
        for (const auto& line : h->shownLines()) out.push_back(line);
    }
    if (BrenicEngine::isNearObject())
        if (const auto name = BrenicEngine::nearObjectDisplayName()) out.push_back("[ " + *name + " ]");
    if (const auto prompt = BrenicEngine::getPrompt(); prompt && !prompt->empty())
        if (const auto newest = (*prompt)[prompt->size() - 1].objectAs<game::ui::YPrompt>()) out.push_back(newest->text);
    return out;
}

void StressPlayer::look() {
    const int scene = ScenarioRunner::sceneID();
    const bool inRoom = scene == ROOM || scene == CELLAR;
    const auto m = MapNode::currentMap;
    const auto p = player();
    if (!inRoom) lookedMap_.clear();
    if (!inRoom || playFrames_ == 0 || !m || !p) {
        hiddenFor_ = 0;
        textFor_.clear();
        return;
    }
    const std::string map = m->nameText();
    if (playFrames_ == 1) {
        // A player made anew (a room entered, a life begun, a game loaded):
        // a card closed or an item taken before is no cause of the next
        // key, and the items he holds now were not taken.
        if (key_.pressedAt >= 0) hold(0);
        key_ = {};
        itemsHeld_ = -1;
        cardShown_ = false;
        arrived(map, lookedMap_);
        if (!report_.failure.empty()) return;
    }
    lookedMap_ = map;
    lastPlayFrame_ = frame_;
    // The cell stood on, and the exit at hand.
    const Cell here = cellOfPlayer(*m);
    atExitTo_.clear();
    for (const auto& e : m->mapExits)
        if (e && e->mapName && inExitBox(*e, m->tileSize, p->gx, p->gy, here.l, 12)) atExitTo_ = *e->mapName;
    if (insideTheGrid(*m, here) && walkable(*m, here)) report_.cells[map].visited.insert(cellIndex(*m, here));
    lookAfterEnter();
    if (!report_.failure.empty()) return;
    lookAfterTheKey();
    if (!report_.failure.empty()) return;
    if (frame_ % 2 == 0) lookAtTheText();
    if (!report_.failure.empty()) return;
    if (shotFrame_ == frame_) lookAtThePicture(shot_);
}

void StressPlayer::arrived(const std::string& map, const std::string& from) {
    const auto m = MapNode::currentMap;
    const auto p = player();
    // Come by an exit: the player stood at an exit to this map as he left
    // the last (not a life lost, a Continue or the runes' spell).
    const bool byAnExit = !from.empty() && from != map && atExitTo_ == map;
    // A map come into by an exit and left by one within a fifth of a
    // second: the player had no time to see the room, bounced back out.
    if (byAnExit && leftByAnExit_ && arrivedAt_ >= 0 && lastPlayFrame_ - arrivedAt_ < 13) {
        failUnlessKnown("set down on an exit", from,
                        "the player came into " + from + " and left it for " + map + " " +
                            std::to_string(lastPlayFrame_ - arrivedAt_) + " frames after he was set down");
        if (!report_.failure.empty()) return;
    }
    if (byAnExit) {
        report_.exitsTaken.insert(exitName(from, map));
        ++report_.counts["exits taken"];
    }
    arrivedAt_ = frame_;
    leftByAnExit_ = byAnExit;
    // Where the player can walk from here.
    const Cell here = cellOfPlayer(*m);
    auto& cells = report_.cells[map];
    for (const Cell& x : reachableFrom(*m, here)) cells.reachable.insert(cellIndex(*m, x));
    for (const auto& e : m->mapExits)
        if (e && e->mapName) report_.exitsKnown.insert(exitName(map, *e->mapName));
    for (const auto& g : game::resources::ResourceHandler::games)
        if (g && std::find(g->maps.begin(), g->maps.end(), map) != g->maps.end())
            report_.maps.insert(g->maps.begin(), g->maps.end());
    // Set down on an exit's stones, the player leaves again by the next
    // step (one a step away that the next step takes out is the bounce
    // above). A place of arrival, an exit box inside the room that reaches
    // no edge of the map, leads nowhere and is where he is set down.
    const auto reachesAnEdge = [&m](const game::map::MapExit& e) {
        return e.min_row <= 0 || e.min_col <= 0 || e.max_row >= m->height - 1 || e.max_col >= m->width - 1;
    };
    if (byAnExit)
        for (const auto& e : m->mapExits)
            if (e && reachesAnEdge(*e) && inExitBox(*e, m->tileSize, p->gx, p->gy, here.l, 0)) {
                failUnlessKnown("set down on an exit", map,
                                "the player came from " + from + " into " + map + " set down on the stones of its exit to " +
                                    e->mapName.value_or("?") + ", at " + temple_run::where());
                if (!report_.failure.empty()) return;
                break;
            }
    // A New Game's world is the first New Game's, whatever save stands.
    if (newGameChosen_) {
        newGameChosen_ = false;
        ++report_.counts["new games looked at"];
        auto world = worldOfANewGame();
        if (newGameWorld_.empty()) {
            newGameWorld_ = std::move(world);
        } else if (const auto diff = differences(newGameWorld_, world); !diff.empty()) {
            std::string what = "a New Game's world is not the first New Game's (" + std::to_string(diff.size()) + " differ):";
            for (std::size_t i = 0; i < diff.size() && i < 12; ++i) what += "\n    " + diff[i];
            failUnlessKnown("new game keeps the world", "", what);
        }
    }
}

void StressPlayer::lookAtTheText() {
    const auto h = hud();
    const auto engine = com::corvex::Engine::engine;
    if (!h || h->_InventoryShowing || h->_CardSelected || (engine && engine->isPaused())) return textFor_.clear();
    const auto lines = textShown();
    std::set<std::string> now;
    for (const auto& [a, b, other] : CONTRADICTIONS) {
        bool sawA = false, sawB = false;
        for (const auto& l : lines)
            sawA |= contains(l, a), sawB |= contains(l, b) && !(other && contains(l, other));
        if (sawA && sawB) now.insert(std::string("\"") + a + "\" beside \"" + b + "\"");
    }
    int prompts = 0;
    for (const auto& l : lines) prompts += contains(l, "Press Enter");
    if (prompts > 1) now.insert("two prompts to press Enter");
    for (auto it = textFor_.begin(); it != textFor_.end();) it = now.count(it->first) ? std::next(it) : textFor_.erase(it);
    for (const auto& what : now)
        if ((textFor_[what] += 2) > 30) {
            std::string shown;
            for (const auto& l : lines) shown += " | " + l;
            failUnlessKnown("text that contradicts", temple_run::mapName(),
                            "the screen shows " + what + " for half a second:" + shown + " |, at " + temple_run::where());
            textFor_.erase(what);
            return;
        }
}

void StressPlayer::enterPressed() {
    const auto h = hud();
    if (!h || h->_InventoryShowing || h->_CardSelected || playFrames_ == 0) return;
    enter_ = {};
    enter_.frame = frame_;
    enter_.map = temple_run::mapName();
    for (const auto& l : textShown())
        if (contains(l, "Press Enter")) {
            enter_.prompt = l;
            break;
        }
    enter_.saveTime = saveWritten();
    ++report_.counts["enters looked at"];
}

void StressPlayer::lookAfterEnter() {
    if (enter_.frame < 0) return;
    const long since = frame_ - enter_.frame;
    const auto h = hud();
    const std::string map = temple_run::mapName();
    const bool card = h && h->_CardSelected && !h->_InventoryShowing;
    if (card && !enter_.card) {
        enter_.card = true;
        if (map != enter_.map)
            return failUnlessKnown("enter acts on another thing", map,
                                   "a card opened in " + map + " after Enter in " + enter_.map + " under \"" +
                                       enter_.prompt + "\", at " + temple_run::where());
        for (const char* p : NO_CARD_PROMPTS)
            if (contains(enter_.prompt, p))
                return failUnlessKnown("enter acts on another thing", map,
                                       "Enter under \"" + enter_.prompt + "\" opened a card, at " + temple_run::where());
    }
    if (since < 60) return;
    // Under a prompt to rest, the save is written.
    if (contains(enter_.prompt, "rest") && map == enter_.map) {
        platform::SharedObjectStore::get().settle();
        if (saveWritten() == enter_.saveTime)
            failUnlessKnown("enter acts on another thing", map,
                            "Enter under \"" + enter_.prompt + "\" saved nothing in a second, at " + temple_run::where());
    }
    enter_ = {};
}

namespace {

/// The player's state ("idle", "walk", "item", ...), "" without a player.
std::string stateOfThePlayer() {
    const auto p = player();
    const auto explorer = p ? p->owner.lock() : nullptr;
    return explorer ? game::actors::StateManager::getState(explorer) : std::string();
}

/// The take of an item holds the player still for 1.5 s; the frames past
/// it a held key has to move him in, and the longest the stillness lasts.
constexpr long ANSWER_FRAMES = 10;
constexpr long STILLNESS_FRAMES = long(1.5 * FRAME_RATE) + 15;

}  // namespace

bool StressPlayer::probeTheKey() {
    const auto h = hud();
    const auto engine = com::corvex::Engine::engine;
    const bool covered = h && (h->_InventoryShowing || h->_CardSelected);
    const bool overview = h && h->_InventoryShowing && !h->_CardSelected;
    // A card closed, or an item taken: the next key a few frames on. (A
    // card picked from the inventory shows with the inventory still open.)
    const bool card = h && h->_CardSelected;
    const long items = itemsHeld();
    if (key_.due < 0 && cardShown_ && !card && (!covered || overview)) {
        key_.at = frame_, key_.due = frame_ + randomInt(3, 12);
        // A card picked from the inventory closes back into the overview.
        key_.overview = overview;
        key_.after = overview ? "a card closed into the inventory's overview" : "a card closed";
    }
    if (key_.due < 0 && !covered && itemsHeld_ >= 0 && items > itemsHeld_)
        key_.at = frame_, key_.due = frame_ + randomInt(3, 12), key_.after = "an item taken";
    if (card && !cardShown_) ++report_.counts[h->_InventoryShowing ? "cards from the inventory" : "cards"];
    cardShown_ = card;
    itemsHeld_ = items;
    if (key_.due < 0 || frame_ < key_.due) return false;
    const auto m = MapNode::currentMap;
    const auto p = player();
    const bool asDue = key_.overview ? overview : !covered;
    // (The overview holds the game paused.) A scene's fade takes no pause:
    // the engine refuses one while a transition runs.
    const bool held = key_.pressedAt < 0 && ((engine && engine->isPaused() && !key_.overview) || !down_.empty() ||
                                             com::corvex::behavior::Script::isTransitioning());
    // A key of the bot's own pressed since the card closed (its inventory
    // plan's I, which closes the overview) makes the next key answer that.
    bool pressedSince = false;
    for (auto k = keys_.rbegin(); key_.pressedAt < 0 && k != keys_.rend() && k->frame > key_.at; ++k)
        pressedSince |= k->down;
    if (!asDue || !m || !p || !engine || held || pressedSince) {
        key_ = {};
        return false;
    }
    if (key_.pressedAt < 0) {
        goal_.reset();
        plan_ = key_.overview ? Plan::INVENTORY : Plan::NONE;
        hold(0);
        key_.pressedAt = frame_;
        key_.x = p->gx, key_.y = p->gy;
        ++report_.counts["keys after a card or an item"];
        // In the overview: P, which closes it.
        if (key_.overview) {
            key_.key = "P";
            tap("P");
            ++report_.counts["P in the overview after a card"];
            return true;
        }
        // An arrow toward an open cell beside, else P.
        const Cell here = cellOfPlayer(*m);
        std::vector<int> open;
        for (const int mask : MASKS) {
            const int dc = int(std::lround(scripts::Macros::xDirKey(mask))), dr = int(std::lround(scripts::Macros::yDirKey(mask)));
            const Cell n{here.r + dr, here.c + dc, here.l};
            bool free = walkable(*m, n) && walkable(*m, {here.r + dr, here.c, here.l}) && walkable(*m, {here.r, here.c + dc, here.l});
            for (const auto& [a, rec] : movingActors())
                if (!rec->isPlayer && cellOf(*m, *rec) == n) free = false;
            if (free) open.push_back(mask);
        }
        if (open.empty() || chance(0.4)) {
            key_.key = "P";
            tap("P");
        } else {
            key_.mask = open[std::size_t(randomInt(0, int(open.size()) - 1))];
            key_.key = "an arrow";
            hold(key_.mask);
        }
        return true;
    }
    return true;
}

void StressPlayer::lookAfterTheKey() {
    if (key_.pressedAt < 0) return;
    const auto p = player();
    const auto engine = com::corvex::Engine::engine;
    const auto h = hud();
    const long since = frame_ - key_.pressedAt;
    bool answered = false;
    long waited = since;
    std::string what;
    if (key_.overview) {
        // P in the inventory's overview closes it, and does not pause.
        const bool paused = engine && engine->isPaused();
        answered = h && !h->_InventoryShowing && !h->_CardSelected && !paused;
        if (paused) {
            queue("P", 8);
            what = "P in the inventory's overview, " + std::to_string(key_.pressedAt - key_.at) + " frames after " +
                   key_.after + ", paused the game instead of closing the overview";
            waited = ANSWER_FRAMES;
        }
    } else if (key_.key == "P") {
        answered = engine && engine->isPaused();
        if (answered) queue("P", 8);
    } else {
        // The take's stillness ignores the arrow; held through it, the
        // arrow moves him within a few frames of its end. So does a hurt's
        // (a bolt or a dart that hits him then), for its 0.65 s.
        const std::string state = stateOfThePlayer();
        if (state == "item" && ++key_.itemFrames >= STILLNESS_FRAMES) {
            hold(0);
            const std::string where = temple_run::where();
            key_ = {};
            return failUnlessKnown("a key lost", temple_run::mapName(),
                                   "the player held still " + std::to_string(STILLNESS_FRAMES) +
                                       " frames after an item taken, at " + where);
        }
        if (state == "item" || state == "dmg") {
            key_.stillEnd = -1;
            // Hurt on and on: the key cannot be told answered; another goes.
            if (since > 10 * FRAME_RATE) hold(0), key_ = {};
            return;
        }
        if (key_.stillEnd < 0) {
            key_.stillEnd = frame_;
            if (since > 0) ++report_.counts["arrows held through a stillness"];
        }
        waited = frame_ - key_.stillEnd;
        answered = p && std::hypot(p->gx - key_.x, p->gy - key_.y) > 1.5;
        if (answered || waited >= ANSWER_FRAMES) hold(0);
        // Not moved but walking: a guard come into the cell meanwhile
        // stops him, but the game took the key.
        if (waited >= ANSWER_FRAMES && state == "walk") {
            ++report_.counts["keys answered by a walk stopped"];
            answered = true;
        }
    }
    if (answered) {
        key_ = {};
        return;
    }
    if (waited < ANSWER_FRAMES) return;
    if (what.empty())
        what = key_.key + " pressed " + std::to_string(key_.pressedAt - key_.at) + " frames after " + key_.after +
               (key_.stillEnd >= 0 && key_.stillEnd > key_.pressedAt
                    ? " and held through a stillness, not answered in " + std::to_string(ANSWER_FRAMES) +
                          " frames of its end"
                    : " not answered in " + std::to_string(ANSWER_FRAMES) + " frames") +
               ", the player's state \"" + stateOfThePlayer() + "\", at " + temple_run::where();
    key_ = {};
    failUnlessKnown("a key lost", temple_run::mapName(), what);
}

void StressPlayer::lookAtThePicture(const platform::Image& shot) {
    const auto m = MapNode::currentMap;
    const auto p = player();
    const auto explorer = p ? p->owner.lock() : nullptr;
    if (!m || !explorer) return;
    const std::string map = m->nameText();
    const Cell here = cellOfPlayer(*m);
    // The thresholds of the exits near the player, as the screen shows them.
    for (const auto& e : m->mapExits) {
        if (!e || !e->mapName || report_.exitsDrawn.count(exitName(map, *e->mapName))) continue;
        for (int r = e->min_row; r <= e->max_row; ++r)
            for (int c = e->min_col; c <= e->max_col; ++c) {
                const Cell x{r, c, e->min_lvl};
                if (x == here || std::abs(r - here.r) > 3 || std::abs(c - here.c) > 3) continue;
                if (thresholdPixelsAt(shot, *m, x) > 12) report_.exitsDrawn.insert(exitName(map, *e->mapName));
            }
    }
    // The player's figure drawn, where the room is lit for it and no crowd
    // stands in front of him.
    const int scene = ScenarioRunner::sceneID();
    if ((scene == CELLAR && !temple_run::flag("Has Lamp")) || mapMakers_.count(map)) return void(hiddenFor_ = 0);
    // A figure not shown in this frame (blinking after a blow) tells
    // nothing either way.
    const FigureSeen seen = figureMeter_.measure(shot, *explorer);
    if (seen.figure == 0) return;
    const double shown = seen.share();
    if (shown >= 0.25 || coveredByFiguresInFront(explorer)) return void(hiddenFor_ = 0);
    hiddenFor_ += PIXEL_EVERY;
    report_.hiddenFrames[map] += PIXEL_EVERY;
    const HidingPlace* place = nullptr;
    for (const auto& h : hidingPlaces())
        if (map == h.map && here.r >= h.r0 && here.r <= h.r1 && here.c >= h.c0 && here.c <= h.c1) place = &h;
    const double most = place ? place->seconds : 2.0;
    if (double(hiddenFor_) > most * FRAME_RATE) {
        hiddenFor_ = 0;
        failUnlessKnown("player hidden", map,
                        "the player hidden for " + number(most, 1) + " seconds (" + number(shown * 100, 0) +
                            "% of his figure drawn) at row " + std::to_string(here.r) + ", column " + std::to_string(here.c) +
                            ", level " + std::to_string(here.l) + " of " + map +
                            (place ? std::string(", a hiding place named for ") + place->why : std::string(", no hiding place named")));
    }
}

void StressPlayer::endOfPlay() {
    // A room played for two minutes of this run and barely walked: the
    // bot's failure, a part of the room unplayed.
    for (const auto& [map, frames] : report_.framesIn) {
        if (frames < 2 * 60 * FRAME_RATE || mapMakers_.count(map)) continue;
        const auto it = report_.cells.find(map);
        if (it == report_.cells.end() || it->second.reachable.empty()) continue;
        const double share = double(it->second.visited.size()) / double(it->second.reachable.size());
        if (share < 0.5)
            return fail("the bot played " + gameTime(frames) + " in " + map + " and stood on only " +
                        std::to_string(it->second.visited.size()) + " of its " + std::to_string(it->second.reachable.size()) +
                        " cells");
    }
}

// ---- the report -----------------------------------------------------------------------

namespace {

/// "frame+KEY" for a key going down, "frame-KEY" going up, "frame what"
/// for the game restarted or a line typed.
std::string eventText(const KeyEvent& k) {
    const bool key = k.key != "restart" && k.key.find(':') == std::string::npos;
    return std::to_string(k.frame) + (!key ? " " : k.down ? "+" : "-") + k.key;
}

}  // namespace

std::string StressPlayer::keyLogText() const {
    std::string out;
    for (const auto& k : keys_) out += eventText(k) + "\n";
    return out;
}

std::string StressPlayer::finalState() const {
    std::ostringstream s;
    s << "scene " << ScenarioRunner::sceneID() << ", map " << temple_run::mapName();
    if (const auto p = player()) s << ", player at " << number(p->gx, 3) << " " << number(p->gy, 3) << " " << number(p->gz, 3);
    const auto engine = com::corvex::Engine::engine;
    if (engine && engine->gameAttributes) {
        std::map<std::string, std::string> sorted;
        for (const auto& [k, v] : *engine->gameAttributes) sorted[k] = v.toText();
        for (const auto& [k, v] : sorted) s << "; " << k << "=" << v;
    }
    s << "; actors";
    if (engine && engine->allActors) {
        std::map<std::string, int> types;
        for (const auto& [id, value] : *engine->allActors)
            if (const auto a = value.objectAs<Actor>(); a && !a->dead && !a->recycled && a->getType())
                ++types[a->getType()->name];
        for (const auto& [k, v] : types) s << " " << k << "=" << v;
    }
    return s.str();
}

std::string StressPlayer::failureMessage() const {
    if (report_.failure.empty()) return "";
    const fs::path log = fs::temp_directory_path() / ("brenic-stress-" + std::to_string(report_.seed) + "-keys.txt");
    std::ofstream(log) << keyLogText();
    std::ostringstream s;
    s << "the stress player, seed " << report_.seed << ": " << report_.failure << "\n  at frame "
      << report_.failureFrame << " (game time " << gameTime(report_.failureFrame) << "), scene "
      << ScenarioRunner::sceneID() << ", " << temple_run::where() << "\n  replay: BRENIC_STRESS_SEEDS="
      << report_.seed << " (the same seed plays the same frames)\n  the last keys:";
    const std::size_t from = keys_.size() > 40 ? keys_.size() - 40 : 0;
    for (std::size_t i = from; i < keys_.size(); ++i)
        s << " " << eventText(keys_[i]);
    s << "\n  the last lines traced:";
    for (const auto& line : lastTraces_) s << "\n    " << line;
    s << "\n  every key pressed (" << keys_.size() << "): " << log.string() << "\n  the screen then: "
      << picturePath().string();
    return s.str();
}

bool coveredByFiguresInFront(const std::shared_ptr<Actor>& explorer) {
    const auto engine = com::corvex::Engine::engine;
    const auto me = temple_run::recordOf(explorer);
    if (!engine || !engine->allActors || !me) return false;
    const auto box = temple_run::screenBoxOf(explorer);
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    if (w <= 0 || h <= 0) return false;
    std::vector<char> covered(std::size_t(w) * std::size_t(h), 0);
    for (const auto& [id, value] : *engine->allActors) {
        const auto a = value.objectAs<Actor>();
        if (!a || a == explorer || a->dead || a->recycled || !a->visible()) continue;
        const auto rec = temple_run::recordOf(a);
        // Nearer the viewer: drawn after the player.
        if (!rec || rec->map.lock() != me->map.lock() || rec->gx + rec->gy <= me->gx + me->gy) continue;
        const auto b = temple_run::screenBoxOf(a);
        for (int y = std::max(b.y0, box.y0); y < std::min(b.y1, box.y1); ++y)
            for (int x = std::max(b.x0, box.x0); x < std::min(b.x1, box.x1); ++x)
                covered[std::size_t(y - box.y0) * std::size_t(w) + std::size_t(x - box.x0)] = 1;
    }
    return std::count(covered.begin(), covered.end(), 1) * 10 >= long(covered.size()) * 6;
}

bool behindABlock(const MapNode& m, const game::actors::YActor& player) {
    const Cell at = cellOf(m, player);
    for (const auto& [dr, dc] : {std::pair{1, 0}, {0, 1}, {1, 1}})
        if (solid(m, {at.r + dr, at.c + dc, at.l})) return true;
    // A block two levels tall stands over a cell one further off too.
    for (const auto& [dr, dc] : {std::pair{2, 1}, {1, 2}, {2, 2}})
        if (solid(m, {at.r + dr, at.c + dc, at.l}) && solid(m, {at.r + dr, at.c + dc, at.l + 1})) return true;
    return false;
}

std::vector<std::uint32_t> seedsFromEnvironment(const std::vector<std::uint32_t>& otherwise) {
    const char* text = std::getenv("BRENIC_STRESS_SEEDS");
    if (!text || !*text) return otherwise;
    std::vector<std::uint32_t> out;
    std::stringstream s(text);
    for (std::string piece; std::getline(s, piece, ',');) {
        char* end = nullptr;
        const unsigned long v = std::strtoul(piece.c_str(), &end, 10);
        if (end != piece.c_str()) out.push_back(std::uint32_t(v));
    }
    return out.empty() ? otherwise : out;
}

long framesFromEnvironment(double minutes) {
    if (const char* text = std::getenv("BRENIC_STRESS_MINUTES")) {
        char* end = nullptr;
        const double v = std::strtod(text, &end);
        if (end != text && v > 0 && v < 1e6) minutes = v;
    }
    return long(minutes * 60 * FRAME_RATE);
}

void appendReport(const Report& r) {
    const char* path = std::getenv("BRENIC_STRESS_REPORT");
    if (!path || !*path) return;
    std::ostringstream s;
    s << "{\"seed\": " << r.seed << ", \"frames\": " << r.frames << ", \"failure\": \"";
    for (char c : r.failure) {
        if (c == '"' || c == '\\') s << '\\';
        if (c == '\n')
            s << "\\n";
        else
            s << c;
    }
    s << "\", \"failureFrame\": " << r.failureFrame << ", \"framesIn\": {";
    bool first = true;
    for (const auto& [k, v] : r.framesIn) s << (first ? "" : ", ") << "\"" << k << "\": " << v, first = false;
    s << "}, \"counts\": {";
    first = true;
    for (const auto& [k, v] : r.counts) s << (first ? "" : ", ") << "\"" << k << "\": " << v, first = false;
    s << "}, \"overAWhole\": " << r.framesOverAWhole << ", \"switchFrames\": " << r.switchFrames
      << ", \"cpuBucketMs\": " << CpuHistogram::BUCKET_MS << ", \"cpuMax\": " << r.playCpu.maxMs << ", \"cpu\": [";
    for (std::size_t i = 0; i < r.playCpu.counts.size(); ++i) s << (i ? "," : "") << r.playCpu.counts[i];
    s << "]";
    auto text = [](const std::string& t) {
        std::string out = "\"";
        for (char c : t) {
            if (c == '"' || c == '\\') out += '\\';
            out += c == '\n' ? std::string("\\n") : std::string(1, c);
        }
        return out + "\"";
    };
    s << ", \"cells\": {";
    first = true;
    for (const auto& [map, c] : r.cells) {
        s << (first ? "" : ", ") << text(map) << ": {\"reachable\": [";
        first = false;
        bool f = true;
        for (const int i : c.reachable) s << (f ? "" : ",") << i, f = false;
        s << "], \"visited\": [";
        f = true;
        for (const int i : c.visited) s << (f ? "" : ",") << i, f = false;
        s << "]}";
    }
    s << "}, \"hiddenFrames\": {";
    first = true;
    for (const auto& [k, v] : r.hiddenFrames) s << (first ? "" : ", ") << text(k) << ": " << v, first = false;
    s << "}";
    const std::pair<const char*, const std::set<std::string>*> exits[] = {
        {"maps", &r.maps}, {"exitsKnown", &r.exitsKnown}, {"exitsDrawn", &r.exitsDrawn}, {"exitsTaken", &r.exitsTaken}};
    for (const auto& [name, set] : exits) {
        s << ", \"" << name << "\": [";
        first = true;
        for (const auto& e : *set) s << (first ? "" : ", ") << text(e), first = false;
        s << "]";
    }
    s << ", \"known\": {";
    first = true;
    for (const auto& [k, v] : r.known) s << (first ? "" : ", ") << text(k) << ": " << v, first = false;
    s << "}, \"knownFirst\": {";
    first = true;
    for (const auto& [k, v] : r.knownFirst) s << (first ? "" : ", ") << text(k) << ": " << text(v), first = false;
    s << "}}\n";
    std::ofstream(path, std::ios::app) << s.str();
}

}  // namespace e2e::stress
