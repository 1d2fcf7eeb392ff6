#include "game/rules/Music.h"

#include "game/rules/GameUi.h"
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
  bool ok = false;
  if (auto path = plat::ResolveName("\\Midi\\" + name)) {
    g_player->FileName = *path;
    ok = g_player->Open() && g_player->Play();
  }
  if (!ok) {
    g_player->Close();
    GameUi().ShowNotice(SJ("エラー"), "\\Midi\\" + name + SJ("がありません。"));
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
  if (g_player && g_player->Mode() == plat::TMediaMode::Stopped) g_player->Play();
}
