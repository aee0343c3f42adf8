// The sound editor's track dialogs: each track's file name, its six volume
// coefficients and the graph of its volume over the distance; the updates
// of the typed coefficients and the click that plays the sound.

#include "game/facade/BrenicEngine.h"
#include "game/ui/InterfaceManager.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/tools/soundeditor/Design_732_732_YSoundEditorBehavior.h"

namespace scripts {

using game::facade::BrenicEngine;
using game::ui::InterfaceManager;
using runtime::Dynamic;
using runtime::List;
using support::numberText;
using support::wholeOf;

namespace {

// Each letter names a coefficient and also ends the name of its input field, so update() can go
// through them in any order.
constexpr const char* LETTERS[] = {"a", "b", "c", "d", "e", "f"};

/// The coefficient fields: 40 wide, 42 apart, the first 128 left of the
/// dialog's right edge.
constexpr double FIELD_WIDTH = 40;
// Measured from the right edge the three columns start at 128, 86 and 44, and the last field, 40
// wide, ends 4 before the edge.
constexpr double FIELD_STEP = 42;
constexpr double FIELDS_FROM_RIGHT = 128;

// isTrackPart() relies on this form: the word followed by digits alone, as in "graph2".
std::string dialogName(double track) { return "graph" + numberText(track); }

}  // namespace

// Accepts "graph2" and "graph2G". Refuses "graph2F" (the file name) and "graph2ca" (a field),
// since a character that is no digit remains, and also "graph" and "graphG", which have no number.
bool Design_732_732_YSoundEditorBehavior::isTrackPart(const std::string& element) {
    const std::string prefix = "graph";
    if (element.compare(0, prefix.size(), prefix) != 0) return false;
    std::size_t end = element.size();
    if (end > prefix.size() && element[end - 1] == 'G') --end;
    if (end == prefix.size()) return false;
    for (std::size_t i = prefix.size(); i < end; ++i)
        if (element[i] < '0' || element[i] > '9') return false;
    return true;
}

void Design_732_732_YSoundEditorBehavior::_customEvent_MakeGraphs() {
    // Tracks are numbered from 0, and that number is part of every element name and the index for
    // the engine's calls.
    const std::int32_t n = BrenicEngine::ysedit_numTracks();
    for (std::int32_t i = 0; i < n; ++i) _customBlock_display_gen(i);
}

void Design_732_732_YSoundEditorBehavior::_customBlock_display_gen(double track) {
    const std::int32_t i = wholeOf(track);
    _UIEName = dialogName(track);
    _w = getScreenWidth() - 8;
    _h = 104;
    _x = 4;
    // Each dialog is 104 high with a gap of 4: track 0 stands at 14, just below the menu's 12
    // rows, and track 1 at 122.
    _y = track * 108 + 14;
    const std::string& name = _UIEName;
    helper("MEUI_MakeDialog",
           {Dynamic(name), Dynamic(_x), Dynamic(_y), Dynamic(_w), Dynamic(_h), Dynamic("Track " + numberText(track))});
    InterfaceManager::renderElement(name);
    // The graph is made before the captions and fields, which therefore lie above it.
    _customBlock_yseb_make_graph(track);
    helper("MEUI_label2", {Dynamic(name + "F"), Dynamic(name), Dynamic(260.0), Dynamic(16.0), Dynamic(_w - 264),
                           Dynamic(16.0), Dynamic("Filename: " + BrenicEngine::ysedit_getFilename(i))});
    InterfaceManager::renderElement(name + "F");
    // Everything beside the graph, right of it, so that nothing covers it on
    // the game's 480-pixel screen: the three fields of a row end 4 pixels
    // inside the dialog, each caption 2 pixels before them, the button on
    // the heading's row.
    auto input = [&](const char* letter, int column, double y) {
        // The field of coefficient a on track 1 is named "graph1ca"; update() builds the same name
        // to read it.
        helper("meui_num_input",
               {Dynamic(name + "c" + letter), Dynamic(name), Dynamic(_w - FIELDS_FROM_RIGHT + column * FIELD_STEP),
                Dynamic(y), Dynamic(FIELD_WIDTH), Dynamic(14.0),
                Dynamic(numberText(BrenicEngine::ysedit_getCoefficient(letter, i)))});
    };
    // The lower row, at 104 - 18 = 86, holds the coefficients for the distances 1 to 3; a, b and c
    // for 0 to 1 stand a row higher, at 70.
    input("d", 0, _h - 18);
    input("e", 1, _h - 18);
    input("f", 2, _h - 18);
    const std::string updateButton = name + "cbtn";
    helper("meui_button", {Dynamic(updateButton), Dynamic(name), Dynamic(_w - 84), Dynamic(_h - 50), Dynamic(80.0),
                           Dynamic(14.0), Dynamic(std::string("<< Update"))});
    // All the update buttons share one handler, which learns its track from this number.
    InterfaceManager::setbdata(updateButton, Dynamic(track));
    input("a", 0, _h - 34);
    input("b", 1, _h - 34);
    input("c", 2, _h - 34);
    auto caption = [&](const char* suffix, const char* text, double y) {
        _m = text;
        // The width decides the start, so that each caption ends at the same place: in a dialog
        // 472 wide the first field starts at 344 and each caption ends at 342.
        const double tw = widthOf(_m, _EditorFont);
        helper("MEUI_label2", {Dynamic(name + suffix), Dynamic(name), Dynamic(_w - (FIELDS_FROM_RIGHT + tw + 6)),
                               Dynamic(y), Dynamic(tw + 4), Dynamic(14.0), Dynamic(_m)});
    };
    caption("cl1", "Coefficients: ", _h - 50);
    caption("cl2", "Near: t=[0,1]:", _h - 34);
    caption("cl3", "Dist: t=[1,3]:", _h - 18);
    InterfaceManager::setMouseFunction(updateButton, support::whileAlive(*this, [this] { update(); }));
    // Shown last, when all its parts are in place.
    InterfaceManager::showElement(name, true);
}

void Design_732_732_YSoundEditorBehavior::_customBlock_yseb_make_graph(double track) {
    const std::int32_t i = wholeOf(track);
    const std::string parent = dialogName(track);
    const std::string name = parent + "G";
    // Made once: drawn again in its place, it stays beneath the captions
    // and fields made after it.
    const bool made = InterfaceManager::isInterfaceByName(name);
    if (!made)
        helper("MEUI_blank",
               {Dynamic(name), Dynamic(parent), Dynamic(4.0), Dynamic(16.0), Dynamic(256.0), Dynamic(84.0)});
    // The plot settings belong to the interface manager and not to one graph, so all of them are
    // set again before each rendering. The bar's distance is not among them: it stays what
    // set_obar was last given, which puts the same mark on every track.
    InterfaceManager::set_img_width(256);
    InterfaceManager::set_img_height(84);
    InterfaceManager::set_back_color(0x263248);
    InterfaceManager::set_axes_color(0x070D19);
    InterfaceManager::set_grid_color(0x070D19);
    InterfaceManager::set_bord_color(0x070D19);
    InterfaceManager::set_plot_color(0xFFE0E0);
    InterfaceManager::set_plt2_color(0x7E97A2);
    InterfaceManager::set_obar_color(0xCC4400);
    InterfaceManager::set_bord_stroke(2);
    InterfaceManager::set_axes_stroke(2);
    InterfaceManager::set_grid_stroke(1);
    InterfaceManager::set_plot_stroke(1);
    InterfaceManager::set_obar_stroke(2);
    // clicked() depends on this range: 3.2 units across 256 pixels are 0.0125 a pixel, its
    // DISTANCE_PER_PIXEL, and the left end is its DISTANCE_AT_LEFT. Change them together.
    InterfaceManager::set_x_min(-0.1);
    InterfaceManager::set_x_max(3.1);
    InterfaceManager::set_y_min(-0.1);
    InterfaceManager::set_y_max(1.1);
    InterfaceManager::set_x_spacing(0.1);
    InterfaceManager::set_y_spacing(0.1);
    // The curve is drawn from the stored coefficients, not from the typed text, so update() must
    // store before it calls this.
    InterfaceManager::set_a(BrenicEngine::ysedit_getCoefficient("a", i));
    InterfaceManager::set_b(BrenicEngine::ysedit_getCoefficient("b", i));
    InterfaceManager::set_c(BrenicEngine::ysedit_getCoefficient("c", i));
    InterfaceManager::set_d(BrenicEngine::ysedit_getCoefficient("d", i));
    InterfaceManager::set_e(BrenicEngine::ysedit_getCoefficient("e", i));
    InterfaceManager::set_f(BrenicEngine::ysedit_getCoefficient("f", i));
    InterfaceManager::setBackgroundImage(name, InterfaceManager::renderMGraph());
    if (made) InterfaceManager::redrawElement(name);
    else InterfaceManager::renderElement(name);
}

void Design_732_732_YSoundEditorBehavior::update() {
    // The last clicked element is the update button, and the number attached to it is its track.
    _TN = asNumber(InterfaceManager::getbdata(InterfaceManager::getLastClicked()));
    const std::int32_t track = wholeOf(_TN);
    const std::string name = dialogName(_TN);
    for (const char* letter : LETTERS) {
        const Dynamic typed = InterfaceManager::getValue(name + "c" + letter);
        // The longest leading decimal number of the text; none gives 0.
        const double value = typed.isNull() ? 0 : runtime::readLeadingFloat(typed.toText());
        BrenicEngine::ysedit_setCoefficient(letter, track, value);
    }
    // Drawn once, after all six are stored, and for this track alone. The fields are not
    // rewritten: a typed "1.5x" stores 1.5 and still reads "1.5x".
    _customBlock_yseb_make_graph(_TN);
}

void Design_732_732_YSoundEditorBehavior::clicked() {
    // Once the editor is left, no label is made on the screen's layer, which
    // outlives the scene.
    if (_HideMe || !_CanPlay || pressTaken_) return;
    // Any click that plays nothing leaves -1, which turns the label back into the hint.
    _t = -1;
    const double x = getMouseX(), y = getMouseY();
    // The 16 rows at the top, with the menu, and the 16 at the bottom, with the help label, never
    // play.
    if (y > 16 && y < getScreenHeight() - 16 && x >= GRAPH_LEFT && x <= GRAPH_RIGHT) {
        // x 8 gives -0.1, x 16 gives 0, x 96 gives 88 * 0.0125 - 0.1 = 1 and x 264 gives 3.1. The
        // narrow margins outside 0 to 3 are part of the graph but play nothing.
        _t = (x - GRAPH_LEFT) * DISTANCE_PER_PIXEL + DISTANCE_AT_LEFT;
        if (_t >= 0 && _t <= 3) {
            // The bar is set before the graphs are rendered, and all of them are drawn again
            // because each one shows it.
            InterfaceManager::set_obar(_t);
            BrenicEngine::ysedit_playYS(_t);
            const std::int32_t n = BrenicEngine::ysedit_numTracks();
            for (std::int32_t i = 0; i < n; ++i) _customBlock_yseb_make_graph(i);
        }
    }
    // The label must go first, since the event below does nothing while one exists.
    InterfaceManager::deleteInterfaceByName("helplabel");
    say("MakeLabel");
}

}  // namespace scripts
