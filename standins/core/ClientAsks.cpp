// What the stand-in core asks its client's UI layer for its own user, as a host has it do.
#include <cstring>
#include <string>

#include "platform/system/Files.h"
#include "standins/core/ClientUI.h"
#include "standins/core/Node.h"
#include "standins/core/Project.h"
#include "standins/core/Session.h"
#include "standins/core/Tree.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

constexpr int kRan = 1;
constexpr int kCancelled = 0;
constexpr int kFailed = -1;

// Copies the report into the caller's buffer, cut short to fit, and always ended.
void Report(const std::string& text, char* report, size_t size) {
  if (!report || size == 0) return;
  const size_t length = std::min(text.size(), size - 1);
  std::memcpy(report, text.data(), length);
  report[length] = '\0';
}

// "Flyer on Design Studio".
std::string Describe(ProjectNode& project) {
  std::u16string line = project.GetName();
  if (ServerNode* server = project.GetServer()) {
    line += u" on " + server->GetProperty(kPropertyDisplayName, nullptr).value_or(u"");
  }
  return platform::PathFromText(line);
}

}  // namespace
}  // namespace standins

using namespace standins;

int StandInAskNewProject(void* handle, void* parent_window, char* report, size_t size) {
  Report("", report, size);
  Session* session = As<Session>(handle);
  ostrel::q::QUILayerInterface* layer = session ? ClientDialogs(*session) : nullptr;
  if (!layer) return kFailed;
  QCProject* created = nullptr;
  if (!layer->NewProject(&created, nullptr, static_cast<platform::WindowRef>(parent_window))) {
    return kCancelled;
  }
  // The layer handed the project over with a reference of ours.
  const Ref<ProjectNode> project(As<ProjectNode>(created));
  StandInRelease(created);
  if (!project) return kFailed;
  Report(Describe(*project) + "\n", report, size);
  return kRan;
}
