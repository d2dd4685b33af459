// The alerts, the login and the system's file dialogs with each call into the core failing in turn.
#include <functional>
#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "support/framework/ModalWindow.h"
#include "tessaryui/tessaryui.h"
#include "tessaryui/toolbox.h"
#include "tests/entry/CoreFault.h"

namespace {

using platform::kCmdKey;
using platform::kShiftKey;
using test::Answer;
using test::Flow;
using test::Key;
using test::ScriptedUser;
using test::Texts;

constexpr int kNetworkFailure = -6658;

// An alert of the demo, with its sample texts, answered with Return.
Flow AlertFlow(const std::string& name, int32_t (*show)(TessaryAlert*, Texts&, uint8_t*),
               int32_t normal_answer) {
  // The script and the run work at the same time on one alert: the show call waits in the window
  // until the scripted Return closes it. The lambda keeps only the function pointer, so the flow
  // can be copied and run once for each failing call.
  return {.name = name,
          .script = [](ScriptedUser& user) { user.Presses(Key::kReturn); },
          .run =
              [show](void*) {
                Texts texts;
                TessaryAlert* alert = nullptr;
                const int32_t made = KTL_CUI_CreateAlert_Internal(&alert, nullptr);
                uint8_t show_again = 1;
                // When creation fails, no alert is shown and the creation's own code becomes the
                // answer. The code below therefore runs the same way whether or not an alert
                // exists.
                const int32_t answer = made == 0 ? show(alert, texts, &show_again) : made;
                // Deleting is tried even after a failed creation, where the pointer is still null
                // and 4 is the expected result. An alert that was made must be deleted with 0.
                EXPECT_EQ(KTL_CUI_DeleteAlert_Internal(alert), made == 0 ? 0 : 4);
                return Answer{answer, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1}};
              },
          .normal_answer = normal_answer};
}

// The arguments after the normal answer are pasted into the lambda, so they can name its locals
// and the parameter again. ALERT(EditAlert, 3, file, user, client) calls
// KTL_CUI_EditAlert_Internal(a, file, user, client) and expects 3 when nothing fails. The lambda
// captures nothing, which lets it convert to the plain function pointer that AlertFlow takes. The
// casts to void keep the compiler quiet about locals an alert does not use.
#define ALERT(alert_name, normal, ...)                                               \
  AlertFlow(                                                                         \
      #alert_name,                                                                   \
      [](TessaryAlert* a, Texts& t, uint8_t* again) {                                \
        void* file = t.Text("cover.tif");                                            \
        void* user = t.Text("Ann Berg");                                             \
        void* client = t.Text("Demo");                                               \
        void* url = t.Text("http://studio.example:3703/Catalogue/cover.tif");        \
        void* message = t.Text("All files of the project are up to date.");          \
        (void)file, (void)user, (void)client, (void)url, (void)message, (void)again; \
        return KTL_CUI_##alert_name##_Internal(a, __VA_ARGS__);                      \
      },                                                                             \
      normal)

std::vector<Flow> AlertFlows() {
  // The number is the answer to Return when no call fails, except for SaveAlert: its 4 belongs to
  // the click on Save that AllFlows gives it as a script.
  return {
      ALERT(ConflictAlert, 0, file, user, client),
      ALERT(DisconnectInMiddleAlert, 1, url, file, client),
      ALERT(EditAlert, 3, file, user, client),
      ALERT(ExpectedErrorAlert, 1, client, 0, kNetworkFailure),
      ALERT(InUseAlert, 0, file, user, client, again),
      ALERT(MultiPurposeAlert, 1, message, client),
      ALERT(NewVersionReplacingCurrentAlert, 1, file, client),
      ALERT(OutOfDateAlert, 1, file, client),
      ALERT(OverrideFailureAlert, 1, url, client),
      ALERT(OverrideServerVersionAlert, 0, file, client),
      ALERT(PromoteLockedWarningAlert, 0, file, user, client),
      ALERT(PromoteVersionWarningAlert, 0, file, client),
      ALERT(RevertAlert, 0, file, client),
      ALERT(SaveAlert, 4, file, user, client),
      ALERT(SaveOrUpdateLinkAlert, 0, file, client, 0),
      ALERT(SaveOrUpdateMultipleLinkAlert, 0, client, 0),
      ALERT(SaveVersionAlert, 7, file, client, again),
      ALERT(ServerDisconnectAlert, 1, url, client, again),
      ALERT(ServerUpdateAlert, 3, file, client),
      ALERT(ServerVersionDeletedAlert, 7, file, client),
      ALERT(ServerVersionMovedAlert, 7, file, client),
      ALERT(UnexpectedErrorAlert, 1, client, 70, 99),
  };
}

