#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models {
class Actor;
}
namespace game::ai {
class YGraphNode;
}
namespace game::map {
class MapNode;
class Sector;
}  // namespace game::map
namespace game::render {
class DrawStackWrapper;
}
namespace game::player {
class CharacterData;
class Mobile;
class Projectile;
}  // namespace game::player
namespace game::ui {
class YLabel;
}
namespace game::world {
class Subsector;
}

namespace game::actors {

class YActorType;
class YAState;
class YObject;
class YCylinder;
class YLight;
class YPhysics;

/// The game's record of one actor of the isometric world (the player's
/// figure, a mobile, a projectile in flight, an object dropped into the
/// scene) over one engine actor, reachable from it through `brenicData`:
/// its grid position and velocity in map pixels, its cell, sector and
/// subsector, its actor type and collision cylinder, the map's solver, its
/// draw-stack entry, its object states and facing, a carried light and the
/// handlers other actors trigger by touching it.
///
/// Ownership: the engine actor, the sector population and the player,
/// mobile or projectile hold the record; it refers to its engine actor,
/// map, cell, sector, subsector, mobile, projectile and object weakly. Its
/// handlers and tasks hold it weakly too, so nothing it holds keeps it.
///
/// The class lives in several files under yactor/: Record.cpp (creation,
/// teardown, small services), Movement.cpp (the update step and moves),
/// Facing.cpp (facing and proximity), States.cpp (object states),
/// Placement.cpp (cell, sector, subsector, layer and screen position),
/// Damage.cpp (collision handlers, damage, the carried light) and
/// YActorTable.cpp (the member table).
class YActor : public runtime::Object {
    RUNTIME_CLASS(YActor, runtime::Object)
public:
    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;
    using Ptr = std::shared_ptr<YActor>;
    using StatePtr = std::shared_ptr<YAState>;
    using Handler = std::function<void(const Ptr&)>;

    std::weak_ptr<com::corvex::models::Actor> owner;
    std::weak_ptr<map::MapNode> map;
    std::weak_ptr<map::Sector> sector;
    std::weak_ptr<world::Subsector> subsector;
    std::weak_ptr<ai::YGraphNode> node;
    std::shared_ptr<YActorType> yat;
    std::weak_ptr<player::Mobile> mob;
    std::weak_ptr<player::Projectile> projectile;
    /// The object (`YObject`) the actor shows.
    std::weak_ptr<YObject> yobject;
    bool freeze = false;
    bool gravity = true;
    bool movable = true;
    bool yaSensor = false;
    double sx = 0, sy = 0;
    double gx = 0, gy = 0, gz = 0;
    double last_gx = 0, last_gy = 0, last_gz = 0;
    double vx = 0, vy = 0, vz = 0;
    bool do_jump_to = false;
    double jump_to_x = 0, jump_to_y = 0;
    std::int32_t hang = 0;
    bool position_updated = true;
    std::shared_ptr<YCylinder> bounding_cyl;
    std::weak_ptr<com::corvex::models::Actor> imageActor;
    /// The actor's entry in the sector draw stacks (the renderer's
    /// `DrawStackWrapper`).
    std::shared_ptr<render::DrawStackWrapper> dsWrapper;
    std::shared_ptr<YPhysics> physics;
    std::int32_t layerIndex = -9;
    std::vector<StatePtr> states;
    std::vector<StatePtr> stateQueue;
    StatePtr idleState;
    StatePtr lastState;
    std::int32_t direction = 1;
    std::shared_ptr<ui::YLabel> hpmsg;
    bool isPlayer = false;
    bool isNPC = false;
    bool isProjectile = false;
    bool isObject = false;
    bool player_collide = false;
    bool player_collide_temp = false;
    bool player_zcollide = false;
    bool player_zcollide_temp = false;
    bool onGround = false;
    bool onGround_temp = false;
    Handler xyCollisionHandler;
    Handler zCollisionHandler;
    Handler xyCollisionHandlerNPC;
    bool recastMe = false;
    std::shared_ptr<YLight> light;

    /// Direction code of each 45-degree sector of the facing angle, and the
    /// facing angle of each code 0 to 9.
    static std::vector<std::int32_t> dirLookupCodes;
    static std::vector<std::int32_t> rev_dirLookupCodes;

    YActor() = default;

    // The record (yactor/Record.cpp).

