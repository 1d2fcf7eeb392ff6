/*
 * Keeps one borrowed media player and drives it through its modes. PlayMusic closes whatever is
 * loaded before opening the new piece, and StopMusic leaves the player Closed, a mode that the
 * timer passes over. With no player installed, starting a piece counts as success.
 */
#include "game/rules/Music.h"

#include "game/rules/GameUi.h"
#include "model/Refusal.h"
#include "platform/core/BlockFile.h"
#include "platform/core/MediaPlayer.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace {
plat::TMediaPlayer* g_player = nullptr;
}  // namespace

void SetMusicPlayer(plat::TMediaPlayer* player) { g_player = player; }
plat::TMediaPlayer* MusicPlayer() { return g_player; }

bool PlayMusic(const std::string& name) {
  StopMusic();
  if (!g_player) return true;
  plat::TFileError error;
  std::string reason;  // why the resolved file does not play
  const auto play = [&reason](const std::filesystem::path& path, plat::TFileError*) {
    g_player->FileName = path;
    g_player->OpenFailure.clear();
    if (!g_player->Open()) reason = g_player->OpenFailure.empty() ? SJ("開けません") : g_player->OpenFailure;
    else if (!g_player->Play()) reason = SJ("再生できません");
    else return true;
    return false;
  };
  const bool ok = plat::WithResolvedName("\\Midi\\" + name, error, play);
  if (!ok) {
    g_player->Close();
    // The player's own reason wins; it is empty when the name led to no file that could be tried,
    // and then the file error speaks.
    const std::string line = RefusalLine("Midi\\" + name, reason.empty() ? error.Reason() : reason);
    plat::PrintErrorLine(line);
    GameUi().ShowNotice(SJ("エラー"), "\\Midi\\" + name + SJ("がありません。") + "\r" + line);
    GameUi().CloseMainWindow();
  }
  return ok;
}

void StopMusic() {
  if (!g_player) return;
  const plat::TMediaMode mode = g_player->Mode();
  if (mode == plat::TMediaMode::Closed) return;
  if (mode == plat::TMediaMode::Playing) g_player->Stop();
  g_player->Close();
}

void Timer2Timer() {
  // Only Stopped restarts: Playing needs nothing and Closed has no piece to repeat.
  if (g_player && g_player->Mode() == plat::TMediaMode::Stopped) g_player->Play();
}
