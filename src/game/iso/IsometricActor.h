#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
}
namespace com::corvex::models {
class Actor;
}
namespace com::corvex::models::actor {
class ActorType;
}
namespace game::map {
class MetaActor;
}
namespace game::actors {
class YActor;
}

namespace game::iso {

/// The isometric actor layer: turns engine actors into inhabitants of the
/// isometric world and is the one layer that reads and writes the isometric
/// members every engine actor carries (their meaning is given here).
///
/// An isometric actor does not draw itself: a companion image actor made
/// from an actor type stands for it in the bucketed draw stack (an actor
/// made without an image type is its own image, "raw"). Companion image,
/// secondary image and light actors point back through `owner`.
///
/// Every operation takes the engine actor first; a null actor reads as
/// false, 0 or null and changes nothing. Reads outside a per-sector or
/// per-slot list give false, 0 or null; writes beyond the end extend the
/// list; a write at a negative index does nothing.
///
/// Two numberings of an actor's three faces are in use:
/// - face numbering (`isFaceLit`, `setFaceLit`, `hasSectorFace`,
///   `setSectorFace`, the `plane` of image actors): 0 XY, 1 XZ, 2 YZ;
/// - plane numbering (`isPlaneLit`, `setPlaneLit`, the 18 light slots,
///   index plane x 6 + slot): 0 XZ, 1 YZ, 2 XY.
///
/// Bucket membership: the images of an isometric actor always stand in the
/// draw-stack bucket its `bucket` member names, from `makeIsometric` on;
/// replacing an image, changing the secondary image and killing the actor
/// take the images out of that bucket first.
///
/// The class lives in several files under actor/: Registry.cpp (making
/// actors isometric, the registries, the kill listener, meta actors and the
/// z-aware collision listeners), Position.cpp (position, bucket and image
/// accessors), Lighting.cpp (lighting and sector accessors) and the member
/// table in IsometricActorTable.cpp.
class IsometricActor : public runtime::Object {
    RUNTIME_CLASS(IsometricActor, runtime::Object)
    IsometricActor() = delete;

public:
    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;
    using ActorTypePtr = std::shared_ptr<com::corvex::models::actor::ActorType>;
    using ImagePtr = std::shared_ptr<platform::BitmapData>;

    /// Kinds of isometric actor.
    static constexpr std::int32_t ACTOR = 0, WALL = 1, FLOOR = 2;
    /// Light slots: three planes of six.
    static constexpr std::int32_t LIGHT_SLOTS = 18;

    /// Every actor made isometric and not yet killed, in the order they
    /// were made isometric (an actor made isometric twice stands twice).
    static inline std::vector<ActorPtr> isometricRegistry;
    /// The isometric actors marked as light blockers (`setLightBlocker`):
    /// the actors the light model's shadow step finds between a light and
    /// a lit point.
    static inline std::vector<ActorPtr> lightBlockers;

    // The registry (registry of isometric actors, light sources, lit actors).

