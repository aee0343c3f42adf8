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
// It also looks at the game as a player makes sense of it: a New Game's
// world is the first New Game's, whatever save stands; the share of his
// figure the screen draws, hidden only at the places named for it and for
// a bounded time; Enter does what the prompt shown said; the player is not
// set down on an exit's stones nor bounced straight back out; a key after
// an item taken or a card closed is answered; no line on the screen
// contradicts another. It steers toward the rooms and the cells it has not
// stood on, and reports per room the share of its cells it stood on and
// the exits it found, saw drawn and took.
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

#include "FigureSeen.h"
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
    /// Per map, the cells (by their index in the map's grid) the player can
    /// walk to from where he was set down, and those he stood on.
    struct Cells {
        std::set<int> reachable, visited;
    };
    std::map<std::string, Cells> cells;
    /// Per map, the frames the player was hidden: less than a quarter of his
    /// figure drawn while nothing covered the room.
    std::map<std::string, long> hiddenFrames;
    /// The exits ("Atrium > Trap Hall") of the maps played, those whose
    /// threshold the screen showed, and those taken.
    std::set<std::string> exitsKnown, exitsDrawn, exitsTaken;
    /// The maps of the game played.
    std::set<std::string> maps;
    /// The known faults met (a check's name and the map), how often, and the
    /// first message of each: faults being mended, counted and not failed
    /// (knownFaults()).
    std::map<std::string, long> known;
    std::map<std::string, std::string> knownFirst;
};

/// A fault the checks find on the game as it stands, being mended: met, it
/// is counted in the report instead of failing the round. `check` names the
/// check, `map` the map it is met in ("" for any). Each goes once its mend
/// is in.
struct KnownFault {
    const char* check;
    const char* map;
    const char* why;
};
const std::vector<KnownFault>& knownFaults();

/// A place where the room's walls, pillars or statues hide the player by
/// the drawing order, as they hide anyone there: rows r0 to r1 and columns
/// c0 to c1 (level any) of the map, for at most `seconds` on end.
struct HidingPlace {
    const char* map;
    int r0, r1, c0, c1;
    double seconds;
    const char* why;
};
const std::vector<HidingPlace>& hidingPlaces();

/// The world as a New Game gives it, for comparing one New Game with
/// another: every game attribute's text, the map's placements, and the
/// number of each type of moving actor in it, by a name each.
std::map<std::string, std::string> worldOfANewGame();
/// The names whose values differ between two such worlds, with both values.
std::vector<std::string> differences(const std::map<std::string, std::string>& want,
                                     const std::map<std::string, std::string>& got);
/// The lines of text the screen shows over the room: the prompt, the HUD's
/// lines, the label of the thing at hand, the foot bar's newest line.
std::vector<std::string> textShown();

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
    /// A map the bot walks over before it leaves: its exits are goals of
    /// little weight until he has stood on most of its cells.
    void exploreFirst(const std::string& map) { exploreFirst_.insert(map); }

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
    // The checks of a player's eyes.
    void look();
    void arrived(const std::string& map, const std::string& from);
    void lookAtThePicture(const platform::Image& shot);
    void lookAtTheText();
    void lookAfterEnter();
    void lookAfterTheKey();
    void enterPressed();
    bool probeTheKey();
    void endOfPlay();
    /// The share of the map's cells stood on in this run (0 for a map not
    /// played).
    double coverage(const std::string& map) const;
    /// A cell (or, `cell` false, a thing) walked to in vain: the cell not
    /// tried again in this run, nor, where it lies in another part of the
    /// room, that part until a thing is acted on; and that part shut until
    /// a lever of the room is pulled.
    void triedIn(const game::map::MapNode& m, int row, int column, int level, bool cell);
    /// A lever of the map pulled: the cells walked to in vain in the parts
    /// found shut are tried again.
    void leverPulled(const game::map::MapNode& m);
    /// Fails, unless the check's fault on that map is a known one.
    void failUnlessKnown(const std::string& check, const std::string& map, const std::string& what);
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
    FigureMeter figureMeter_;  ///< the share of the player's figure that picture shows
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
    std::set<std::string> exploreFirst_;
    // The eyes' state.
    std::map<std::string, std::string> newGameWorld_;   ///< the run's first New Game's world
    bool newGameChosen_ = false;                         ///< New Game taken, its world not looked at yet
    std::string lookedMap_;                              ///< the map of the last frame looked at
    long arrivedAt_ = -1;                                ///< the frame the player was set down in it
    long lastPlayFrame_ = -1;                            ///< the last frame looked at in a room
    bool leftByAnExit_ = false;
    long hiddenFor_ = 0;
    std::map<std::string, long> textFor_;                ///< contradictions shown, and for how long
    long shotFrame_ = -1;                                ///< the frame shot_ was taken in
    /// Enter pressed under a prompt, and what followed.
    struct EnterProbe {
        long frame = -1;
        std::string prompt, map;
        std::filesystem::file_time_type saveTime;
        bool saved = false, card = false;
    } enter_;
    /// A key pressed after a card closed or an item was taken. Taking an
    /// item holds the player still (his state "item", a second and a half)
    /// and ignores the keys pressed in it: an arrow held through it is
    /// answered within a few frames of its end (`stillEnd`), and so of a
    /// hurt's stillness (his state "dmg") that comes in it. A card picked
    /// from the inventory closes back into its overview, where P closes the
    /// overview and does not pause (`overview`).
    struct KeyProbe {
        long at = -1, due = -1, pressedAt = -1, stillEnd = -1, itemFrames = 0;
        std::string after, key;
        int mask = 0;
        bool overview = false;
        double x = 0, y = 0;
    } key_;
    std::map<std::string, std::set<int>> triedCells_;   ///< cells walked to in vain, by map
    std::set<std::string> pulledLevers_;
    std::set<std::string> actedOn_;                     ///< "map row,column" of each thing Enter was given at
    std::string atExitTo_;                              ///< the map of the exit the player stands at, if any                ///< "map row,column" of each lever pulled
    std::map<std::string, std::set<int>> shutSectors_;  ///< parts of the map found shut, until something is acted on
    std::map<std::string, std::set<int>> shutTillALever_;  ///< parts of the map found shut, until a lever of it is pulled
    bool cardShown_ = false;
    long itemsHeld_ = -1;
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
