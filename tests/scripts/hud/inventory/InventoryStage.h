#pragma once

// The inventory screen's stage: the isometric stage with behaviours, whose
// game data knows the card, button, manager, chest and card-on-click
// behaviours by their design IDs, makes actor types of group 12 that carry
// them, finds those types by name, and draws text in a font of boxes ten
// pixels high and five wide.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Painted.h"
#include "RoomStage.h"
#include "com/corvex/Data.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorInstance.h"
#include "com/corvex/behavior/SceneScript.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "corvex/actor/ActorFixture.h"
#include "runtime/ClassTable.h"

namespace inventory_test {

using namespace room_test;
using runtime::Dynamic;
using Strings = std::vector<std::string>;

/// A scene behaviour that notes every message it hears by name.
class Heard : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Heard, SceneScript)
    Heard(std::int32_t, runtime::Dynamic) {}
    Strings messages;
    void forwardMessage(const std::string& msg) override { messages.push_back(msg); }
    void _customBlock_hud_setmessage(const Dynamic& text) { messages.push_back("message " + text.toText()); }
};

inline Dynamic text(const std::string& s) { return Dynamic(s); }
inline Dynamic num(double v) { return Dynamic(v); }
inline runtime::ListPtr list(std::initializer_list<Dynamic> values) { return std::make_shared<runtime::List>(values); }

struct InventoryStage : RoomStage {
    static constexpr std::int32_t CARD = 551, BUTTON = 658, MANAGER = 659, CHEST = 3200, CLICK = 552;
    static constexpr std::int32_t GROUP = 12, FONT_HEIGHT = 10;
    std::shared_ptr<com::corvex::utils::LazyStringMap> names;

    void SetUp() override {
        RoomStage::SetUp();
        Engine::screenWidth = 480;
        Engine::screenHeight = 272;
        names = std::make_shared<com::corvex::utils::LazyStringMap>(std::make_shared<runtime::TextMap>(), nullptr);
        com::corvex::Data::instance->resourceMap = names;
        com::corvex::Data::instance->behaviors =
            std::make_shared<com::corvex::utils::LazyIntMap>(std::make_shared<runtime::IntMap>(), nullptr);
        behavior(CARD, "Card Behavior", "scripts.Design_551_551_CardBehavior");
        behavior(BUTTON, "Inventory Button", "scripts.Design_658_658_InventoryButton");
        behavior(CHEST, "Chest Manager", "scripts.Design_666_666_ChestManager");
        if (!engine->groups) engine->groups = std::make_shared<runtime::IntMap>();
        (*engine->groups)[GROUP] = Dynamic(std::make_shared<com::corvex::models::actor::Group>(GROUP, "Buttons"));
        resources->set(1385, Dynamic(painted::boxFont(FONT_HEIGHT)));
        resources->set(1386, Dynamic(painted::boxFont(FONT_HEIGHT)));
    }

    /// A behaviour of the game data: what an actor type's attachment names.
    void behavior(std::int32_t id, const std::string& name, const std::string& classname) {
        auto b = std::make_shared<com::corvex::behavior::Behavior>(nullptr, engine, id, name, classname, true, false,
                                                                   std::make_shared<runtime::TextMap>(), "actor",
                                                                   false);
        com::corvex::Data::instance->behaviors->set(id, Dynamic(b));
    }

    /// An actor type of group 12 named `name`, of frames w x h for the
    /// animations, whose actors carry the behaviours of those IDs.
    ActorTypePtr kind(std::int32_t id, const std::string& name, std::int32_t w, std::int32_t h,
                      const std::vector<std::string>& animations, std::initializer_list<std::int32_t> behaviors) {
        std::vector<std::shared_ptr<com::corvex::models::actor::Animation>> frames;
        for (std::size_t i = 0; i < animations.size(); ++i) {
            auto a = actorfixture::animation(static_cast<std::int32_t>(i), animations[i], w, h, 0, 0);
            a->frames = std::make_shared<runtime::List>();
            a->frames->push_back(Dynamic(solid(w, h, 0xFF406080u)));
            frames.push_back(a);
        }
        auto sprite = actorfixture::sprite(frames, 0);
        sprite->ID = nextSprite++;
        resources->set(sprite->ID, Dynamic(sprite));
        auto values = std::make_shared<runtime::TextMap>();
        for (std::int32_t b : behaviors)
            (*values)[std::to_string(b)] =
                Dynamic(std::make_shared<com::corvex::behavior::BehaviorInstance>(b, std::make_shared<runtime::TextMap>()));
        auto t = std::make_shared<com::corvex::models::actor::ActorType>(id, -1, name, GROUP, sprite->ID, values,
                                                                         nullptr, 1, false, false, true);
        resources->set(id, Dynamic(t));
        names->set(name, Dynamic(t));
        return t;
    }

    /// The script of the actor's behaviour of that name.
    template <class T>
    static std::shared_ptr<T> script(const ActorPtr& a, const std::string& name) {
        if (!a || !a->behaviors || !a->behaviors->cache) return nullptr;
        const auto found = a->behaviors->cache->find(name);
        if (found == a->behaviors->cache->end()) return nullptr;
        const auto b = found->second.objectAs<com::corvex::behavior::Behavior>();
        return b ? std::dynamic_pointer_cast<T>(b->script) : nullptr;
    }

    /// A scene behaviour that notes what it hears, under the display name.
    std::shared_ptr<Heard> heard(const std::string& name) {
        return attach<Heard>(nullptr, name, "inventory_test.Heard", [](Heard&) {});
    }

    /// The live actors of the type, in making order.
    static std::vector<ActorPtr> liveOf(const ActorTypePtr& t) {
        std::vector<ActorPtr> out;
        if (const auto all = Script::getActorsOfType(t))
            for (const Dynamic& v : *all)
                if (auto a = v.objectAs<com::corvex::models::Actor>(); a && !a->recycled && !a->dead) out.push_back(a);
        return out;
    }
};

}  // namespace inventory_test
