// The background music: the player's calls, the error of a missing piece, the repeat timer; a
// piece's length from its tempo map; the FluidSynth player without a sound device (timed on its
// clock) and with FluidSynth's file output standing in for one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "game/rules/GameUi.h"
#include "game/rules/Music.h"
#include "platform/core/BlockFile.h"
#include "platform/core/FluidPlayer.h"
#include "platform/core/Text.h"
#include "support/ScriptedUi.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using Log = testsupport::TLog;

// Installs a fake player and a scripted UI as the globals the music rules talk to, so the effect
// of PlayMusic, StopMusic and Timer2Timer is read back from player_.log, ui_.log and the player's
// mode. The tests set player_.mode by hand where they need a given starting state.
class MusicTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetMusicPlayer(&player_);
    SetGameUi(&ui_);
  }
  void TearDown() override {
    // Both objects die with the fixture, so the global pointers are cleared here before they can
    // dangle into the next test.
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
  // Clearing the log leaves just the second call's entries to compare. The piece is still playing
  // at that point, which is why "stop" and "close" come before the new "open".
  player_.log.clear();
  ASSERT_TRUE(PlayMusic("orvessa.mid"));
  EXPECT_EQ(player_.log, (Log{"stop", "close", "open orvessa.mid", "play"}));
  EXPECT_TRUE(ui_.log.empty());
}

TEST_F(MusicTest, AMissingPieceIsNamedInTheNoticeWithTheReasonAndEndsTheProgram) {
  player_.openSucceeds = false;
  player_.failure = SJ("ファイルがありません");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(PlayMusic("orvessa.mid"));
  // The same text is expected twice: on stderr with a newline, and in the notice after a first
  // sentence that ends in a carriage return. The window is closed after the notice, so the user
  // can read the reason first.
  const std::string line = "Midi\\orvessa.mid：ファイルがありません";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), line + "\n");
  EXPECT_EQ(ui_.log, (Log{"notice エラー|\\Midi\\orvessa.midがありません。\r" + line, "close window"}));
  EXPECT_EQ(player_.Mode(), plat::TMediaMode::Closed);
}

TEST_F(MusicTest, StopMusicClosesThePlayerInEveryOpenMode) {
  struct Case {
    plat::TMediaMode mode;
    Log calls;
  };
  // A playing piece is stopped before it is closed, a stopped one is just closed, and a closed
  // player gets no call at all.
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
  // Playing means the piece is not over and Closed means no piece is wanted, so neither may lead
  // to a call. Stopped is the one mode the timer answers with "play".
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
  // StopMusic takes the player from Stopped to Closed, and that mode keeps the timer quiet
  // afterwards. Its own "close" entry is cleared from the log before the timer runs.
  StopMusic();
  player_.log.clear();
  Timer2Timer();
  EXPECT_TRUE(player_.log.empty());
}

// Standard MIDI files built from their events: a variable-length quantity, a track chunk, a file.
std::string VarLen(unsigned v) {
  // The last byte carries the low seven bits with its top bit clear; higher groups are put in
  // front with the top bit set. 960 is 0x3C0, so the result is 0x87 0x40.
  std::string bytes(1, static_cast<char>(v & 0x7F));
  while (v >>= 7) bytes.insert(bytes.begin(), static_cast<char>((v & 0x7F) | 0x80));
  return bytes;
}
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s += static_cast<char>(c);
  return s;
}
std::string Chunk(const std::string& id, const std::string& body) {
  // The length field is four bytes, high byte first, and counts the body without the eight bytes
  // of id and length.
  const auto n = static_cast<unsigned>(body.size());
  return id + Bytes({int(n >> 24), int(n >> 16 & 0xFF), int(n >> 8 & 0xFF), int(n & 0xFF)}) + body;
}
std::string Tempo(unsigned delta, unsigned microsPerQuarter) {
  // The tempo is stored in three bytes, high byte first, so it must fit in 24 bits: 250000 becomes
  // 03 D0 90.
  return VarLen(delta) + Bytes({0xFF, 0x51, 3, int(microsPerQuarter >> 16), int(microsPerQuarter >> 8 & 0xFF),
                                int(microsPerQuarter & 0xFF)});
}
std::string Note(unsigned ticks) {  // program 0, then one note held for ticks (running status)
  // The final pair 3C 00 reuses the status 0x90: a note-on with velocity 0, which ends the note.
  // The track's last event thus falls at the given tick.
  return Bytes({0, 0xC0, 0, 0, 0x90, 0x3C, 0x60}) + VarLen(ticks) + Bytes({0x3C, 0});
}
// The delta of 0 keeps the end mark from adding to the track's length.
const std::string kEndOfTrack = Bytes({0, 0xFF, 0x2F, 0});
std::string Smf(std::vector<std::string> tracks, unsigned division = 480) {
  // A single track gives format 0, several give format 1. The track count is written in the low
  // byte alone, so it must stay below 256.
  std::string midi = Chunk("MThd", Bytes({0, tracks.size() > 1 ? 1 : 0, 0, int(tracks.size()), int(division >> 8),
                                          int(division & 0xFF)}));
  for (const std::string& t : tracks) midi += Chunk("MTrk", t);
  return midi;
}
// One note of the given length in ticks at 480 ticks a quarter note and the default 120 quarter
// notes a minute: 1/960 s a tick.
std::string ShortTune(unsigned ticks) { return Smf({Note(ticks) + kEndOfTrack}); }

