// A user who answers the core's login requests from a list, in place of the framework's dialog.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/client/CoreNodes.h"

namespace test {

// While it lives, its callback on the global session takes each login request, notes what was
// asked, then fills in the next answer or cancels.
class LoginAnswers {
 public:
  struct Answer {
    std::string user;
    std::string password;
    bool remember = false;
  };
  // What the core asked with.
  struct Request {
    std::string server;
    std::string user;
    int32_t retries;
  };

  // Cancels each request after the answers are used up.
  explicit LoginAnswers(std::initializer_list<Answer> answers = {}) : answers_(answers) {
    // The callback gets this object's address as its data, which is why copying is deleted. It
    // registers at once, so the global session has to be set before.
    session_.PushNotifyCallback(Respond, this, kLoginNotification);
  }
  LoginAnswers(const LoginAnswers&) = delete;
  LoginAnswers& operator=(const LoginAnswers&) = delete;
  // The pop names no callback, so whatever was pushed on the session later must be popped first.
  ~LoginAnswers() { session_.PopNotifyCallback(); }

  const std::vector<Request>& requests() const { return requests_; }

 private:
  static constexpr int32_t kLoginNotification = 7;

  static void Respond(ostrel::q::QCNotify* handle) {
    const ostrel::q::QNotify notification(handle);
    auto& self = *static_cast<LoginAnswers*>(notification.GetData());
    const auto login = ostrel::q::CoreObjectCast<ostrel::q::QLoginDialog>(notification);
    self.requests_.push_back(
        {TextOf(login.GetServerName()), TextOf(login.GetUser()), login.GetRetries()});
    // The request is already counted here. With two answers, the second request makes the size 2
    // and takes index 1; the third makes it 3 and is cancelled.
    if (self.requests_.size() > self.answers_.size()) {
      login.SetCanceled();
    } else {
      const Answer& answer = self.answers_[self.requests_.size() - 1];
      login.SetUser(Text(answer.user));
      login.SetPassword(Text(answer.password));
      login.SetPersist(answer.remember);
    }
    notification.SetHandled();
  }

  ostrel::q::QSession& session_ = ostrel::q::GlobalSession();
  std::vector<Answer> answers_;
  std::vector<Request> requests_;
};

}  // namespace test
