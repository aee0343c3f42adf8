// Floating labels over the game world.

#include "game/ui/YLabel.h"

#include <cmath>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/YActor.h"
#include "game/player/CharacterData.h"
#include "game/player/Mobile.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::ui {

using com::corvex::models::Actor;

namespace {

// The position in the array is the kind number, so the order matters: update_messages tests for 5
// and the message functions below pass 3, 5 and 6 as plain numbers. A new name goes at the end,
// with the loop's bound raised to match.
runtime::TextMapPtr kinds() {
    auto m = std::make_shared<runtime::TextMap>();
    const char* names[] = {"normal", "warning", "danger", "endamage", "pldamage", "enhealth", "bonus"};
    for (std::int32_t i = 0; i < 7; ++i) (*m)[names[i]] = runtime::Dynamic(i);
    return m;
}

// A label over an engine actor: at its horizontal centre, `above` pixels
// over its top, in whole pixels.
std::shared_ptr<YLabel> over(Actor& a, const std::string& text, double above, std::int32_t expiry, std::int32_t kind,
                             double vy) {
    // Both coordinates are truncated before use. A left edge of 100.4 and a width of 30 give
    // 115.4, so x is 115; a top of 80.7 with `above` 8 gives 80 - 8 = 72. Screen y grows
    // downwards, hence the subtraction.
    const double x = std::trunc(a.getScreenX() + a.getWidth() / 2);
    const double y = std::trunc(a.getScreenY()) - above;
    return YLabel::send_to_char(text, x, y, expiry, kind, 0.0, vy);
}

// Matches by object identity, so another label with the same text stays. It returns right after
// the erase, and a null list or an absent label changes nothing.
void removeFirst(const runtime::ListPtr& list, const YLabel* label) {
    if (!list) return;
    for (std::size_t k = 0; k < list->size(); ++k) {
        if ((*list)[k].objectIn() == label) {
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
    }
}

}  // namespace

runtime::TextMapPtr YLabel::typeConversion = kinds();

// Fills the fields and no more: joining `messages` is create's work, so a label built directly
// with this constructor is not in the list that update_messages walks. A missing kind becomes 0
// and a missing velocity stands still.
YLabel::YLabel(const std::string& text_, double sx_, double sy_, std::int32_t expiry_, std::optional<std::int32_t> kind,
               std::optional<double> vx, std::optional<double> vy)
    : text(text_), sx(sx_), sy(sy_), v_sx(vx.value_or(0)), v_sy(vy.value_or(0)), expiry(expiry_),
      type(kind.value_or(0)) {}

std::shared_ptr<YLabel> YLabel::create(const std::string& text, double sx, double sy, std::int32_t expiry,
                                       std::optional<std::int32_t> kind, std::optional<double> vx,
                                       std::optional<double> vy) {
    auto label = std::make_shared<YLabel>(text, sx, sy, expiry, kind, vx, vy);
    // `messages` is a public field and may have been set to null, which the push below could not
    // take.
    if (!messages) messages = std::make_shared<runtime::List>();
    messages->push_back(runtime::Dynamic(label));
    return label;
}

std::shared_ptr<YLabel> YLabel::send_to_char(const std::string& text, double sx, double sy, std::int32_t expiry,
                                             std::optional<std::int32_t> kind, std::optional<double> vx,
                                             std::optional<double> vy) {
    return create(text, sx, sy, expiry, kind, vx, vy);
}

void YLabel::update_messages() {
    // The local pointer keeps this list alive for the whole walk, even if `messages` is pointed at
    // another list meanwhile.
    runtime::ListPtr list = messages;
    if (!list) return;
    for (std::size_t i = 0; i < list->size();) {
        const runtime::Dynamic entry = (*list)[i];
        // The index moves on before any removal. With A, B and C in the list and A expired,
        // erasing A puts B at index 0 while i is already 1, so C is handled next and B is left for
        // the following update.
        ++i;
        auto e = entry.objectAs<YLabel>();
        if (!e) {
            // Written in by name as something that is no label.
            for (std::size_t k = 0; k < list->size(); ++k)
                if ((*list)[k].identical(entry)) {
                    list->erase(list->begin() + static_cast<std::ptrdiff_t>(k));
                    break;
                }
            continue;
        }
        // Tested before the countdown, so a label made with expiry 75 lives through 75 updates,
        // reaching 0 in the last, and is removed by the next one that gets to it.
        if (e->expiry < 1) {
            removeFirst(list, e.get());
            // The lock fails for a label that names no actor or whose actor is gone; leaving the
            // list is then enough. Otherwise the actor's `hpmsg` has to be cleared too, or
            // mob_hp_message would go on refreshing a label that is no longer in the list.
            if (auto ya = e->yactor.lock()) {
                // Its actor forgets it (and no newer label it may hold).
                if (ya->hpmsg.get() == e.get()) ya->hpmsg = nullptr;
            }
            continue;
        }
        --e->expiry;
        // Kind 5 is placed afresh from its actor at each update, so its velocities play no part.
        // Without a `yactor` it has nothing to follow and leaves the list, which is why
        // mob_hp_message sets that link as soon as the label is made.
        if (e->type == 5) {
            auto ya = e->yactor.lock();
            auto owner = ya ? ya->ownerActor() : nullptr;
            if (owner) {
                e->sx = owner->getScreenX() + owner->getWidth() / 2;
                e->sy = owner->getScreenY() - 4;
            } else {
                removeFirst(list, e.get());
            }
        } else {
            // Velocities are divided by the step size: at a step size of 10, a v_sy of -5 moves
            // the label up half a pixel per update.
            const double step = com::corvex::behavior::Script::getStepSize();
            e->sx += e->v_sx / step;
            e->sy += e->v_sy / step;
        }
    }
}

void YLabel::clear_messages() { messages = std::make_shared<runtime::List>(); }

void YLabel::damage_message(const ActorPtr& actor, std::int32_t damage) {
    if (!actor) return;
    std::string text(1, damage >= 1 ? '-' : '0');
    if (damage >= 1) text += std::to_string(damage);
    // Starts 8 pixels over the actor, kind 3 ("endamage"). Over its 75 updates it rises 75 * 5 /
    // step size pixels in all, 37.5 at a step size of 10.
    over(*actor, text, 8, 75, 3, -5);
}

void YLabel::exp_message(const ActorPtr& actor, std::int32_t points) {
    if (!actor) return;
    std::string text(1, '+');
    text += std::to_string(points);
    text += " exp";
    // Starts closer to the actor than a damage number, drifts more slowly and lasts 90 updates, as
    // kind 6 ("bonus").
    over(*actor, text, 2, 90, 6, -4);
}

void YLabel::mob_hp_message(const std::shared_ptr<player::Mobile>& mob) {
    if (!mob) return;
    const auto ya = mob->yactor;
    if (!ya) return;
    // A mob without character data reads as 0, and negative hit points are shown as 0, so the text
    // is "[0]" in both cases.
    const std::int32_t hp = mob->charData ? mob->charData->hp : 0;
    std::string text(1, '[');
    text += std::to_string(hp < 0 ? 0 : hp);
    text += ']';
    // An actor has one hit-point label at a time. Repeated hits restart its 125 updates and
    // replace the text instead of stacking labels; its place is left to update_messages.
    if (const auto shown = ya->hpmsg) {
        shown->expiry = 125;
        shown->text = text;
        return;
    }
    // The engine actor is needed just for placing a new label, so the refresh above works without
    // it.
    if (!mob->actor) return;
    auto label = over(*mob->actor, text, 4, 125, 5, 0);
    // Links both ways: the label finds its actor for following, and the actor finds the label for
    // refreshing. The label's side is weak, so the two do not keep each other alive.
    label->yactor = ya;
    ya->hpmsg = label;
}

void YLabel::resetStatics() {
    clear_messages();
    // Built anew, so that entries written into the map while running do not outlast the reset.
    typeConversion = kinds();
}

RUNTIME_CLASS_TABLE(YLabel, "game.ui.YLabel")
    RUNTIME_FIELD(text)
    RUNTIME_FIELD(sx)
    RUNTIME_FIELD(sy)
    RUNTIME_FIELD(v_sx)
    RUNTIME_FIELD(v_sy)
    RUNTIME_FIELD(expiry)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD_KEEP(yactor)
    RUNTIME_STATIC_FIELD_KEEP(messages)
    RUNTIME_STATIC_FIELD_KEEP(typeConversion)
    RUNTIME_STATIC_METHOD(send_to_char)
    RUNTIME_STATIC_METHOD(update_messages)
    RUNTIME_STATIC_METHOD(clear_messages)
    RUNTIME_STATIC_METHOD(get_messages)
    RUNTIME_STATIC_METHOD(damage_message)
    RUNTIME_STATIC_METHOD(exp_message)
    RUNTIME_STATIC_METHOD(mob_hp_message)
    RUNTIME_CONSTRUCTOR_VIA(create, std::string, double, double, std::int32_t, std::optional<std::int32_t>,
                            std::optional<double>, std::optional<double>)
RUNTIME_CLASS_TABLE_END(YLabel)

RUNTIME_STATICS_RESET(YLabel, 300)

}  // namespace game::ui
