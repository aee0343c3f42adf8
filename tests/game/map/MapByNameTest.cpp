// The placement classes answer by name the members the map reader, the
// scene loader and behaviours reach them by.

#include "support/ByNameTables.h"

namespace {

const ByNameRow mapRows[] = {
    {"game.map.MetaNode", "behavior attribute tag value toVector", ""},
    {"game.map.MetaActor", "metaNodes type template name behaviors event addNode toNodeVector", ""},
    {"game.map.PlaceNode", "asset metaNodes sectors row column level setSector addNode addNodesFromFlag toNodeVector",
     ""},
    {"game.map.MathUtils", "", "between strictlyBetween"},
};

TEST(MapByName, ThePlacementClassesAnswerTheirMembers) { expectByNameRows(mapRows); }

}  // namespace
