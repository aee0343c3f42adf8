#pragma once

// "Map Editor Behavior": the front end of the built-in map editor, the scene
// behaviour of the editor's scene. The class is large; its code is spread
// over the files of mapeditorbehavior/, one per family:
//   StartUp.cpp   attributes, init, the dialog bookkeeping, the table
//   Frame.cpp     the status bar, the key listeners, Escape, the repeat
//   Dialogs.cpp   the alert box, the quit and export dialogs, saving
//   Menu.cpp      the menu bar and its small commands
//   Sectors.cpp   sector definition, configuration and ambient light
//   Lists.cpp     the light and exit lists and their dialogs
//   Specials.cpp  the sprite and tile special dialogs
//   Palette.cpp   the palette and tile pickers
//   AIViews.cpp   the AI graph rebuilds and views

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of MAP_EDITOR_BEHAVIOR_ATTRIBUTES stand in
// Design_712_712_MapEditorBehavior.attributes; the build makes this header of
// them.
#include "scripts/editor/Design_712_712_MapEditorBehavior.attributes.h"

/// The map editor scene's behaviour. It keeps no map data: every map
/// operation is a call of the facade, behind which the editor's back end
/// keeps the map, the cursor, the box, the selection and the alerts, and
/// draws the editor's layers 0 to 4. It draws the status bar, turns the
/// keys into cursor moves and commands, builds the menu bar and the
/// dialogs (with the blocks of "Map Editor UI Helper" for most), and shows
/// the alert box. Every command is an event it sends itself by name.
///
/// Open dialogs: opening one turns the keyboard shortcuts off and lists its
/// element name in "Open UIs"; its OK or Cancel turns them on and takes the
/// name out; Escape hides every listed dialog at once.
class Design_712_712_MapEditorBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_712_712_MapEditorBehavior, SceneScript)
    Design_712_712_MapEditorBehavior(std::int32_t, runtime::Dynamic);

    /// Its display name, by which it sends itself its events.
    static constexpr const char* SELF = "Map Editor Behavior";
    /// The behaviour whose blocks build the dialogs.
    static constexpr const char* UI_HELPER = "Map Editor UI Helper";
    /// What the quit dialog says of the map's changes.
    static constexpr const char* UNSAVED = "The map has changes not saved.";
    static constexpr const char* ALL_SAVED = "Every change is saved.";

    MAP_EDITOR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    // The alert box, quit, save and export (Dialogs.cpp).
    void _customBlock_makeAlertBox(const std::string& message);
    void _customEvent_MakeQuitDialog();
    void _customEvent_MakeDialogs();
    void _customEvent_Quit();
    void _customEvent_Close();
    void _customEvent_SaveMap();
    void _customEvent_ExportMap();

    // The menu bar and its commands (Menu.cpp).
    void _customEvent_MakeMenu();
    void _customEvent_ToggleGrid();
    void _customEvent_ToggleSectorView();
    void _customEvent_ToggleFollowSector();
    void _customEvent_ToggleShowDoors();
    void _customEvent_BuildDoorways();
    void _customEvent_MakeInvis();
    void _customEvent_DelInvis();
    void _customEvent_MakeAir();
    void _customEvent_DelAir();
    void _customEvent_BuildMap();
    void _customEvent_Copy();
    void _customEvent_Paste();
    void _customEvent_ImportMap();
    void _customEvent_Properties();
    void _customEvent_SelectTool();
    void _customEvent_MakeVolumes();

    // Sectors (Sectors.cpp).
    void _customEvent_DefineSector();
    void _customEvent_SectorInit();
    void _customEvent_SectorAddTile();
    void _customEvent_SectorDeleteTile();
    void _customEvent_DeleteSector();
    void _customEvent_ViewSector();
    void _customEvent_ConfigureSector();
    void _customEvent_SectorAmbient();

    // Lights and exits (Lists.cpp).
    void _customEvent_AddSectorLight();
    void _customEvent_AddSectorLight2();
    void _customEvent_AddMapLight();
    void _customEvent_MapAmbient();
    void _customEvent_MakeExits();
    void _customEvent_MakeExits2();

    // Specials (Specials.cpp).
    void _customEvent_CFG_SPEC_CHEST();
    void _customEvent_CFG_SPEC_DOOR();
    void _customEvent_CFG_SPEC_FLAG();
    void _customEvent_CFG_SPEC_SENSOR();
    void _customEvent_CFG_SPEC_SPIKES();
    void _customEvent_CFG_SPEC_SWITCH();
    void _customEvent_CFG_SPEC_FBWALL();
    /// The exit tile's: the map behind its side and the key of its door.
    void _customEvent_CFG_SPEC_EXITTILE();
    void _customEvent_ConfigureSprite();
    void _customEvent_ConfigureSpecial();
    void _customEvent_ConfigureTile();

    // The pickers (Palette.cpp).
    void _customEvent_SelectPalette();
    void _customEvent_SelectTile();

    // The AI graphs (AIViews.cpp).
    void _customEvent_AIMapView();
    void _customEvent_AIMapView2();
    void _customEvent_AIMapRebuild();
    void _customEvent_AIMapRebuild2();

    // The frame's listeners (Frame.cpp), open to the tests.
    /// One drawn frame: the engine-error exit, else the status bar.
    void draw(const runtime::List& args);
    /// The key repeat, every 50 ms.
    void repeatStep();
    /// The status bar's lines: sector, view and cursor, palette and tile.
    std::string sectorLine() const;
    std::string viewLine() const;
    std::string paletteLine() const;
    void escape();

    // The menu bar's table, open to the tests: menus, then items in order.
    struct MenuEntry {
        const char* identifier;
        const char* label;
        /// The event an item sends; null for a menu.
        const char* event;
    };
    static const std::vector<MenuEntry>& menuTable();

    // The parameter dialogs' building blocks.
    /// One field of a parameter dialog's row: the suffix of its element's
    /// name (the row number follows), number or text field, its x and width,
    /// and the entry of the data list it shows and takes back.
    struct DialogField {
        const char* suffix;
        bool number;
        double x;
        double width;
        std::size_t entry;
    };
    /// A row: its label (null for none) and its fields, left to right.
    struct DialogRow {
        const char* label;
        std::vector<DialogField> fields;
    };
    /// The light and exit lists: one line per data list and a last line
    /// that adds one; a line opens the parameter dialog of its list.
    struct ListDialog {
        const char* element;
        const char* title;
        /// The lines are named element + "." + line + "." + their number.
        const char* line;
        const char* addLine;
        const char* editEvent;
    };
    /// A special's dialog: its element, the kind it edits, its title, size
    /// and rows; tile specials and sprite specials alike.
    struct SpecialDialog {
        const char* element;
        const char* kind;
        const char* title;
        double width;
        double height;
        double labelWidth;
        std::vector<DialogRow> rows;
        bool tile;
        /// A line under the rows saying what the dialog takes, where its
        /// title does not; the dialog is a row higher for it.
        const char* hint = nullptr;
    };