    /// The game actor of the engine actor on the current map's cell at grid
    /// (x, y, z); its grid position comes from the engine actor's scene
    /// position. YA00 without a current map, YA01 outside the grid; null
    /// after either.
    static Ptr makeYActor(const ActorPtr& actor, double x, double y, double z,
                          const std::shared_ptr<YActorType>& yat);
    /// The record on the cell: in the cell's sector's population, drawn only
    /// in the camera's sector, its states built at once for a player type
    /// using the state manager. Null for a missing cell or a cell in no
    /// sector (YA16).
    static Ptr create(const ActorPtr& owner, const std::shared_ptr<YActorType>& yat,
                      const std::shared_ptr<YCylinder>& bounding_cyl, const std::shared_ptr<ai::YGraphNode>& node);
    /// Ends the actor: its label goes, the player forgets it, the engine
    /// actor is recycled (whose when-killed listener clears the record).
    void killMe();
    /// Out of the draw stack, the solver and the sector.
    void clear();
    /// Out of the solver and the sector.
    void physicsClear();
    /// Runs `fn` once after `delay` milliseconds, owned by the engine actor.
    void doLater(double delay, const runtime::Dynamic& fn);
    std::shared_ptr<player::CharacterData> getCharData() const;
    std::shared_ptr<map::MapNode> in_map() const;
    std::shared_ptr<map::Sector> in_sector() const;

    // Movement (yactor/Movement.cpp).

    void update();
    void xy_move_by(double dx, double dy, bool raw = false);
    void z_move_by(double dz, bool raw = false);
    void set_gx(double x);
    void set_gy(double y);
    void set_gz(double z);
    void XYAccelerate(double x, double y, double limit, double ignored, double step);
    void XYDecelerate(double factor);
    double velocity() const;
    void jump_to(double x, double y);

    // Facing and proximity (yactor/Facing.cpp).

    std::int32_t getDirection() const { return direction; }
    void setDirection(std::int32_t code);
    void setDirectionToAngle(double angle);
    void setDirectionToPoint(double x, double y);
    void turn_by(double delta);
    double facing_angle() const;
    double angle_to(const Ptr& other) const;
    bool is_facing_h(const Ptr& other, double hfov = 0) const;
    bool is_facing_v(const Ptr& other, double vfov = 0) const;
    bool is_facing(const Ptr& other, double hfov = 0, double vfov = 0) const;
    double proximity_to(const Ptr& other) const;
    double z_proximity_to(const Ptr& other) const;
    bool is_close_to(const Ptr& other, double reach = 0.375) const;
    bool is_close_to_object(const Ptr& other) const;
    /// The code of the 45-degree sector of the angle (0 beyond one turn).
    static std::int32_t codeOfAngle(double angle);
    /// The facing angle of a code (0 outside 0..9).
    static double angleOfCode(std::int32_t code);

    // States (yactor/States.cpp).

    StatePtr currentState() const;
    std::string getStateName() const;
    StatePtr getState(const std::string& name) const;
    std::string stateString() const;
    void setAnimation();
    void copyAnimation(const ActorPtr& actor) const;
    void forceState(const std::string& name, std::int32_t expiry = 0, bool clear = true);
    void requestState(const std::string& name, std::int32_t expiry = 0);
    void nextState();
    void initializeYAState(bool controls = false);

    // Placement (yactor/Placement.cpp).

    void positionUpdate();
    void positionActor();

    // Collision handlers, damage, the carried light (yactor/Damage.cpp).

    void projectileDamage(const Ptr& target);
    void spikeDamage(const Ptr& other);
    void spikesInstaKill(const Ptr& other);
    void makeLight(double radius, double fRadius, double power, double sectorAmbient);
    /// Moves the carried light to the record; the sector casts its lights
    /// again when it moved.
    void updateLight();
    /// Has the sector cast its lights again (the carried light came, went
    /// or changed).
    void relight();
    void removeLight();

    // For C++ callers.

    ActorPtr ownerActor() const { return owner.lock(); }
    std::shared_ptr<map::MapNode> mapNode() const { return map.lock(); }
    std::shared_ptr<map::Sector> currentSector() const { return sector.lock(); }
    Ptr self() { return std::static_pointer_cast<YActor>(shared_from_this()); }
    /// The engine actor's text form for messages ("null" without one).
    std::string ownerText() const;
    /// The scene position at which an engine actor gets the grid position
    /// (gx, gy, gz) of the current map from `makeYActor` with the type (the
    /// levels side by side, one strip of the grid's width each); false
    /// without a current map.
    static bool sceneAtGrid(double gx, double gy, double gz, const YActorType& yat, double& sceneX, double& sceneY);

    static void resetStatics();

private:
    void construct(const ActorPtr& owner, const std::shared_ptr<YActorType>& yat,
                   const std::shared_ptr<YCylinder>& bounding_cyl, const std::shared_ptr<ai::YGraphNode>& node);
    void bindHandlers();
    void tryMapExits();
    /// A projectile's record that met a wall or a refused cell: its engine
    /// projectile killed, or the record itself without one.
    void endAsProjectile();
    void controlPressed(const std::string& control);
    void runStateTask(bool continuous);
    /// The engine actor is gone or no longer shows this record.
    bool ended() const;
    /// Writes the circle's place into the sector's copy of its circles.
    void footMoved();
    /// Where the record's circle last stood in the sector's copy.
    std::size_t footSlot_ = 0;
};

using YActorPtr = std::shared_ptr<YActor>;

}  // namespace game::actors
