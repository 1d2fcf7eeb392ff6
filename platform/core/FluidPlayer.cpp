#include "platform/core/FluidPlayer.h"

#include "platform/core/BlockFile.h"
#include "platform/core/Text.h"

#include <cstdint>

#include <fluidsynth.h>

namespace plat {

namespace {

std::uint32_t BigEndian32(std::string_view b, std::size_t off) {
  return (std::uint32_t(static_cast<unsigned char>(b[off])) << 24) |
         (std::uint32_t(static_cast<unsigned char>(b[off + 1])) << 16) |
         (std::uint32_t(static_cast<unsigned char>(b[off + 2])) << 8) |
         std::uint32_t(static_cast<unsigned char>(b[off + 3]));
}

// FluidSynth's messages would go to standard error; the program has no log.
void QuietLog(int, const char*, void*) {}

void SilenceFluidLog() {
  static const bool done = [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, QuietLog, nullptr);
    return true;
  }();
  (void)done;
}

} // namespace

bool IsMidiData(std::string_view b) {
  if (b.size() < 14 || b.substr(0, 4) != "MThd") return false;
  const std::uint32_t headerLength = BigEndian32(b, 4);
  if (headerLength < 6 || headerLength > b.size() - 8) return false;
  const unsigned tracks = (static_cast<unsigned char>(b[10]) << 8) | static_cast<unsigned char>(b[11]);
  if (tracks == 0) return false;
  const std::size_t track = 8 + static_cast<std::size_t>(headerLength);
  return b.size() >= track + 8 && b.substr(track, 4) == "MTrk";
}

struct TFluidPlayer::Fluid {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_audio_driver_t* driver = nullptr;
  fluid_player_t* player = nullptr;
};

TFluidPlayer::TFluidPlayer(TFluidOptions options) : options_(std::move(options)) {}

TFluidPlayer::~TFluidPlayer() {
  Close();
  if (fluid_) {
    if (fluid_->driver) delete_fluid_audio_driver(fluid_->driver);
    if (fluid_->synth) delete_fluid_synth(fluid_->synth);
    if (fluid_->settings) delete_fluid_settings(fluid_->settings);
  }
}

bool TFluidPlayer::EnsureSynth() {
  if (fluid_) return fluid_->synth && EnsureDriver();
  SilenceFluidLog();
  fluid_ = std::make_unique<Fluid>();
  Fluid& f = *fluid_;
  f.settings = new_fluid_settings();
  if (!f.settings) return false;
  f.synth = new_fluid_synth(f.settings);
  if (!f.synth) return false;
  std::error_code ec;
  if (!options_.SoundFont.empty() && std::filesystem::is_regular_file(options_.SoundFont, ec))
    hasSoundFont_ = fluid_synth_sfload(f.synth, options_.SoundFont.c_str(), 1) != FLUID_FAILED;
  return EnsureDriver();
}

bool TFluidPlayer::EnsureDriver() {
  Fluid& f = *fluid_;
  if (f.driver) return true;
  if (!options_.Silent && !triedDevice_) {
    triedDevice_ = true;
    f.driver = new_fluid_audio_driver(f.settings, f.synth);
    hasDevice_ = f.driver != nullptr;
  } else if (!options_.Silent && hasDevice_) {
    f.driver = new_fluid_audio_driver(f.settings, f.synth);
  }
  if (!f.driver) {
    // No sound device: the file driver renders into nothing at the speed of playing, so the
    // sequencer runs and a piece still ends after its length.
    fluid_settings_setstr(f.settings, "audio.driver", "file");
    fluid_settings_setstr(f.settings, "audio.file.name", "/dev/null");
    fluid_settings_setstr(f.settings, "audio.file.type", "raw");
    f.driver = new_fluid_audio_driver(f.settings, f.synth);
  }
  return f.driver != nullptr;
}

void TFluidPlayer::DropSequencer() {
  if (fluid_ && fluid_->player) {
    fluid_player_stop(fluid_->player);
    // The audio thread runs the player's timer: end that thread before the player goes, or
    // it may still be inside the player while it is freed.
    if (fluid_->driver) {
      delete_fluid_audio_driver(fluid_->driver);
      fluid_->driver = nullptr;
    }
    delete_fluid_player(fluid_->player);
    fluid_->player = nullptr;
    fluid_synth_all_sounds_off(fluid_->synth, -1);
  }
}

bool TFluidPlayer::Open() {
  Close();
  OpenFailure.clear();
  std::string bytes;
  TFileError error;
  if (!ReadWholeFile(FileName, bytes, MaxMidiFileBytes, &error)) {
    OpenFailure = error.Reason();
    return false;
  }
  if (!IsMidiData(bytes)) {
    OpenFailure = SJ("MIDIファイルではありません");
    return false;
  }
  if (!EnsureSynth()) {
    OpenFailure = SJ("音源を用意できません");
    return false;
  }
  data_ = std::move(bytes);
  mode_ = TMediaMode::Stopped;
  return true;
}

bool TFluidPlayer::Play() {
  if (mode_ == TMediaMode::Closed) return false;
  DropSequencer();
  Fluid& f = *fluid_;
  if (!EnsureDriver()) return false;
  f.player = new_fluid_player(f.synth);
  if (!f.player) return false;
  if (fluid_player_add_mem(f.player, data_.data(), data_.size()) != FLUID_OK ||
      fluid_player_play(f.player) != FLUID_OK) {
    DropSequencer();
    return false;
  }
  mode_ = TMediaMode::Playing;
  return true;
}

void TFluidPlayer::Stop() {
  if (mode_ == TMediaMode::Closed) return;
  DropSequencer();
  mode_ = TMediaMode::Stopped;
}

void TFluidPlayer::Close() {
  DropSequencer();
  data_.clear();
  mode_ = TMediaMode::Closed;
}

TMediaMode TFluidPlayer::Mode() {
  if (mode_ == TMediaMode::Playing && fluid_ && fluid_->player) {
    // The player reports itself done only a while after the last event, to let notes ring
    // out; the tune has ended as soon as its last tick has been played.
    fluid_player_t* p = fluid_->player;
    int total = fluid_player_get_total_ticks(p);
    bool pastEnd = total > 0 && fluid_player_get_current_tick(p) >= total;
    if (pastEnd || fluid_player_get_status(p) == FLUID_PLAYER_DONE) mode_ = TMediaMode::Stopped;
  }
  return mode_;
}

} // namespace plat
