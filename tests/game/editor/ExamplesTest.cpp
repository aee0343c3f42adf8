// The worked examples of the map editor, one table: each row sets up what
// its example names and answers a text that is compared with the example's.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "com/corvex/behavior/Script.h"
#include "editor/EditorTestSupport.h"
#include "game/editor/MapWriter.h"
#include "game/map/MapExit.h"
#include "game/map/MapFileFormat.h"
#include "game/map/MapSpecial.h"
#include "game/render/DrawStack.h"

namespace editor_test {
namespace {

using com::corvex::behavior::Script;
using game::editor::writeMapText;

// Runs small editor scenarios and compares each result as one string, so that several numbers,
// flags and names can be checked at once. The fixture adds helpers that turn lists, pieces of map
// text and logged error codes into strings. The test first builds a table of functions, then a
// loop calls them in table order. All rows share one fixture and the static state of MapEditor, so
// SetUp does not run between them. Rows that need a map open their own, mostly through newMap,
// which closes the previous one first.
class ExamplesTest : public EditorTest {
protected:
    // A null list gives "null" instead of being wrapped, so a refused operation shows up as a
    // readable mismatch. A filled list reads like "[0,FLD,3,4,1,384,64,100,10]", with commas and
    // no spaces.
    static std::string list(const runtime::ListPtr& l) { return l ? runtime::Dynamic(l).toText() : "null"; }
    // Gives the text after the first `from` up to the next `to`, leaving out both markers. For
    // "<a>3,-1</a>" with "<a>" and "</a>" it gives "3,-1".
    static std::string between(const std::string& text, const std::string& from, const std::string& to) {
        const auto a = text.find(from);
        // A missing start marker gives "(none)", which differs from the empty string returned when
        // the markers stand side by side.
        if (a == std::string::npos) return "(none)";
        const auto b = text.find(to, a + from.size());
        // The end marker is searched for only behind the start marker, so an earlier occurrence
        // cannot cut the piece short. If it is absent, the rest of the text is returned.
        return text.substr(a + from.size(), b == std::string::npos ? std::string::npos : b - a - from.size());
    }
    // Joins the logged codes in list order with single spaces. The list is static and shared, so a
    // row has to call resetErrors before the work it measures, or codes from earlier rows would be
    // included.
    static std::string codesText() {
        std::string out;
        for (const auto& c : *game::render::DrawStack::errorCodes) out += (out.empty() ? "" : " ") + c.toText();
        return out;
    }
};

TEST_F(ExamplesTest, TheWorkedExamples) {
    // Done once ahead of the loop, because several rows start the editor and one compares its
    // pictures by name.
    declareEditorImages();
    const struct {
        const char* example;
        // Held as a function so that a row's setup runs only when the loop reaches it. Run while
        // the table was being built, the rows would change the shared editor state too early.
        std::function<std::string()> actual;
        std::string expected;
    } rows[] = {
        {"start-up margins and origin on a 480 x 432 screen, tiles 32 by 16",
         [&] {
             newMap(12, 12, 4, 32, 16);
             // The map and its tile size come first, since the expected margins and origin are
             // stated for tiles of 32 by 16.
             MapEditor::initVariables();
             return std::to_string(MapEditor::margin_x) + "," + std::to_string(MapEditor::margin_y) + " " +
                    std::to_string(MapEditor::origin_x) + "," + std::to_string(MapEditor::origin_y);
         },
         "80,80 400,128"},
        {"view cell (0, 0, 0): its point and its image's corner",
         [&] {
             newMap(12, 12, 4, 32, 16);
             startEditor();
             // Entry 0 of drawMap is view cell (0, 0, 0). Its image's corner lies 32 left of and
             // 16 above the cell's point: 400 - 32 = 368 and 128 - 16 = 112.
             auto w = std::dynamic_pointer_cast<com::corvex::graphics::BitmapWrapper>((*MapEditor::drawMap)[0].object());
             return std::to_string(int(MapEditor::xSceneAtRC(0, 0, 0))) + "," +
                    std::to_string(int(MapEditor::ySceneAtRC(0, 0, 0))) + " " + std::to_string(int(w->imgX)) + "," +
                    std::to_string(int(w->imgY));
         },
         "400,128 368,112"},
        {"view cells (9, 9, 0) and (0, 9, 2)",
         [&] {
             newMap(12, 12, 4, 32, 16);
             MapEditor::initVariables();
             // From the origin 400,128 a column adds (32, 16), a row adds (-32, 16) and a level
             // lifts by 16. Cell (9, 9, 0) thus keeps x 400 and gets y 128 + 18 * 16 = 416, while
             // (0, 9, 2) gets x 400 + 288 = 688 and y 128 + 144 - 32 = 240.
             return std::to_string(int(MapEditor::xSceneAtRC(9, 9, 0))) + "," +
                    std::to_string(int(MapEditor::ySceneAtRC(9, 9, 0))) + " " +
                    std::to_string(int(MapEditor::xSceneAtRC(0, 9, 2))) + "," +
                    std::to_string(int(MapEditor::ySceneAtRC(0, 9, 2)));
         },
         "400,416 688,240"},
        {"light data text, padded and plain",
         [] {
             // The list order is number, kind, row, column, level, then the four values behind the
             // brackets. The flag pads only the cell positions; the number and the values keep
             // their leading zeros either way.
             auto d = std::make_shared<runtime::List>(runtime::List{0, "FLD", 3, 4, 1, 384, 64, 100, 10});
             return MapEditor::lightDataString(d, true) + "|" + MapEditor::lightDataString(d, false);
         },
         "00. FLD ( 3, 4, 1)  384 / 064 / 100% / +010%|00. FLD (3,4,1)  384 / 064 / 100% / +010%"},
        {"light numbers 10 and 9, positions 12.7 and 3.5",
         [] {
             // Fractional positions are cut, not rounded: 12.7 gives 12 and 3.5 gives 3. In the
             // padded form positions are filled with spaces to two places, the light number with
             // zeros to two and the values with zeros to three.
             auto a = std::make_shared<runtime::List>(runtime::List{10, "FLD", 12.7, 3.5, 0, 5, 50, 5, 50});
             auto b = std::make_shared<runtime::List>(runtime::List{9, "DIR", 1, 2, 3, 500, 640, 150, 0});
             return MapEditor::lightDataString(a, true) + "|" + MapEditor::lightDataString(b, true);
         },
         "10. FLD (12, 3, 0)  005 / 050 / 005% / +050%|09. DIR ( 1, 2, 3)  500 / 640 / 150% / +000%"},
        {"a light added at (3, 4, 1) with tiles 32 by 16",
         [&] {
             newMap(6, 6, 3, 32, 16, true);
             // The new light takes its cell from the cursor, so the cursor must be placed before
             // addSectorLight.
             MapEditor::cursor_r = 3, MapEditor::cursor_c = 4, MapEditor::cursor_l = 1;
             auto d = MapEditor::addSectorLight(0);
             auto light = MapEditor::currentMap->myLights.at(0);
             // The column drives x and the row drives y: 4 * 32 = 128, 3 * 32 = 96, and level 1
             // times the tile depth 16 gives z 16.
             return list(d) + " " + light->getFieldByName("x").toText() + "," + light->getFieldByName("y").toText() +
                    "," + light->getFieldByName("z").toText();
         },
         "[0,FLD,3,4,1,384,64,100,10] 128,96,16"},
        {"powers 0.25 and 0.07, ambient 1.5",
         [&] {
             newMap(6, 6, 3, 32, 16, true);
             auto d = MapEditor::addSectorLight(0);
             auto light = MapEditor::currentMap->myLights.at(0);
             light->setFieldByName("power", 0.25);
             light->setFieldByName("sectorAmbient", 1.5);
             const std::string a = MapEditor::lightDataString(MapEditor::getSectorLightData(light), true);
             // The text in `a` is already finished, so changing the power does not alter it. In
             // double arithmetic 0.07 * 100 is 7.000000000000001, and the list must carry that
             // unrounded product while the text still shows 007%.
             light->setFieldByName("power", 0.07);
             auto b = MapEditor::getSectorLightData(light);
             // The first double space ends the cell position. Both texts start with the same
             // number, kind and cell, so the offset found in `a` also fits the second.
             return a.substr(a.find("  ")) + " " + std::to_string((*b)[7].toFloat() == 7.000000000000001) + " " +
                    MapEditor::lightDataString(b, true).substr(a.find("  "));
         },
         "  384 / 064 / 025% / +150% 1   384 / 064 / 007% / +150%"},
        {"exit names of the map crypt, and the text of an exit to cellar",
         [&] {
             newMap(6, 6, 3, 32, 16, true);
             auto a = MapEditor::addMapExit(0);
             // The argument 5 does not enter the name: the second exit of the map becomes crypt.1.
             auto b = MapEditor::addMapExit(5);
             auto d = std::make_shared<runtime::List>(runtime::List{0, "crypt.0", "cellar", "crypt.0"});
             return (*a)[1].toText() + " " + (*b)[1].toText() + " " + MapEditor::mapExitDataString(a, true) + "|" +
                    MapEditor::mapExitDataString(d, false);
         },
         "crypt.0 crypt.1 crypt.0 -> .|crypt.0 -> cellar.crypt.0"},
        {"a box from (5, 2, 0) to the cursor (3, 4, 1) as an exit",
         [&] {
             newMap(6, 6, 3, 32, 16, true);
             MapEditor::cursor_r = 5, MapEditor::cursor_c = 2, MapEditor::cursor_l = 0;
             // Fixes the first corner at the cursor's present cell, so it must stand between the
             // two cursor positions. The exit then stores the smaller values before the larger
             // ones: rows 5 and 3 become 3 and 5, giving 3,2,0 and 5,4,1.
             MapEditor::beginHighlight();
             MapEditor::cursor_r = 3, MapEditor::cursor_c = 4, MapEditor::cursor_l = 1;
             return list(MapEditor::addMapExit(0));
         },
         "[0,crypt.0,,,3,2,0,5,4,1]"},
        {"the sector map of 2 x 1 x 1 cells, the left in sector 3",
         [&] {
             // The arguments are rows, columns, levels, so this is one row of two cells. The right
             // cell is never given a sector and is written as -1.
             auto m = newMap(1, 2, 1, 32, 16);
             m->addSector(game::map::Sector::create(3));
             m->setSectorAt(0, 0, 0, 3);
             return between(writeMapText(*m).text, "<sectormap3D>", "</sectormap3D>");
         },
         "3,-1"},
        {"a map with no sectors",
         [&] {
             auto m = newMap(2, 2, 1, 32, 16);
             const std::string t = writeMapText(*m).text;
             // The three flags print 1 when the sector, doorway and insectorgraph tags are absent.
             // The sector map is still written, with -1 for each of the four cells.
             return between(t, "<sectormap3D>", "</sectormap3D>") + " " +
                    std::to_string(t.find("<sector ") == std::string::npos) +
                    std::to_string(t.find("<doorway") == std::string::npos) +
                    std::to_string(t.find("<insectorgraph") == std::string::npos) + " " +
                    between(t, "\t<viewbox", "\n") + " " + between(t, "\t<light", "\n");
         },
         "-1,-1,-1,-1 111  width=\"0\" height=\"0\" depth=\"0\"></viewbox>  maxradius=\"512\"></light>"},
        {"a light at (48, 16, 8) with tiles 32 by 16",
         [&] {
             newMap(4, 4, 2, 32, 16, true);
             auto d = MapEditor::addSectorLight(0);
             auto light = MapEditor::currentMap->myLights.at(0);
             light->setFieldByName("x", 48.0);
             light->setFieldByName("y", 16.0);
             light->setFieldByName("z", 8.0);
             // Positions are written in tiles, not pixels, and keep their fraction: row 16 / 32 =
             // 0.5, column 48 / 32 = 1.5, level 8 / 16 = 0.5.
             return between(writeMapText(*MapEditor::currentMap).text, "<ylight", " sector");
         },
         " row=\"0.5\" col=\"1.5\" level=\"0.5\""},
        {"a chest without parameters, and a special of kind door-open",
         [&] {
             auto m = newMap(2, 2, 1, 32, 16, true);
             // Empties the error log so that codesText reports only what happens from here on.
             game::render::DrawStack::resetErrors();
             auto chest = game::map::MapSpecial::create(m, "chest", 0, 0, 0);
             chest->spriteSpecial = true;
             auto odd = game::map::MapSpecial::create(m, "door-open", 0, 1, 0);
             odd->spriteSpecial = true;
             const std::string t = writeMapText(*m).text;
             const auto at = t.find("\t<special");
             // The search for the closing tag starts at "door-open", which skips the chest's own.
             // The 11 is the length of "</special>" with its line break, so the piece ends after
             // the second block. The error codes are appended behind it.
             return t.substr(at, t.find("</special>\n", t.find("door-open")) + 11 - at) + codesText();
         },
         "\t<special name=\"chest\" row=\"0\" col=\"0\" lvl=\"0\" spritespecial=\"true\">\n"
         "\t\t<param string=\"null\"></param>\n\t</special>\n"
         "\t<special name=\"door-open\" row=\"0\" col=\"1\" lvl=\"0\" spritespecial=\"true\">\n\t</special>\n"
         "ME52"},
        {"the number form of the file",
         [] {
             using game::map::file::numberText;
             // The texts show at most 15 significant digits, no trailing zeros, and exponent form
             // for a value as small as 0.00001.
             return numberText(1.0) + " " + numberText(0.2) + " " + numberText(1.0 / 3) + " " + numberText(0.00001);
         },
         "1 0.2 0.333333333333333 1e-05"},
        {"the sector graph view of one sector at row 0, column 0",
         [&] {
             newMap(4, 4, 1, 32, 16, true);
             auto image = MapEditor::showSectorGraph();
             // One pixel inside the sector's drawing must have its colour and one near the corner
             // the background's; each comparison prints 1 when it holds.
             return std::to_string(MapEditor::ssgWidth()) + "x" + std::to_string(MapEditor::ssgHeight()) + " " +
                    std::to_string(image->width()) + "x" + std::to_string(image->height()) + " " +
                    std::to_string(Script::imageGetPixel(image, 30, 48) == 0x7E97A2) +
                    std::to_string(Script::imageGetPixel(image, 2, 2) == 0x070D19);
         },
         "60x78 60x78 11"},
        {"a sector whose cells start at row 10, column 4",
         [&] {
             auto m = newMap(12, 12, 1, 32, 16);
             m->addSector(game::map::Sector::create(0));
             // Compared with a sector starting at row 0, column 0, everything moves 5 pixels per
             // row or column: the width grows by 4 * 5 to 80, the height by 10 * 5 to 128, and the
             // probed pixel goes from (30, 48) to (50, 98).
             m->setSectorAt(10, 4, 0, 0);
             m->setSectorAt(11, 9, 0, 0);
             auto image = MapEditor::showSectorGraph();
             return std::to_string(MapEditor::ssgWidth()) + "x" + std::to_string(MapEditor::ssgHeight()) + " " +
                    std::to_string(Script::imageGetPixel(image, 50, 98) == 0x7E97A2);
         },
         "80x128 1"},
        {"the in-sector view of a 4 by 3 sector",
         [&] {
             auto m = newMap(6, 6, 1, 32, 16, true);
             // The size is set by hand, because newMap only assigns cells to the sector. The
             // probes at (30, 36) and (75, 66) fit circles 15 pixels apart: three columns give 45
             // and two rows give 30.
             m->sectors[0]->width = 4;
             m->sectors[0]->height = 3;
             MapEditor::selected_sector = m->sectors[0];
             MapEditor::currentSectorID = 0;
             auto image = MapEditor::showInSectorGraph();
             // No cell has a node: black circles on the background.
             return std::to_string(MapEditor::isssgWidth()) + "x" + std::to_string(MapEditor::isssgHeight()) + " " +
                    std::to_string(image->width()) + "x" + std::to_string(image->height()) + " " +
                    std::to_string(Script::imageGetPixel(image, 30, 36)) + " " +
                    std::to_string(Script::imageGetPixel(image, 75, 66)) + " " +
                    std::to_string(Script::imageGetPixel(image, 52, 50) == 0x070D19);
         },
         "105x96 105x96 0 0 1"},
        {"next sector ids: none, one of id 0, ids 0, 4 and 2",
         [&] {
             auto m = newMap(2, 2, 1, 32, 16);
             std::string out = std::to_string(MapEditor::getSectorSID());
             m->addSector(game::map::Sector::create(0));
             out += std::to_string(MapEditor::getSectorSID());
             m->addSector(game::map::Sector::create(4));
             m->addSector(game::map::Sector::create(2));
             // The next id is one above the highest, not the count and not the first gap: ids 0, 4
             // and 2 give 5. An empty map gives 0.
             return out + std::to_string(MapEditor::getSectorSID());
         },
         "015"},
        {"the computed minima of a sector on rows 3 to 5, columns 7 to 9, level 1",
         [&] {
             auto m = newMap(10, 12, 3, 32, 16);
             m->addSector(game::map::Sector::create(0));
             for (int r = 3; r <= 5; ++r)
                 for (int c = 7; c <= 9; ++c) m->setSectorAt(r, c, 1, 0);
             // Sector 1 gets no cells, so its minimum row stays at 99999999.
             m->addSector(game::map::Sector::create(1));
             return std::to_string(MapEditor::computedMinRow(0)) + "," + std::to_string(MapEditor::computedMinCol(0)) +
                    "," + std::to_string(MapEditor::computedMinLvl(0)) + " " +
                    std::to_string(MapEditor::computedMinRow(1));
         },
         "3,7,1 99999999"},
        {"widths 0 and 129 refused, 128 and 1 taken",
         [&] {
             MapEditor::closeMap();
             MapEditor::setNewMap("w");
             game::render::DrawStack::resetErrors();
             // Each call prints 0 for refused or 1 for taken. No result depends on another call,
             // so the order in which the operands are evaluated does not matter.
             const std::string r = std::to_string(MapEditor::setMapWidth(0)) + std::to_string(MapEditor::setMapWidth(129)) +
                                   std::to_string(MapEditor::setMapWidth(128)) + std::to_string(MapEditor::setMapWidth(1));
             return r + " " + (*game::render::DrawStack::errorStrings)[0].toText();
         },
         "0011 ME08: Value must be element of [1,128]."},
        {"the sector grid types cycled three times from 1",
         [&] {
             newMap(4, 4, 1, 32, 16, true);
             startEditor();
             std::string out;
             for (int i = 0; i < 3; ++i) {
                 MapEditor::cycleSectorGridTypes();
                 // Type 2 is followed by 0, and the grid is off only at 0.
                 out += std::to_string(MapEditor::sector_grid_type) + (MapEditor::showGrid ? "on " : "off ");
             }
             return out;
         },
         "2on 0off 1on "},
        {"a spot light at (100, 40, 20) with tiles 32 by 16 marks cell (1, 3, 1)",
         [&] {
             newMap(6, 6, 3, 32, 16, true);
             startEditor();
             MapEditor::addSectorLight(0);
             auto light = MapEditor::currentMap->myLights.at(0);
             // Replaces the position taken from the cursor. Dividing by the tile size and dropping
             // the fraction gives column 100 / 32 = 3, row 40 / 32 = 1 and level 20 / 16 = 1.
             light->setFieldByName("x", 100.0);
             light->setFieldByName("y", 40.0);
             light->setFieldByName("z", 20.0);
             light->setFieldByName("spot", 0.5);
             // The fields were changed directly on the light, so the view is refreshed before
             // fxMap is read.
             MapEditor::displayUpdate();
             return nameOf(shown(MapEditor::fxMap, 1, 3, 1)) + " " + nameOf(shown(MapEditor::fxMap, 0, 0, 0));
         },
         "dir2 none2"},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the example's text names the row
    // that failed.
    for (const auto& row : rows) EXPECT_EQ(row.actual(), row.expected) << row.example;
}

}  // namespace
}  // namespace editor_test
