// The Workspace and project dialogs that the core shows through the layer, the synchronisation
// of files, and the check-in comment that it asks for several files at once.
#include <optional>

#include "client/core/QClient.h"
#include "client/gen/String.h"
#include "entry/AlertDataInternal.h"
#include "entry/CUISupportUILayer.h"
#include "entry/CatchAll.h"
#include "entry/LastError.h"
#include "entry/NotifyCallbackScope.h"
#include "entry/ResourceScope.h"

namespace ostrel::ktl {
namespace {

// Runs one of the Workspace and project dialogs inside its scopes. An exception that interrupts
// it answers false: nothing was done that the core can rely on.
template <typename Dialog>
bool RunProjectDialog(platform::WindowRef parent, Dialog dialog) {
  return CatchAll(false, [&] {
    const ResourceScope resources(parent);
    const NotifyCallbackScope progress;
    AlertDataInternal alert(parent);
    return dialog(alert) == AlertDataInternal::kProjectDialogDone;
  });
}

}  // namespace

bool CUISupportUILayer::EditServerProperties(q::QCServer* server, platform::WindowRef parent) {
  return RunProjectDialog(parent, [server](AlertDataInternal& alert) {
    return alert.EditServerProperties(q::QServer(server));
  });
}

bool CUISupportUILayer::EditProjectProperties(q::QCProject* project, platform::WindowRef parent) {
  return RunProjectDialog(parent, [project](AlertDataInternal& alert) {
    return alert.EditProjectProperties(q::QProject(project));
  });
}

bool CUISupportUILayer::ConnectToServer(q::QCServer** connected, q::QCServer* server,
                                        platform::WindowRef parent) {
  if (connected) *connected = nullptr;
  return RunProjectDialog(parent, [&](AlertDataInternal& alert) {
    // A Workspace that the core names is one to reconnect to, at its address.
    const q::QServer given(server);
    gen::String<char16_t> address;
    if (given) address = gen::String<char16_t>(given.GetServerURL().GetUniString());
    q::QServer chosen;
    const int32_t result = alert.ConnectToServer(chosen, static_cast<bool>(given), &address);
    if (result == AlertDataInternal::kProjectDialogDone && connected) *connected = chosen.AddRef();
    return result;
  });
}

bool CUISupportUILayer::NewProject(q::QCProject** created, q::QCServer* server,
                                   platform::WindowRef parent) {
  return RunProjectDialog(parent, [&](AlertDataInternal& alert) {
    q::QServer chosen;
    q::QProject project;
    const int32_t result = alert.NewProject(q::QServer(server), chosen, project);
    if (result == AlertDataInternal::kProjectDialogDone && created) *created = project.AddRef();
    return result;
  });
}

bool CUISupportUILayer::SynchronizeAssets(q::QCContainer* urls, q::QCContainer* handed_back,
                                          platform::WindowRef parent, q::QCStatus* status) {
  constexpr int32_t kInterrupted = -1;
  return CatchAll(false, [&] {
    const ResourceScope resources(parent);
    const NotifyCallbackScope progress;
    const q::QContainer files(urls);
    q::QContainer returned(handed_back);
    q::QStatus answer(status);
    // Showing a failure may use up the status that it came with.
    const TakenStatusRecorder shown;
    int32_t ended = kInterrupted;
    {
      AlertDataInternal alert(parent);
      try {
        ended = alert.SynchronizeAssets(files, &returned, /*preflight_further=*/true);
      } catch (...) {
        ended = kInterrupted;
      }
    }
    if (ended == kErrorNone) return true;
    std::optional<q::QStatus> failure = TakeLastErrorStatus();
    const int32_t code = IsLastErrorClear() ? ended : GetComponentSpecificError();
    if (!failure && shown.GetTaken() && shown.GetTaken()->GetStatusCode() == code) {
      failure = shown.GetTaken();
    }
    // A declined comment is the user's own answer, and no failure.
    if (!failure && ended != kErrorCancelled) failure = NewFailure(code);
    if (failure) answer.Assign(*failure);
    return ended != kErrorCancelled;
  });
}

bool CUISupportUILayer::GetBatchVersionComments(q::QCString* comment, q::QCContainer* assets,
                                                platform::WindowRef parent, q::QCStatus* status) {
  return CatchAll(false, [&] {
    const ResourceScope resources(parent);
    const q::QStatus unused(status);
    q::QString text(comment);
    return AskBatchVersionComment(text, q::QContainer(assets), parent);
  });
}

}  // namespace ostrel::ktl
