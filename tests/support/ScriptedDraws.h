#pragma once
// Scripted draws of the one random generator, for rules that throw dice.
#include <deque>
#include <initializer_list>
#include <vector>

namespace testsupport {

// While it lives, every Random(n) of the game takes the front of draws (0 .. n-1) and records
// its n in asked; the generator comes back when it goes. An empty script answers 0 and counts
// the draw in overdrawn, so that a test fails on its results instead of reading past its script.
class TScriptedDraws {
public:
  TScriptedDraws();
  ~TScriptedDraws();
  TScriptedDraws(const TScriptedDraws&) = delete;
  TScriptedDraws& operator=(const TScriptedDraws&) = delete;

  // Appends dice (faces 1..6): a die is Random(6) + 1.
  void Dice(std::initializer_list<int> faces);

  std::deque<int> draws;
  std::vector<int> asked;
  int overdrawn = 0;
};

}  // namespace testsupport
