#include "platform/core/FluidPlayer.h"

#include "platform/core/BlockFile.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

namespace plat {

namespace {

std::uint32_t BigEndian(std::string_view b, std::size_t off, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[off + i]);
  return v;
}

// FluidSynth's messages and those of the sound library under it would go to standard error; the
// program has no log.
void QuietFluidLog(int, const char*, void*) {}
void QuietAlsaLog(const char*, int, const char*, int, const char*, ...) {}

void SilenceLibraryLogs() {
  static const bool done = [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, QuietFluidLog, nullptr);
    snd_lib_error_set_handler(QuietAlsaLog);
    return true;
  }();
  (void)done;
}

void SayMusicIsOff(const std::string& why) { std::fprintf(stderr, "The music is off: %s.\n", why.c_str()); }

// A variable-length quantity of at most four bytes at p, which moves past it; false when the
// track ends inside it or it runs on past four bytes.
bool ReadVarLen(std::string_view track, std::size_t& p, std::uint64_t& v) {
  v = 0;
  for (int i = 0; i < 4 && p < track.size(); ++i) {
    const auto c = static_cast<unsigned char>(track[p++]);
    v = (v << 7) | (c & 0x7Fu);
    if (!(c & 0x80u)) return true;
  }
  return false;
}

struct TTempo {
  std::uint64_t tick;
  std::uint32_t microsPerQuarter;
};

// Walks one track's events, collecting its tempo changes; the tick of its end (its last event,
// or as far as it can be read).
std::uint64_t ReadTrack(std::string_view track, std::vector<TTempo>& tempos) {
  std::size_t p = 0;
  std::uint64_t tick = 0, delta = 0, length = 0;
  unsigned status = 0;  // running status
  while (p < track.size() && ReadVarLen(track, p, delta) && p < track.size()) {
    tick += delta;
    const auto c = static_cast<unsigned char>(track[p]);
    if (c == 0xFF) {
      if (++p >= track.size()) break;
      const auto type = static_cast<unsigned char>(track[p++]);
      if (!ReadVarLen(track, p, length) || length > track.size() - p) break;
      if (type == 0x51 && length >= 3) tempos.push_back({tick, BigEndian(track, p, 3)});
      if (type == 0x2F) break;  // end of track
      p += length;
    } else if (c == 0xF0 || c == 0xF7) {
      ++p;
      if (!ReadVarLen(track, p, length) || length > track.size() - p) break;
      p += length;
      status = 0;
    } else {
      if (c & 0x80u) {
        if (c >= 0xF0) break;  // no event of a file
        status = c;
        ++p;
      } else if (!status) {
        break;
      }
      const std::size_t dataBytes = (status & 0xE0u) == 0xC0u ? 1 : 2;  // program, channel pressure: 1
      if (dataBytes > track.size() - p) break;
      p += dataBytes;
    }
  }
  return tick;
}

} // namespace

bool IsMidiData(std::string_view b) {
  if (b.size() < 14 || b.substr(0, 4) != "MThd") return false;
  const std::uint32_t headerLength = BigEndian(b, 4, 4);
  if (headerLength < 6 || headerLength > b.size() - 8) return false;
  const unsigned tracks = BigEndian(b, 10, 2);
  if (tracks == 0) return false;
  const std::size_t track = 8 + static_cast<std::size_t>(headerLength);
  return b.size() >= track + 8 && b.substr(track, 4) == "MTrk";
}

long double MidiSeconds(std::string_view b) {
  if (!IsMidiData(b)) return 0;
  std::vector<TTempo> tempos;
  std::uint64_t lastTick = 0;
  for (std::size_t pos = 8 + BigEndian(b, 4, 4); b.size() - pos >= 8;) {
    const std::size_t begin = pos + 8;
    const std::size_t length = std::min<std::size_t>(BigEndian(b, pos + 4, 4), b.size() - begin);
    if (b.substr(pos, 4) == "MTrk") lastTick = std::max(lastTick, ReadTrack(b.substr(begin, length), tempos));
    pos = begin + length;
  }
  const std::uint32_t division = BigEndian(b, 12, 2);
  if (division & 0x8000u) {
    // Time code: frames a second (stored negative) times ticks a frame.
    const unsigned framesPerSecond = 256 - (division >> 8), ticksPerFrame = division & 0xFFu;
    if (ticksPerFrame == 0) return 0;
    return static_cast<long double>(lastTick) / (static_cast<long double>(framesPerSecond) * ticksPerFrame);
  }
  if (division == 0) return 0;
  std::stable_sort(tempos.begin(), tempos.end(), [](const TTempo& x, const TTempo& y) { return x.tick < y.tick; });
  long double micros = 0;
  std::uint64_t at = 0;
  std::uint32_t tempo = 500000;  // 120 quarter notes a minute until the first tempo
  for (const TTempo& t : tempos) {
    if (t.tick >= lastTick) break;
    micros += static_cast<long double>(t.tick - at) * tempo;
    at = t.tick;
    tempo = t.microsPerQuarter;
  }
  micros += static_cast<long double>(lastTick - at) * tempo;
  return micros / (static_cast<long double>(division) * 1000000.0L);
}

