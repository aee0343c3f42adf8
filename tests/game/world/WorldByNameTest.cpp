// The world geometry classes answer by name the members that the map
// builder, the editors and behaviours reach them by.

#include "support/ByNameTables.h"

#include "runtime/Dynamic.h"

namespace {

// Each row holds the full class name, then the members asked of an object, then those asked of the
// class itself, such as constants, create and the static reverse_s2. Names are separated by
// spaces. The compiler joins neighbouring string pieces without adding anything, so a piece that
// is followed by another must end in a space, or its last name would run into the next one.
// Callers by name use plain text, so the spelling here is the contract: psuedoFloor must stay as
// it is, and renaming a C++ member does not change these strings.
const ByNameRow worldRows[] = {
    {"game.world.Tile",
     "id asset name owner tileType structureType xyPlane xzPlane yzPlane xy2Plane xz2Plane yz2Plane editorTile editorTile2 "
     "xyPlaneOmit xzPlaneOmit yzPlaneOmit xy2PlaneOmit xz2PlaneOmit yz2PlaneOmit invisible partial halfpillar "
     "shadow_blocker noEnterFlag psuedoFloor capHeight slopeX interceptX slopeY interceptY lightImage illuminates "
     "noCastXY noCastXZ noCastYZ noCastXY2 noCastXZ2 noCastYZ2 spritePlane specialType "
     "setAsset setXYPlane setXZPlane setYZPlane setXY2Plane setXZ2Plane setYZ2Plane setSlopeX setSlopeY setInterceptX "
     "setInterceptY setStructureType makeTile makeVtile makesGraphNode isWindow stairsDirection stairsSegment "
     "renderXYPlane renderXZPlane renderYZPlane finalize mobileIndexData objectIndexData setMobileIndexData "
     "setObjectIndexData",
     "TILE_TYPE_TILE TILE_TYPE_VTILE TILE_TYPE_YTILE TILE_TYPE_ACTOR TILE_TYPE_YACTOR TILE_TYPE_MOBILE "
     "TILE_TYPE_OBJECT STRUCTURE_TYPE_AIR STRUCTURE_TYPE_FLOOR STRUCTURE_TYPE_PILLAR STRUCTURE_TYPE_STAIRS "
     "STRUCTURE_TYPE_WALL2 STRUCTURE_TYPE_WALL4 STRUCTURE_TYPE_WALL6 STRUCTURE_TYPE_WALL8 STRUCTURE_TYPE_WINDOWXZ "
     "STRUCTURE_TYPE_WINDOWYZ STRUCTURE_TYPE_STATUE STRUCTURE_TYPE_DOORXZ STRUCTURE_TYPE_DOORYZ "
     "STRUCTURE_TYPE_PILLAR1Q STRUCTURE_TYPE_PILLAR2Q STRUCTURE_TYPE_PILLAR3Q STRUCTURE_TYPE_WATER create"},
    {"game.world.Tileset", "name tiles addTile getTileID", "create"},
    {"game.world.TilePlane",
     "normal name face lightModel xOffset yOffset normalXOffset normalYOffset images addImage addNullImage "
     "safeAddImage getDarkImage getNormalX getNormalY getNormalZ",
     "MODEL_0 MODEL_32 MODEL_YG MODEL_11 create"},
    {"game.world.TilePlaneInstance",
     "index owner wallPlane visible xOffset yOffset normalXOffset normalYOffset didRender nx ny nz vx vy vz setOwner",
     ""},
    {"game.world.WallPlane",
     "vertices s0_x s0_y s1_x s1_y s2_x s2_y s3_x s3_y nx ny nz vx vy vz xmin xmax ymin ymax owner wall wallgroup "
     "wpNorth wpEast wpSouth wpWest wpNode r c coordset tilePlane collisionPlane xzVisibleFace yzVisibleFace "
     "xyVisibleFace blocked blocked_by_invisible shadow_blocker no_cast no_redraw spriteAnchor partner addVertex "
     "finalize convertToCollisionPlane convertToFloorCP convertToWallCP finalizeCPConversion projectPointX "
     "projectPointY projectPointZ",
     ""},
    {"game.world.Wall",
     "graph wallPlanes index nodeType wallFaces subsector stackPosition illuminatedBy spritePlanes isCurrent "
     "drawStackPosition v0_x v0_y v0_z v1_x v1_y v1_z v2_x v2_y v2_z v3_x v3_y v3_z center_x center_y center_z nx ny nz id "
     "s0_x s0_y s1_x s1_y s2_x s2_y s3_x s3_y b0_x b0_y b1_x b1_y d gb1_x gb1_y gb1_z gb2_x gb2_y gb2_z q1 q2 "
     "px0 py0 px1 py1 px2 py2 px3 py3 pb1_x pb1_y pb2_x pb2_y origin_x origin_y x y tx ty maxX maxY width height "
     "sc layerIndex visible faces_player no_cast no_redraw shadow_blocker sector solid_wall average_light isSPWall "
     "spritePlane sr_layer ds dt actor_shadows setVertices setVertices2 reverse_s reverse_t reverseProjectionX "
     "reverseProjectionY reverseProjectionZ pushSpritePlane isFloorType psuedoFloor getLayer drawWall drawGeneralTP "
     "reset addWallFace addWallPlanetoWallFace finalizeWallFace finalizeWallFace2 addLight removeLight castShadows "
     "reCastShadows castActorShadows castLightAgainstWall computeAverageLight updateLights",
     "create reverse_s2 reverse_t2"},
    {"game.world.WallFace",
     "id renderer wall clippingPolygon memberWallPlanes isCurrent solid_dark image_0 image_light instance nodeRCLSum "
     "origin_x origin_y px0 py0 px1 py1 px2 py2 px3 py3 x y maxX maxY width height wallGraphNode shadow_blocker "
     "v0_x v0_y v0_z v1_x v1_y v1_z v2_x v2_y v2_z v3_x v3_y v3_z s0_x s0_y s1_x s1_y s2_x s2_y s3_x s3_y b0_x b0_y b1_x b1_y q1 q2 d "
     "gb1_x gb1_y gb1_z gb2_x gb2_y gb2_z pb1_x pb1_y pb2_x pb2_y light_count draw_count image_source_pixels "
     "image_light_pixels ds dt drawGeneralTP drawTPImage drawWall render0 render11 render17 reverse_s reverse_t "
     "setWrapper updateLights",
     "reverse_s2 reverse_t2"},
    {"game.world.WallIndexData",
     "owner wall wparray id nodeType nx ny nz visibleWallPosition drawStackPosition layerIndex hasSubs subsLayerIndex",
     "create"},
    {"game.world.WindowGroup",
     "owner min_row min_col min_lvl max_row max_col max_lvl cen_r cen_c cen_l nodes light is_xz is_yz sectorAmbient "
     "sectorAmbient_mult sectorAmbient_max fullRadiusPct fullRadiusPct_mult fullRadiusPct_max addNode",
     ""},
    {"game.world.Subsector",
     "owner floor nodes population psuedoWalls sc layerIndex min_x min_y min_z max_x max_y max_z center_x center_y "
     "center_z s0_x s0_y s1_x s1_y s2_x s2_y s3_x s3_y s4_x s4_y s5_x s5_y origin_x origin_y x y maxX maxY width "
     "height addNode finalize",
     ""},
    {"game.iso.CollisionPlane", "owner type vertices wall_u wall_v floor_h nx ny nz addVertex makeFloor makeWall display",
     "COLLISIONPLANE_TYPE_WALL COLLISIONPLANE_TYPE_FLOOR"},
};

// One check runs over the whole table, so a new class or member needs only an entry above and no
// test of its own. When a name is taken out of a class table on purpose, its entry here has to go
// as well; otherwise this test still expects the class to answer it.
TEST(WorldByName, TheWorldClassesAnswerTheirMembers) { expectByNameRows(worldRows); }

// Code that reaches a class by name could also try to assign its constants. The test tries to
// write one of them and then reads it back the same way, so it covers the path by name and not
// just the C++ declaration, where the compiler already guards a constant.
TEST(WorldByName, TileConstantsCannotBeWrittenByName) {
    // The lookup uses the same dotted name as the first column of the table, not the C++ spelling
    // with colons.
    const runtime::ClassInfo* tile = runtime::classes::find("game.world.Tile");
    // An assertion that ends the test, because the following lines use the pointer and would crash
    // on null if the class were not registered.
    ASSERT_NE(tile, nullptr);
    (void)tile->setStaticByName("TILE_TYPE_ACTOR", runtime::Dynamic(9));
    // The written 9 differs from the constant's 2, so a write that got through would show here.
    // The getter returns a pair and the value is its second half. The setter's own result is
    // dropped above, so this test fixes what the constant reads as afterwards, not what the
    // refused write returns.
    EXPECT_EQ(tile->getStaticByName("TILE_TYPE_ACTOR").second.toInt(), 2);
}

}  // namespace
