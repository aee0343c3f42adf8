// The HUD's overlay, drawn every frame: the backdrop and the highlighted
// card's name while the inventory or a card is open, the pause notice, the
// near-object label, the prompt line with its two-frame lease and the
// newest message lines; and the recording of message lines.

#include <algorithm>
#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/actor/Group.h"
#include "game/facade/BrenicEngine.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"
#include "scripts/hud/hudbehavior/Support.h"

namespace scripts {

using com::corvex::Engine;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using support::enabled;

// ---- message lines ------------------------------------------------------------------------

void Design_319_319_HUDBehavior::_customBlock_hud_setmessage(const Dynamic& text) {
    _MessageData = hud::args({Dynamic(hud::lineText(text)), Dynamic(MESSAGE_LIFE)});
    if (!_Messages) _Messages = std::make_shared<List>();
    _Messages->insert(_Messages->begin(), Dynamic(_MessageData));
}

void Design_319_319_HUDBehavior::_customBlock_hud_msg2(const Dynamic& text) {
    const std::string t = hud::lineText(text);
    if (_Messages)
        for (const Dynamic& r : *_Messages)
            if (const runtime::ListPtr record = r.list(); record && !record->empty() && (*record)[0].toText() == t)
                return;
    _customBlock_hud_setmessage(Dynamic(t));
}

std::vector<std::string> Design_319_319_HUDBehavior::shownLines() const {
    std::vector<std::string> out;
    if (!_Messages) return out;
    for (const Dynamic& r : *_Messages) {
        if (out.size() >= SHOWN_LINES) break;
        const runtime::ListPtr record = r.list();
        if (!record || record->size() < 2) continue;
        if (!(support::numberOf((*record)[1]) > 0)) break;
        out.push_back((*record)[0].toText());
    }
    return out;
}

// ---- the overlay ----------------------------------------------------------------------------

namespace {

using G = com::corvex::graphics::G;

double lineHeightOf(const std::shared_ptr<G>& g) { return support::lineHeight(g->font) / Engine::SCALE; }

/// The text centred across the screen with its top at y, in the current font.
void centred(const std::shared_ptr<G>& g, const std::string& text, double y) {
    const double w = support::textWidth(g->font, text) / Engine::SCALE;
    g->drawString(text, (com::corvex::behavior::Script::getScreenWidth() - w) * 0.5, y);
}

void useFont(const std::shared_ptr<G>& g, const std::shared_ptr<com::corvex::models::Font>& font) {
    if (font && font != g->font) g->setFont(font);
}

}  // namespace

void Design_319_319_HUDBehavior::draw(const List& args) {
    ++drawnFrames_;
    if (!enabled(*this)) return;
    auto g = support::drawing(args);
    if (!g) return;
    g->translateToScreen();
    const double screenH = getScreenHeight();

    if (engine && engine->isPaused()) {
        useFont(g, _AuxFont);
        if (_InventoryShowing || _CardSelected) {
            setDrawingLayer(engine->getLayerById(BACKDROP_LAYER));
            g->fillColor = BACKDROP_COLOUR;
            g->fillRect(0, 0, getScreenWidth(), screenH);
            setDrawingLayerToSceneLayer();
            const double index = std::floor(_SelectedCardIndex);
            if (_MainInventory && index >= 0 && _VisibleIconList && index < double(_VisibleIconList->size())) {
                setDrawingLayer(engine->getLayerById(CARD_LAYER));
                auto card = (*_VisibleIconList)[std::size_t(index)].objectAs<com::corvex::models::Actor>();
                if (card) {
                    g->moveTo(card->getScreenX(), card->getScreenY());
                    card->drawImage(g);
                    useFont(g, _MainFont);
                    g->moveTo(0, 0);
                    _msg = card->getValue("Card Behavior", "_DisplayName").toText();
                    centred(g, _msg, screenH - (lineHeightOf(g) + 6));
                }
            }
        } else {
            centred(g, "(Paused)", screenH - (lineHeightOf(g) + 2));
        }
        return;
    }

    useFont(g, _MainFont);
    const double h = lineHeightOf(g);
    if (!_Player || !_Player->isAlive())
        if (auto group = getActorGroup(PLAYER_GROUP); group && group->list)
            for (const Dynamic& v : List(*group->list))
                if (auto a = v.objectAs<com::corvex::models::Actor>(); hud::live(a)) _Player = a;
    // While the room loads, its own bar and name stand at the foot of the
    // screen: the lines wait there for the player to be placed.
    const bool placed = _Player != nullptr;

    const runtime::ListPtr prompt = BrenicEngine::getPrompt();
    double labelY = screenH;
    if (BrenicEngine::isNearObject()) {
        const runtime::NullableText name = BrenicEngine::nearObjectDisplayName();
        _msg = "[ " + (name ? *name : std::string()) + " ]";
        labelY = prompt && !prompt->empty() ? screenH - (2 * h + 1) : screenH - h;
        if (placed) centred(g, _msg, labelY);
    }
    _y = screenH - (h + 2);
    _n = 100;
    double lineY = _y;
    if (!_PromptString.empty()) {
        if (placed) centred(g, _PromptString, _y);
        _y -= h + 2;
        lineY = _y;
    }
    // The newest live message lines stand above the prompt line and the label.
    lineY = std::min(lineY, labelY - (h + 2));
    for (const std::string& line : shownLines()) {
        if (placed) centred(g, line, lineY);
        lineY -= h + 2;
    }
    if (_ClearPromptString) {
        _ClearPromptString = false;
        _PromptString.clear();
        if (_ActionTriggerQueue) _ActionTriggerQueue->clear();
    } else {
        _ClearPromptString = true;
    }
}

}  // namespace scripts
