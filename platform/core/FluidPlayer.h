#pragma once
// The media player for standard MIDI files, on FluidSynth with a General MIDI SoundFont.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MediaPlayer.h"

namespace plat {

// The largest MIDI file played: a long General MIDI piece is a few hundred kilobytes.
constexpr std::size_t MaxMidiFileBytes = 4 << 20;

// True for the bytes of a standard MIDI file: an "MThd" header of at least 6 bytes with at least
// one track, followed by an "MTrk" chunk.
bool IsMidiData(std::string_view bytes);

struct TFluidOptions {
  // The SoundFont; a missing or unreadable one gives silence.
  std::string SoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
  // True: never open a sound device, render into nothing at the speed of playing (tests).
  bool Silent = false;
};

// The synthesiser and its output are made on the first Open and kept until the player is
// destroyed. Without a sound device the music plays silently at its own speed.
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

  // Whether a sound device took the output (false: silent).
  bool HasSoundDevice() const { return hasDevice_; }
  // Whether the SoundFont was loaded.
  bool HasSoundFont() const { return hasSoundFont_; }

private:
  bool EnsureSynth();
  bool EnsureDriver();
  void DropSequencer();

  struct Fluid;
  std::unique_ptr<Fluid> fluid_;
  TFluidOptions options_;
  std::string data_;
  TMediaMode mode_ = TMediaMode::Closed;
  bool hasDevice_ = false;
  bool triedDevice_ = false;
  bool hasSoundFont_ = false;
};

} // namespace plat
