// The background music: the player's calls, the error of a missing piece, the repeat timer, and
// a real FluidSynth run of a short piece without a sound device.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "game/rules/GameUi.h"
#include "game/rules/Music.h"
#include "platform/core/FluidPlayer.h"
#include "platform/core/Text.h"
#include "support/ScriptedUi.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using Log = testsupport::TLog;

class MusicTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetMusicPlayer(&player_);
    SetGameUi(&ui_);
  }
  void TearDown() override {
    SetMusicPlayer(nullptr);
    SetGameUi(nullptr);
  }
  testsupport::TFakePlayer player_;
  testsupport::TScriptedUi ui_;
};

TEST_F(MusicTest, PlayingAgainStopsTheMusicAndStartsThePieceFromItsBeginning) {
  ASSERT_TRUE(PlayMusic("orvessa.mid"));
  EXPECT_EQ(player_.log, (Log{"open orvessa.mid", "play"}));
  EXPECT_EQ(player_.FileName, fs::current_path() / "Midi" / "orvessa.mid");
  player_.log.clear();
  ASSERT_TRUE(PlayMusic("orvessa.mid"));
  EXPECT_EQ(player_.log, (Log{"stop", "close", "open orvessa.mid", "play"}));
  EXPECT_TRUE(ui_.log.empty());
}

TEST_F(MusicTest, AMissingPieceIsNamedInTheNoticeAndEndsTheProgram) {
  player_.openSucceeds = false;
  EXPECT_FALSE(PlayMusic("orvessa.mid"));
  EXPECT_EQ(ui_.log, (Log{"notice エラー|\\Midi\\orvessa.midがありません。", "close window"}));
  EXPECT_EQ(player_.Mode(), plat::TMediaMode::Closed);
}

TEST_F(MusicTest, StopMusicClosesThePlayerInEveryOpenMode) {
  struct Case {
    plat::TMediaMode mode;
    Log calls;
  };
  for (const Case& c : {Case{plat::TMediaMode::Playing, {"stop", "close"}},
                        Case{plat::TMediaMode::Stopped, {"close"}}, Case{plat::TMediaMode::Closed, {}}}) {
    player_.log.clear();
    player_.mode = c.mode;
    StopMusic();
    EXPECT_EQ(player_.log, c.calls) << static_cast<int>(c.mode);
    EXPECT_EQ(player_.Mode(), plat::TMediaMode::Closed);
  }
}

TEST_F(MusicTest, TheTimerReplaysOnlyAPieceThatHasEnded) {
  for (plat::TMediaMode m : {plat::TMediaMode::Playing, plat::TMediaMode::Closed}) {
    player_.mode = m;
    Timer2Timer();
  }
  EXPECT_TRUE(player_.log.empty());
  player_.mode = plat::TMediaMode::Stopped;
  Timer2Timer();
  EXPECT_EQ(player_.log, (Log{"play"}));
  // After the end of a game the music is stopped and closed: a finished piece stays silent.
  player_.mode = plat::TMediaMode::Stopped;
  StopMusic();
  player_.log.clear();
  Timer2Timer();
  EXPECT_TRUE(player_.log.empty());
}

