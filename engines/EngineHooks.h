#pragma once
// What the engines need of the rest of the program, without knowing it:
// the program's one random generator and the settings writer (the engines
// save the settings whenever a built-in library puzzle is given out).
#include <functional>

#include "platform/core/Random.h"

namespace engines {

// The random generator the engines draw from. The shell points this at
// Preferences::RndNum at start-up; until then a generator of its own serves.
platform::Random& Rnd();
void SetRnd(platform::Random* rnd);
// Draws from rnd while it lives, then from the generator before it.
class UseRnd {
 public:
  explicit UseRnd(platform::Random& rnd);
  ~UseRnd();
  UseRnd(const UseRnd&) = delete;
  UseRnd& operator=(const UseRnd&) = delete;

 private:
  platform::Random* before_;
};

// One draw between lo and hi, both included. It comes from Rnd() unless a
// test has installed a script of draws; an empty script removes it.
int Draw(int lo, int hi);
void SetDrawScript(std::function<int(int lo, int hi)> script);

// Called after a library puzzle has been given out and its usage flag set.
void WriteSettings();
void SetSettingsWriter(std::function<void()> writer);

}  // namespace engines
