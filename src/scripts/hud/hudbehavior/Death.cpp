// The end of a life with the reload or the game's end, and the bars and
// icons that follow the player's points and equipment.

#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/Function.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"
#include "scripts/hud/hudbehavior/Support.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;

void Design_319_319_HUDBehavior::_customEvent_KillPlayer() {
    // One death takes one life, however many notices of it come.
    if (_PlayerDead) return;
    _customBlock_hud_setmessage(Dynamic(std::string("You've met with a terrible fate, haven't you?")));
    _PlayerDead = true;
    const Dynamic lives = getGameAttribute("Lives");
    if (!lives.isNull() && support::numberOf(lives) > 0) hud::setNumber("Lives", support::numberOf(lives) - 1);
    // The last life leads on to the title with no word of its own: the HUD
    // says that the game is over while the room fades.
    const Dynamic left = getGameAttribute("Lives");
    if (left.isNull() || support::numberOf(left) == 0)
        _customBlock_hud_setmessage(Dynamic(std::string(GAME_OVER_LINE)));
    runLater(2000, makeFunction([](const List&) {
                 const Dynamic left = getGameAttribute("Lives");
                 if (!left.isNull() && support::numberOf(left) != 0) {
                     setGameAttribute("Load Bit", Dynamic(true));
                     reloadCurrentScene(createFadeOut(4, 0x000000), createFadeIn(0.5, 0x000000));
                 } else {
                     support::switchToScene(GAME_OVER_SCENE, createFadeOut(4, 0x000000), createFadeIn(0.5, 0x000000));
                 }
             }),
             nullptr);
}

void Design_319_319_HUDBehavior::_customEvent_UpdateHPBar() { updateBar(_HPBar); }

void Design_319_319_HUDBehavior::_customEvent_UpdateMVBar() { updateBar(_MVBar); }

void Design_319_319_HUDBehavior::_customEvent_UpdateA2Icon() {
    if (!_A2Icon) return;
    _A2Icon->setAnimation(BrenicEngine::firstTypeEquipped(_A2IconObjectType));
    _A2Icon->say("A2 Icon Behavior", "_customEvent_UpdateLabel", nullptr);
}

void Design_319_319_HUDBehavior::_customEvent_UpdateLightIcon() {
    if (!_LightMeterIcon) return;
    if (BrenicEngine::player_light_equipped()) _LightMeterIcon->enableActorDrawing();
    else _LightMeterIcon->disableActorDrawing();
    updateBar(_LightMeterIcon);
}

}  // namespace scripts
