#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/ScriptedUser.h"

namespace test {

// Clicks and keys drawn from a seed, each in the window that is in front when it comes. A failure
// of the test, and an error that the sanitizers find, report the seed and the event's number.
// The seeds that a soak plays, each from its own: the own seed, and then, for a longer soak by
// hand, TESSARY_SOAK_SEEDS more, starting TESSARY_SOAK_FROM after it (1 unless set). So
// TESSARY_SOAK_SEEDS=40 TESSARY_SOAK_FROM=1000 plays own + 1000 to own + 1039 as well.
std::vector<uint32_t> SoakSeeds(uint32_t own);

class RandomUser {
 public:
  RandomUser(ScriptedUser& user, uint32_t seed);
  RandomUser(const RandomUser&) = delete;
  RandomUser& operator=(const RandomUser&) = delete;
  ~RandomUser();

  // Tells the user that many more events, and then to end what is open: with Escape, the close box,
  // Return, or `end_one` where those do not do, until `is_done` answers true or the program stops
  // waiting.
  void Plays(int events, std::function<bool()> is_done,
             std::function<void(ScriptedUser&)> end_one = nullptr);

  // How many of the events have come so far.
  int Played() const { return event_; }

  // "seed S, event E of N".
  std::string Where() const;

  // The titles of the windows in front when the events came, so that a test can tell that the user
  // met what it was to try.
  const std::set<std::u16string>& TitlesSeen() const { return titles_seen_; }

 private:
  class Reporter;

  void PlayOne(int remaining);
  void End(int attempt);

  ScriptedUser& user_;
  const uint32_t seed_;
  std::mt19937 random_;
  int event_ = 0;
  int events_ = 0;
  std::function<bool()> is_done_;
  std::function<void(ScriptedUser&)> end_one_;
  std::set<std::u16string> titles_seen_;
  std::unique_ptr<Reporter> reporter_;
};

}  // namespace test
