/*
 * Draws the engine's floating labels and prompt line over the scene, and ages both. Two
 * alternative overlay behaviours do this: each registers an update listener that ages the lists
 * and a drawing listener that reads them back from BrenicEngine, so neither holds any text itself.
 * YMessageHandler registers in its constructor, the older one in init(). Drawing happens in screen
 * space, with font measurements divided by the engine scale before they are mixed with positions.
 * Pausing stops the ageing in both, but only the older overlay also stops drawing on every pause.
 */
#include "scripts/hud/HudOverlays.h"

#include <utility>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Font.h"
#include "game/facade/BrenicEngine.h"
#include "game/ui/YLabel.h"
#include "game/ui/YPrompt.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using com::corvex::Engine;
using com::corvex::behavior::Script;
using com::corvex::graphics::G;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::paused;
using support::wholeOf;

namespace {

using GPtr = std::shared_ptr<G>;

/// The engine's labels and prompt entries, as they are now (a snapshot:
/// drawing changes neither list, but the copy keeps each walk safe).
template <class T>
std::vector<std::shared_ptr<T>> recordsOf(const runtime::ListPtr& list) {
    // An absent list gives an empty result, so callers can loop without a null test of their own.
    std::vector<std::shared_ptr<T>> out;
    if (!list) return out;
    // An entry that is not a T is skipped, so the result can be shorter than the list and its
    // positions need not match the list's.
    for (const auto& v : *list)
        if (auto r = v.objectAs<T>()) out.push_back(std::move(r));
    return out;
}

/// The font a text is drawn in: the context's current one, else the
/// context's default, which drawString falls back to.
Script::FontPtr currentFont(const G& g) { return g.font ? g.font : g.defaultFont; }

// Every use divides by this value, so a scale of zero or below is replaced by 1 to keep the
// results finite.
double scale() { return Engine::SCALE > 0 ? Engine::SCALE : 1; }

// The lists belong to the engine, not to an overlay, so each call is one ageing step for whoever
// draws them. Calling it twice in a step would age the texts twice.
void ageBoth() {
    BrenicEngine::updateMessages();
    BrenicEngine::updatePrompt();
}

bool hudIsOpen() {
    // Only read while paused: a missing HUD reads as no value, which is false.
    const auto isTrue = [](const Dynamic& v) { return Script::asBoolean(v); };
    // Either view is enough: a card can be shown alone, with _CardSelected set while
    // _InventoryShowing is false.
    return isTrue(Script::getValueForScene("HUD Behavior", "_InventoryShowing")) ||
           isTrue(Script::getValueForScene("HUD Behavior", "_CardSelected"));
}

}  // namespace

// ---- the message overlay ----------------------------------------------------------------

YMessageHandler::YMessageHandler(std::int32_t, Dynamic) {
    // Arguments arrive as a loose list, so each is tested for presence before it is read: a
    // missing number becomes 0 and a missing list null.
    addWhenUpdatedListener(nullptr, makeFunction([this](const List& a) {
                               onUpdate(a.empty() ? 0 : a[0].toFloat(), a.size() > 1 ? a[1].list() : nullptr);
                           }));
    addWhenDrawingListener(nullptr, makeFunction([this](const List& a) {
                               onDraw(support::drawing(a), a.size() > 1 ? a[1].toFloat() : 0,
                                      a.size() > 2 ? a[2].toFloat() : 0, a.size() > 3 ? a[3].list() : nullptr);
                           }));
}

void YMessageHandler::onUpdate(double elapsedTime, const runtime::ListPtr&) {
    if (enabled(*this)) update(elapsedTime);
}

void YMessageHandler::onDraw(const GPtr& g, double, double, const runtime::ListPtr&) {
    if (enabled(*this)) draw(g);
}

void YMessageHandler::update(double) {
    // The elapsed time is ignored: texts age by update steps, not by seconds.
    if (!paused()) ageBoth();
}

// Kind 0 has no case of its own and shares the default with unknown kinds. The result may be null
// when the font field is unset, which draw() allows for when it measures.
Script::FontPtr YMessageHandler::fontOfKind(std::int32_t kind) const {
    switch (kind) {
        case 1: return font_warning;
        case 2: return font_danger;
        case 3: return font_endamage;
        case 4: return font_pldamage;
        case 5: return font_enhps;
        case 6: return font_bonus;
        default: return font_normal;
    }
}

