// The map editor's menu bar, built from one table: eight menus across the
// top of the HUD, each item sending one event to the editor; and the small
// commands the View and Build menus reach, one facade call each.

#include "game/facade/BrenicEngine.h"
#include "game/ui/InterfaceManager.h"
#include "scripts/editor/Design_712_712_MapEditorBehavior.h"

namespace scripts {

using game::facade::BrenicEngine;
using game::ui::InterfaceManager;
using IM = InterfaceManager;

// An entry without an event is a menu; one with an event is an item, and the part of its
// identifier before the dot names its menu.
const std::vector<Design_712_712_MapEditorBehavior::MenuEntry>& Design_712_712_MapEditorBehavior::menuTable() {
    // The eight menus come first, so that the loop in MakeMenu has added each one before the first
    // item that belongs to it. The event is the handler's name without its "_customEvent_" prefix
    // and must be spelt just like it. Two items may share an event, as "Configure Tile" does under
    // Tile and FX-Prog, but their identifiers differ.
    static const std::vector<MenuEntry> table = {
        {"FileMenu", "File", nullptr},
        {"ViewMenu", "View", nullptr},
        {"BuildMenu", "Build", nullptr},
        {"LightMenu", "Light", nullptr},
        {"SectorMenu", "Sector", nullptr},
        {"DrawMenu", "Tile", nullptr},
        {"SpecialMenu", "FX-Prog", nullptr},
        {"AIMenu", "AI", nullptr},
        {"FileMenu.Properties", "Map Properties", "Properties"},
        {"FileMenu.Save", "Save", "SaveMap"},
        {"FileMenu.Export", "Export", "ExportMap"},
        {"FileMenu.Import", "Import", "ImportMap"},
        {"FileMenu.Quit", "Quit", "Quit"},
        {"ViewMenu.Grid", "Toggle Grid", "ToggleGrid"},
        {"ViewMenu.SectorView", "Toggle Sector View", "ToggleSectorView"},
        {"ViewMenu.FollowSector", "Toggle Follow Sector", "ToggleFollowSector"},
        {"ViewMenu.ShowDoors", "Toggle Show Doors", "ToggleShowDoors"},
        {"BuildMenu.MapExits", "Define Map Exits", "MakeExits"},
        {"BuildMenu.Doorways", "Build Doorways", "BuildDoorways"},
        {"BuildMenu.BuildAIMap", "Build Sector AI Map", "AIMapRebuild"},
        {"BuildMenu.BuildAIMap2", "Build In-Sector AI Map", "AIMapRebuild2"},
        {"BuildMenu.MakeInvis", "Fill Invisible Pillars", "MakeInvis"},
        {"BuildMenu.DelInvis", "Delete Invisible Pillars", "DelInvis"},
        {"BuildMenu.MakeAir", "Fill Air Tiles", "MakeAir"},
        {"BuildMenu.DelAir", "Delete Air Tiles", "DelAir"},
        {"LightMenu.SectorLighting", "Sector Ambient Light", "SectorAmbient"},
        {"LightMenu.AddLocalLight", "Sector Light Sources", "AddSectorLight"},
        {"SectorMenu.Define", "Define New Sector", "DefineSector"},
        {"SectorMenu.AddTo", "Add Tile to Sector", "SectorAddTile"},
        {"SectorMenu.DeleteFrom", "Delete Tile from Sector", "SectorDeleteTile"},
        {"SectorMenu.Delete", "Delete Sector", "DeleteSector"},
        {"SectorMenu.Configure", "Configure Sector", "ConfigureSector"},
        {"DrawMenu.SelectTile", "Select Tile", "SelectTile"},
        {"DrawMenu.SelectPalette", "Select Palette", "SelectPalette"},
        {"DrawMenu.SpecialTile", "Configure Tile", "ConfigureTile"},
        {"DrawMenu.SpecialSprite", "Configure Sprite", "ConfigureSprite"},
        {"DrawMenu.SpecialEffect", "Configure Special", "ConfigureSpecial"},
        {"SpecialMenu.addConfigure", "Configure Tile", "ConfigureTile"},
        {"SpecialMenu.removeConfigure", "Configure Sprite", "ConfigureSprite"},
        {"AIMenu.ViewAIMap", "View Sector AI Map", "AIMapView"},
        {"AIMenu.ViewAIMap2", "View In-Sector AI Map at Current Level", "AIMapView2"},
    };
    return table;
}

// Builds the bar from the table, as wide as the screen and 12 high. The element is made into a
// menu before anything is added to it, and drawn once all the entries are in.
void Design_712_712_MapEditorBehavior::_customEvent_MakeMenu() {
    _Menu = "Menu";
    IM::createInterfaceElementWithName(0, 0, _Menu, -1, 0);
    IM::setSizeWidth(_Menu, getScreenWidth());
    IM::setSizeHeight(_Menu, 12);
    IM::setTitleFont(_Menu, _EditorFont);
    IM::setParameter(6, _Menu, 0);
    IM::makeMenu(_Menu);
    for (const MenuEntry& e : menuTable()) {
        // The null event has to be caught here, because the string built from it further down may
        // not be made from a null pointer.
        if (!e.event) {
            IM::addSubmenuToMenu(_Menu, e.identifier, e.label);
            continue;
        }
        // An item acts as the event sent by name does.
        const std::string event = e.event;
        // The click holds its own copy of the event's name and goes through the scene, not
        // straight to a method: "SaveMap" is sent as "_customEvent_SaveMap". A new item thus needs
        // a row in the table and a handler of that name, and no change here.
        IM::addItemToMenu(_Menu, e.identifier, e.label, [event] { sayToScene(SELF, "_customEvent_" + event, nullptr); });
    }
    IM::renderElement(_Menu);
    // Shown directly and not with openDialog, as the bar is no dialog that Escape should close
    // along with the open ones.
    IM::showElement(_Menu, true);
}

// Steps through the kinds of grid, so a second click need not turn it off. The editor keeps no
// copy of this or the next two settings: the status bar asks the facade each frame and shows them
// as the letters g, s and f.
void Design_712_712_MapEditorBehavior::_customEvent_ToggleGrid() { BrenicEngine::cycleSectorGridTypes(); }
void Design_712_712_MapEditorBehavior::_customEvent_ToggleSectorView() { BrenicEngine::toggleSectorView(); }
void Design_712_712_MapEditorBehavior::_customEvent_ToggleFollowSector() { BrenicEngine::toggleFollowSector(); }
// This one has no letter in the status bar's view line.
void Design_712_712_MapEditorBehavior::_customEvent_ToggleShowDoors() { BrenicEngine::toggleShowDoors(); }
void Design_712_712_MapEditorBehavior::_customEvent_BuildDoorways() { BrenicEngine::findDoorways(); }
// The menu calls these pillars, the facade walls; the fill and delete commands here act through
// the facade alone and report nothing back to the editor.
void Design_712_712_MapEditorBehavior::_customEvent_MakeInvis() { BrenicEngine::makeInvisibleWalls(); }
void Design_712_712_MapEditorBehavior::_customEvent_DelInvis() { BrenicEngine::deleteInvisibleWalls(); }
void Design_712_712_MapEditorBehavior::_customEvent_MakeAir() { BrenicEngine::makeAirTiles(); }
void Design_712_712_MapEditorBehavior::_customEvent_DelAir() { BrenicEngine::deleteAirTiles(); }
// Commands no item reaches, or whose items do nothing.
void Design_712_712_MapEditorBehavior::_customEvent_BuildMap() {}
void Design_712_712_MapEditorBehavior::_customEvent_Copy() {}
void Design_712_712_MapEditorBehavior::_customEvent_Paste() {}
// This and Properties are the two in this group that have items in the File menu. Their events
// still arrive here, and choosing them changes nothing.
void Design_712_712_MapEditorBehavior::_customEvent_ImportMap() {}
void Design_712_712_MapEditorBehavior::_customEvent_Properties() {}
void Design_712_712_MapEditorBehavior::_customEvent_SelectTool() {}
void Design_712_712_MapEditorBehavior::_customEvent_MakeVolumes() {}

}  // namespace scripts
