// Every class of the general engine answers by name the members the system's
// behaviours, tools and scripts reach it by. One row per class: its full
// name, its instance names, its class-level names.

#include "support/ByNameTables.h"

namespace {

// Input, controls and configuration.
const ByNameRow inputRows[] = {
    {"com.corvex.Input", "", "enable mapKey check pressed released"},
};

// Utilities, colours, polygon decomposition, assets and the live link.
const ByNameRow utilsRows[] = {
    {"com.corvex.utils.Utils", "", "clamp lerp"},
};

// The actor model, simple collision and the physics adapter.
const ByNameRow actorRows[] = {
    {"com.corvex.models.Actor",
         "brenicData owner imageActor imageActor2 isometricActor redrawFlag visibility zGravityEnabled "
         "usesRawImage secondaryImageEnabled fullBit sectorVisible lightUpdateFlag wallBit onFloorBit "
         "onFloorTemp isZFloor Lit XYLit XZLit YZLit illuminates illuminable direction drawTrace lightBlocker "
         "drawBottom isometricType plane dsOffset illuminableType bucket xOffset yOffset lightLevels gridZ "
         "gridVelocityZ ioriginX ioriginY zBoundMin zBoundMax directionX directionY directionZ directionA "
         "shadowMultiplier lightReach lightSpecular lightPower lightAmbient lightLevel lightX lightY lightZ "
         "redrawFlagSector sectorData lightOpacity lightActor lightImage hasSectorXY hasSectorXZ hasSectorYZ "
         "diffuse currentSector createTime ID groupID typeID recycled paused isRegion isTerrainRegion "
         "isTerrain destroyed drawActor isHUD alwaysSimulate isCamera killLeaveScreen physicsMode autoScale "
         "dead dying fixedRotation ignoreGravity defaultGravity collidable solid resetOrigin realX realY "
         "realAngle realScaleX realScaleY lastX lastY lastAngle lastScale colX colY xSpeed ySpeed rSpeed "
         "continuousCollision tweenProps cacheWidth cacheHeight currAnimationName animationMap bitmapFilters "
         "shapeMap originMap defaultAnim currOrigin currOffset cacheAnchor transformObj transformPoint "
         "transformMatrix updateMatrix drawMatrix smoothMove firstMove snapOnSet drawX drawY moveMultiplier "
         "moveXDistance moveYDistance minMove maxMove registry allListeners allListenerReferences "
         "whenCreatedListeners whenUpdatedListeners whenDrawingListeners whenKilledListeners "
         "mouseOverListeners positionListeners collisionListeners positionListenerCount collisionListenerCount "
         "mouseState lastScreenState lastSceneState isOnScreenCache body bodyDef md bodyScale "
         "handlesCollisions contacts regionContacts collisions dummy zero defaultHitbox defaultMasklist "
         "contactCount collisionsCount HITBOX _mask colMask _x _y _moveX _moveY _point simpleCollisions "
         "collidedList listChecked shape update innerUpdate internalUpdate checkScreenState isOnScreen "
         "isInScene killSelfAfterLeavingScreen toString resetReal initFromBody initBody defaultShapeChanged "
         "updateBodyScale scaleBody getX getY getXCenter getYCenter getScreenX getScreenY setX setY setXY "
         "setXCenter setYCenter setScreenX setScreenY getXVelocity getYVelocity setXVelocity setYVelocity "
         "setVelocity accelerateX accelerateY accelerate getAngle getAngleInDegrees setAngle rotate "
         "getAngularVelocity setAngularVelocity changeAngularVelocity push pushInDirection applyImpulse "
         "applyImpulseInDirection applyTorque getPhysicsWidth getPhysicsHeight getBody enableRotation "
         "disableRotation setIgnoreGravity ignoresGravity getFriction getBounciness getMass getAngularMass "
         "getLinearDamping getAngularDamping setFriction setBounciness setMass setAngularMass setLinearDamping "
         "setAngularDamping makeAlwaysSimulate makeSometimesSimulate alwaysSimulates addRectangularShape "
         "addCircularShape addVertex addPolygonalShape createFixture getLastCreatedFixture setLocation "
         "get_shape set_shape reloadAnimationGraphics getAnimation setAnimation switchToDefaultAnimation "
         "isAnimationPlaying getCurrentFrame setCurrentFrame getNumFrames switchAnimation "
         "updateChildrenPositions removeAttachedImages updateDrawingMatrix updateTweenAlpha updateTweenScaleXY "
         "updateTweenAngle updateTweenXY getLayerID getLayerName getLayerOrder bringToFront bringForward "
         "sendToBack sendBackward moveToBottom moveToTop moveDown moveUp getZIndex setZIndex "
         "enableSmoothMotion setOriginPoint getWidth getHeight cancelTweens fadeTo growTo spinTo moveTo spinBy "
         "moveBy getCurrentImage enableActorDrawing disableActorDrawing drawsImage setFilter clearFilters "
         "setBlendMode resetBlendMode adjustByWidth adjustByHeight handleCollisions addContact removeContact "
         "addRegionContact removeRegionContact getLastCollidedActor collide collideTypes collideWith "
         "collideInto clearCollisionInfoList disposeRemovedCollisionInfo clearCollidedList addCollision "
         "alreadyCollided getAllCollisionInfo moveActorBy moveActorTo moveActorTowards moveCollideX "
         "moveCollideY fillCollisionInfo handleCollisionsSimple destroy resetListeners initScripts getID "
         "getName getGroupID isPausable isPaused pause unpause getGroup getIsRegion getIsTerrainRegion follow "
         "followWithOffset isMouseOver isMouseHover isMouseDown isMousePressed isMouseReleased hasBehavior "
         "enableBehavior disableBehavior isBehaviorEnabled enableAllBehaviors getValue setValue shout say "
         "setActorValue getActorValue hasActorValue registerListener removeAllListeners anchorToScreen "
         "unanchorFromScreen isAnchoredToScreen die isDying isAlive",
         "resetStatics lastCollided createBox manifold scaleShape"},
    {"com.corvex.models.Region",
         "isCircle containedActors copy simpleBounds regionWidth regionHeight originalWidth originalHeight "
         "whenActorEntersListeners whenActorExitsListeners justAdded justRemoved addActor removeActor containsActor "
         "getContainedActors resetSize setRegionSize setRegionDiameter follow getWidth getHeight setLocation "
         "isMouseOver innerUpdate realX getX shape",
         ""},
    {"com.corvex.models.Terrain",
         "isCircle fillColor copy originalWidth originalHeight regionWidth regionHeight follow getWidth getHeight "
         "setLocation getFillColor resetSize setRegionSize setRegionDiameter realX getX shape",
         ""},
    {"com.corvex.models.actor.Group", "list name ID sID addChild removeChild toString", ""},
    {"com.corvex.models.actor.Collision",
         "thisFromTop thisFromLeft thisFromBottom thisFromRight thisCollidedWithActor thisCollidedWithTile "
         "thisCollidedWithSensor thisCollidedWithTerrain otherFromTop otherFromLeft otherFromBottom otherFromRight "
         "otherCollidedWithActor otherCollidedWithTile otherCollidedWithSensor otherCollidedWithTerrain points "
         "thisActor otherActor thisShape otherShape actorA actorB maskA maskB groupA groupB bounds useBounds remove "
         "solidCollision linkedCollision clear switchData",
         "get recycle preSolve addResponse resetStatics recycledCollisions collisionResponses"},
    {"com.corvex.models.actor.CollisionPoint", "x y normalX normalY", "get free resetStatics freedCollisionPoints"},
    {"com.corvex.models.actor.ActorTweenProperties", "xy angle alpha realScaleXY cancel pause unpause", ""},
    {"com.corvex.models.collision.Mask",
         "parent groupID list lastBounds lastCheckedMask lastColID solid collideTypes _class _check collide "
         "collideMask collideMasklist assignTo update projectMask debugDraw",
         "create"},
    {"com.corvex.models.collision.Hitbox",
         "_width _height _x _y width height x y clone collideMask collideHitbox update get_x get_y get_width "
         "get_height set_x set_y set_width set_height collide assignTo",
         "create"},
    {"com.corvex.models.collision.Grid",
         "usePositions columns rows data _tile _rect _point _point2 tileWidth tileHeight checkTile getTile setTile "
         "clearTile setRect clearRect get_tileWidth get_tileHeight collideHitbox collideMask collidePixelmask "
         "squareProjection",
         "create"},
    {"com.corvex.models.collision.Pixelmask",
         "threshold _data _rect _point _point2 data get_data set_data collideMask collideHitbox collidePixelmask",
         "create"},
    {"com.corvex.models.collision.Masklist",
         "count _masks _temp _count add remove removeAt removeAll getMask get_count assignTo update collide "
         "collideMasklist",
         "create"},
    {"com.corvex.models.collision.CollisionInfo", "max min maskA maskB solidCollision reset",
         "getCollisionInfo recycle resetStatics infoArray"},
    {"com.corvex.physics.B2Vec2", "x y set setZero copy length normalize", "make"},
    {"com.corvex.physics.B2AABB", "lowerBound upperBound testOverlap combine", ""},
    {"com.corvex.physics.B2PolygonShape", "setAsArray setAsBox getVertices getVertexCount computeAABB", "asArray"},
    {"com.corvex.physics.B2CircleShape", "getRadius setRadius getLocalPosition setLocalPosition", ""},
    {"com.corvex.physics.B2EdgeShape", "set setAdjacent", ""},
    {"com.corvex.physics.B2BodyDef",
         "type position angle linearDamping angularDamping allowSleep awake fixedRotation bullet active userData "
         "friction bounciness mass aMass ignoreGravity groupID",
         ""},
    {"com.corvex.physics.B2FixtureDef", "shape userData friction restitution density isSensor filter groupID", ""},
    {"com.corvex.physics.B2MassData", "mass center I", ""},
    {"com.corvex.physics.B2Body",
         "groupID origin size createFixture createFixture2 destroyFixture getFixtureList getContactList getPosition "
         "setPosition getAngle setAngle getWorldCenter getLocalCenter getLinearVelocity setLinearVelocity "
         "getAngularVelocity setAngularVelocity applyForce applyImpulse applyTorque setAwake setActive isActive "
         "setBullet isBullet setFixedRotation setMassData getUserData setPaused setAlwaysActive setIgnoreGravity "
         "isIgnoringGravity getWorldPoint getLocalPoint getType",
         ""},
    {"com.corvex.physics.B2Fixture",
         "groupID getBody getShape getNext getUserData setUserData isSensor getFriction setFriction getRestitution "
         "setRestitution getAABB",
         ""},
    {"com.corvex.physics.B2Contact", "key getFixtureA getFixtureB isTouching setEnabled getWorldManifold", ""},
    {"com.corvex.physics.B2ContactListener", "beginContact endContact preSolve postSolve", "KEY_LOCK"},
    {"com.corvex.physics.B2WorldManifold", "m_normal m_points", ""},
    {"com.corvex.physics.B2Manifold", "m_pointCount", ""},
    {"com.corvex.physics.B2World",
         "step clearForces createBody destroyBody createJoint destroyJoint getBodyList getJointList detachBody "
         "attachBody getGroundBody getGravity setGravity setAllowSleep setScreenBounds getScreenBounds "
         "getContactListener setContactListener setDebugDraw drawDebugData",
         "m_continuousPhysics m_warmStarting"},
    {"com.corvex.physics.B2DebugDraw", "setSprite getSprite setDrawScale setLineThickness setFillAlpha setFlags", ""},
    {"com.corvex.physics.B2JointDef", "type bodyA bodyB collideConnected ID actor1 actor2", ""},
    {"com.corvex.physics.B2DistanceJointDef",
         "localAnchorA localAnchorB length frequencyHz dampingRatio initialize ID actor1 actor2", ""},
    {"com.corvex.physics.B2RevoluteJointDef",
         "localAnchorA localAnchorB referenceAngle enableLimit lowerAngle upperAngle enableMotor motorSpeed "
         "maxMotorTorque initialize",
         ""},
    {"com.corvex.physics.B2LineJointDef",
         "localAnchorA localAnchorB localAxisA enableLimit lowerTranslation upperTranslation enableMotor "
         "maxMotorForce motorSpeed initialize",
         ""},
    {"com.corvex.physics.B2Joint", "ID getType getBodyA getBodyB getNext", ""},
    {"com.corvex.physics.B2DistanceJoint", "ID", ""},
    {"com.corvex.physics.B2RevoluteJoint", "ID", ""},
    {"com.corvex.physics.B2LineJoint", "ID", ""},
};

// The actor's own type information lists its stored members, then its
// methods, in declared order; its field names add the property `shape`.
const char* const actorFields =
         "brenicData owner imageActor imageActor2 isometricActor redrawFlag visibility zGravityEnabled "
         "usesRawImage secondaryImageEnabled fullBit sectorVisible lightUpdateFlag wallBit onFloorBit "
         "onFloorTemp isZFloor Lit XYLit XZLit YZLit illuminates illuminable direction drawTrace lightBlocker "
         "drawBottom isometricType plane dsOffset illuminableType bucket xOffset yOffset lightLevels gridZ "
         "gridVelocityZ ioriginX ioriginY zBoundMin zBoundMax directionX directionY directionZ directionA "
         "shadowMultiplier lightReach lightSpecular lightPower lightAmbient lightLevel lightX lightY lightZ "
         "redrawFlagSector sectorData lightOpacity lightActor lightImage hasSectorXY hasSectorXZ hasSectorYZ "
         "diffuse currentSector engine createTime ID groupID cachedLayer layer typeID type recycled paused "
         "isRegion isTerrainRegion isTerrain destroyed drawActor isHUD alwaysSimulate isCamera killLeaveScreen "
         "physicsMode autoScale dead dying fixedRotation ignoreGravity defaultGravity collidable solid "
         "resetOrigin realX realY realAngle realScaleX realScaleY lastX lastY lastAngle lastScale colX colY "
         "xSpeed ySpeed rSpeed continuousCollision tweenProps cacheWidth cacheHeight currAnimation "
         "currAnimationName animationMap bitmapFilters sprite shapeMap originMap defaultAnim currOrigin "
         "currOffset cacheAnchor transformObj transformPoint transformMatrix updateMatrix drawMatrix label "
         "attachedImages smoothMove firstMove snapOnSet drawX drawY moveMultiplier moveXDistance moveYDistance "
         "minMove maxMove behaviors registry allListeners allListenerReferences whenCreatedListeners "
         "whenUpdatedListeners whenDrawingListeners whenKilledListeners mouseOverListeners positionListeners "
         "collisionListeners positionListenerCount collisionListenerCount mouseState lastScreenState "
         "lastSceneState isOnScreenCache body bodyDef md bodyScale handlesCollisions contacts regionContacts "
         "collisions dummy zero defaultHitbox defaultMasklist contactCount collisionsCount HITBOX _mask "
         "colMask _x _y _moveX _moveY _point simpleCollisions collidedList listChecked";
const char* const actorMethods =
         "update innerUpdate internalUpdate checkScreenState isOnScreen isInScene killSelfAfterLeavingScreen "
         "toString resetReal initFromBody initBody defaultShapeChanged updateBodyScale scaleBody getX getY "
         "getXCenter getYCenter getScreenX getScreenY setX setY setXY setXCenter setYCenter setScreenX "
         "setScreenY getXVelocity getYVelocity setXVelocity setYVelocity setVelocity accelerateX accelerateY "
         "accelerate getAngle getAngleInDegrees setAngle rotate getAngularVelocity setAngularVelocity "
         "changeAngularVelocity push pushInDirection applyImpulse applyImpulseInDirection applyTorque "
         "getPhysicsWidth getPhysicsHeight getBody enableRotation disableRotation setIgnoreGravity "
         "ignoresGravity getFriction getBounciness getMass getAngularMass getLinearDamping getAngularDamping "
         "setFriction setBounciness setMass setAngularMass setLinearDamping setAngularDamping "
         "makeAlwaysSimulate makeSometimesSimulate alwaysSimulates addRectangularShape addCircularShape "
         "addVertex addPolygonalShape createFixture getLastCreatedFixture setLocation get_shape set_shape "
         "addAnim reloadAnimationGraphics addAnimation getAnimation setAnimation switchToDefaultAnimation "
         "isAnimationPlaying getCurrentFrame setCurrentFrame getNumFrames switchAnimation "
         "updateChildrenPositions removeAttachedImages updateDrawingMatrix updateTweenAlpha updateTweenScaleXY "
         "updateTweenAngle updateTweenXY getLayerID getLayer getLayerName getLayerOrder moveToLayer "
         "bringToFront bringForward sendToBack sendBackward moveToBottom moveToTop moveDown moveUp getZIndex "
         "setZIndex enableSmoothMotion setOriginPoint getWidth getHeight cancelTweens fadeTo growTo spinTo "
         "moveTo spinBy moveBy drawImage getCurrentImage enableActorDrawing disableActorDrawing drawsImage "
         "setFilter clearFilters setBlendMode resetBlendMode adjustByWidth adjustByHeight handleCollisions "
         "addContact removeContact addRegionContact removeRegionContact getLastCollidedActor collide "
         "collideTypes collideWith collideInto clearCollisionInfoList disposeRemovedCollisionInfo "
         "clearCollidedList addCollision alreadyCollided getAllCollisionInfo moveActorBy moveActorTo "
         "moveActorTowards moveCollideX moveCollideY fillCollisionInfo handleCollisionsSimple destroy "
         "resetListeners initScripts getID getName getGroupID getType isPausable isPaused pause unpause "
         "getGroup getIsRegion getIsTerrainRegion follow followWithOffset isMouseOver isMouseHover isMouseDown "
         "isMousePressed isMouseReleased addBehavior hasBehavior enableBehavior disableBehavior "
         "isBehaviorEnabled enableAllBehaviors getValue setValue shout say setActorValue getActorValue "
         "hasActorValue registerListener removeAllListeners anchorToScreen unanchorFromScreen "
         "isAnchoredToScreen die isDying isAlive";

std::vector<std::string> words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TEST(ByNameTables, InputAndConfiguration) { expectByNameRows(inputRows); }
TEST(ByNameTables, UtilitiesAndLiveLink) { expectByNameRows(utilsRows); }

TEST(ByNameTables, ActorModelAndPhysics) { expectByNameRows(actorRows); }

TEST(ByNameTables, ActorNameListsInOrder) {
    const runtime::ClassInfo* found = runtime::classes::find("com.corvex.models.Actor");
    ASSERT_TRUE(found);
    const runtime::ClassInfo& cls = *found;
    std::vector<std::string> expected = words(actorFields), methods = words(actorMethods);
    ASSERT_EQ(expected.size(), 181u);
    ASSERT_EQ(methods.size(), 198u);
    expected.insert(expected.end(), methods.begin(), methods.end());
    EXPECT_EQ(std::vector<std::string>(cls.instanceNames().begin(), cls.instanceNames().end()), expected);
    EXPECT_EQ(std::vector<std::string>(cls.staticNames().begin(), cls.staticNames().end()),
              words("resetStatics GROUP_OFFSET recycledAnimation lastCollided createBox manifold scaleShape"));
    EXPECT_FALSE(cls.getStaticByName("GROUP_OFFSET").first);

    // The actor made empty, as creation by name without arguments makes it.
    runtime::ObjectPtr empty = cls.createEmpty();
    ASSERT_TRUE(empty);
    std::vector<runtime::Dynamic> listed;
    empty->listFields(listed);
    std::vector<std::string> fields;
    for (const runtime::Dynamic& n : listed) {
        fields.push_back(n.text());
    }
    std::vector<std::string> withShape;
    for (const std::string& f : words(actorFields)) {
        withShape.push_back(f);
        if (f == "collisionsCount") withShape.push_back("shape");
    }
    EXPECT_EQ(fields, withShape);
}

}  // namespace
