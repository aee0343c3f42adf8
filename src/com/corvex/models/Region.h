#pragma once

#include <memory>

#include "com/corvex/models/Actor.h"
#include "platform/display/Rectangle.h"

namespace com::corvex::models {

/// An invisible actor that marks an area and reports actors entering and
/// leaving it. In mode 0 a body of sensor fixtures learns of them from the
/// physics contacts; in simple mode a non-solid hitbox of group -2 learns of
/// entering actors from their moves and of leaving ones from its own test.
/// The events wait in `justAdded` and `justRemoved` until its next update.
class Region : public Actor {
    RUNTIME_CLASS(Region, Actor)
public:
    /// Mode 0: made from a circle shape.
    bool isCircle = false;
    /// Actor ID to the same ID: the actors inside.
    runtime::IntMapPtr containedActors;
    /// The first shape it was made from.
    std::shared_ptr<physics::B2Shape> copy;
    /// The rectangle given at construction; simple mode takes its size from it.
    std::shared_ptr<platform::Rectangle> simpleBounds;
    double regionWidth = 0;
    double regionHeight = 0;
    /// The size as made (resetSize).
    double originalWidth = 0;
    double originalHeight = 0;
    /// Each called with the entering or leaving actor and the list.
    runtime::ListPtr whenActorEntersListeners;
    runtime::ListPtr whenActorExitsListeners;
    /// Entering and leaving actors not yet reported.
    runtime::ListPtr justAdded;
    runtime::ListPtr justRemoved;

    Region();
    /// `shapes`: the physics shapes of the region (mode 0); `simpleBounds`:
    /// its rectangle (simple mode).
    Region(std::shared_ptr<Engine> engine, double x, double y, runtime::ListPtr shapes,
           std::shared_ptr<platform::Rectangle> simpleBounds);
    /// A new region, finished.
    static std::shared_ptr<Region> create(std::shared_ptr<Engine> engine, double x, double y,
                                          runtime::ListPtr shapes, std::shared_ptr<platform::Rectangle> simpleBounds);

    /// Records an entering actor (nothing for null, ID -1 or one inside).
    void addActor(const ActorPtr& actor);
    /// Records a leaving actor.
    void removeActor(const ActorPtr& actor);
    bool containsActor(const ActorPtr& actor);
    /// The map `containedActors` itself.
    runtime::IntMapPtr getContainedActors();
    void resetSize();
    void setRegionSize(double width, double height);
    void setRegionDiameter(double diameter);

    /// Both arguments are ignored: marks its simple records stale, drops the
    /// actors that left (simple mode), reports the queued events, runs the
    /// mouse step.
    void innerUpdate(double elapsed, bool skipHudAndAlwaysSimulated) override;
    void follow(const ActorPtr& leader) override;
    double getWidth() override;
    double getHeight() override;
    /// Hit test without scale, rotation or layer scrolling.
    bool isMouseOver() override;
    /// Places the top-left corner (mode 0).
    void setLocation(double x, double y) override;
    /// The actor's tear-down, and the region's enter and leave listeners and
    /// the actors it records go too: a listener may hold the region itself.
    void destroy() override;

private:
    /// The region's own construction steps that need it held by a
    /// shared_ptr (fixtures, size, placement); run by `create`.
    void finishRegion();
    double startX_ = 0;
    double startY_ = 0;
    /// The shapes given to the constructor, until `finishRegion`.
    runtime::ListPtr shapes_;
};

using RegionPtr = std::shared_ptr<Region>;

}  // namespace com::corvex::models
