#pragma once

// The stress player: a seeded bot that plays the built Temple of Orvane
// through the scenario runner at full speed, with keys only, as a player
// does. It walks to the things of each room (chests, stars, levers, exits,
// enemies, the folk) by the room's grid and at random, jumps, strikes,
// shoots, opens the inventory and uses what it holds, pauses, saves at the
// shrine, closes the game and comes back to continue, dies and plays on.
//
// Each frame it checks what a player would notice: an error state or the
// error scene, the player off the screen or unseen while alive, a HUD bar
// that does not show the HP or MV value, an actor outside its map or inside
// a wall, a trace line of an error, a scene it cannot leave; and it times
// the frame's CPU.
//
// Every random draw of the game comes from the one generator that the bot
// seeds, and every choice of the bot from a generator of its own seeded
// alike, so that a seed replays the same frames: a failure names its seed
// and the keys pressed, and the same seed shows it again.

#include <cstdint>
#include <filesystem>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ScenarioRunner.h"

namespace game::actors {
class YActor;
}
namespace game::map {
class MapNode;
}

namespace e2e::stress {

/// The frame rate of the scenario runner's clock: a frame is 1/65 s of game
/// time, and 15.4 ms is a whole frame of CPU.
constexpr double FRAME_RATE = 65;
constexpr double FRAME_MS = 1000.0 / FRAME_RATE;

/// A key going down or up, in the frame it happened (counted over the
/// whole run, across restarts of the game); "restart" marks the game closed
/// and started again.
struct KeyEvent {
    long frame = 0;
    std::string key;
    bool down = false;
};

/// The frames' CPU times, in buckets of 0.05 ms up to 100 ms (the last
/// bucket holds every longer frame), so that runs can be merged.
struct CpuHistogram {
    static constexpr double BUCKET_MS = 0.05;
    static constexpr std::size_t BUCKETS = 2000;
    std::vector<long> counts = std::vector<long>(BUCKETS + 1, 0);
    long total = 0;
    double maxMs = 0;

    void add(double ms);
    /// The time below which that share of the frames lie (0 without frames).
    double percentile(double share) const;
};

/// What a run of the bot played and found.
struct Report {
    std::uint32_t seed = 0;
    /// Frames played in all, and of them in each map (by the map's name).
    long frames = 0;
    std::map<std::string, long> framesIn;
    /// How often it did each thing (walks to goals, deaths, saves,
    /// restarts, ...), by name.
    std::map<std::string, long> counts;
    /// The first failure, empty when none; the frame it came in.
    std::string failure;
    long failureFrame = -1;
    /// The CPU of the frames of play (a room shown with its player), and the
    /// frames above a whole frame outside a scene switch.
    CpuHistogram playCpu;
    long framesOverAWhole = 0;
    long switchFrames = 0;
};

/// The bot. It owns the game's runs: it boots the game folder (a copy that
/// starts on the silent console) in `runner`, and boots it again when it
/// closes the game.
class StressPlayer {
public:
    StressPlayer(std::unique_ptr<ScenarioRunner>& runner, std::filesystem::path gameFolder, std::uint32_t seed);
    ~StressPlayer();
    StressPlayer(const StressPlayer&) = delete;
    StressPlayer& operator=(const StressPlayer&) = delete;

    /// Boots the game and plays `frames` frames, or up to the first failure.
    void play(long frames);
    /// A map that a map maker made or edited: a door or a chest may stand on
    /// an exit's cell, and a block over a floor may hide the player walking
    /// under it. (Its sectors are shown whole from their camera cells, as
    /// the temple's are: the editor and the boot refuse any other, and the
    /// player stays on the screen there as anywhere.)
    void madeByAMapMaker(const std::string& map) { mapMakers_.insert(map); }

    const Report& report() const { return report_; }
    const std::vector<KeyEvent>& keyLog() const { return keys_; }
    /// The key log as text: "frame+KEY" and "frame-KEY", a line each.
    std::string keyLogText() const;
    /// A summary of the game's state at the end: scene, map, the player's
    /// place, HP, MV, lives and the game attributes, for comparing runs.
    std::string finalState() const;
    /// The failure with its seed, where it happened, the last keys pressed
    /// and the file that holds every key of the run.
    std::string failureMessage() const;

private:
    struct Goal;
    class Planner;

