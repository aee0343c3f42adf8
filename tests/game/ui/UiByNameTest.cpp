// Every class of the interface toolkit answers by name the members that
// behaviours reach it by. One row per class: its full name, its instance
// names, its class-level names.

#include "support/ByNameTables.h"

namespace {

// Names within a string are separated by single spaces. Neighbouring literals are joined with
// nothing between them, so each continued piece must end in a space: without it, "velocity_calc"
// and "min_list" would become the one name "velocity_calcmin_list". An empty string means no names
// of that kind: game.ui.TextUtils lists only class-level names, game.ui.Menu only instance names.
// The compiler cannot tie these strings to the members, so a member that is renamed, added or
// removed has to be changed here by hand, with its exact spelling and case, as in set_plt2_color
// or getbdata.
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
    {"game.ui.InterfaceManager", "",
     "interfaceElements activeInterfaceElements mouseEnabled last_ie_clicked getInterfaceByName "
     "getShowingInterfaceByName isInterfaceByName showingInterfaceByName createInterfaceElement "
     "createInterfaceElementWithName createChildInterfaceElement createChildInterfaceElementWithName getLastClicked "
     "initialize processMouseMotion processMousePress processMouseRelease processKeyboard processKeyboard2 setClick "
     "setMouseFunction setMouseNotFunction setKeyboardScrollable setKeyboardScrollable2D setCloseNotClick "
     "setHideNotClick setParameter setKBParameter focusElement hideNotClicked showElement showElement2 hideElement "
     "hideElement2 showChildren hideChildren removeChildren renderElement deleteInterfaceByName clearElements "
     "getAbsoluteX getAbsoluteY getLocalX getLocalY getSizeWidth getSizeHeight getValue getbdata getBitmapWrapper "
     "setColorBackground setAlphaBackground setColorBorder setAlphaBorder setColorMouseover setAlphaMouseover "
     "setColorMousedown setAlphaMousedown setColorInputActive setAlphaInputActive setBackgroundImage setTitleFont "
     "setBodyFont setTitleText setBodyText setTitleJustifyH setTitleJustifyV setBodyJustifyH setBodyJustifyV "
     "setSizeWidth setSizeWidthP setSizeHeight setSizeHeightP setbdata setPosition setPositionX setPositionY "
     "makeMenu addItemToMenu addItemToMenu2 addSubmenuToMenu closeSubmenus makeTextInputField updateTIFStart "
     "readLibrary clearLibrary configureFromName renderMGraph set_img_width set_img_height set_back_color "
     "set_axes_color set_grid_color set_bord_color set_plot_color set_plt2_color set_obar_color set_bord_stroke "
     "set_axes_stroke set_grid_stroke set_plot_stroke set_obar_stroke set_obar set_x_min set_y_min set_x_max "
     "set_y_max set_x_spacing set_y_spacing set_a set_b set_c set_d set_e set_f"},
    {"game.ui.InterfaceElement",
     "id parent children is_deleting layerID sx sy lx ly width height margin_top margin_bottom margin_left "
     "margin_right margin_title menu rwidth rheight image imageInstance draw_background background_color "
     "background_alpha background_image draw_border border_color border_stroke border_alpha draw_mouseover "
     "mouseover_color mouseover_alpha draw_mousedown mousedown_color mousedown_alpha inputactive_color "
     "inputactive_alpha can_click mouse_is_over mouse_is_down on_click on_not_click internal_on_click was_clicked "
     "close_not_click hide_not_click keyboardScroll keyboardScroll2D ks_row_dim ks_col_dim ks_row ks_col title "
     "title_font title_justify title_vjustify body body_font body_justify body_vjustify line_spacing horizontal x y "
     "opens_menu tif cursorColor bdata kill hide show setPosition makeTextInputField addMenu screenX screenY addChild "
     "attachToLayer moveBy moveChild getValue getbdata setbdata activateTIF deactivateTIF updateTIFStart "
     "addBitmapData shout render renderInit renderBackground renderTIF renderNormal renderTitle renderBodyText "
     "renderMenu fillRectangle drawRectangle drawLine setMouseHover setMouseDown doMouseReleased doMouseNotClicked "
     "ksFocusInit focusFirstChild focusLastChild focusNextChild focusPrevChild focusUpChild focusDownChild "
     "focusLeftChild focusRightChild focusRowColChild addItemToMenu addItemAndFunctionToMenu addSubmenuToMenu "
     "getMenu menuItemWidth menuItemHeight renderMenuChildren openMenu closeSubmenus closeChildren deepClose "
     "hideNotClicked",
     "JUSTIFY_LEFT JUSTIFY_CENTER JUSTIFY_RIGHT JUSTIFY_FULL JUSTIFY_TOP JUSTIFY_MIDDLE JUSTIFY_BOTTOM "
     "JUSTIFY_VERTFILL create"},
    {"game.ui.Menu", "id items parent owner hspacing vspacing height width addItem addSubmenu getItem", ""},
    {"game.ui.MenuItem", "id text menu on_click", ""},
    {"game.ui.TextInputField",
     "owner initcontent content tiftype acceptableCharacters leadNegative cursorPosition cursorPXPosition tifActive "
     "processKeyboard addCharacter delCharacter onEnter reset setAcceptableCharacters updateCursorPXPosition "
     "updateCursorPositionOnClick",
     "create"},
    {"game.ui.InterfaceReader", "",
     "library readLibrary clearLibrary configureFromName configureUI readData readTextData readText"},
    {"game.ui.InterfaceMGraph", "",
     "img_width img_height back_color axes_color grid_color bord_color plot_color plt2_color obar_color bord_stroke "
     "axes_stroke grid_stroke plot_stroke obar_stroke obar x_min y_min x_max y_max x_spacing y_spacing a b c d e f "
     "render drawLine drawRectangle"},
    {"game.ui.YPrompt", "text type expiry",
     "prompt send_to_char_gb send_to_char update_prompt clear_prompt get_prompt"},
    {"game.ui.PromptMessage", "name message type position", "create"},
    {"game.facade.BrenicEngine", "",
     "send_to_char_gb send_to_char updatePrompt getPrompt clearPrompt updateMessages getMessages clearMessages"},
    {"game.ui.YLabel", "text sx sy v_sx v_sy expiry type yactor",
     "messages typeConversion send_to_char update_messages clear_messages get_messages damage_message exp_message "
     "mob_hp_message"},
};

// The whole table goes through one call with no count beside it, so a new row is picked up without
// touching this test. All rows share this single test, so a failure under this name can come from
// any class in the table.
TEST(UiByName, EveryClassAnswersItsNames) { expectByNameRows(uiRows); }

}  // namespace
