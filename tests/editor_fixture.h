#pragma once
// The editor as it stands after start-up (FormCreate, FormShow) with its windows scripted, for
// the editor's rule tests.
#include <gtest/gtest.h>

#include <memory>

#include "editor/rules/Header.h"
#include "editor/rules/Startup.h"
#include "model/HexGeometry.h"
#include "support/EditorState.h"
#include "support/ScriptedEditorUi.h"

class EditorTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetEditorState();
    ui_ = std::make_unique<testsupport::TScriptedEditorUi>();
    tessary::FormCreate();
    tessary::FormShow();
    ui_->log.clear();
  }
  void TearDown() override {
    ui_.reset();
    testsupport::ResetEditorState();
  }

  // The view pixel at the middle of hex (X, Y) with the current scroll offsets.
  static TPoint Centre(int X, int Y) {
    int px, py;
    HexToPixel(X, Y, px, py);
    return {px + 30 - tessary::ScrollX, py + 30 - tessary::ScrollY};
  }

  testsupport::TScriptedEditorUi& ui() { return *ui_; }

private:
  std::unique_ptr<testsupport::TScriptedEditorUi> ui_;
};