// The list of every error, in the window of several statuses.
Flow ErrorListFlow() {
  Flow flow = ALERT(ExpectedErrorAlert, 1, client, kTessaryErrorListCode, 0);
  // The macro names the flow after the alert, and AlertFlows already has an ExpectedErrorAlert.
  // Parameterised tests need distinct names, so this one is renamed.
  flow.name = "ErrorList";
  flow.shards = 18;
  return flow;
}

Flow LoginFlow(const std::string& name, std::function<void(ScriptedUser&)> script) {
  return {
      .name = name,
      .script = std::move(script),
      .run =
          [](void* session) {
            // The scripts must end with the name and password given here, ann and secret, for the
            // normal answer of 1. The set allows 0 as well, for a login that a failing call
            // prevents.
            return Answer{StandInLogIn(session, nullptr, "Design Studio", "ann", "secret"), {0, 1}};
          },
      .normal_answer = 1};
}

// The demo's host items take 300 by 36 pixels.
using test::kHostItemList;

struct HostDialog {
  TessaryFileDialog* dialog = nullptr;
  std::vector<int32_t> selectors;
};

// The reference is the HostDialog on the stack of the flow's run, registered through
// KTL_CUI_SetEventFilter. It has to stay in place until the dialog is deleted at the end of that
// run.
void OnDialogEvent(int32_t selector, NavCBRec* record, void* reference) {
  auto& host = *static_cast<HostDialog*>(reference);
  host.selectors.push_back(selector);
  // An empty rectangle means that no room has been agreed yet. Once it has a size the host asks
  // for nothing more, so the exchange ends instead of repeating the request.
  if (selector == kNavCBCustomize && record->customRect.right == 0 &&
      record->customRect.bottom == 0) {
    ToolboxRect area = record->customRect;
    // Toolbox rectangles hold 16-bit coordinates while the sums are int, hence the casts. A corner
    // at left 10, top 20 gives right 310 and bottom 56.
    area.right = static_cast<int16_t>(area.left + 300);
    area.bottom = static_cast<int16_t>(area.top + 36);
    KTL_CUI_MakeCustomRectRequest(host.dialog, &area);
  }
}

enum class DialogKind { kOpen, kFolder, kSave };

// A file dialog that starts in the test's folder, with the host's items and, unless it chooses a
// folder, its type menu, as the demo makes it.
Flow FileDialogFlow(const std::string& name, DialogKind kind,
                    std::function<void(ScriptedUser&)> script) {
  const auto run = [kind](void*) {
    Texts texts;
    HostDialog host;
    const int32_t made =
        kind == DialogKind::kOpen ? KTL_CUI_CreateOpenDialog_Internal(&host.dialog, 1, 0)
        : kind == DialogKind::kFolder
            ? KTL_CUI_CreateOpenFolderDialog_Internal(&host.dialog, 0, 0)
            : KTL_CUI_CreateSaveDialog_Internal(&host.dialog, texts.Text("Untitled.txt"), 0);
    Answer answer{made, {0, 1, -1, kTessaryFileDialogSystemError}};
    if (made == 0) {
      EXPECT_EQ(KTL_CUI_AppendDialogItems(host.dialog, kHostItemList), 0);
      if (kind != DialogKind::kFolder) {
        NavMenuItemArray* types = NavMenuItemArrayCreate();
        NavMenuItemArrayAppend(types, FourCC("TDMO"), FourCC("TEXT"), "Plain text");
        NavMenuItemArrayAppend(types, FourCC("TDMO"), FourCC("MDWN"), "Markdown");
        KTL_CUI_SetTypeMenu(host.dialog, 1, types, FourCC("TEXT"), FourCC("TDMO"),
                            kind == DialogKind::kOpen);
        NavMenuItemArrayRelease(types);
      }
      // The filter is in place before the location is set and the dialog runs, so the host can
      // answer the request for room for its items as soon as it comes.
      KTL_CUI_SetEventFilter(host.dialog, OnDialogEvent, &host);
      // As the demo, the host gives up when the dialog cannot start in its folder.
      answer.value = KTL_CUI_SetLocation_Internal(host.dialog, texts.File(test::PathTo()));
      if (answer.value == 0) answer.value = KTL_CUI_ExecuteDialog_Internal(host.dialog);
    }
    // Zero here means that creating, locating and running the dialog all succeeded. With another
    // value there is no result to read, and the answer goes back as it is.
    if (answer.value == 0) {
      void* folder = texts.File("");
      void* file_name = texts.Text("");
      if (kind == DialogKind::kSave) {
        // A failing read is accepted without a complaint, since it may be the very call that was
        // made to fail. What is read successfully must be right.
        if (KTL_CUI_GetSaveResult_Internal(host.dialog, folder, file_name, nullptr, nullptr) == 0) {
          EXPECT_EQ(StandInGetText(folder), test::PathTo());
          EXPECT_EQ(std::string(StandInGetText(file_name)), "fresh.txt");
        }
      } else {
        // Those that the host gets are right, and all come unless reading one fails.
        std::vector<std::string> chosen;
        int32_t read = 0;
        // Zero brings one more item, 2 ends the list and -1 is a failed read. The two text holders
        // are filled anew each time, so the name is copied out before the next call.
        while ((read = KTL_CUI_GetNextOpenResult_Internal(host.dialog, folder, file_name)) == 0) {
          EXPECT_EQ(StandInGetText(folder), test::PathTo());
          chosen.emplace_back(StandInGetText(file_name));
        }
        std::vector<std::string> expected = kind == DialogKind::kOpen
                                                ? std::vector<std::string>{"a.txt", "b.txt"}
                                                : std::vector<std::string>{"Work"};
        // A failed read may cut the list short but not change it. If reading fails after a.txt,
        // the expected list shrinks to a.txt alone and is still compared by name and order.
        if (read == -1) expected.resize(chosen.size());
        // This accepts the two proper ends, -1 and 2, and nothing else: a read of 4 would be
        // compared with 2 and fail.
        EXPECT_EQ(read == -1 ? -1 : 2, read);
        EXPECT_EQ(chosen, expected);
      }
    }
    EXPECT_EQ(KTL_CUI_DeleteDialog_Internal(host.dialog), 0);
    return answer;
  };
  return {.name = name,
          .script = std::move(script),
          .run = run,
          .normal_answer = 0,
          .host_items = true};
}

