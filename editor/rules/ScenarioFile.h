#pragma once
// The scenario file: save, load and the import of the previous version, through the editor's
// buffers.
namespace tessary {

// The live state into ScenarioBuffer.
void PackScenario();
// ScenarioBuffer into the live state, pictures, icons and tabs.
void UnpackScenario();
// PrevScenarioBuffer into the live state.
void UnpackOldScenario();
// セーブ, ロード and the import button.
void K5Click();
void K6Click();
void Button2Click();

} // namespace tessary
