#pragma once
// The background music: one MIDI piece from the folder Midi, repeated while the game runs.
#include <string>

namespace plat {
class TMediaPlayer;
}

// Installs the player (nullptr: none, the music is then silent); the caller keeps ownership.
void SetMusicPlayer(plat::TMediaPlayer* player);
plat::TMediaPlayer* MusicPlayer();

// Stops any music and plays "Midi\" + name (CP932) from the current directory from its start.
// When the file is missing, unreadable or no MIDI file: the notice "エラー" naming it, with a line
// giving the file and the reason (repeated on standard error), then the main window is closed
// (which ends the program) and false is returned, so that the caller goes no further.
bool PlayMusic(const std::string& name);
// Stops and closes the player, whatever it is doing, so that a finished piece is not restarted.
void StopMusic();
// Once a second: a piece that has played to its end starts again from its beginning.
void Timer2Timer();
