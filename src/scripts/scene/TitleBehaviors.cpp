/*
 * Carries out the title menu's commands, bursts the debris into particles and runs the menu
 * buttons with their shared highlight. A click or the action key makes a button shout
 * "_customEvent_" plus its scene event to the scene, and that is how the command methods are
 * reached. The buttons find one another through their actor group and talk by behaviour messages
 * and attribute values; the highlighted index lives in the button at scroll position 0. Counting
 * the group and finding that master wait until 10 ms after init. New Game and Continue Game both
 * go through the save slot before they enter the room scene.
 */
#include "scripts/scene/TitleBehaviors.h"

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Group.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/scene/SavedGame.h"

namespace scripts {

using com::corvex::Engine;
using com::corvex::behavior::Script;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

// ---- the title's commands ------------------------------------------------------------

Design_438_438_TitleScreenBehavior::Design_438_438_TitleScreenBehavior(std::int32_t, Dynamic) {
    // The names come from the same attribute rows that declare the members and fill the class
    // table, so a change to an attribute belongs in those rows.
    nameMap = support::names({TITLE_SCREEN_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_438_438_TitleScreenBehavior::init() {
    // The listener stays registered for the scene's life, so whether the behaviour is enabled is
    // asked again at each drawing.
    addWhenDrawingListener(nullptr, makeFunction([this](const List& a) {
                               if (enabled(*this)) drawLine(a);
                           }));
}

void Design_438_438_TitleScreenBehavior::drawLine(const List& a) {
    // An empty line draws nothing: clearing _Line is how the commands take an earlier message off
    // the screen.
    if (!_Line.empty()) support::drawAtFootOfScreen(support::drawing(a), getFont(LINE_FONT), _Line);
}

// Last step of both New Game and Continue Game. "Load Bit" is set before the switch so that it
// already stands when the room scene starts. The colour serves the fade-out only; the fade-in is
// given black whichever command came here.
void Design_438_438_TitleScreenBehavior::enterRoom(std::int32_t colour) {
    setGameAttribute("Load Bit", Dynamic(true));
    sayToScene("Jukebox", "_customBlock_jb2_fademusic", std::make_shared<List>(List{Dynamic(1.5)}));
    support::switchToScene(30, createFadeOut(0.05, colour), createFadeIn(0.05, 0x000000));
}

void Design_438_438_TitleScreenBehavior::_customEvent_NewGame() {
    // Nothing of a game played or saved before carries over: not its flags,
    // its world or what its player carried.
    SavedGame::beginNewGame();
    // "Lab Mode" is read before the loop below writes the new game's attributes, so the value that
    // counts is the one standing at this point. The inventory is emptied first, which leaves the
    // lab game with just these five tools.
    if (getGameAttribute("Lab Mode").toBool()) {
        game::facade::BrenicEngine::zapInventory();
        for (const char* tool : {"Tool Graph", "Tool LOD", "Tool Export", "Tool Generate", "Tool Reload"})
            game::facade::BrenicEngine::addInventoryByName(tool);
    }
    // The attributes have to be written before saveGame is called, or the slot would receive the
    // values of the game before.
    for (const auto& [name, value] : SavedGame::newGame()) setGameAttribute(name, value);
    _Line.clear();
    // The room is entered from the save's completion, not after the call, because the answer
    // arrives there. A first argument that is false, or no argument, leaves the player on the
    // title.
    saveGame(SavedGame::SLOT, makeFunction([this](const List& args) {
                 if (!args.empty() && args[0].toBool()) enterRoom(0x000000);
             }));
}

void Design_438_438_TitleScreenBehavior::_customEvent_ContinueGame() {
    setGameAttribute("Saved Inventory List", Dynamic(std::make_shared<List>()));
    const SavedGame::Read read = SavedGame::load(true);
    game::facade::BrenicEngine::setInventoryFromList(getGameAttribute("Saved Inventory List").list());
    setGameAttribute("Current Track", Dynamic(std::string("restart")));
    // A slot that holds nothing leaves the game as it stands: one begun by a
    // New Game of this run whose save failed goes on. A save that is there
    // but cannot be continued changes nothing, and the title says why.
    const bool exists = read.refusal.empty() || (read.empty && support::isTrue(getGameAttribute("Game Exists")));
    if (exists) {
        _Line.clear();
        enterRoom(0x111E25);
    } else {
        // The refusal stays on the screen until New Game or a Continue Game that succeeds clears
        // it.
        _Line = read.refusal;
        startShakingScreen(0.005, 0.5);
    }
}

void Design_438_438_TitleScreenBehavior::_customEvent_About() {
    // No leaving transition is given; the crossfade goes in the place where enterRoom passes its
    // fade-in.
    support::switchToScene(32, nullptr, createCrossfadeTransition(0.01));
}

void Design_438_438_TitleScreenBehavior::_customEvent_Instructions() {
    support::switchToScene(29, nullptr, createCrossfadeTransition(0.1));
}

void Design_438_438_TitleScreenBehavior::_customEvent_Options() {
    // The title has no options screen: its Options entry is answered and does nothing.
}

void Design_438_438_TitleScreenBehavior::_customEvent_Quit() { support::fadeToScene(6, 0.05); }

// ---- the debris -------------------------------------------------------------------------

Design_547_547_TitleDebrisExplosion::Design_547_547_TitleDebrisExplosion(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    // "Actor" is added by hand beside the attribute rows because the actor is held by the base
    // class.
    nameMap = support::names({{"Actor", "actor"}, TITLE_DEBRIS_EXPLOSION_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_547_547_TitleDebrisExplosion::init() {
    // The default particle type, looked up once the game data is there.
    if (!_Particle) _Particle = getActorType(1004);
    auto self = actor.lock();
    if (!self) return;
    const double x = self->getX();
    // The delay in milliseconds grows with x, so the pieces burst from left to right: x = 1 gives
    // 0, x = 100 gives 1000 and x = 298 gives 3000. The actor is locked again in the callback,
    // since it may be gone by then.
    runLater((x - 1) / 99 * 1000, makeFunction([this](const List&) {
                 if (auto a = actor.lock()) a->shout("_customEvent_explode", nullptr);
             }),
             self);
}

void Design_547_547_TitleDebrisExplosion::_customEvent_explode() {
    auto self = actor.lock();
    if (!self) return;
    const std::int32_t n = support::wholeOf(_ParticleCount);
    for (std::int32_t i = 0; i < n; ++i) {
        // Each particle starts a little off the centre, by up to 6 across and 9 down or up, so
        // that they don't all leave from one point.
        const double x = self->getXCenter() + randomInt(-6, 6);
        const double y = self->getYCenter() + randomInt(-9, 9);
        createRecycledActor(_Particle, x, y, FRONT);
        // The new actor is fetched as the last one created, so nothing else may be created between
        // the two calls. It gets a random direction in degrees and a slow random speed.
        if (auto made = getLastCreatedActor()) made->setVelocity(randomInt(0, 359), randomFloatBetween(0.25, 0.38));
    }
    // The piece goes last, because the loop still reads its centre for every particle.
    recycleActor(self);
}

// ---- the menu buttons ---------------------------------------------------------------------

namespace {

// The name by which buttons are recognised, messaged and read; it must match the name the
// behaviour is attached under.
constexpr const char* BUTTON = "Simple Button";

/// A sound attribute plays only when it holds a value.
void playIfSet(const Script::SoundPtr& sound) {
    if (sound && Script::hasValue(Dynamic(sound))) Script::playSound(sound);
}

}  // namespace

Design_708_708_SimpleButton::Design_708_708_SimpleButton(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, SIMPLE_BUTTON_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// Copies the matching actors into a list of its own, so callers can send events while walking it
// without depending on the group's list. A missing group gives an empty list.
std::vector<Script::ActorPtr> Design_708_708_SimpleButton::buttons() {
    std::vector<ActorPtr> out;
    auto group = getActorGroup(GROUP);
    if (!group || !group->list) return out;
    for (const auto& entry : *group->list) {
        auto a = entry.objectAs<com::corvex::models::Actor>();
        // Callers read "_ScrollPosition" from every entry and send it button events, so actors
        // without the behaviour must be kept out here.
        if (a && !a->dead && !a->recycled && a->hasBehavior(BUTTON)) out.push_back(a);
    }
    return out;
}

// Sends the event through the actor's messages, the same way other buttons reach this one. Once
// the actor is gone it does nothing.
void Design_708_708_SimpleButton::sendSelf(const std::string& event) {
    if (auto a = actor.lock()) a->say(BUTTON, event, nullptr);
}

void Design_708_708_SimpleButton::init() {
    auto self = actor.lock();
    // The scroll position decides the role: 0 is the master, which starts highlighted and keeps
    // _Index and _Tally; a positive one is a member that looks for the master; a negative one
    // stands alone, outside the keyboard group.
    if (_ScrollPosition == 0) {
        sendSelf("_customEvent_SetToOver");
        _IsMaster = true;
        _Master = self;
        _Tally = 0;
        runLater(10, makeFunction([this](const List&) { count(); }), self);
    } else if (_ScrollPosition > 0) {
        runLater(10, makeFunction([this](const List&) { findMaster(); }), self);
    }
    addWhenDrawingListener(self, makeFunction([this](const List& args) {
                               if (enabled(*this)) drawLabel(args);
                           }));
    // State 3 sets _ButtonPressed by way of SetToDown, and the release listener below acts on
    // nothing else.
    addMouseOverActorListener(self, makeFunction([this](const List& args) {
                                  if (enabled(*this) && !args.empty() && support::numberOf(args[0]) == 3)
                                      sendSelf("_customEvent_SetToDown");
                              }));
    // This hears a release anywhere, and _ButtonPressed singles out the button that was pressed.
    // SetToUp comes before the check of the actor, so a button whose press was dragged away loses
    // its down look too, but its sound and scene event are left out.
    addMouseReleasedListener(makeFunction([this](const List&) {
        if (!enabled(*this) || !_ButtonPressed) return;
        sendSelf("_customEvent_SetToUp");
        auto a = actor.lock();
        if (!a || !a->isMouseReleased()) return;
        playIfSet(_ActionSFX);
        if (!_SceneEvent.empty()) shoutToScene("_customEvent_" + _SceneEvent, nullptr);
    }));
    // State 1 moves the highlight to this button: the others go up first, then this one goes over.
    // The master's _Index is set to this position so that the keys carry on from the mouse: after
    // pointing at position 2, the increment key goes to 3 if there is one.
    addMouseOverActorListener(self, makeFunction([this](const List& args) {
                                  if (!enabled(*this) || args.empty() || support::numberOf(args[0]) != 1) return;
                                  for (const auto& b : buttons()) {
                                      b->say(BUTTON, "_customEvent_SetToUp", nullptr);
                                      const Dynamic position = b->getValue(BUTTON, "_ScrollPosition");
                                      if (!position.isNull() && support::numberOf(position) == 0)
                                          b->setValue(BUTTON, "_Index", Dynamic(_ScrollPosition));
                                  }
                                  sendSelf("_customEvent_SetToOver");
                              }));
    // Only a button that stands alone drops its highlight on state -1. A group member keeps it, so
    // the keyboard still has a current button.
    addMouseOverActorListener(self, makeFunction([this](const List& args) {
                                  if (enabled(*this) && !args.empty() && support::numberOf(args[0]) == -1 &&
                                      _ScrollPosition < 0)
                                      sendSelf("_customEvent_SetToUp");
                              }));
    // Every button registers this control, but only the master moves the index, so one press is
    // one step. It wraps at the start: with a tally of 6, index 0 becomes -1 and then 5.
    addKeyStateListener(_DecrementIndex.value_or(""), makeFunction([this](const List& args) {
                            if (!enabled(*this) || !support::pressed(args) || !_IsMaster) return;
                            _Index -= 1;
                            if (_Index < 0) _Index = _Tally - 1;
                            sendSelf("_customEvent_UpdateIndex");
                        }));
    // The same step forwards, wrapping at the end: with a tally of 6, index 5 becomes 6 and then
    // 0.
    addKeyStateListener(_IncrementIndex.value_or(""), makeFunction([this](const List& args) {
                            if (!enabled(*this) || !support::pressed(args) || !_IsMaster) return;
                            _Index += 1;
                            if (_Index >= _Tally) _Index = 0;
                            sendSelf("_customEvent_UpdateIndex");
                        }));
    addKeyStateListener(_ActionKey.value_or(""), makeFunction([this](const List& args) {
                            if (enabled(*this) && support::pressed(args)) activate();
                        }));
}

// Counts the buttons of the keyboard group, the master included. Positions should run from 0
// without gaps: UpdateIndex matches them exactly, so an index that no button has highlights none.
// Positions 0, 1, 2 and -1 give a tally of 3.
void Design_708_708_SimpleButton::count() {
    for (const auto& b : buttons())
        if (support::numberOf(b->getValue(BUTTON, "_ScrollPosition")) >= 0) _Tally += 1;
}

void Design_708_708_SimpleButton::findMaster() {
    for (const auto& b : buttons()) {
        const Dynamic position = b->getValue(BUTTON, "_ScrollPosition");
        if (!position.isNull() && support::numberOf(position) == 0) {
            _Master = b;
            return;
        }
    }
    auto a = actor.lock();
    RUNTIME_TRACE((a ? a->toString() : std::string("null")) +
                  " could not find \"Master\". No button has Scroll Position set to 0?");
    // Without a master the button switches itself off, and its listeners, which all ask whether it
    // is enabled, stop answering.
    disableThisBehavior();
}

void Design_708_708_SimpleButton::activate() {
    // All buttons hear the action key, so _Over picks the highlighted one. SetToUp then clears
    // _Over, and a second press does nothing until the button is highlighted again.
    if (!_Over || _ScrollPosition < 0) return;
    sendSelf("_customEvent_SetToUp");
    playIfSet(_ActionSFX);
    if (!_SceneEvent.empty()) shoutToScene("_customEvent_" + _SceneEvent, nullptr);
}

// Shared by the three looks: sets the animation, then shouts the look's own event to the actor if
// one is named.
void Design_708_708_SimpleButton::look(const runtime::NullableText& animation, const std::string& event) {
    auto a = actor.lock();
    if (!a) return;
    a->setAnimation(animation.value_or(""));
    if (!event.empty()) a->shout("_customEvent_" + event, nullptr);
}

void Design_708_708_SimpleButton::_customEvent_SetToUp() {
    _ButtonPressed = false;
    _Over = false;
    look(_UpAnimation, _UpEvent);
}

void Design_708_708_SimpleButton::_customEvent_SetToOver() {
    _Over = true;
    look(_OverAnimation, _OverEvent);
}

// _Over is left as it was, so a button pressed while highlighted still counts as highlighted until
// SetToUp.
void Design_708_708_SimpleButton::_customEvent_SetToDown() {
    _ButtonPressed = true;
    look(_DownAnimation, _DownEvent);
}

// Applies the master's _Index to the whole group, leaving buttons with a negative position alone.
// The sound stands after the loop so that it plays once per move, not once per button.
void Design_708_708_SimpleButton::_customEvent_UpdateIndex() {
    for (const auto& b : buttons()) {
        const double position = support::numberOf(b->getValue(BUTTON, "_ScrollPosition"));
        if (position < 0) continue;
        b->say(BUTTON, position == _Index ? "_customEvent_SetToOver" : "_customEvent_SetToUp", nullptr);
    }
    playIfSet(_OverSFX);
}

void Design_708_708_SimpleButton::drawLabel(const List& args) {
    auto g = support::drawing(args);
    auto a = actor.lock();
    if (!g || !a || _Label.empty()) return;
    g->translateToActor(a);
    // The font has to be set before the measuring below, which reads it back from the drawing
    // context. Without a label font the current one is used.
    if (hasValue(Dynamic(_LabelFont)) && _LabelFont) g->setFont(_LabelFont);
    // Text is measured in scaled pixels and the actor in unscaled ones, hence the division. An
    // actor 100 wide with text measuring 120 at scale 2 gives (100 - 60) / 2 = 20 from its left
    // edge.
    const double x = (a->getWidth() - support::textWidth(g->font, _Label) / Engine::SCALE) / 2;
    const double y = (a->getHeight() - support::lineHeight(g->font) / Engine::SCALE) / 2;
    g->drawString(_Label, x, y);
}

// Events are sent as name strings, so each _customEvent_ method has its row here; a new one needs
// a row as well. Helpers called directly, such as drawLine, have none.
RUNTIME_CLASS_TABLE(Design_438_438_TitleScreenBehavior, "scripts.Design_438_438_TitleScreenBehavior")
    TITLE_SCREEN_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_NewGame)
    RUNTIME_METHOD(_customEvent_ContinueGame)
    RUNTIME_METHOD(_customEvent_About)
    RUNTIME_METHOD(_customEvent_Instructions)
    RUNTIME_METHOD(_customEvent_Options)
    RUNTIME_METHOD(_customEvent_Quit)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_438_438_TitleScreenBehavior)

RUNTIME_CLASS_TABLE(Design_547_547_TitleDebrisExplosion, "scripts.Design_547_547_TitleDebrisExplosion")
    TITLE_DEBRIS_EXPLOSION_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_explode)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_547_547_TitleDebrisExplosion)

RUNTIME_CLASS_TABLE(Design_708_708_SimpleButton, "scripts.Design_708_708_SimpleButton")
    SIMPLE_BUTTON_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_SetToUp)
    RUNTIME_METHOD(_customEvent_SetToOver)
    RUNTIME_METHOD(_customEvent_SetToDown)
    RUNTIME_METHOD(_customEvent_UpdateIndex)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_708_708_SimpleButton)

}  // namespace scripts