    // The frame: keys applied, the frame run and timed, the checks.
    void frame();
    void check();
    void fail(const std::string& what);
    /// Where a failure leaves the picture of its frame.
    std::filesystem::path picturePath() const;
    // The scenes.
    void boot();
    void restart();
    void decideOutsideTheRooms();
    void decideInTheRoom();
    // Plans of play.
    void choosePlan();
    void stepGoal();
    void stepInventory();
    void steer(double x, double y, double near);
    // Keys.
    void hold(int mask);
    void press(const std::string& key);
    void release(const std::string& key);
    void tap(const std::string& key, int frames = 2);
    /// A tap `after` frames after the last one queued (or from now).
    void queue(const std::string& key, int after);
    void releaseAll();

    int randomInt(int low, int high);
    double random01();
    bool chance(double p);

    std::unique_ptr<ScenarioRunner>& runner_;
    std::filesystem::path game_;
    std::mt19937 rng_;
    Report report_;
    std::vector<KeyEvent> keys_;
    std::map<std::string, int> down_;   ///< keys tapped, and the frames each stays down
    std::deque<std::pair<int, std::string>> queued_;
    int held_ = 0;                      ///< the arrow keys held, as a mask
    long frame_ = 0;
    long sceneFrames_ = 0;              ///< frames in the scene shown
    bool sceneActed_ = false;           ///< its one key (the title's choice) given
    long sceneActedAt_ = 0;
    bool continueRefused_ = false;      ///< the title's last choice a Continue, and the title stayed
    int lastScene_ = -1;
    std::string lastMap_;
    long playFrames_ = 0;               ///< frames the player has been in play
    double lives_ = 0;                  ///< the lives left, as the room last showed them
    // Check state.
    std::vector<std::string> traces_;
    std::deque<std::string> lastTraces_;
    long offScreenFrames_ = 0;
    long unseenFrames_ = 0;
    long barWrongFrames_[2] = {0, 0};
    std::map<const void*, long> inWallFrames_;
    long noPlayerFrames_ = 0;
    platform::Image shot_;  ///< the picture of the last pixel check, its storage kept
    // The plan in hand.
    std::unique_ptr<Goal> goal_;
    /// What the bot is at in the room: walking to a goal, wandering,
    /// standing still, in the inventory, paused; none between two.
    enum class Plan { NONE, GOAL, WANDER, STAND, INVENTORY, PAUSE };
    Plan plan_ = Plan::NONE;
    long planFrames_ = 0;
    long planUntil_ = 0;
    int wanderMask_ = 0;
    int inventorySteps_ = 0;
    /// The exits pushed through without leading out, since each last led out.
    std::map<std::string, int> shutExits_;
    std::string exitTried_;
    std::set<std::string> mapMakers_;
};

/// Whether the figures drawn in front of the player (the records of the
/// room's other actors nearer the viewer) cover most of its box on the
/// screen: a crowd at a wall hides the player as the draw order gives it.
bool coveredByFiguresInFront(const std::shared_ptr<com::corvex::models::Actor>& explorer);
/// Whether the player stands within a cell north, west or north-west of a
/// block of its level (a pillar, a wall's end, the dais), or one cell
/// further off a block two levels tall (the cellar's pillar), where the
/// block is drawn over it.
bool behindABlock(const game::map::MapNode& m, const game::actors::YActor& player);

/// The seeds of a round: BRENIC_STRESS_SEEDS (comma-separated), else the
/// given ones.
std::vector<std::uint32_t> seedsFromEnvironment(const std::vector<std::uint32_t>& otherwise);
/// The game time of a seed in frames: BRENIC_STRESS_MINUTES, else `minutes`.
long framesFromEnvironment(double minutes);
/// Appends the report as one line of JSON to the file BRENIC_STRESS_REPORT
/// names, where it is set (the long round merges them).
void appendReport(const Report& report);

}  // namespace e2e::stress