private:
    /// Sends itself the event of that name, at once.
    void say(const std::string& event);
    /// Sends "Map Editor UI Helper" the block with its arguments.
    void block(const std::string& name, std::initializer_list<runtime::Dynamic> args);
    /// A toolkit callback that runs `action` on this behaviour while it
    /// lives (the toolkit's elements may outlive the scene's behaviours).
    std::function<void()> callback(std::function<void(Design_712_712_MapEditorBehavior&)> action);
    /// `_w`, `_h` and the dialog's place: centred, a third down the free
    /// height.
    void placeDialog(double width, double height);
    /// The editor font's line height in screen pixels.
    double fontHeight() const;
    /// Shortcuts off, the dialog shown with its children and listed.
    void openDialog(const std::string& name);
    /// Shortcuts on, the dialog hidden with its children and its first
    /// listing taken out; deleted too when `remove`.
    void closeDialog(const std::string& name, bool remove);
    /// Takes the name's first listing out of "Open UIs".
    void unlist(const std::string& name);
    /// A dialog of that name hidden, unlisted and deleted, when there is one.
    void dropDialog(const std::string& name);
    /// The alert box with the newest alert after a save that wrote a map
    /// the game could not build.
    void sayWhenUnbuildable();
    /// The quit dialog shown, saying whether the map has changes not saved;
    /// `listed` as a dialog opened from the menu (shortcuts off, in "Open
    /// UIs"), else as Escape shows it.
    void showQuitDialog(bool listed);
    /// The way out to the console, by Close or by an engine error: the
    /// dialogs gone, the map closed, the game's data dropped so that the
    /// console boots again and reads the files as they were saved.
    void leaveForTheConsole();

    /// The rows of the dialog, 21 pixels apart from y 22, each field showing
    /// its entry's text and the label (at x 4) after them; `_NVar` counts
    /// the rows.
    void buildRows(const std::string& dialog, const std::vector<DialogRow>& rows, const runtime::ListPtr& data,
                   double labelWidth);
    /// The fields' texts, as typed, into their entries.
    static void readRows(const std::string& dialog, const std::vector<DialogRow>& rows, const runtime::ListPtr& data);
    /// An OK and a Cancel button at the dialog's foot, with their actions.
    void okCancel(const std::string& dialog, std::function<void()> ok, std::function<void()> cancel);

    void openList(const ListDialog& kind, const std::function<std::string(const runtime::ListPtr&)>& text,
                  const std::function<runtime::ListPtr()>& add);

    void openSpecial(const SpecialDialog& dialog);
    /// The kind the cell offers, or the alert why not, then the dialog of
    /// that kind by its event's name.
    /// The AI view of the sector graph or of the selected sector's in-sector
    /// graph at the cursor's level.
    void openAIView(const std::string& name, const char* failure, bool inSector);
    void configureSpecial(const std::string& offered, const char* none, const char* noneAlert, const char* cannotAlert);
};

}  // namespace scripts
