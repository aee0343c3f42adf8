// The world geometry classes answer by name the members that the map
// builder, the editors and behaviours reach them by.

#include "support/ByNameTables.h"

#include "runtime/Dynamic.h"

namespace {

const ByNameRow worldRows[] = {
    {"game.world.Tile",
     "id asset name owner tileType structureType xyPlane xzPlane yzPlane xy2Plane xz2Plane yz2Plane editorTile editorTile2 "
     "xyPlaneOmit xzPlaneOmit yzPlaneOmit xy2PlaneOmit xz2PlaneOmit yz2PlaneOmit invisible partial halfpillar "
     "shadow_blocker noEnterFlag psuedoFloor capHeight slopeX interceptX slopeY interceptY lightImage illuminates "
     "noCastXY noCastXZ noCastYZ noCastXY2 noCastXZ2 noCastYZ2 spritePlane specialType "
     "setAsset setXYPlane setXZPlane setYZPlane setXY2Plane setXZ2Plane setYZ2Plane setSlopeX setSlopeY setInterceptX "
     "setInterceptY setStructureType makeTile makeVtile makesGraphNode isWindow stairsDirection stairsSegment "
     "renderXYPlane renderXZPlane renderYZPlane finalize",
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
     "index owner wallPlane visible xOffset yOffset normalXOffset normalYOffset didRender nx ny nz vx vy vz", ""},
    {"game.world.WallPlane",
     "vertices s0_x s0_y s1_x s1_y s2_x s2_y s3_x s3_y nx ny nz vx vy vz xmin xmax ymin ymax owner wall wallgroup "
     "wpNorth wpEast wpSouth wpWest wpNode r c coordset tilePlane collisionPlane xzVisibleFace yzVisibleFace "
     "xyVisibleFace blocked blocked_by_invisible shadow_blocker no_cast no_redraw spriteAnchor partner addVertex "
     "finalize convertToCollisionPlane convertToFloorCP convertToWallCP finalizeCPConversion projectPointX "
     "projectPointY projectPointZ",
     ""},
    {"game.iso.CollisionPlane", "owner type vertices wall_u wall_v floor_h nx ny nz addVertex makeFloor makeWall display",
     "COLLISIONPLANE_TYPE_WALL COLLISIONPLANE_TYPE_FLOOR"},
};

TEST(WorldByName, TheTileClassesAnswerTheirMembers) { expectByNameRows(worldRows); }

TEST(WorldByName, TileConstantsCannotBeWrittenByName) {
    const runtime::ClassInfo* tile = runtime::classes::find("game.world.Tile");
    ASSERT_NE(tile, nullptr);
    (void)tile->setStaticByName("TILE_TYPE_ACTOR", runtime::Dynamic(9));
    EXPECT_EQ(tile->getStaticByName("TILE_TYPE_ACTOR").second.toInt(), 2);
}

}  // namespace
