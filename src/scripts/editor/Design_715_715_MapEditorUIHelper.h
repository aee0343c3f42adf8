#pragma once

#include <cstdint>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

// The rows of MAP_EDITOR_UI_HELPER_ATTRIBUTES stand in
// Design_715_715_MapEditorUIHelper.attributes; the build makes this header of
// them.
#include "scripts/editor/Design_715_715_MapEditorUIHelper.attributes.h"

/// "Map Editor UI Helper": the blocks the map editor's and the sound
/// editor's dialogs are built of, one interface element each, configured
/// and drawn once but not shown: a titled top-level panel, a blank panel,
/// two caption labels, a button, a text field and a numeric field. Every
/// position and size is cut toward zero to whole pixels; a child's is
/// relative to its parent. The blocks keep no state and register nothing.
class Design_715_715_MapEditorUIHelper : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_715_715_MapEditorUIHelper, SceneScript)
    Design_715_715_MapEditorUIHelper(std::int32_t, runtime::Dynamic);

    MAP_EDITOR_UI_HELPER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void _customBlock_MEUI_MakeDialog(const std::string& name, double x, double y, double width, double height,
                                      const std::string& title);
    void _customBlock_MEUI_blank(const std::string& name, const std::string& parent, double x, double y,
                                 double width, double height);
    /// A label without border, its text at the top.
    void _customBlock_MEUI_label2(const std::string& name, const std::string& parent, double x, double y,
                                  double width, double height, const std::string& text);
    /// A label without border, its text centred vertically.
    void _customBlock_meui_label(const std::string& name, const std::string& parent, double x, double y,
                                 double width, double height, const std::string& text);
    void _customBlock_meui_button(const std::string& name, const std::string& parent, double x, double y,
                                  double width, double height, const std::string& caption);
    /// A field taking every character.
    void _customBlock_meui_input(const std::string& name, const std::string& parent, double x, double y,
                                 double width, double height, const runtime::NullableText& text);
    /// A field taking only "0123456789.-".
    void _customBlock_meui_num_input(const std::string& name, const std::string& parent, double x, double y,
                                     double width, double height, const runtime::NullableText& text);

private:
    /// The child at the cut position, of the cut size.
    void child(const std::string& name, const std::string& parent, double x, double y, double width, double height);
    void label(const std::string& name, const std::string& parent, double x, double y, double width, double height,
               const std::string& text, std::int32_t vertical);
};

}  // namespace scripts