TEST(MidiDataTest, AcceptsStandardMidiFilesOnly) {
  const std::string tune = ShortTune(100);
  EXPECT_TRUE(plat::IsMidiData(tune));
  std::string noTracks = tune;
  // The header chunk takes bytes 0 to 13, with the track count in 10 and 11, so this sets the
  // count to 0. Byte 14 below is the first letter of the track's "MTrk".
  noTracks[11] = 0;
  std::string badTrack = tune;
  badTrack[14] = 'X';
  // Twenty bytes reach past the header and the track's id but stop in the middle of its length
  // field.
  for (const std::string& bad : {std::string(), std::string("MThd"), tune.substr(0, 20), noTracks, badTrack,
                                 std::string("RIFF....WAVEfmt ") + std::string(30, '\0')})
    EXPECT_FALSE(plat::IsMidiData(bad)) << bad.size();
}

TEST(MidiDataTest, APiecesLengthFollowsItsTempoMapToItsLastEvent) {
  struct Case {
    const char* what;
    std::string midi;
    long double seconds;
  };
  // At 0.25 s a quarter the first 960 ticks, two quarters, last 0.5 s. The second tempo then
  // applies to the other 960 ticks of the 1920-tick note and gives 2 s.
  const std::string fast = Tempo(0, 250000), slowAt960 = Tempo(960, 1000000);
  // The note takes 1 s and the delta 0x83 0x60 is 480 ticks, another 0.5 s. That delta counts
  // although its event has no data bytes, hence 1.5 s.
  const std::string damaged = Smf({Note(960) + Bytes({0x83, 0x60, 0x90})});  // a note cut short after its delta
  std::string tune;
  ASSERT_TRUE(plat::ReadWholeFile(fs::path(CORVANE_SOURCE_DIR) / "data" / "Midi" / "orvessa.mid", tune, plat::MaxMidiFileBytes));
  // For the time code division the high byte 0xE7 is -25 and the low byte 0x28 is 40, which makes
  // 1000 ticks a second and 3 s for 3000 ticks. The game's own piece has 61440 / 480 = 128
  // quarters, and 128 * 0.6 s = 76.8 s.
  for (const Case& c : {
           Case{"default tempo", ShortTune(960), 1.0L},
           Case{"tempo changes in the first track, notes in the second",
                Smf({fast + slowAt960 + kEndOfTrack, Note(1920) + kEndOfTrack}), 0.5L + 2.0L},
           Case{"a tempo change at the last event does not count",
                Smf({Tempo(0, 1000000) + Tempo(960, 250000) + kEndOfTrack, Note(960) + kEndOfTrack}), 2.0L},
           Case{"the longest track", Smf({Note(480) + kEndOfTrack, Note(2400) + kEndOfTrack}), 2.5L},
           Case{"time code: 25 frames of 40 ticks a second", Smf({Note(3000) + kEndOfTrack}, 0xE728), 3.0L},
           Case{"a damaged track as far as it reads", damaged, 1.5L},
           Case{"the game's own piece: 61440 ticks of 0.6 s a quarter", tune, 76.8L},
           Case{"no MIDI file", "MThd", 0.0L},
       })
    EXPECT_NEAR(static_cast<double>(plat::MidiSeconds(c.midi)), static_cast<double>(c.seconds), 1e-9) << c.what;
}

class FluidPlayerTest : public ::testing::Test {
protected:
  // Polls every 10 ms on the steady clock. The last check after the loop still accepts a mode
  // reached during the final sleep.
  static bool WaitForMode(plat::TMediaPlayer& p, plat::TMediaMode m, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (p.Mode() == m) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return p.Mode() == m;
  }
  // A FluidSynth output that opens on any machine: the file driver, paced like a sound device.
  static std::vector<std::pair<std::string, std::string>> FileDevice() {
    return {{"audio.driver", "file"}, {"audio.file.name", "/dev/null"}, {"audio.file.type", "raw"}};
  }
  testsupport::TempCurrentDir temp_;
  // Initialised from temp_, so it must stay declared after it.
  const fs::path dir_ = temp_.Path();
};

