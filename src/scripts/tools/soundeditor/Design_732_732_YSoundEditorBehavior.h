#pragma once

// "YSound Editor Behavior": the sound-library editor of scene 28. Its code
// lies in two files:
//   SoundEditorScene.cpp   attributes, init, the menu bar, the title, the
//                          help label, the quit and save dialogs, the export
//   SoundEditorTracks.cpp  the dialog of each track with its coefficients
//                          and volume graph, the updates, the played click

#include <cstdint>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of Y_SOUND_EDITOR_BEHAVIOR_ATTRIBUTES stand in
// Design_732_732_YSoundEditorBehavior.attributes; the build makes this header
// of them.
#include "scripts/tools/soundeditor/Design_732_732_YSoundEditorBehavior.attributes.h"

/// Edits the volume curves of the sound editor's current sound (the one
/// the console's `ysedit` chose, named by the game attribute
/// "ysedit_sound"): every track gets a dialog with its file name, its six
/// coefficients and a graph of its volume over the distance 0 to 3; "<<
/// Update" stores a track's typed coefficients, a click into the column of
/// graphs plays the sound at that distance, File > Export Library writes the
/// sound library to a file of the data folder, and Quit (or "escape") asks
/// before returning to scene 6. The dialogs' pieces come from the scene's
/// "Map Editor UI Helper".
class Design_732_732_YSoundEditorBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_732_732_YSoundEditorBehavior, SceneScript)
    Design_732_732_YSoundEditorBehavior(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t FONT = 1304;
    static constexpr std::int32_t FONT_2 = 1305;
    static constexpr std::int32_t RETURN_SCENE = 6;
    /// The track dialogs' graphs, in screen pixels: 256 columns from x 8
    /// span the distance from -0.1 to 3.1.
    static constexpr double GRAPH_LEFT = 8;
    static constexpr double GRAPH_RIGHT = 264;
    static constexpr double DISTANCE_PER_PIXEL = 0.0125;
    static constexpr double DISTANCE_AT_LEFT = -0.1;

    Y_SOUND_EDITOR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void _customEvent_MakeQuitDialog();
    void _customEvent_MakeSaveDialog();
    void _customEvent_MakeMenu();
    void _customEvent_MakeGraphs();
    void _customEvent_MakeLabel();
    void _customEvent_Export();
    void _customEvent_Quit();
    void _customEvent_Close();
    /// The dialog of track i.
    void _customBlock_display_gen(double track);
    /// The graph of track i, made or made again.
    void _customBlock_yseb_make_graph(double track);

    /// The title at the top right, every frame.
    void draw(const runtime::List& args);
    /// A button's click: the track's six inputs stored.
    void update();
    /// 10 ms after a release of the mouse button: a click into the graphs
    /// plays the sound at its distance, unless the menu, a dialog, a field
    /// or a button took it, or the editor is being left.
    void clicked();
    /// The Save button: the library written to the typed file.
    void save();

private:
    void say(const std::string& event);
    /// A block of the scene's "Map Editor UI Helper".
    void helper(const std::string& block, runtime::List args);
    void closeDialog(const std::string& name);
    /// A text's width in the editor's font, in screen pixels.
    double widthOf(const std::string& text, const FontPtr& font) const;

    /// The last press of the mouse button came down on an element that is
    /// no track dialog nor its graph (the menu, a dialog, a field, a
    /// button): the click is that element's alone.
    bool pressTaken_ = false;
    /// Whether the element is a track's dialog ("graph" + its number) or
    /// that dialog's graph (+ "G"), where a click plays.
    static bool isTrackPart(const std::string& element);
};

}  // namespace scripts
