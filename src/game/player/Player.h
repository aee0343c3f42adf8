#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::actors {
class YActor;
class YAState;
class YAStateAnimation;
class YObject;
}  // namespace game::actors

namespace game::sound {
class YSound;
}

namespace game::player {

class CharacterData;
class Mobile;

/// The player character (a class of statics): the numbers the player data
/// sets, its game actor and character data, its inventory of objects
/// (`YObject`) with the equipped flags, the shield, the lit light and its
/// fuel, the object within reach, the strength boost, the values saved over
/// a change of map, and the per-step rules of walking, jumping, attacking,
/// taking damage, the energy refill and the light's fuel.
///
/// Units: a walk accelerates the player's game actor by a tenth of the
/// walking speed per step up to the walking speed, which is `WALK_SPEED`
/// tiles per 10 ms step (times the current map's tile size, in grid pixels
/// per millisecond of `YActor.update`). Energy refills one point per
/// `EN_REFILL_STEP` steps, the strength boost's multiplier times faster;
/// the lit light burns one point of its "Fuel" per `FUEL_TICKS` steps (a
/// lamp's "Max Fuel" of 150,000 lasts 25 minutes) and goes out at 0.
class Player : public runtime::Object {
    RUNTIME_CLASS(Player, runtime::Object)
public:
    using YActorPtr = std::shared_ptr<actors::YActor>;
    using AnimationPtr = std::shared_ptr<actors::YAStateAnimation>;
    using StatePtr = std::shared_ptr<actors::YAState>;
    using YObjectPtr = std::shared_ptr<actors::YObject>;
    using SoundPtr = std::shared_ptr<sound::YSound>;

    Player() = delete;

    // Set by the player data.
    static inline std::int32_t start_hp = 20;
    static inline std::int32_t start_en = 20;
    static inline std::int32_t curr_hp = 20;
    static inline std::int32_t curr_en = 20;
    static inline std::int32_t gold = 0;
    static inline std::int32_t curr_exp = 0;
    static inline std::int32_t perm_exp = 0;
    static inline double jump_vz = 0;
    static inline double WALK_SPEED = 0.375;
    static inline std::string animdir;
    static inline std::map<std::string, AnimationPtr> animations;
    /// Sound name to sound: "step", "strike", "shoot", "hurt", "lightoff"
    /// are played by these rules when present.
    static inline std::map<std::string, SoundPtr> soundMap;

    // The running player.
    static inline YActorPtr yactor;
    static inline std::shared_ptr<CharacterData> charData;
    /// The objects carried, in the order they were taken.
    static inline std::vector<YObjectPtr> inventory;
    static inline YObjectPtr shield;
    static inline YObjectPtr nearObject;
    static inline YObjectPtr nearObject_temp;
    /// The lit light object, or null.
    static inline YObjectPtr lightObject;
    static inline std::int32_t ticks = 0;
    static inline double boost_multiplier = 1;
    static inline std::int32_t boost_ticks = 0;
    static inline double strength_modifier = 0;
    /// Refill progress: a point of energy each 100 (times the boost).
    static inline double en_refill = 0;
    static inline std::int32_t fuel_ticks = 0;

    // Saved over a change of map.
    static inline double save_gx = 0;
    static inline double save_gy = 0;
    static inline double save_gz = 0;
    static inline std::string save_state = "idle";
    static inline std::int32_t save_dir = 1;
    static inline bool save_state_transition = false;

    static constexpr double EN_REFILL_STEP = 100;
    static constexpr std::int32_t FUEL_TICKS = 1;
    static constexpr std::int32_t JUMP_HANG = 30;
    static constexpr double STOP_SPEED = 0.3;
    static constexpr double STOP_FACTOR = 0.8;
    static constexpr std::int32_t DAMAGE_TIME = 300;

    // Life of the player.

    static void initialize();
    /// One world step (needs the game actor): ticks, energy refill, the
    /// slow-down outside walking (for a game actor with its keyed states),
    /// the light's fuel, the boost's countdown, the game actor's update,
    /// then the object within reach.
    static void update();
    /// Forgets the game actor, here and in the current map; every
    /// registered mobile's brain forgets "targetYA".
    static void clear();
    static void makeStates(const YActorPtr& ya);

    // Movement and combat (the states' functions).

    static void start_walk();
    static void do_walk();
    static void stop_walk();
    static void do_jump1();
    /// PL09 for a weapon of subtype "generic", PL10 for another unknown one.
    static void start_attack();
    /// The strike itself: damage to the first mobile within the weapon's
    /// reach that the player faces.
    static void do_strike();
    /// The shot itself: a projectile of the weapon's "Projectile" along the
    /// player's facing.
    static void shot();
    static void start_damage();
    static void end_damage();

    // Gold, experience, boost.

    static void addGold(std::int32_t amount);
    static void gainExperience(std::int32_t amount);
    static void loseExperience(std::int32_t amount);
    static void gainExperienceFromMobile(const std::shared_ptr<Mobile>& mobile);
    static void strengthBoost(double multiplier, std::int32_t time, double modifier);

    // Skills of the equipped weapon and shield.

    static std::int32_t skillLevel(const std::string& skill);
    static std::int32_t parrySkill();
    static std::int32_t projectileShieldBlockSkill();
    static std::int32_t shieldBlockSkill();
    static std::int32_t shieldBlockProjectile();
    static std::int32_t shieldBlockStrike();

    // The inventory.

    static void addInventory(const YObjectPtr& object);
    static void removeInventory(const YObjectPtr& object);
    static void removeInventoryByName(const std::string& name);
    static YObjectPtr getObjectFromInventory(const std::string& name);
    static bool hasInventoryByName(const std::string& name);
    static std::int32_t countInventoryByName(const std::string& name);
    /// PL02 for a name of no template.
    static YObjectPtr addInventoryByName(const std::string& name);
    static void zapInventory();
    static bool equip(const std::string& name);
    static std::int32_t equipObject(const YObjectPtr& object, bool unequipSameType = false);
    static std::int32_t unequipObject(const YObjectPtr& object);
    static bool typeIsEquipped(const std::string& type);
    static YObjectPtr firstObjectOfTypeEquipped(const std::string& type);
    /// The first equipped object's template name, "" when none.
    static std::string firstTypeEquipped(const std::string& type);
    /// The statistic of the last inventory object of the name, or null.
    static runtime::Dynamic getStatFromInventory(const std::string& name, const std::string& statistic);
    static void setStatFromInventory(const std::string& name, const std::string& statistic,
                                     const runtime::Dynamic& value);
    /// PL03 (and an empty list) for an object without a template.
    static runtime::ListPtr getInventoryDisplayList(const runtime::NullableText& displayType = std::nullopt);
    static runtime::ListPtr savableInventoryAsList();
    static runtime::ListPtr inventoryAsList();
    /// A row naming no template is traced and passed by.
    static void setInventoryFromList(const runtime::ListPtr& rows);

    // The light.

    static bool turn_first_light_on();
    static void turn_light_on(const YObjectPtr& lightObject);
    static void put_light_out();
    static void light_burn_fuel();

    static void resetStatics();

private:
    static void updateLightIcon();
    static void playSound(const std::string& name);
    /// The grid direction of the movement keys held, (0, 0) for none.
    static bool heldDirection(double& dx, double& dy);
};

/// The object's first statistic of that name as a number truncated toward
/// zero; 0 without the object or the statistic (nothing is reported).
std::int32_t statisticInt(const Player::YObjectPtr& object, const std::string& name);

}  // namespace game::player
