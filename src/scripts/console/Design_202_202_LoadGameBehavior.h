#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of LOAD_GAME_BEHAVIOR_ATTRIBUTES stand in
// Design_202_202_LoadGameBehavior.attributes; the build makes this header of
// them.
#include "scripts/console/Design_202_202_LoadGameBehavior.attributes.h"

/// The boot console, "Load Game Behavior": a header box and a scrolling
/// list of output lines ending in the prompt. Once per drawn frame it serves
/// one event of its boot queue (the engine's start, the interface styles,
/// the master index, each library once, each map's draw data); Enter turns
/// the prompt line into a command event shouted to the scene. With "No
/// Draw" it boots unseen, launches the game "ZEK" at the end and shows the
/// error scene (33) on an engine error.
///
/// The commands (ConsoleCommands.cpp): help, cd, ls, import, errors, play,
/// exit, reboot, resize and two unlisted switches stay in the console;
/// launch, edmap, vmap, view, ysedit, gtest, stest, bresenham, the
/// isometric tests ltest, ptest, rtest and ctest and the block editor's
/// blocks open another scene, and bake builds and saves a map. A map's or a
/// game's name is the rest of the line. "edmap NEW" leads through the
/// new-map dialogue first. help lists neither bake nor the test scenes nor
/// the block editor.
class Design_202_202_LoadGameBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_202_202_LoadGameBehavior, SceneScript)

    Design_202_202_LoadGameBehavior(std::int32_t, runtime::Dynamic);

    /// The prompt: three characters, the last a blank.
    static constexpr const char* PROMPT = ">> ";

    LOAD_GAME_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    /// The maps the boot refused, each named on a line of its own.
    double _RefusedMaps = 0;
    /// The reports of an engine error that brought the map maker back from
    /// the map editor, which boots the console again: kept aside while the
    /// boot runs and shown when it ends.
    std::vector<std::string> _CarriedErrors;
    /// What was typed while no prompt stood (during the boot): the next
    /// prompt begins with it.
    std::string _TypedAhead;

    void init() override;

    /// Appends one output line; every line but a bare prompt is traced.
    void _customBlock_lgb_append(const std::string& text);
    void _customEvent_ResetPrompt();
    void _customEvent_CommandParser();

    // The boot.
    void _customEvent_Initialize();
    void _customEvent_ReadMaster();
    void _customEvent_ReadLibrary();
    void _customEvent_ProcessMaps();
    void _customEvent_LoadComplete();
    void _customEvent_AutoExecute();
    /// The new-map dialogue, one answer per Enter: the new map's name, its
    /// rows, columns and levels, then its tile size and depth, each handed
    /// to the map editor, whose set-up stage says which question is open;
    /// then the map editor's scene. An empty answer ends it.
    void _customEvent_NewMapParser();

    // The commands that stay in the console.
    void _customEvent_help();
    void _customEvent_cd();
    void _customEvent_ls();
    void _customEvent_import();
    void _customEvent_errors();
    void _customEvent_play();
    void _customEvent_exit();
    void _customEvent_reboot();
    void _customEvent_resize();
    void _customEvent_marble();
    void _customEvent_lanternfish();

    // The commands that leave it.
    void _customEvent_launch();
    void _customEvent_edmap();
    void _customEvent_vmap();
    void _customEvent_view();
    void _customEvent_ysedit();
    void _customEvent_bake();
    void _customEvent_gtest();
    void _customEvent_stest();
    void _customEvent_bresenham();
    // The isometric engine's test scenes: lights, physics, relighting and
    // the camera.
    void _customEvent_ltest();
    void _customEvent_ptest();
    void _customEvent_rtest();
    void _customEvent_ctest();
    // The block editor.
    void _customEvent_blocks();

    /// One drawn frame: the header and output lines (or, silent, the error
    /// scene's switch), then the queue step.
    void draw(const runtime::List& args);
    /// Serves one queued boot event, or ends the boot.
    void queueStep();
    /// The typed key, added to (or, backspace, taken from) the last line.
    void typed(const runtime::Dynamic& event);

    /// Sends one of its own events to itself.
    void say(const std::string& event);
    /// Argument k of the last command line as text ("" past its end).
    std::string argument(std::size_t k) const;
    std::size_t wordCount() const;
    /// Removes the last output line.
    /// The text as rows of the console, each as wide as the screen at most.
    void appendRows(const std::string& text);
    void dropLastLine();
    /// The maps whose reading or build reported errors, refused with a line
    /// each, so that the rest of the game boots.
    void refuseFaultyMaps();
    /// Appends the engine's error lines without tracing them.
    void appendErrors();
    /// "Loading \"label\"".
    void loadingLine(const std::string& label);
    /// After `delayMs`, switches to the scene of that number with fades.
    void switchLater(double delayMs, std::int32_t scene, double fadeOut, double fadeIn);
    /// True for a plain name: one that holds no separator and no "..";
    /// any other gets a refusal line (and false), as it would lead out of
    /// the data folder.
    bool acceptedName(const std::string& name);
    /// The line holds an argument after the command word; else the line
    /// `missing` is output.
    bool hasArgument(const std::string& missing);
    /// The words of the last command line from word k on, joined by single
    /// blanks: a map or game name may hold blanks ("Room A").
    std::string wordsFrom(std::size_t k) const;
    /// The map commands' start: errors reset, "Custom Launch" false and
    /// "maptoload" the map's name.
    void chooseMap();
    /// A map or sound the engine could not open: its error lines when it
    /// reported any (then cleared, and Enter back to the command parser),
    /// else the line `otherwise`.
    void notOpened(const std::string& otherwise);
    /// The common start of a launching command.
    void startLaunch(const std::string& label);
};

}  // namespace scripts
