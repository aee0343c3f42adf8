/*
 * Draws the HUD's stone count and the gauges of the player's values. The count is read from the
 * inventory at each drawing, while a gauge works in two stages: an update event stores a target in
 * _Pct, and draw moves _DisplayPct towards it and paints the result. The first update after init
 * sets both to the same value. The update a gauge uses is chosen by name through _UpdateBarEvent.
 */
#include "scripts/hud/HudGauges.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using com::corvex::Engine;
using com::corvex::graphics::G;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::paused;
using support::numberText;
using support::wholeOf;

namespace {

/// A fraction as the whole number of a label or an animation name: rounded
/// down, or up.
std::string wholeText(double value, bool up) { return numberText(wholeOf(up ? std::ceil(value) : std::floor(value))); }

}  // namespace

// ---- the item-count icon ---------------------------------------------------------------

Design_783_783_A2IconBehavior::Design_783_783_A2IconBehavior(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, A2_ICON_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_783_783_A2IconBehavior::init() {
    _Active = true;
    if (auto a = actor.lock()) a->anchorToScreen();
    _Initialized = false;
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) { draw(support::drawing(args)); }));
}

// Nothing to refresh here, since draw counts the stones anew each time.
void Design_783_783_A2IconBehavior::_customEvent_UpdateLabel() {}

void Design_783_783_A2IconBehavior::draw(const std::shared_ptr<G>& g) {
    auto a = actor.lock();
    if (!g || !a || !enabled(*this)) return;
    if (a->getAnimation() != "Sling" || paused()) return;
    // Moves the origin to the icon, so the text positions below are relative to it.
    g->translateToActor(a);
    g->setFont(getFont(COUNT_FONT));
    _n = BrenicEngine::countInventoryByName("Stone");
    // Two digits start further left than one: 7 is drawn at x 13 + 3 = 16, 12 at 13, and 150 as
    // "99" at 13.
    if (_n > 99)
        g->drawString("99", 13, 2);
    else
        g->drawString(numberText(_n), _n > 9 ? 13 : 16, 2);
}

// ---- the bars and meters ------------------------------------------------------------------

Design_663_663_BarBehavior::Design_663_663_BarBehavior(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, BAR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_663_663_BarBehavior::init() {
    _Active = true;
    auto a = actor.lock();
    if (a) a->anchorToScreen();
    // Makes the first update place the display directly at its target; see firstShowing.
    _Initialized = false;
    // Bound to the actor: the task ends unrun with it.
    runLater(10, makeFunction([this](const List&) { _customEvent_UpdatePct(); }), a);
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) { draw(support::drawing(args)); }));
}

void Design_663_663_BarBehavior::_customEvent_UpdatePct() {
    // An _UpdateBarEvent of "UpdateHP" calls _customEvent_UpdateHP on this same actor, so the
    // attribute must hold a method name without its prefix.
    if (auto a = actor.lock()) a->say("Bar Behavior", "_customEvent_" + _UpdateBarEvent, nullptr);
}

double Design_663_663_BarBehavior::share(double value, double maximum) {
    // A positive value over a maximum of 0 gives infinity, which readShare clamps to 1. 0 over 0
    // gives NaN, which std::clamp would let through, hence the test below.
    const double r = value / maximum;
    // 0 of 0 (no player yet) shows nothing there, as 0 of any maximum does.
    return std::isnan(r) ? 0 : r;
}

double Design_663_663_BarBehavior::readShare(std::int32_t value, std::int32_t maximum, Target target) {
    _Val = value;
    _MaxVal = maximum;
    const double r = share(_Val, _MaxVal);
    const double c = std::clamp(r, 0.0, 1.0);
    // For 5 of 20, Missing gives 0.75, the part a cover hides, and Present gives 0.25, the part a
    // meter shows. The unclamped share is returned for the threshold in animate.
    _Pct = target == Target::Missing ? 1 - c : c;
    return r;
}

// Must run after _Pct is set. Without it a new gauge would creep from its starting value to the
// real one.
void Design_663_663_BarBehavior::firstShowing() {
    if (_Initialized) return;
    _Initialized = true;
    _DisplayPct = _Pct;
}

void Design_663_663_BarBehavior::animate(double r, double low) {
    auto a = actor.lock();
    if (!a) return;
    // Uses the _Val that readShare has just stored, and tests for empty first. With a limit of
    // 0.25 and a maximum of 20, 5 shows "ok", 4 shows "low" and 0 shows "0".
    a->setAnimation(_Val < 1 ? "0" : r < low ? "low" : "ok");
}

void Design_663_663_BarBehavior::raw(std::int32_t value) {
    _Val = value;
    // Here _Pct holds the number itself, not a fraction: 17 stays 17, and -3 becomes 0.
    _Pct = std::max(_Val, 0.0);
    firstShowing();
}