std::vector<Flow> AllFlows() {
  std::vector<Flow> flows = {{.name = "InitialiseAndTerminate",
                              .script = [](ScriptedUser&) {},
                              .run =
                                  [](void*) {
                                    // The run makes no call of its own, which leaves only the work
                                    // done around a flow to fail.
                                    return Answer{0, {0}};
                                  },
                              .normal_answer = 0}};
  for (Flow& alert : AlertFlows()) {
    // The one alert that takes neither Return nor Escape.
    if (alert.name == "SaveAlert") {
      alert.script = [](ScriptedUser& user) { user.Clicks(test::OnLabel(u"Save")); };
    }
    flows.push_back(std::move(alert));
  }
  test::AddShards(flows, ErrorListFlow());
  flows.push_back(LoginFlow("LoginWithTheRightPassword",
                            [](ScriptedUser& user) { user.Types(u"ann\tsecret\n"); }));
  // After the wrong password only the password is typed again. The script thus relies on the
  // window staying open with the name kept and the password ready to be typed over.
  flows.push_back(LoginFlow("LoginWithAWrongPasswordFirst", [](ScriptedUser& user) {
    user.Types(u"ann\twrong\n").Types(u"secret\n");
  }));
  // Typing a selects a.txt, Shift with the down arrow adds b.txt, and Return confirms. These are
  // the two names that the run expects, in that order.
  flows.push_back(FileDialogFlow("OpenTwoFiles", DialogKind::kOpen, [](ScriptedUser& user) {
    user.Types(u"a").Presses(Key::kDown, kShiftKey).Presses(Key::kReturn);
  }));
  flows.push_back(FileDialogFlow("ChooseAFolder", DialogKind::kFolder,
                                 [](ScriptedUser& user) { user.Types(u"w\n"); }));
  // Command-A selects the proposed Untitled.txt so that the typed name replaces it. The script
  // answers no question about replacing, so fresh.txt must not exist in the folder beforehand.
  flows.push_back(FileDialogFlow("SaveAFile", DialogKind::kSave, [](ScriptedUser& user) {
    user.Presses(u'a', kCmdKey).Types(u"fresh.txt\n");
  }));
  return flows;
}

// An empty class of its own gives these flows a separate suite name, apart from the other tests
// built on the same fixture.
class CoreFaultTest : public test::CoreFault {};

TEST_P(CoreFaultTest, EveryFailingCallGivesTheHostAnAnswerAndLeavesNothingBehind) {
  RunEveryFailure();
}

INSTANTIATE_TEST_SUITE_P(Flows, CoreFaultTest, testing::ValuesIn(AllFlows()), test::FlowName);

}  // namespace