    /// A new empty registry; the light lists are not touched.
    static void resetRegistry();
    /// Makes the actor isometric of the kind (0 actor, 1 wall, 2 floor),
    /// with a companion image actor of the type, or raw (its own image)
    /// when the type is null.
    static void makeIsometric(const ActorPtr& a, std::int32_t kind, const ActorTypePtr& imageType);
    /// `makeIsometric` without an image type, then `setDiffuse`.
    static void makeIsometricRaw(const ActorPtr& a, std::int32_t kind, const runtime::NullableText& imageName);
    /// New per-sector lists (`DrawStack.MAX_SECTOR` entries of false), new
    /// light-slot lists (18 entries of 0 or null) and an empty sector list.
    static void initializeArrays(const ActorPtr& a);
    /// A directional light shining down, (0, 0, -1) with a cone of 30
    /// degrees; an actor that is a light already is removed first.
    static void registerLightD(const ActorPtr& a);
    /// A light without direction; the direction members are kept.
    static void registerLightF(const ActorPtr& a);
    static void removeLight(const ActorPtr& a);
    /// Lit actors of the modes 0 (per-slot opacities), 1 and 2 (as 0).
    static void registerIlluminable(const ActorPtr& a);
    static void registerIlluminableK(const ActorPtr& a);
    static void registerIlluminableT(const ActorPtr& a);
    /// Lit actors of the animation modes 3 to 6, 32 light levels: 32 the
    /// XY face, 33 the XZ and YZ faces, 34 XZ, 35 YZ.
    static void registerIlluminable32(const ActorPtr& a);
    static void registerIlluminable33(const ActorPtr& a);
    static void registerIlluminable34(const ActorPtr& a);
    static void registerIlluminable35(const ActorPtr& a);
    /// Removes one entry of the lit list.
    static void removeIlluminable(const ActorPtr& a);
    /// Applies the meta actor of that name (IA0A when there is none).
    static void setDataFromMeta(const ActorPtr& a, const runtime::NullableText& metaName,
                                const runtime::NullableText& eventName);
    /// Stores each node's value in the attribute of the actor's behaviour it
    /// names; at the first behaviour the actor lacks IA0B and the end. When
    /// every node was applied and the event name is not empty, shouts
    /// "_customEvent_" + event name.
    static void setDataFromMeta2(const ActorPtr& a, const std::shared_ptr<map::MetaActor>& meta,
                                 const runtime::NullableText& eventName);
    /// A collision listener on the actor: a collision with the target actor
    /// whose vertical extents overlap calls "_customEvent_" + event on the
    /// actor's behaviour of that name.
    static void zCollisionListenerAC(const ActorPtr& a, const runtime::Dynamic& target,
                                     const runtime::NullableText& eventName, const runtime::NullableText& behavior);
    /// The same for collisions with any actor of the target actor type or
    /// group (the type compared first).
    static void zCollisionListenerAG(const ActorPtr& a, const runtime::Dynamic& target,
                                     const runtime::NullableText& eventName, const runtime::NullableText& behavior);
    static void zCollisionListenerAT(const ActorPtr& a, const runtime::Dynamic& target,
                                     const runtime::NullableText& eventName, const runtime::NullableText& behavior);

    // Position, bucket and images.

