#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/models/Actor.h"

namespace com::corvex::models {

/// A solid, stationary area of a scene in mode 0: one circle, or convex
/// polygons that together make it. Placed by its centre; its `cacheWidth`
/// and `cacheHeight` stay 0, so `getX` and `getY` give the body's centre.
class Terrain : public Actor {
    RUNTIME_CLASS(Terrain, Actor)
public:
    /// Its first shape is a circle.
    bool isCircle = false;
    /// Only stored and returned.
    int32_t fillColor = 0;
    /// The first shape it was made from.
    std::shared_ptr<physics::B2Shape> copy;
    /// The size measured at creation, pixels.
    double originalWidth = 0;
    double originalHeight = 0;
    double regionWidth = 0;
    double regionHeight = 0;

    Terrain();
    /// `shapes`: the physics shapes of the region.
    Terrain(std::shared_ptr<Engine> engine, double x, double y, runtime::ListPtr shapes, int32_t groupID,
            int32_t fillColor = 0);
    /// A new terrain region, finished.
    static std::shared_ptr<Terrain> create(std::shared_ptr<Engine> engine, double x, double y,
                                           runtime::ListPtr shapes, int32_t groupID, int32_t fillColor = 0);

    int32_t getFillColor();
    void resetSize();
    /// Replaces the fixtures by one sensor of the size (group 3).
    void setRegionSize(double width, double height);
    void setRegionDiameter(double diameter);

    void follow(const ActorPtr& leader) override;
    double getWidth() override;
    double getHeight() override;
    /// Places the top-left corner.
    void setLocation(double x, double y) override;

private:
    /// The shapes given to the constructor, for `create` to finish with.
    runtime::ListPtr shapes_;
    /// The construction steps after the actor's own: sleep, the fixtures of
    /// every shape and the measured size.
    void finishTerrain();
};

using TerrainPtr = std::shared_ptr<Terrain>;

}  // namespace com::corvex::models
