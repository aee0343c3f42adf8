/*
 * Checks two lists of short-lived messages: the prompt line and the labels floating over actors.
 * Senders append entries, and an update call counts them down, moves the labels and removes the
 * expired ones. BrenicEngine and the YPrompt and YLabel statics work on the same lists, so tests
 * write through one and read through the other. The lists are handed out as shared pointers to
 * dynamic values, so each entry is cast back before its fields are read. Time passes only through
 * update calls, which makes the lifetimes exact counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/player/CharacterData.h"
#include "game/player/Mobile.h"
#include "game/ui/YLabel.h"
#include "game/ui/YPrompt.h"
#include "runtime/ClassTable.h"
#include "runtime/List.h"
#include "runtime/Statics.h"
#include "UiTestSupport.h"


namespace {

using com::corvex::models::Actor;
using game::facade::BrenicEngine;
using game::ui::PromptMessage;
using game::ui::YLabel;
using game::ui::YPrompt;
using Names = std::vector<std::string>;

// Handles both lists by trying each entry as a prompt and then as a label; an entry that is
// neither is left out, so compare size() as well where that matters.
Names texts(const runtime::ListPtr& list) {
    Names out;
    for (const auto& d : *list) {
        if (auto p = d.objectAs<YPrompt>()) out.push_back(p->text);
        else if (auto l = d.objectAs<YLabel>()) out.push_back(l->text);
    }
    return out;
}

/// A HUD actor 20 wide whose top left is at (x, y).
std::shared_ptr<Actor> actorAt(double x, double y) {
    auto a = std::make_shared<Actor>();
    a->isHUD = true;
    a->cacheWidth = 20;
    // realX is the horizontal centre and realY the top edge: with a width of 20, x = 90 gives
    // realX = 100.
    a->realX = x + 10;
    a->realY = y;
    return a;
}

TEST(PromptLine, KeepsTheLast20EntriesOldestFirst) {
    ui_test::UiStage stage;
    // One more than the list holds, so "1" has to make room when "21" arrives.
    for (int i = 1; i <= 21; ++i) BrenicEngine::send_to_char_gb(std::to_string(i));
    Names want;
    for (int i = 2; i <= 21; ++i) want.push_back(std::to_string(i));
    EXPECT_EQ(texts(BrenicEngine::getPrompt()), want);
    EXPECT_EQ(BrenicEngine::getPrompt()->front().objectAs<YPrompt>()->type, 0);
    // The other sender writes nothing on the prompt line.
    BrenicEngine::send_to_char("label text");
    EXPECT_EQ(BrenicEngine::getPrompt()->size(), 20u);
    YPrompt::send_to_char_gb("kind 2", 2);
    EXPECT_EQ(BrenicEngine::getPrompt()->back().objectAs<YPrompt>()->type, 2);
}

TEST(PromptLine, AnEntryLives400UpdatesAndExpiredNeighboursLeaveOnePerUpdate) {
    ui_test::UiStage stage;
    YPrompt::send_to_char_gb("once", std::nullopt);
    // After 400 updates the entry has run down but is still listed; the update that finds it at
    // zero removes it.
    for (int i = 0; i < 400; ++i) BrenicEngine::updatePrompt();
    EXPECT_EQ(texts(YPrompt::get_prompt()), Names{"once"});
    BrenicEngine::updatePrompt();
    EXPECT_TRUE(YPrompt::get_prompt()->empty());

    for (const char* t : {"a", "b", "c"}) YPrompt::send_to_char_gb(t, std::nullopt);
    // Expires a and b, which stand next to each other. The first update takes out only a, and b
    // goes with the second.
    for (int i : {0, 1}) (*YPrompt::get_prompt())[i].objectAs<YPrompt>()->expiry = 0;
    YPrompt::update_prompt();
    EXPECT_EQ(texts(YPrompt::get_prompt()), (Names{"b", "c"}));
    YPrompt::update_prompt();
    EXPECT_EQ(texts(YPrompt::get_prompt()), Names{"c"});

    // Anything else written into the list by name leaves at the next update.
    YPrompt::get_prompt()->push_back(runtime::Dynamic(7));
    YPrompt::update_prompt();
    EXPECT_EQ(YPrompt::get_prompt()->size(), 1u);
}

TEST(PromptLine, ClearingGivesANewListAndLeavesTheOldOneAsItWas) {
    ui_test::UiStage stage;
    BrenicEngine::send_to_char_gb("kept");
    // Holds on to the list itself, not a copy of its entries. This also keeps the old list alive,
    // so its address cannot be reused and the inequality below means something.
    auto before = BrenicEngine::getPrompt();
    BrenicEngine::clearPrompt();
    EXPECT_EQ(texts(before), Names{"kept"});
    EXPECT_NE(BrenicEngine::getPrompt(), before);
    EXPECT_TRUE(BrenicEngine::getPrompt()->empty());
}

TEST(PromptMessages, PositionTextsGiveZeroOrOneAndOthersReport) {
    ui_test::UiStage stage;
    // The match is case sensitive: "Prompt" is reported and falls back to 0, the same number that
    // "prompt" gets without a report.
    const struct {
        const char* position;
        int want;
        bool reported;
    } cases[] = {{"prompt", 0, false}, {"label", 1, false}, {"Prompt", 0, true}, {"", 0, true}};
    for (const auto& c : cases) {
        ui_test::TraceLines trace;
        auto m = PromptMessage::create("greeting", "Hello", 3, c.position);
        EXPECT_EQ(m->position, c.want) << c.position;
        EXPECT_EQ(m->name, "greeting");
        EXPECT_EQ(m->message, "Hello");
        EXPECT_EQ(m->type, 3);
        const auto lines = trace.take();
        if (c.reported) {
            ASSERT_EQ(lines.size(), 1u) << c.position;
            EXPECT_EQ(lines[0], std::string("BrenicEngine Error PM00: Prompt Message no Position=") + c.position);
        } else {
            EXPECT_TRUE(lines.empty()) << c.position;
        }
    }
    runtime::resetAllStatics();  // the reports' error log
}

TEST(FloatingLabels, DamageAndExperienceRiseOverTheActor) {
    ui_test::UiStage stage;
    auto a = actorAt(90, 50);
    const struct {
        int damage;
        const char* text;
    } cases[] = {{12, "-12"}, {1, "-1"}, {0, "0"}, {-4, "0"}};
    // Damage of zero or less is shown as "0" without a sign. The label starts at the actor's
    // centre, 90 + 10 = 100, and 8 pixels over its top, 50 - 8 = 42.
    for (const auto& c : cases) {
        YLabel::clear_messages();
        YLabel::damage_message(a, c.damage);
        auto l = YLabel::get_messages()->back().objectAs<YLabel>();
        EXPECT_EQ(l->text, c.text);
        EXPECT_EQ(l->sx, 100);
        EXPECT_EQ(l->sy, 42);
        EXPECT_EQ(l->type, 3);
        EXPECT_EQ(l->expiry, 75);
    }
    YLabel::exp_message(a, 30);
    auto l = YLabel::get_messages()->back().objectAs<YLabel>();
    EXPECT_EQ(l->text, "+30 exp");
    EXPECT_EQ(l->sy, 48);
    EXPECT_EQ(l->type, 6);
    // Each update: one count down, the drift over the step.
    const double y = l->sy;
    YLabel::update_messages();
    // An experience label therefore starts at 90, longer than the 75 of a damage label.
    EXPECT_EQ(l->expiry, 89);
    EXPECT_DOUBLE_EQ(l->sy, y - 4.0 / com::corvex::Engine::STEP_SIZE);
    YLabel::damage_message(nullptr, 5);
    // The last damage label and the experience label; a null actor adds none.
    EXPECT_EQ(YLabel::get_messages()->size(), 2u);
}

TEST(FloatingLabels, AMobsHitPointLabelFollowsItsActorAndIsRefreshedInPlace) {
    ui_test::UiStage stage;
    auto mob = std::make_shared<game::player::Mobile>();
    mob->yactor = std::make_shared<game::actors::YActor>();
    mob->actor = actorAt(90, 50);
    // The label finds its actor through this link, so it has to be set before the message is sent.
    mob->yactor->owner = mob->actor;
    mob->charData = std::make_shared<game::player::CharacterData>();
    mob->charData->hp = -3;
    YLabel::mob_hp_message(mob);
    ASSERT_EQ(YLabel::get_messages()->size(), 1u);
    auto label = YLabel::get_messages()->front().objectAs<YLabel>();
    // Negative hit points are shown as 0.
    EXPECT_EQ(label->text, "[0]");
    EXPECT_EQ(label->sy, 46);
    EXPECT_EQ(mob->yactor->hpmsg, label);

    // Runs the count down part of the way, so that the 125 checked below can only come from the
    // refresh.
    for (int i = 0; i < 50; ++i) YLabel::update_messages();
    mob->charData->hp = 17;
    YLabel::mob_hp_message(mob);
    // The same label object got the new text, so a mob that is hit repeatedly does not stack up
    // labels.
    EXPECT_EQ(YLabel::get_messages()->size(), 1u);
    EXPECT_EQ(label->text, "[17]");
    EXPECT_EQ(label->expiry, 125);

    // It follows the actor: centre, 4 pixels over its top.
    mob->actor->realX = 210;
    mob->actor->realY = 80;
    YLabel::update_messages();
    EXPECT_EQ(label->sx, 210);
    EXPECT_EQ(label->sy, 76);

    // Expired, the actor forgets it; the next message makes a new label
    // where the actor is now.
    for (int i = 0; i < 125; ++i) YLabel::update_messages();
    EXPECT_TRUE(YLabel::get_messages()->empty());
    EXPECT_EQ(mob->yactor->hpmsg, nullptr);
    YLabel::mob_hp_message(mob);
    auto fresh = YLabel::get_messages()->front().objectAs<YLabel>();
    // The test still holds the old label, so the new one cannot have been given the same address.
    EXPECT_NE(fresh, label);
    EXPECT_EQ(fresh->sx, 210);

    // Its actor gone, the label leaves at the next update.
    mob->yactor->owner.reset();
    YLabel::update_messages();
    EXPECT_TRUE(YLabel::get_messages()->empty());
}

TEST(FloatingLabels, ALabelOfNoTimeLeavesUnmovedAndClearingKeepsAnEarlierList) {
    ui_test::UiStage stage;
    // A count of 0 with a drift of 3 both ways: expiry is checked before the move, so the position
    // stays at (5, 6).
    auto l = YLabel::send_to_char("gone", 5, 6, 0, std::nullopt, 3.0, 3.0);
    YLabel::send_to_char("stays", 0, 0, 10, 1, std::nullopt, std::nullopt);
    BrenicEngine::updateMessages();
    EXPECT_EQ(texts(BrenicEngine::getMessages()), Names{"stays"});
    EXPECT_EQ(l->sx, 5);
    EXPECT_EQ(l->sy, 6);
    auto before = BrenicEngine::getMessages();
    BrenicEngine::clearMessages();
    EXPECT_EQ(texts(before), Names{"stays"});
    EXPECT_TRUE(BrenicEngine::getMessages()->empty());
    EXPECT_EQ(YLabel::typeConversion->at("enhealth"), runtime::Dynamic(5));
    EXPECT_EQ(YLabel::typeConversion->size(), 7u);
}

}  // namespace
