#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace com::corvex::models {
class Actor;
}
namespace game::actors {
class YActor;
}
namespace game::player {
class Mobile;
}

namespace game::ui {

/// A floating label over the game world (a damage number, experience
/// gained, an enemy's hit points), and (class-level) the list of live ones
/// in the order made, which the message overlay ages, moves and draws.
///
/// A hit-point label follows the game actor it names in `yactor`, held
/// weakly: that actor holds the label in its `hpmsg`, and the label stands
/// over the actor's engine actor (`owner`).
class YLabel : public runtime::Object {
    RUNTIME_CLASS(YLabel, runtime::Object)

    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;

    std::string text;
    double sx = 0, sy = 0;
    double v_sx = 0, v_sy = 0;
    std::int32_t expiry = 0;
    std::int32_t type = 0;
    std::weak_ptr<actors::YActor> yactor;

    /// Handed out as it is: a list fetched before clear_messages keeps its
    /// labels.
    static inline runtime::ListPtr messages = std::make_shared<runtime::List>();
    /// Kind name to kind number: "normal" 0, "warning" 1, "danger" 2,
    /// "endamage" 3, "pldamage" 4, "enhealth" 5, "bonus" 6.
    static runtime::TextMapPtr typeConversion;

    /// A label, appended to `messages`; see create.
    YLabel(const std::string& text, double sx, double sy, std::int32_t expiry, std::optional<std::int32_t> kind,
           std::optional<double> v_sx, std::optional<double> v_sy);
    static std::shared_ptr<YLabel> create(const std::string& text, double sx, double sy, std::int32_t expiry,
                                          std::optional<std::int32_t> kind, std::optional<double> v_sx,
                                          std::optional<double> v_sy);

    static std::shared_ptr<YLabel> send_to_char(const std::string& text, double sx, double sy, std::int32_t expiry,
                                                std::optional<std::int32_t> kind, std::optional<double> v_sx,
                                                std::optional<double> v_sy);
    /// One update: each label counts down and drifts (a hit-point label
    /// follows its actor); a label at 0 or below leaves (the one that moves
    /// into its place waits for the next update).
    static void update_messages();
    static void clear_messages();
    static runtime::ListPtr get_messages() { return messages; }
    /// "-" and the damage (from 1), else "0", rising over the actor.
    static void damage_message(const ActorPtr& actor, std::int32_t damage);
    /// "+" and the points and " exp", rising over the actor.
    static void exp_message(const ActorPtr& actor, std::int32_t points);
    /// The mob's hit points in brackets over it, or the mob's label refreshed.
    static void mob_hp_message(const std::shared_ptr<player::Mobile>& mob);

    static void resetStatics();
};

}  // namespace game::ui
