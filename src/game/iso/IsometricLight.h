#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Class.h"

namespace com::corvex::models {
class Actor;
}

namespace game::iso {

/// The light system of isometric actors: the registries of light sources
/// and lit actors, the scene-wide light reach, the lazy relighting flags
/// and the seven illumination modes.
///
/// Relighting is lazy: `updateAllLights` and `updateViewboxLights` flag
/// actors and set the draw stack's `updateLights`; the draw stack relights
/// each flagged lit actor it draws (`doOneLightUpdate`). Modes 0 to 2 give
/// the 18 light-slot opacities of actors that carry light images or light
/// actors; modes 3 to 6 show the light level of a face as the animation of
/// the companion image actor.
///
/// Planes: 0 XZ (the face toward +y), 1 YZ (toward +x), 2 XY (the top);
/// slots 0 to 3 the four edge directions of a face, 4 its darkening overlay,
/// 5 the whole face.
///
/// Values that are no number never reach a stored light: a light whose
/// term is no number, or no end, adds nothing, and a light level that is no
/// number counts as 0.
///
/// Shadows (modes 0 to 2): the actors marked as light blockers
/// (`IsometricActor.lightBlockers`) whose box (their footprint from their
/// origin, their width and height, over their vertical extent) the segment
/// from the lit point to the light crosses, other than the lit actor and
/// the light, take their `shadowMultiplier` from the light; a sum of 1 or
/// more blocks it.
///
/// The class lives in several files under light/: LightSystem.cpp (the
/// registries, flags and dispatch), LightTerms.cpp (sample points, reach,
/// fall-off, cone and face tests, shadows), ImageModes.cpp (modes 0 to 2),
/// LevelModes.cpp (modes 3 to 6) and the member table in
/// IsometricLightTable.cpp.
class IsometricLight : public runtime::Object {
    RUNTIME_CLASS(IsometricLight, runtime::Object)
    IsometricLight() = delete;

public:
    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;

    /// The light sources and the lit actors, in registration order.
    static inline std::vector<ActorPtr> illuminates;
    static inline std::vector<ActorPtr> illuminable;
    /// Upper bound of every light's reach, grid pixels.
    static inline double sceneLightReach = 4096;
    /// Read and written by name; the relighting does not use it.
    static inline double sceneLightPower = 1.5;

    // Sample tables (a read past a table's end gives 0).

    /// Face sample point by plane, fractions of the width and height.
    static inline std::vector<double> xOffsets = {0.5, 1.0, 0.5};
    static inline std::vector<double> yOffsets = {1.0, 0.5, 0.5};
    /// The planes' normals, three by plane; read by name only.
    static inline std::vector<double> pNormals = {0, 1, 0, 1, 0, 0, 0, 0, 1};
    /// Slots of modes 0 and 2 and which of them darken.
    static inline std::vector<std::int32_t> dirs0 = {0, 1, 2, 3, 4};
    static inline std::vector<bool> dark0 = {false, false, false, false, true};
    /// Slots of mode 1 and which of them darken.
    static inline std::vector<std::int32_t> dirs1 = {5, 4};
    static inline std::vector<bool> dark1 = {false, true};
    /// Mode 2: entry 5 x plane + position in `dirs0`.
    static inline std::vector<double> kXOffset = {0, 0.4, 0, -0.4, 0, 0, 0, 0, 0, 0, 0, 0.4, 0, -0.4, 0};
    static inline std::vector<double> kYOffset = {0, 0, 0, 0, 0, 0, -0.4, 0, 0.4, 0, -0.4, 0, 0.4, 0, 0};
    static inline std::vector<double> kZOffset = {0.4, 0, -0.4, 0, 0, 0.4, 0, -0.4, 0, 0, 0, 0, 0, 0, 0};
    /// Mode 1: entry 4 x plane + sample.
    static inline std::vector<double> kXOffset2 = {-0.4, 0.4, 0.4, -0.4, 0, 0, 0, 0, -0.4, 0.4, 0.4, -0.4};
    static inline std::vector<double> kYOffset2 = {0, 0, 0, 0, 0.4, -0.4, -0.4, 0.4, -0.4, -0.4, 0.4, 0.4};
    static inline std::vector<double> kZOffset2 = {0.4, 0.4, -0.4, -0.4, 0.4, 0.4, -0.4, -0.4, 0, 0, 0, 0};

    // The system.

    static void setLightReach(double reach);
    /// Both registries emptied.
    static void resetLightSystem();
    /// The 18 light-slot opacities of the actor to 0.
    static void resetLights(const ActorPtr& a);
    /// Flags every isometric actor and sets the draw stack's `updateLights`.
    static void updateAllLights();
    /// Flags the isometric actors of visible sectors inside the view box
    /// (its lower bounds widened by a tile toward a running camera move).
    static void updateViewboxLights();
    /// Relights every lit isometric actor now.
    static void forceLightUpdate();
    /// Relights one actor by its mode (IL02 for a mode outside 0 to 6).
    static void doOneLightUpdate(const ActorPtr& a);
    /// Relights every lit actor (IL05 for a mode outside 0 to 6).
    static void doLightUpdate();

    // The modes.

    static void illuminateActor0(const ActorPtr& a);
    static void illuminateActor1(const ActorPtr& a);
    static void illuminateActor2(const ActorPtr& a);
    static void illuminateActor3(const ActorPtr& a);
    static void illuminateActor4(const ActorPtr& a);
    static void illuminateActor5(const ActorPtr& a);
    static void illuminateActor6(const ActorPtr& a);

    // Light terms and face tests.

    /// The cone factor of a directional light: 1 on its axis, 0 at the
    /// cone's edge, below 0 outside; -100 for a light without direction
    /// vector, 1 for one at the actor's position.
    static double checkDirectionalLight(const ActorPtr& a, std::int32_t plane, const ActorPtr& light);
    /// The light is on the lit side of the plane.
    static bool checkPlaneOnly(const ActorPtr& a, const ActorPtr& light, std::int32_t plane);
    /// `checkPlaneOnly` and the slot's direction test.
    static bool checkPlane(const ActorPtr& a, const ActorPtr& light, std::int32_t plane, std::int32_t slot);
    static bool checkXYDir(const ActorPtr& a, const ActorPtr& light, std::int32_t slot);
    static bool checkXZDir(const ActorPtr& a, const ActorPtr& light, std::int32_t slot);
    static bool checkYZDir(const ActorPtr& a, const ActorPtr& light, std::int32_t slot);

    static void resetStatics();

    // The pieces shared by the files of the class.

    struct Point {
        double x = 0, y = 0, z = 0;
    };
    /// The face sample point of plane i on the actor.
    static Point facePoint(const ActorPtr& a, std::int32_t plane);
    /// The light sample point of a light.
    static Point lightPoint(const ActorPtr& light);
    /// The light a sample point of the actor's plane receives from every
    /// light for the slot (modes 0 to 2; `directionTest` false: mode 2's
    /// plane test without the direction test).
    static double lightAt(const ActorPtr& a, const Point& p, std::int32_t plane, std::int32_t slot,
                          bool directionTest);
    /// The light a face of the actor receives with a free line of sight
    /// (modes 3 to 6), not clamped.
    static double faceLight(const ActorPtr& a, std::int32_t plane);
    /// The actor is lit; else the report of the mode's code and false.
    static bool litOrReport(const ActorPtr& a, const char* code);
    /// Entry i of a table, 0 past its end.
    template <class T>
    static T entry(const std::vector<T>& table, std::int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < table.size() ? static_cast<T>(table[static_cast<std::size_t>(i)])
                                                                     : T{};
    }
};

}  // namespace game::iso
