#pragma once
// A media player for one music file at a time: open, play from the start, stop, close, and its
// mode. The game plays its background music through it; tests put a recording one in its place.
#include <filesystem>
#include <string>

namespace plat {

enum class TMediaMode {
  Closed,   // no file open
  Stopped,  // a file is open and not playing: just opened, stopped, or played to its end
  Playing,
};

class TMediaPlayer {
public:
  virtual ~TMediaPlayer() = default;
  // The file that Open opens.
  std::filesystem::path FileName;
  // Why the last Open failed: a short Japanese phrase (CP932), empty when it gave none.
  std::string OpenFailure;
  // Opens FileName (closing whatever was open). False when the file is missing, unreadable or
  // not of a kind the player plays; the player is then closed.
  virtual bool Open() = 0;
  // Plays the open file from its beginning. False when nothing is open.
  virtual bool Play() = 0;
  // Stops playing; the file stays open.
  virtual void Stop() = 0;
  // Stops and closes the file.
  virtual void Close() = 0;
  virtual TMediaMode Mode() = 0;
};

} // namespace plat
