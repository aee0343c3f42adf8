#pragma once

// The title scene's behaviours: the menu's commands, the debris that bursts
// into sparks, and the menu buttons with their looks, labels and keyboard
// group.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of TITLE_SCREEN_BEHAVIOR_ATTRIBUTES,
// TITLE_DEBRIS_EXPLOSION_ATTRIBUTES, SIMPLE_BUTTON_ATTRIBUTES stand in
// TitleBehaviors.attributes; the build makes this header of them.
#include "scripts/scene/TitleBehaviors.attributes.h"

/// The title menu's six commands, reached by the buttons' scene shouts:
/// New Game writes a fresh game's attributes and saves them to "mySave"
/// before entering the room scene 30, Continue Game reads that slot (a save
/// that cannot be continued is said on the title's line, at the foot of the
/// screen in font 2302), About and Instructions show scenes 32 and 29,
/// Options does nothing, and Quit returns to the console scene 6.
class Design_438_438_TitleScreenBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_438_438_TitleScreenBehavior, SceneScript)
    Design_438_438_TitleScreenBehavior(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t LINE_FONT = 2302;

    TITLE_SCREEN_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void _customEvent_NewGame();
    void _customEvent_ContinueGame();
    void _customEvent_About();
    void _customEvent_Instructions();
    void _customEvent_Options();
    void _customEvent_Quit();

private:
    /// "Load Bit", the music's fade and the room scene, through a fade-out
    /// to `colour`.
    void enterRoom(std::int32_t colour);
    /// The title's line, centred at the foot of the screen.
    void drawLine(const runtime::List& drawingArgs);
};

/// A piece of the title's debris: after (x - 1) / 99 seconds it bursts
/// into "Particle Count" particles flying off its centre and is recycled.
class Design_547_547_TitleDebrisExplosion : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_547_547_TitleDebrisExplosion, ActorScript)
    Design_547_547_TitleDebrisExplosion(std::int32_t, ActorPtr actor, runtime::Dynamic);

    TITLE_DEBRIS_EXPLOSION_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_explode();
};

/// "Simple Button": up, over and down looks, a centred label, a scene
/// event shouted on a click or on the action control while highlighted,
/// and, for the buttons of group 12 with a scroll position of 0 or more, one
/// highlight moved by two controls and kept by the master (position 0).
class Design_708_708_SimpleButton : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_708_708_SimpleButton, ActorScript)
    Design_708_708_SimpleButton(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr std::int32_t GROUP = 12;

    SIMPLE_BUTTON_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void _customEvent_SetToUp();
    void _customEvent_SetToOver();
    void _customEvent_SetToDown();
    void _customEvent_UpdateIndex();

    /// The live actors of group 12 that carry "Simple Button", in group order.
    static std::vector<ActorPtr> buttons();

private:
    void look(const runtime::NullableText& animation, const std::string& event);
    void sendSelf(const std::string& event);
    void activate();
    void count();
    void findMaster();
    void drawLabel(const runtime::List& args);
};

}  // namespace scripts