void YMessageHandler::draw(const GPtr& g) {
    if (!g) return;
    // An ordinary pause with no view open keeps the texts on screen, standing still because
    // update() does not age them.
    if (paused() && hudIsOpen()) return;
    g->translateToScreen();
    const double s = scale();

    for (const auto& label : recordsOf<game::ui::YLabel>(BrenicEngine::getMessages())) {
        const FontPtr font = fontOfKind(label->type);
        double x = label->sx;
        const double y = label->sy;
        // These kinds treat sx as the middle of the text, the others as its left edge. With sx
        // 100, a text 30 wide and a scale of 2, x becomes 100 - 30 / 4 = 92.5.
        if (label->type >= 3 && label->type <= 6) {
            // Measured in the font the text is drawn in: its own, or the
            // shadow's when it has none.
            const FontPtr drawn = font ? font : font_black ? font_black : currentFont(*g);
            x = label->sx - support::textWidth(drawn, label->text) / (2 * s);
        }
        // The shadow goes first so that the coloured text covers it and leaves only the offset
        // edge visible.
        g->setFont(font_black);
        g->drawString(label->text, x - 1, y - 1);
        g->setFont(font);
        g->drawString(label->text, x, y);
    }

    const auto prompt = BrenicEngine::getPrompt();
    // Returning here also leaves out the bar, so an empty prompt leaves the bottom of the screen
    // clear.
    if (!prompt || prompt->empty()) return;
    const auto newest = (*prompt)[prompt->size() - 1].objectAs<game::ui::YPrompt>();
    const double w = getScreenWidth(), h = getScreenHeight();
    g->setFont(font_black);
    g->fillColor = BAR_COLOUR;
    // Measured after font_black is set, so the bar's height and the centring below follow the
    // shadow's font, not font_normal.
    const double lineH = support::lineHeight(currentFont(*g));
    g->fillRect(0, h - lineH / s, w, lineH / s);
    // If the newest entry is not a YPrompt, the bar is still drawn, with an empty text.
    const std::string text = newest ? newest->text : std::string();
    // Half of what the text leaves free, made whole. A width of 320 and a text 100 wide at scale 2
    // give (320 - 50) * 0.5 = 135.
    const double px = wholeOf((w - support::textWidth(currentFont(*g), text) / s) * 0.5);
    const double py = wholeOf(h - lineH / s);
    g->drawString(text, px, py - 1);
    g->setFont(font_normal);
    g->drawString(text, px, py);
}

// ---- the older overlay ------------------------------------------------------------------

Design_725_725_YLabelDisplayOld::Design_725_725_YLabelDisplayOld(std::int32_t, Dynamic) {
    // The same attribute rows declare the fields, fill this name map and build the class table
    // below, so a row added there reaches all three.
    nameMap = support::names({Y_LABEL_DISPLAY_OLD_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_725_725_YLabelDisplayOld::init() {
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) { update(); }));
    addWhenDrawingListener(nullptr, makeFunction([this](const List& a) { draw(support::drawing(a)); }));
}

Script::FontPtr Design_725_725_YLabelDisplayOld::fontOfKind(std::int32_t kind) const {
    return kind == 1 ? _MessageFont1 : kind == 2 ? _MessageFont2 : _MessageFont0;
}

void Design_725_725_YLabelDisplayOld::update() {
    if (enabled(*this) && !paused()) ageBoth();
}

void Design_725_725_YLabelDisplayOld::draw(const GPtr& g) {
    // Unlike the newer overlay, this tests for being enabled inside draw() itself, so a direct
    // call is held back too.
    if (!g || !enabled(*this) || paused()) return;
    g->translateToScreen();
    for (const auto& label : recordsOf<game::ui::YLabel>(BrenicEngine::getMessages())) {
        g->setFont(fontOfKind(label->type));
        g->drawString(label->text, label->sx, label->sy);
    }
    const double h = getScreenHeight(), s = scale();
    double i = 0;
    for (const auto& entry : recordsOf<game::ui::YPrompt>(BrenicEngine::getPrompt())) {
        g->setFont(fontOfKind(entry->type));
        const double lineH = support::lineHeight(currentFont(*g));
        // Row i has its top i + 1 line heights above the bottom edge, measured in the entry's own
        // font. With a height of 240, lines of 16 and a scale of 2, the first two entries stand at
        // 232 and 224.
        g->drawString(entry->text, 3, wholeOf(h - (i + 1) * lineH / s));
        ++i;
    }
}

RUNTIME_CLASS_TABLE(YMessageHandler, "scripts.YMessageHandler")
    Y_MESSAGE_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(onUpdate)
    RUNTIME_METHOD(onDraw)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(draw)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(YMessageHandler)

RUNTIME_CLASS_TABLE(Design_725_725_YLabelDisplayOld, "scripts.Design_725_725_YLabelDisplayOld")
    Y_LABEL_DISPLAY_OLD_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_725_725_YLabelDisplayOld)

}  // namespace scripts