struct TFluidPlayer::Fluid {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_audio_driver_t* driver = nullptr;
  fluid_player_t* player = nullptr;
  ~Fluid() {
    if (driver) delete_fluid_audio_driver(driver);
    if (player) delete_fluid_player(player);
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

TFluidPlayer::TFluidPlayer(TFluidOptions options) : options_(std::move(options)) {}

TFluidPlayer::~TFluidPlayer() { Close(); }

std::chrono::steady_clock::time_point TFluidPlayer::Now() const {
  return options_.Clock ? options_.Clock() : std::chrono::steady_clock::now();
}

void TFluidPlayer::EnsureOutput() {
  if (triedOutput_ || options_.Silent) return;
  triedOutput_ = true;
  std::error_code ec;
  if (options_.SoundFont.empty() || !std::filesystem::is_regular_file(options_.SoundFont, ec)) {
    SayMusicIsOff("no SoundFont " + options_.SoundFont);
    return;
  }
  SilenceLibraryLogs();
  auto f = std::make_unique<Fluid>();
  f->settings = new_fluid_settings();
  if (!f->settings) return SayMusicIsOff("no synthesiser");
  // Only the samples of the instruments that the channels select are read into memory.
  fluid_settings_setint(f->settings, "synth.dynamic-sample-loading", 1);
  for (const auto& [name, value] : options_.Settings) {
    switch (fluid_settings_get_type(f->settings, name.c_str())) {
    case FLUID_INT_TYPE: fluid_settings_setint(f->settings, name.c_str(), std::stoi(value)); break;
    case FLUID_NUM_TYPE: fluid_settings_setnum(f->settings, name.c_str(), std::stod(value)); break;
    default: fluid_settings_setstr(f->settings, name.c_str(), value.c_str()); break;
    }
  }
  // The device is tried while the synthesiser has no instruments, so that without one nothing
  // heavy has been loaded.
  f->synth = new_fluid_synth(f->settings);
  if (!f->synth) return SayMusicIsOff("no synthesiser");
  f->driver = new_fluid_audio_driver(f->settings, f->synth);
  if (!f->driver) return SayMusicIsOff("no sound device");
  hasDevice_ = true;
  if (fluid_synth_sfload(f->synth, options_.SoundFont.c_str(), 1) == FLUID_FAILED)
    return SayMusicIsOff("the SoundFont " + options_.SoundFont + " cannot be loaded");
  hasSoundFont_ = true;
  fluid_ = std::move(f);
}

bool TFluidPlayer::EnsureDriver() {
  Fluid& f = *fluid_;
  if (!f.driver) f.driver = new_fluid_audio_driver(f.settings, f.synth);
  return f.driver != nullptr;
}

void TFluidPlayer::DropSequencer() {
  onClock_ = false;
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
  EnsureOutput();
  seconds_ = MidiSeconds(bytes);
  data_ = std::move(bytes);
  mode_ = TMediaMode::Stopped;
  return true;
}

bool TFluidPlayer::Play() {
  if (mode_ == TMediaMode::Closed) return false;
  DropSequencer();
  if (fluid_ && EnsureDriver()) {
    Fluid& f = *fluid_;
    f.player = new_fluid_player(f.synth);
    if (!f.player) return false;
    if (fluid_player_add_mem(f.player, data_.data(), data_.size()) != FLUID_OK ||
        fluid_player_play(f.player) != FLUID_OK) {
      DropSequencer();
      return false;
    }
  } else {
    // The music is off: the piece is timed on the clock.
    onClock_ = true;
    started_ = Now();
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
  if (mode_ != TMediaMode::Playing) return mode_;
  if (onClock_) {
    if (std::chrono::duration<long double>(Now() - started_).count() >= seconds_) mode_ = TMediaMode::Stopped;
  } else if (fluid_ && fluid_->player) {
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