    /// The game record that places the actor, or null: a record on a map.
    /// Such an actor's engine actor stands where its record projects it onto
    /// the screen, never in the scene's layout: its grid point, velocity and
    /// floor contact are its record's, which the world's step moves against
    /// the map's floors, stairs and walls. A record on no map places nothing.
    static std::shared_ptr<actors::YActor> recordOf(const ActorPtr& a);
    /// The light of such an actor is its record's too: while the actor is a
    /// light of this layer its record carries a light of the actor's reach
    /// and power (full strength to a third of the reach), which lights the
    /// walls of the record's sector as the record moves; without it the
    /// record carries none. The registrations and the reach and power
    /// setters keep the two together.
    static void followRecordLight(const ActorPtr& a);
    /// Grid x: the rounded scene x within its level's strip, plus the
    /// origin; grid y: the rounded scene y plus the origin; grid z: `gridZ`.
    /// For an actor placed by a game record (`recordOf`), the record's.
    static double gridActorX(const ActorPtr& a);
    static double gridActorY(const ActorPtr& a);
    static double gridActorZ(const ActorPtr& a);
    /// The grid velocity; an actor placed by a game record has its record's.
    static double gridActorVelocityX(const ActorPtr& a);
    static double gridActorVelocityY(const ActorPtr& a);
    static double gridActorVelocityZ(const ActorPtr& a);
    static void setGridActorVelocityX(const ActorPtr& a, double v);
    static void setGridActorVelocityY(const ActorPtr& a, double v);
    static void setGridActorVelocityZ(const ActorPtr& a, double v);
    static double gridActorWidth(const ActorPtr& a);
    static double gridActorHeight(const ActorPtr& a);
    /// Always the tile depth.
    static double gridActorDepth(const ActorPtr& a);
    /// Places the actor at the grid coordinate (x in the strip of its
    /// level, less the origin); re-files it unless it is a kind-0 actor,
    /// which the draw stack re-files every frame. An actor placed by a game
    /// record moves its record, which the world's next step projects.
    static void setGridActorX(const ActorPtr& a, double x);
    static void setGridActorY(const ActorPtr& a, double y);
    /// Stores `gridZ`; in a Stacked Map a change of level moves the scene x
    /// by a grid width per level. Re-files as `setGridActorX`.
    static void setGridActorZ(const ActorPtr& a, double z);
    static double getOriginX(const ActorPtr& a);
    static double getOriginY(const ActorPtr& a);
    static void setOriginX(const ActorPtr& a, double v);
    static void setOriginY(const ActorPtr& a, double v);
    static std::int32_t getXOffset(const ActorPtr& a);
    static std::int32_t getYOffset(const ActorPtr& a);
    static void setXOffset(const ActorPtr& a, std::int32_t v);
    static void setYOffset(const ActorPtr& a, std::int32_t v);
    static std::int32_t getDrawStackOffset(const ActorPtr& a);
    static void setDrawStackOffset(const ActorPtr& a, std::int32_t v);
    static std::int32_t getActorBucket(const ActorPtr& a);
    static void setActorBucket(const ActorPtr& a, std::int32_t v);
    static bool isIsometric(const ActorPtr& a);
    static void setIsometric(const ActorPtr& a, bool v);
    static std::int32_t getIsometricType(const ActorPtr& a);
    static void setIsometricType(const ActorPtr& a, std::int32_t v);
    /// Isometric and of kind 0 (actor), 1 (wall), 2 (floor).
    static bool isIsometricActor(const ActorPtr& a);
    static bool isIsometricWall(const ActorPtr& a);
    static bool isIsometricFloor(const ActorPtr& a);
    static double zMinBound(const ActorPtr& a);
    static double zMaxBound(const ActorPtr& a);
    static void setZMinBound(const ActorPtr& a, double v);
    static void setZMaxBound(const ActorPtr& a, double v);
    static bool zGravity(const ActorPtr& a);
    static void setZGravity(const ActorPtr& a, bool v);
    static bool zFloor(const ActorPtr& a);
    static void setZFloor(const ActorPtr& a, bool v);
    /// The on-floor flag of the last velocity iteration; for an actor placed
    /// by a game record, whether the record stood on a floor in its last step.
    static bool isOnFloor(const ActorPtr& a);
    static void setFloorBit(const ActorPtr& a, bool v);
    static bool tempFloorBit(const ActorPtr& a);
    static void setFloorTemp(const ActorPtr& a, bool v);
    static bool getWallBit(const ActorPtr& a);
    static void setWallBit(const ActorPtr& a, bool v);
    static bool isVisible(const ActorPtr& a);
    static void setVisibility(const ActorPtr& a, bool v);
    static bool getRedrawFlag(const ActorPtr& a);
    static void setRedrawFlag(const ActorPtr& a, bool v);
    static ActorPtr getOwner(const ActorPtr& a);
    static std::int32_t getPlane(const ActorPtr& a);
    static ActorPtr getImageActor(const ActorPtr& a);
    static ActorPtr getImageActor2(const ActorPtr& a);
    static bool usesRaw(const ActorPtr& a);
    static bool usesSecondaryImage(const ActorPtr& a);
    static ImagePtr getDiffuse(const ActorPtr& a);
    /// The image of that image resource becomes the diffuse image (IA60
    /// when there is no such resource).
    static void setDiffuse(const ActorPtr& a, const runtime::NullableText& imageName);
    /// Moves the actor's images to the bucket of its grid position when
    /// that changed (IA50 for an actor that is not isometric).
    static void updateBucket(const ActorPtr& a);
    /// Replaces the image actor by a new one of the type.
    static void setImageActor(const ActorPtr& a, const ActorTypePtr& type);
    /// A secondary image actor of the type; a null type switches the
    /// secondary image off and keeps the old companion in `imageActor2`.
    static void setImageActor2(const ActorPtr& a, const ActorTypePtr& type);
    static std::string imageActorAnimation(const ActorPtr& a);
    static void setImageActorAnimation(const ActorPtr& a, const std::string& name);

