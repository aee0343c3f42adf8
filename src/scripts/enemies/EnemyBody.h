#pragma once

// Where the fighters of the isometric world stand and how they move, as the
// enemies, their projectiles and the player's strike measure it: in the
// scene's layout, where the levels stand side by side, one grid width each.
//
// An actor placed by a game record (the player, an enemy, a bolt in flight)
// has its engine actor drawn at its place on the screen, never in the
// layout: its box there is one scene tile centred on its record's grid
// point, its velocity is its record's and it is moved by setting its
// record's grid point. Any other actor stands in the layout itself, its box
// its own.

#include <memory>

#include "scripts/BehaviorSupport.h"

namespace com::corvex::models {
class Actor;
}
namespace com::corvex::models::actor {
class ActorType;
}

namespace scripts::enemies {

using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;

using support::live;

/// A live enemy that still fights: its "Enemy Manager" is on (a killed one
/// spinning in its death handler's last second is off).
bool fighting(const ActorPtr& a);

/// The box's left and top edges, its width and height, in layout pixels.
struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    double centreX() const { return left + width * 0.5; }
    double centreY() const { return top + height * 0.5; }
};
Box boxOf(const ActorPtr& a);
/// The left and top edges rounded to whole pixels, as the walk aims from.
double roundedLeft(const ActorPtr& a);
double roundedTop(const ActorPtr& a);
/// The straight distance between the centres of two actors' boxes.
double centreDistance(const ActorPtr& a, const ActorPtr& b);
/// The two stand on one level and their boxes overlap: the contact of two
/// fighters, since record-placed actors never meet as engine actors.
bool touching(const ActorPtr& a, const ActorPtr& b);
/// The level the actor stands on (0 for one off the grid).
int levelOf(const ActorPtr& a);

/// Puts the box's left and top edges at the layout point.
void placeAt(const ActorPtr& a, double left, double top);
double velocityX(const ActorPtr& a);
double velocityY(const ActorPtr& a);
void setVelocity(const ActorPtr& a, double vx, double vy);

/// A new actor of the type (from its pool) with its left and top edges at
/// the layout point, on the layer the map is drawn on, as the last created
/// actor; null without a type.
ActorPtr make(const std::shared_ptr<com::corvex::models::actor::ActorType>& type, double x, double y);
/// The same for a projectile shot on the level: one placed by a game record
/// flies on its level without falling. None from a point on no cell of
/// that level.
ActorPtr shoot(const std::shared_ptr<com::corvex::models::actor::ActorType>& type, double x, double y, int level);

/// The current map has a floor a body can stand on in the cell under the
/// layout point, on the level, in a sector; false off the map.
bool floorAt(double x, double y, int level);

}  // namespace scripts::enemies
