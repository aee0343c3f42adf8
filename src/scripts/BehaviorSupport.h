#pragma once

// What every behaviour of the game does alike: its name map, the test of
// its enabled flag, the reading of values as numbers and the scenes taken by
// number.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "com/corvex/behavior/Script.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace com::corvex::graphics {
class G;
}
namespace com::corvex::models {
class Font;
}
namespace com::corvex::models::scene {
class Layer;
}

namespace scripts::support {

/// A behaviour's name map: attribute display names to fields.
runtime::TextMapPtr names(std::initializer_list<std::pair<const char*, const char*>> pairs);

/// The values as the argument list of a message to a behaviour.
runtime::ListPtr args(std::initializer_list<runtime::Dynamic> values);
/// The game is paused: the engine's state, or the engine's class-level flag
/// before there is an engine.
bool paused();

/// Ends the game with exit code 0, as `exitGame` does: the running
/// application ends after this frame, with its output written out (the last
/// frame a run was asked to keep); without one the process ends at once.
void endTheGame();

/// The behaviour's `Behavior` is there and enabled: every listener a
/// behaviour registers tests this first.
bool enabled(const com::corvex::behavior::Script& script);

/// A value read as a number: a number is itself, a boolean 1 or 0, null 0;
/// anything else is turned into text whose leading decimal number is taken
/// (NaN when it holds none).
double numberOf(const runtime::Dynamic& value);
/// A number as a whole 32-bit number, truncated toward zero; NaN and the
/// values beyond the range give 0 and the nearest limit.
std::int32_t wholeOf(double value);

/// A cell of the isometric grid: row, column and level.
struct GridCell {
    std::int32_t row = 0, col = 0, level = 0;
    bool operator==(const GridCell&) const = default;
};
/// The cell under a point of the scene's layout, where the levels stand
/// side by side, one grid width each; a grid of no size has only cell 0.
GridCell cellOfScenePoint(double x, double y);
/// The cell of a grid point.
GridCell cellOfGridPoint(double gx, double gy, double gz);
/// The cell of the actor's grid point as the isometric layer gives it.
GridCell cellOfActor(const std::shared_ptr<com::corvex::models::Actor>& a);
/// The cell an actor stands in: its grid point's where the isometric layer
/// holds one (an isometric actor, or the engine actor of a game record),
/// else the cell under its place in the scene's layout.
GridCell cellWhereStands(const std::shared_ptr<com::corvex::models::Actor>& a);

/// A point of the scene's layout.
struct LayoutPoint {
    double x = 0, y = 0;
};
/// An actor's centre in the scene's layout, where the world's actors lie
/// and the levels stand side by side, one grid width each: the centre of its
/// engine actor, or, for an actor a game record places (the player), the
/// record's grid point moved into its level's strip, since that engine actor
/// is drawn at its place on the screen, never in the layout.
LayoutPoint layoutCentre(const std::shared_ptr<com::corvex::models::Actor>& a);
/// The distance between two actors' centres in the scene's layout.
double layoutDistance(const std::shared_ptr<com::corvex::models::Actor>& a,
                      const std::shared_ptr<com::corvex::models::Actor>& b);

/// The player's engine actor when its game record stands on the cell of
/// `self`'s grid point; null otherwise. The player's engine actor is drawn
/// at its place on the screen, never in the scene's layout where the
/// world's actors lie, so the two never collide: standing on the cell of a
/// thing set on the grid stands in for touching it. The action triggers,
/// star tiles and exit tiles all answer on it, so that a prompt shows
/// exactly where Enter acts.
std::shared_ptr<com::corvex::models::Actor> playerOnCellOf(const std::shared_ptr<com::corvex::models::Actor>& self);

/// The sector that the scene's "General Game Manager" reports for the
/// actor (its block GMM_Sector), read as a number; 0 when nothing answers.
double reportedSector(const std::shared_ptr<com::corvex::models::Actor>& a);

/// A key-state listener's arguments: the control went down in this step.
bool pressed(const runtime::List& args);
/// A value read as a truth value: only a boolean true is true.
bool isTrue(const runtime::Dynamic& v);
/// A game attribute read as a truth value.
bool flag(const std::string& name);
/// The actor is there and neither dead nor recycled.
bool live(const std::shared_ptr<com::corvex::models::Actor>& a);

/// The ID of the game model's scene of that number, or none (traced) when
/// the game has no such scene.
std::optional<std::int32_t> sceneID(std::int32_t number);
/// Switches to the game model's scene of that number; a number the game does
/// not have is traced and changes nothing.
void switchToScene(std::int32_t number, com::corvex::behavior::Script::TransitionPtr leave,
                   com::corvex::behavior::Script::TransitionPtr enter);

/// The text split at every `separator`, each piece a text of the list, an
/// empty one too ("" is one empty piece).
runtime::ListPtr split(const std::string& text, char separator);

/// Shows `text` on the HUD's message line (the HUD behaviour's "setmessage").
void tellHUD(const std::string& text);

/// The text of a number as the behaviours write it ("%.15g": 3, not 3.0).
std::string numberText(double value);

/// The drawing interface a drawing listener is called with (its first
/// argument), or null.
std::shared_ptr<com::corvex::graphics::G> drawing(const runtime::List& args);
/// The width of a text in a font's pixels, with the font's letter spacing
/// (0 without a bitmap font), and the font's line height.
double textWidth(const std::shared_ptr<com::corvex::models::Font>& font, const std::string& text);
double lineHeight(const std::shared_ptr<com::corvex::models::Font>& font);
/// Draws one line of text in the font, centred across the screen, its foot
/// 2 units above the screen's bottom edge.
void drawAtFootOfScreen(const std::shared_ptr<com::corvex::graphics::G>& g,
                        const std::shared_ptr<com::corvex::models::Font>& font, const std::string& text);

/// Moves the actor to the scene's layer of that name; a name the scene
/// lacks is traced by the engine and gives its top layer.
void moveToLayerNamed(const std::shared_ptr<com::corvex::models::Actor>& actor, const std::string& layerName);

/// The scene of that number by ID through the game model, switched to with
/// fades of `seconds` out and in (colour 0x000000).
void fadeToScene(std::int32_t number, double seconds, std::int32_t colour = 0x000000);

/// The actors of a list of actors (a group's members, the actors of a type)
/// that are there and neither dead nor recycled, as the list holds them now.
std::vector<std::shared_ptr<com::corvex::models::Actor>> liveActors(const runtime::ListPtr& list);
/// The live members of the actor group of that ID.
std::vector<std::shared_ptr<com::corvex::models::Actor>> liveGroupMembers(std::int32_t group);

/// A function for a holder that may outlive the behaviour (an element of the
/// interface toolkit): it does nothing once `owner` is gone.
std::function<void()> whileAlive(const runtime::Object& owner, std::function<void()> f);

/// The running scene's layer of that ID as the image operations take it,
/// or null (no engine, or a background layer).
std::shared_ptr<com::corvex::models::scene::Layer> sceneLayer(std::int32_t id);

}  // namespace scripts::support