    // Lighting.

    static double getActorAmbientLight(const ActorPtr& a);
    static void setActorAmbientLight(const ActorPtr& a, double v);
    static double getActorLightDirA(const ActorPtr& a);
    static void setActorLightDirA(const ActorPtr& a, double v);
    static double getActorLightDirX(const ActorPtr& a);
    static double getActorLightDirY(const ActorPtr& a);
    static double getActorLightDirZ(const ActorPtr& a);
    static void setActorLightDirX(const ActorPtr& a, double v);
    static void setActorLightDirY(const ActorPtr& a, double v);
    static void setActorLightDirZ(const ActorPtr& a, double v);
    static double getActorLightLevel(const ActorPtr& a);
    static void setActorLightLevel(const ActorPtr& a, double v);
    static double getActorLightPower(const ActorPtr& a);
    static void setActorLightPower(const ActorPtr& a, double v);
    static double getActorLightReach(const ActorPtr& a);
    static void setActorLightReach(const ActorPtr& a, double v);
    static double getActorLightSpecularity(const ActorPtr& a);
    static void setActorLightSpecularity(const ActorPtr& a, double v);
    static double gridLightOffsetX(const ActorPtr& a);
    static double gridLightOffsetY(const ActorPtr& a);
    static double gridLightOffsetZ(const ActorPtr& a);
    static void setGridLightOffsetX(const ActorPtr& a, double v);
    static void setGridLightOffsetY(const ActorPtr& a, double v);
    static void setGridLightOffsetZ(const ActorPtr& a, double v);
    static double getShadowMultiplier(const ActorPtr& a);
    static void setShadowMultiplier(const ActorPtr& a, double v);
    static bool isLightBlocker(const ActorPtr& a);
    /// Also enters the actor in (or takes it out of) `lightBlockers`.
    static void setLightBlocker(const ActorPtr& a, bool v);
    static bool isDirectionalLight(const ActorPtr& a);
    static bool isLight(const ActorPtr& a);
    static bool isIlluminable(const ActorPtr& a);
    static std::int32_t illuminableMode(const ActorPtr& a);
    static bool getLightUpdateFlag(const ActorPtr& a);
    static void setLightUpdateFlag(const ActorPtr& a, bool v);
    static bool isXYLit(const ActorPtr& a);
    static bool isXZLit(const ActorPtr& a);
    static bool isYZLit(const ActorPtr& a);
    static bool isXYPlaneLit(const ActorPtr& a);
    static bool isXZPlaneLit(const ActorPtr& a);
    static bool isYZPlaneLit(const ActorPtr& a);
    static void setXYLit(const ActorPtr& a, bool v);
    static void setXZLit(const ActorPtr& a, bool v);
    static void setYZLit(const ActorPtr& a, bool v);
    /// The actor's light point: its grid position plus the light offsets.
    static double gridActorLX(const ActorPtr& a);
    static double gridActorLY(const ActorPtr& a);
    static double gridActorLZ(const ActorPtr& a);
    /// `Lit`, or a mode of 3 or more.
    static bool isLit(const ActorPtr& a);
    /// Face numbering: 0 XY, 1 XZ, 2 YZ.
    static bool isFaceLit(const ActorPtr& a, std::int32_t face);
    static void setFaceLit(const ActorPtr& a, std::int32_t face, bool v);
    /// Plane numbering: 0 XZ, 1 YZ, 2 XY.
    static bool isPlaneLit(const ActorPtr& a, std::int32_t plane);
    static bool isPlaneLit2(const ActorPtr& a, std::int32_t plane);
    static void setPlaneLit(const ActorPtr& a, std::int32_t plane, bool v);
    /// A companion light actor of the type at slot plane x 6 + slot (IA40
    /// for an actor drawn from its own image); the one there before goes
    /// back to its pool.
    static void setLightActor(const ActorPtr& a, const ActorTypePtr& type, std::int32_t plane, std::int32_t slot);
    static ActorPtr getLightActor(const ActorPtr& a, std::int32_t plane, std::int32_t slot);
    static ActorPtr getLightActor2(const ActorPtr& a, std::int32_t index);
    static void deleteLightActor(const ActorPtr& a, std::int32_t plane, std::int32_t slot);
    /// Every companion light actor back to its pool; the slots keep them.
    static void flushLights(const ActorPtr& a);
    /// The image of that image resource at the slot (IA41 when there is
    /// none).
    static void setLightImage(const ActorPtr& a, const runtime::NullableText& imageName, std::int32_t plane,
                              std::int32_t slot);
    static ImagePtr getLightImage(const ActorPtr& a, std::int32_t plane, std::int32_t slot);
    static ImagePtr getLightImage2(const ActorPtr& a, std::int32_t index);
    static void setLightOpacity(const ActorPtr& a, std::int32_t plane, std::int32_t slot, double v);
    static double getLightOpacity(const ActorPtr& a, std::int32_t plane, std::int32_t slot);
    static double getLightOpacity2(const ActorPtr& a, std::int32_t index);
    /// Shows the light level of v (0 to 1) on an image actor: the animation
    /// named by the whole number of v x its owner's light levels, limited
    /// to 0 and the level count.
    static void setLightOpacityA(const ActorPtr& a, double v);
    /// The plane is lit when one of its six slots holds a light actor or a
    /// light image; sets its flag and returns it.
    static bool setLightBoolean(const ActorPtr& a, std::int32_t plane);
    /// `setLightBoolean` for the three planes, then `Lit`.
    static void setLightBooleans(const ActorPtr& a);