TEST_F(FluidPlayerTest, WithoutASoundDeviceNothingIsLoadedAndThePieceEndsOnThePlayersClock) {
  const plat::TFluidOptions defaults;
  struct Case {
    const char* what;
    bool silent;
    std::string soundFont;
    int errorLines;
  };
  // Asking for silence is no error and prints nothing, while a SoundFont that cannot be found
  // costs one line on stderr. Both leave the player without a device, yet Open succeeds.
  for (const Case& c : {Case{"no device", true, defaults.SoundFont, 0},
                        Case{"no SoundFont", false, (dir_ / "missing.sf2").string(), 1}}) {
    // The player's clock reads this variable by reference, so it is declared first and outlives
    // the player. Time moves only when the test adds to it.
    auto now = std::chrono::steady_clock::time_point{};
    plat::TFluidPlayer player(plat::TFluidOptions{.SoundFont = c.soundFont, .Silent = c.silent, .Clock = [&now] { return now; }});
    player.FileName = temp_.Write("tune.mid", ShortTune(960 * 60));  // one minute
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(player.Open()) << c.what;
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), c.errorLines) << c.what << ": " << errors;
    EXPECT_FALSE(player.HasSoundDevice()) << c.what;
    EXPECT_FALSE(player.HasSoundFont()) << c.what;
    // The piece lasts 60 s: it still plays at 59 s and has ended at exactly 60 s. The second round
    // shows that Play counts from the current time again; otherwise the piece would be over at
    // once.
    for (int round = 0; round < 2; ++round) {  // and once more from the start
      ASSERT_TRUE(player.Play()) << c.what;
      now += std::chrono::seconds(59);
      EXPECT_EQ(player.Mode(), plat::TMediaMode::Playing) << c.what;
      now += std::chrono::seconds(1);
      EXPECT_EQ(player.Mode(), plat::TMediaMode::Stopped) << c.what << " round " << round;
    }
    // Stops a piece in the middle, then lets its whole length pass: the mode must not return to
    // Playing.
    ASSERT_TRUE(player.Play());
    player.Stop();
    now += std::chrono::hours(1);
    EXPECT_EQ(player.Mode(), plat::TMediaMode::Stopped) << c.what;
    player.Close();
    EXPECT_EQ(player.Mode(), plat::TMediaMode::Closed) << c.what;
    EXPECT_FALSE(player.Play()) << c.what;
  }
}

TEST_F(FluidPlayerTest, OpenRefusesAtOnceWhatIsNoMidiFileAndSaysWhy) {
  plat::TFluidPlayer player(plat::TFluidOptions{.SoundFont = "", .Silent = true});
  // The huge file begins with a valid tune, so its size is the reason for the refusal and not its
  // content. Being sparse, it needs hardly any disk space for its 2 GiB.
  const struct { fs::path file; std::string reason; } cases[] = {
      {dir_ / "missing.mid", "ファイルがありません"},
      {temp_.Write("text.mid", "just some text, not music"), "MIDIファイルではありません"},
      {dir_, "通常のファイルではありません（フォルダ）"},
      {testsupport::MakeFifo(dir_ / "fifo.mid"), "通常のファイルではありません（FIFO）"},
      {testsupport::MakeSparseFile(dir_ / "huge.mid", std::uintmax_t(2) << 30, ShortTune(10)),
       "ファイルが大きすぎます（2147483648バイト、上限は4194304バイト）"},
  };
  const testsupport::TDeadline deadline(30);  // an open that waits on the FIFO fails the test
  for (const auto& c : cases) {
    player.FileName = c.file;
    EXPECT_FALSE(player.Open()) << c.file;
    // OpenFailure holds CP932 text, so it is decoded before the comparison with the literals here.
    EXPECT_EQ(plat::DecodeCP932(player.OpenFailure), c.reason) << c.file;
    EXPECT_EQ(player.Mode(), plat::TMediaMode::Closed);
  }
}

TEST_F(FluidPlayerTest, WithADeviceTheSoundFontLoadsAndThePiecePlaysToItsEnd) {
  const plat::TFluidOptions defaults;
  if (!fs::exists(defaults.SoundFont)) GTEST_SKIP() << "no SoundFont at " << defaults.SoundFont;
  plat::TFluidPlayer player(plat::TFluidOptions{.SoundFont = defaults.SoundFont, .Settings = FileDevice()});
  // 100 ticks are about 0.1 s, so the ten-second limit below is reached only if the end of the
  // piece goes unnoticed.
  player.FileName = temp_.Write("tune.mid", ShortTune(100));
  ASSERT_TRUE(player.Open());
  EXPECT_TRUE(player.HasSoundDevice());
  EXPECT_TRUE(player.HasSoundFont());
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(player.Play());
    EXPECT_EQ(player.Mode(), plat::TMediaMode::Playing);
    EXPECT_TRUE(WaitForMode(player, plat::TMediaMode::Stopped, std::chrono::seconds(10))) << round;
  }
  // The game's own piece is one that FluidSynth plays.
  player.FileName = fs::path(CORVANE_SOURCE_DIR) / "data" / "Midi" / "orvessa.mid";
  // The player is still open on the short tune; Open has to take the new file without a Close in
  // between.
  ASSERT_TRUE(player.Open());
  ASSERT_TRUE(player.Play());
  // 200 ms is a small part of the 76.8 s piece, so a player that is no longer playing has given up
  // on the file.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(player.Mode(), plat::TMediaMode::Playing);
  player.Stop();
  EXPECT_EQ(player.Mode(), plat::TMediaMode::Stopped);
  player.Close();
  EXPECT_EQ(player.Mode(), plat::TMediaMode::Closed);
}

}  // namespace
