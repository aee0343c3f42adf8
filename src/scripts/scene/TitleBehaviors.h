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

#define TITLE_SCREEN_BEHAVIOR_ATTRIBUTES(A)                                    \
    /* The title's line: why the save cannot be continued; empty otherwise. */ \
    A(std::string, _Line, {}, nullptr, FIELD)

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

#define TITLE_DEBRIS_EXPLOSION_ATTRIBUTES(A)               \
    A(ActorTypePtr, _Particle, {}, "Particle", FIELD)      \
    A(double, _ExpiryTime, 0, "Expiry Time", FIELD)        \
    A(double, _ParticleCount, 12, "Particle Count", FIELD)

/// A piece of the title's debris: after (x - 1) / 99 seconds it bursts
/// into "Particle Count" particles flying off its centre and is recycled.
class Design_547_547_TitleDebrisExplosion : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_547_547_TitleDebrisExplosion, ActorScript)
    Design_547_547_TitleDebrisExplosion(std::int32_t, ActorPtr actor, runtime::Dynamic);

    TITLE_DEBRIS_EXPLOSION_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_explode();
};

#define SIMPLE_BUTTON_ATTRIBUTES(A)                                         \
    A(bool, _ButtonPressed, false, "Button Pressed", FIELD)                 \
    A(runtime::NullableText, _UpAnimation, {}, "Up Animation", FIELD)       \
    A(runtime::NullableText, _OverAnimation, {}, "Over Animation", FIELD)   \
    A(runtime::NullableText, _DownAnimation, {}, "Down Animation", FIELD)   \
    A(std::string, _Label, {}, "Label", FIELD)                              \
    A(FontPtr, _LabelFont, {}, "Label Font", FIELD)                         \
    A(std::string, _SceneEvent, {}, "Scene Event", FIELD)                   \
    A(SoundPtr, _ActionSFX, {}, "Action SFX", FIELD)                        \
    A(SoundPtr, _OverSFX, {}, "Over SFX", FIELD)                            \
    A(bool, _Over, false, "Over", FIELD)                                    \
    A(double, _ScrollPosition, -1, "Scroll Position", FIELD)                \
    A(ActorPtr, _Master, {}, "Master", FIELD)                               \
    A(double, _Index, 0, "Index", FIELD)                                    \
    A(double, _Tally, 0, "Tally", FIELD)                                    \
    A(bool, _IsMaster, false, "Is Master", FIELD)                           \
    A(runtime::NullableText, _DecrementIndex, {}, "Decrement Index", FIELD) \
    A(runtime::NullableText, _IncrementIndex, {}, "Increment Index", FIELD) \
    A(runtime::NullableText, _ActionKey, {}, "Action Key", FIELD)           \
    A(std::string, _UpEvent, {}, "Up Event", FIELD)                         \
    A(std::string, _OverEvent, {}, "Over Event", FIELD)                     \
    A(std::string, _DownEvent, {}, "Down Event", FIELD)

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
