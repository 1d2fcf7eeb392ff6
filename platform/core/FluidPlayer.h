#pragma once
// The media player for standard MIDI files, on FluidSynth with a General MIDI SoundFont.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/MediaPlayer.h"

namespace plat {

// The largest MIDI file played: a long General MIDI piece is a few hundred kilobytes.
constexpr std::size_t MaxMidiFileBytes = 4 << 20;

// True for the bytes of a standard MIDI file: an "MThd" header of at least 6 bytes with at least
// one track, followed by an "MTrk" chunk.
bool IsMidiData(std::string_view bytes);

// The playing time of a standard MIDI file from its start to its last event, in seconds, by its
// own tempo map (or time code division). A damaged track counts up to where it can be read.
long double MidiSeconds(std::string_view bytes);

struct TFluidOptions {
  using TClock = std::function<std::chrono::steady_clock::time_point()>;
  // The SoundFont. Loaded only once a sound device has opened, and only the instruments that the
  // piece selects. Missing or unreadable: the music is off.
  std::string SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
  // True: never open a sound device; the music is off.
  bool Silent = false;
  // FluidSynth settings (name, value) put over its own defaults, e.g. another audio driver.
  std::vector<std::pair<std::string, std::string>> Settings = {};
  // The clock that times the piece while the music is off; empty: the steady clock.
  TClock Clock = {};
};

// The synthesiser and its output are made on the first Open and kept until the player is
// destroyed. The sound device is tried first, with a synthesiser that has no instruments yet;
// without a device (or without the SoundFont) neither is kept, one line on standard error says
// that the music is off, and the player keeps the piece's time on its clock alone.
class TFluidPlayer : public TMediaPlayer {
public:
  explicit TFluidPlayer(TFluidOptions options = {});
  ~TFluidPlayer() override;
  TFluidPlayer(const TFluidPlayer&) = delete;
  TFluidPlayer& operator=(const TFluidPlayer&) = delete;

  bool Open() override;
  bool Play() override;
  void Stop() override;
  void Close() override;
  TMediaMode Mode() override;

  // Whether a sound device took the output (false: the music is off).
  bool HasSoundDevice() const { return hasDevice_; }
  // Whether the SoundFont was loaded.
  bool HasSoundFont() const { return hasSoundFont_; }

private:
  void EnsureOutput();
  bool EnsureDriver();
  void DropSequencer();
  std::chrono::steady_clock::time_point Now() const;

  struct Fluid;
  std::unique_ptr<Fluid> fluid_;
  TFluidOptions options_;
  std::string data_;
  TMediaMode mode_ = TMediaMode::Closed;
  bool triedOutput_ = false;
  bool hasDevice_ = false;
  bool hasSoundFont_ = false;
  // The piece's length and, while it plays on the clock, the time it started.
  long double seconds_ = 0;
  bool onClock_ = false;
  std::chrono::steady_clock::time_point started_;
};

} // namespace plat
