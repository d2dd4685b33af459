#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "support/ScriptedUser.h"

namespace test {

// Clicks and keys drawn from a seed, each in the window that is in front when it comes. A failure
// of the test, and an error that the sanitizers find, report the seed and the event's number.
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

  // "seed S, event E of N".
  std::string Where() const;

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
  std::unique_ptr<Reporter> reporter_;
};

}  // namespace test
