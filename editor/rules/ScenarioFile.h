#pragma once
// The scenario file: save, load and the import of the previous version, through the editor's
// buffers. Files are read with the model's readers and checked with its validity rules before
// anything changes; a save goes through a temporary file and a rename.
#include <cstdint>
#include <filesystem>

#include "model/Refusal.h"

namespace tessary {

// No scenario file of either version is larger: a larger one is refused from its size, before
// anything is read.
constexpr std::uintmax_t MaxScenarioFileBytes = std::uintmax_t(1) << 20;

// The live state into ScenarioBuffer: every field the editor stores; the reserved fields,
// StartTurn and the bytes behind each short string's text keep what the buffer held.
void PackScenario();
// ScenarioBuffer into the live state, pictures, icons and tabs. A record that the validity rules
// refuse changes nothing (false, why receives the reason). The unit icons are rebuilt from an
// empty list; a picture that cannot be loaded gets a blank icon where its own would be, and one
// notice names every picture that failed.
bool UnpackScenario(TRefusal* why = nullptr);
// PrevScenarioBuffer into the live state, as UnpackScenario without the names, texts, pictures
// and VictoryPointTarget that the previous version does not hold.
bool UnpackOldScenario(TRefusal* why = nullptr);

// セーブ, ロード and the import button.
void K5Click();
void K6Click();
void Button2Click();

// The three commands once their dialog has given a file: true when the file was written, or read
// and taken into the editor. A failure has shown its notice (the file's name and the reason).
bool SaveScenarioFile(std::filesystem::path file);
bool LoadScenarioFile(const std::filesystem::path& file);
bool ImportPrevScenarioFile(const std::filesystem::path& file);

} // namespace tessary
