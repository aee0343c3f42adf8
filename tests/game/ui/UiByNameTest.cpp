// Every class of the interface toolkit answers by name the members that
// behaviours reach it by. One row per class: its full name, its instance
// names, its class-level names.

#include "support/ByNameTables.h"

namespace {

const ByNameRow uiRows[] = {
    {"game.ui.EasyMath", "",
     "angle_between_points angle_to_target distance_between_points distance_to_target velocity_calc "
     "min_list max_list avg_list"},
    {"game.ui.ColorConvert", "", "HexToColor DecToColor singleHexToDec doubleHexToDec getColorHSL"},
    {"game.ui.BitmapDrawingUtilities", "",
     "bFillCol bFillAlpha bStrokeSize bStrokeCol bStrokeAlpha pShape pHasFill pFirstX pFirstY pPointCounter "
     "fillingOptions strokeOptions stroke rotateMatrix beginDrawPolygon addPointToPolygon addBezierLine addArc "
     "endDrawingPolygon lineTo curveTo drawRect drawRoundRect drawEllipse drawCircle drawArc drawPolygon drawStar "
     "drawWedge drawRing drawPeanut drawRotatedImage colourImage changeImgColour"},
    {"game.ui.TextUtils", "", "outputString getTextWidth processNumber"},
    {"game.ui.YStringUtils", "", "numberComma"},
};

TEST(UiByName, EveryClassAnswersItsNames) { expectByNameRows(uiRows); }

}  // namespace
