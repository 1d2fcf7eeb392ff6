#pragma once
// One reset of the editor's whole state between tests.
namespace testsupport {

// Puts every variable of the editor back as the process starts it, before the main window's
// start-up: the scenario, the settings and the carried fields zero-filled (Turn 1, EditMode 1,
// NextUnitIndex 1), every picture and image list empty, the controls' texts empty, and no
// window installed.
void ResetEditorState();

}  // namespace testsupport