    // Sectors.

    static bool isSectorVisible(const ActorPtr& a);
    static std::vector<std::int32_t> getSectors(const ActorPtr& a);
    static void addSector(const ActorPtr& a, std::int32_t n);
    /// Removes the first occurrence.
    static void deleteSector(const ActorPtr& a, std::int32_t n);
    static bool hasSector(const ActorPtr& a, std::int32_t n);
    /// The list becomes the sector list; a list that is not empty hides the
    /// actor until the draw stack's next sector update.
    static void setSectorData(const ActorPtr& a, const std::vector<std::int32_t>& sectors);
    /// Changes the flag only for an actor that belongs to a sector.
    static void setSectorVisible(const ActorPtr& a, bool v);
    /// Face numbering: 0 `hasSectorXY`, 1 `hasSectorXZ`, 2 `hasSectorYZ`.
    static void setSectorFace(const ActorPtr& a, std::int32_t face, std::int32_t n, bool v);
    static bool hasSectorFace(const ActorPtr& a, std::int32_t face, std::int32_t n);
    static void setSectorRedrawFlag(const ActorPtr& a, std::int32_t n, bool v);
    static bool getSectorRedrawFlag(const ActorPtr& a, std::int32_t n);

    /// Class-level state back to its start (a game reload, a test).
    static void resetStatics();

    // The pieces shared by the files of the class.

    /// The grid cell coordinates of the actor's position.
    static std::int32_t cellRow(const ActorPtr& a);
    static std::int32_t cellColumn(const ActorPtr& a);
    static std::int32_t cellLevel(const ActorPtr& a);
    /// The bucket the actor's grid position falls into.
    static std::int32_t bucketOf(const ActorPtr& a);
    /// A pooled actor of the type at scene (0, 0) on the back layer, its
    /// own drawing off; null without an engine or a type.
    static ActorPtr makeCompanion(const ActorTypePtr& type);
    /// Hands the actor back to its pool (nothing for null).
    static void recycle(const ActorPtr& a);
};

}  // namespace game::iso