// A standard MIDI file of format 0: one track, one note of the given length in ticks at 480
// ticks per quarter note and 120 beats a minute (1 ms per tick).
std::string ShortTune(int ticks) {
  auto varLen = [](std::string& s, unsigned v) {
    std::string bytes(1, static_cast<char>(v & 0x7F));
    while (v >>= 7) bytes.insert(bytes.begin(), static_cast<char>((v & 0x7F) | 0x80));
    s += bytes;
  };
  std::string track;
  track += std::string("\x00\xC0\x00", 3);  // program 0
  track += std::string("\x00\x90\x3C\x60", 4);
  varLen(track, static_cast<unsigned>(ticks));
  track += std::string("\x80\x3C\x40", 3);
  track += std::string("\x00\xFF\x2F\x00", 4);
  std::string midi("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14);
  const auto n = static_cast<unsigned>(track.size());
  midi += "MTrk";
  midi += static_cast<char>(n >> 24);
  midi += static_cast<char>(n >> 16);
  midi += static_cast<char>(n >> 8);
  midi += static_cast<char>(n);
  return midi + track;
}

TEST(MidiDataTest, AcceptsStandardMidiFilesOnly) {
  const std::string tune = ShortTune(100);
  EXPECT_TRUE(plat::IsMidiData(tune));
  std::string noTracks = tune;
  noTracks[11] = 0;
  std::string badTrack = tune;
  badTrack[14] = 'X';
  for (const std::string& bad : {std::string(), std::string("MThd"), tune.substr(0, 20), noTracks, badTrack,
                                 std::string("RIFF....WAVEfmt ") + std::string(30, '\0')})
    EXPECT_FALSE(plat::IsMidiData(bad)) << bad.size();
}

class FluidPlayerTest : public ::testing::Test {
protected:
  static bool WaitForMode(plat::TMediaPlayer& p, plat::TMediaMode m, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (p.Mode() == m) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return p.Mode() == m;
  }
  testsupport::TempCurrentDir temp_;
  const fs::path dir_ = temp_.Path();
};

TEST_F(FluidPlayerTest, AShortTunePlaysToItsEndSilentlyAndPlaysAgainFromTheStart) {
  // No sound device and no SoundFont: the piece still runs at its own speed.
  plat::TFluidPlayer player(plat::TFluidOptions{"", true});
  player.FileName = temp_.Write("tune.mid", ShortTune(150));
  ASSERT_TRUE(player.Open());
  EXPECT_FALSE(player.HasSoundDevice());
  EXPECT_EQ(player.Mode(), plat::TMediaMode::Stopped);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(player.Play());
  EXPECT_EQ(player.Mode(), plat::TMediaMode::Playing);
  ASSERT_TRUE(WaitForMode(player, plat::TMediaMode::Stopped, std::chrono::seconds(10)));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << "played, not skipped";
  ASSERT_TRUE(player.Play());
  EXPECT_EQ(player.Mode(), plat::TMediaMode::Playing);
  player.Stop();
  EXPECT_EQ(player.Mode(), plat::TMediaMode::Stopped);
  player.Close();
  EXPECT_EQ(player.Mode(), plat::TMediaMode::Closed);
  EXPECT_FALSE(player.Play());
}

TEST_F(FluidPlayerTest, OpenRefusesAMissingFileAndOneThatIsNoMidi) {
  plat::TFluidPlayer player(plat::TFluidOptions{"", true});
  for (const fs::path& file : {dir_ / "missing.mid", temp_.Write("text.mid", "just some text, not music"), dir_}) {
    player.FileName = file;
    EXPECT_FALSE(player.Open()) << file;
    EXPECT_EQ(player.Mode(), plat::TMediaMode::Closed);
  }
}

TEST_F(FluidPlayerTest, TheGamesOwnTunePlays) {
  plat::TFluidPlayer player(plat::TFluidOptions{"", true});
  player.FileName = fs::path(CORVANE_SOURCE_DIR) / "data" / "Midi" / "orvessa.mid";
  ASSERT_TRUE(player.Open());
  ASSERT_TRUE(player.Play());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(player.Mode(), plat::TMediaMode::Playing);
  player.Close();
}

TEST_F(FluidPlayerTest, TheDebianSoundFontLoadsWhenInstalled) {
  const plat::TFluidOptions defaults;
  if (!fs::exists(defaults.SoundFont)) GTEST_SKIP() << "no SoundFont at " << defaults.SoundFont;
  plat::TFluidPlayer player(plat::TFluidOptions{defaults.SoundFont, true});
  player.FileName = temp_.Write("tune.mid", ShortTune(50));
  ASSERT_TRUE(player.Open());
  EXPECT_TRUE(player.HasSoundFont());
  ASSERT_TRUE(player.Play());
  EXPECT_TRUE(WaitForMode(player, plat::TMediaMode::Stopped, std::chrono::seconds(10)));
}

}  // namespace