void Design_663_663_BarBehavior::_customEvent_UpdateHP() {
    const double r = readShare(BrenicEngine::player_hp(), BrenicEngine::player_max_hp(), Target::Missing);
    firstShowing();
    animate(r, 0.25);
}

void Design_663_663_BarBehavior::_customEvent_UpdateMV() {
    const double r = readShare(BrenicEngine::player_mv(), BrenicEngine::player_max_mv(), Target::Missing);
    firstShowing();
    // A refill shows at once, a loss moves step by step.
    if (_DisplayPct > _Pct) _DisplayPct = _Pct;
    // Movement counts as low sooner than hit points do: 3 of 10 is "low", 4 of 10 is "ok".
    animate(r, 0.4);
}

void Design_663_663_BarBehavior::_customEvent_UpdateHPAnim() {
    // The meter events do not call animate, as draw picks the picture from the fraction when
    // _UseAnimationMeter is set.
    readShare(BrenicEngine::player_hp(), BrenicEngine::player_max_hp(), Target::Present);
    firstShowing();
}

void Design_663_663_BarBehavior::_customEvent_UpdateMVAnim() {
    readShare(BrenicEngine::player_mv(), BrenicEngine::player_max_mv(), Target::Present);
    firstShowing();
}

void Design_663_663_BarBehavior::_customEvent_UpdateLightAnim() {
    readShare(BrenicEngine::player_light(), BrenicEngine::player_max_light(), Target::Present);
    // The light meter never moves step by step.
    _DisplayPct = _Pct;
    // The display already equals the target, so this only records that the first showing is over.
    firstShowing();
}

void Design_663_663_BarBehavior::_customEvent_UpdateHPRaw() { raw(BrenicEngine::player_hp()); }
void Design_663_663_BarBehavior::_customEvent_UpdateMVRaw() { raw(BrenicEngine::player_mv()); }
void Design_663_663_BarBehavior::_customEvent_Activate() { _Active = true; }
// Stops the drawing alone: updates still store new targets, and the display moves on from where it
// stood after _customEvent_Activate.
void Design_663_663_BarBehavior::_customEvent_Deactivate() { _Active = false; }

void Design_663_663_BarBehavior::draw(const std::shared_ptr<G>& g) {
    auto a = actor.lock();
    if (!g || !a || !enabled(*this) || !_Active) return;
    g->translateToActor(a);
    if (_Pct > _DisplayPct)
        _DisplayPct = std::min(_DisplayPct + _UpdateSpeed, _Pct);
    else if (_DisplayPct > _Pct)
        _DisplayPct = std::max(_DisplayPct - _UpdateSpeed, 0.0);
    if (_DrawBar) {
        g->fillColor = 0x000000;
        // The cover shrinks and grows at its left edge while its right edge stays put. With _BarX
        // 10, _BarWidth 100 and a display of 0.75 it starts at 35 and is 75 wide, ending at 110.
        g->fillRect(_BarX + (1 - _DisplayPct) * _BarWidth, _BarY, _DisplayPct * _BarWidth, _BarHeight);
    }
    if (_DrawLabel) {
        if (_LabelFont && _LabelFont != g->font) g->setFont(_LabelFont);
        // Prints _DisplayPct unscaled, which suits the raw updates: on its way to 17, a display of
        // 16.4 reads "16", or "17" with _RoundUp.
        g->drawString(wholeText(_DisplayPct, _RoundUp), _XOffset, _YOffset);
    }
    // The animations are named by whole numbers: with 8 _Animations and a display of 0.55, 4.4
    // selects "4", or "5" with _RoundUp.
    if (_UseAnimationMeter) a->setAnimation(wholeText(_Animations * _DisplayPct, _RoundUp));
}

RUNTIME_CLASS_TABLE(Design_783_783_A2IconBehavior, "scripts.Design_783_783_A2IconBehavior")
    A2_ICON_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_UpdateLabel)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_783_783_A2IconBehavior)

RUNTIME_CLASS_TABLE(Design_663_663_BarBehavior, "scripts.Design_663_663_BarBehavior")
    BAR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_UpdatePct)
    RUNTIME_METHOD(_customEvent_UpdateHP)
    RUNTIME_METHOD(_customEvent_UpdateMV)
    RUNTIME_METHOD(_customEvent_UpdateHPAnim)
    RUNTIME_METHOD(_customEvent_UpdateMVAnim)
    RUNTIME_METHOD(_customEvent_UpdateLightAnim)
    RUNTIME_METHOD(_customEvent_UpdateHPRaw)
    RUNTIME_METHOD(_customEvent_UpdateMVRaw)
    RUNTIME_METHOD(_customEvent_Activate)
    RUNTIME_METHOD(_customEvent_Deactivate)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_663_663_BarBehavior)

}  // namespace scripts
