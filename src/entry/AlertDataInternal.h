#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/gen/FileSpecPlus.h"
#include "client/gen/String.h"
#include "entry/ResourceScope.h"
#include "foundation/text/SCLWString.h"
#include "platform/Types.h"

class CUIFileCollisionHandler;

namespace ostrel::q {
class QAsset;
class QContainer;
class QDocument;
class QProject;
class QServer;
class QString;
}  // namespace ostrel::q

class CARMReplicaMonitor;

// The object behind an alert handle. It shows alerts on behalf of the host or the core, any number
// of them, and keeps the framework's resources open for as long as it lives.
//
// The alerts answer one of the kTessaryAlert results of tessaryui.h, which says what each of them
// offers. `client` is the application's name, for the window's title. `show_again` may be null; it
// becomes false if the user ticked "Don't show this again" or the alert could not be shown.
class AlertDataInternal {
 public:
  explicit AlertDataInternal(platform::WindowRef parent) : parent_(parent), resources_(parent) {}
  AlertDataInternal(const AlertDataInternal&) = delete;
  AlertDataInternal& operator=(const AlertDataInternal&) = delete;

  // 1 if the user agrees to turn versioning on, else 0. It does not throw.
  int32_t EnableTessaryAlert();

  int32_t SaveAsMeetsManagedFileAlert(const SCLWString& file, const SCLWString& client);
  int32_t InUseAlert(const SCLWString& file, const SCLWString& user, const SCLWString& client,
                     bool* show_again);
  int32_t EditAlert(const SCLWString& file, const SCLWString& user, const SCLWString& client);
  int32_t ConflictAlert(const SCLWString& file, const SCLWString& user, const SCLWString& client);
  int32_t NewVersionReplacingCurrentAlert(const SCLWString& file, const SCLWString& client);
  int32_t OverrideFailureAlert(const SCLWString& url, const SCLWString& client);
  int32_t SaveAlert(const SCLWString& file, const SCLWString& client);
  int32_t SaveVersionAlert(const SCLWString& file, const SCLWString& client, bool* show_again);
  int32_t OutOfDateAlert(const SCLWString& file, const SCLWString& client);
  int32_t MultiPurposeAlert(const SCLWString& message, const SCLWString& client);
  int32_t ServerUpdateAlert(const SCLWString& file, const SCLWString& client);
  int32_t ServerVersionDeletedAlert(const SCLWString& file, const SCLWString& client);
  int32_t ServerVersionMovedAlert(const SCLWString& file, const SCLWString& client);
  int32_t RevertAlert(const SCLWString& file, const SCLWString& client);
  int32_t ServerDisconnectAlert(const SCLWString& url, const SCLWString& client, bool* show_again);
  int32_t DisconnectInMiddleAlert(const SCLWString& url, const SCLWString& file,
                                  const SCLWString& client);
  // An empty name stands for several links.
  int32_t SaveOrUpdateLinkAlert(const SCLWString& link, const SCLWString& client,
                                bool keep_local_version);
  int32_t OverrideServerVersionAlert(const SCLWString& file, const SCLWString& client);
  int32_t PromoteVersionWarningAlert(const SCLWString& file, const SCLWString& client);
  int32_t PromoteLockedWarningAlert(const SCLWString& file, const SCLWString& user,
                                    const SCLWString& client);
  // These show the text of a status or HTTP code if either code has one, and else the two codes.
  int32_t ExpectedErrorAlert(const SCLWString& client, int32_t first_code, int32_t second_code);
  int32_t UnexpectedErrorAlert(const SCLWString& client, int32_t first_code, int32_t second_code);

  // The versions dialog for the Workspace file at the URL, and the alternates dialog for the
  // working copy at the path. They answer a kTessaryVersions result, and write the action, and
  // the file for kTessaryActionOpen, only when the dialog ran to its end.
  int32_t GetVersionedFile(const SCLWString& url, int32_t* action,
                           ostrel::ktl::gen::FileSpecPlus<char16_t>& file, bool disable_open);
  int32_t GetAlternateFile(const SCLWString& path, int32_t* action,
                           ostrel::ktl::gen::FileSpecPlus<char16_t>& file, bool relink);

  // The check-in comment for the working copy at the path, for the file that a replica monitor
  // watches, for an open document, and one comment for several files. Each answers a
  // kTessaryComment result, which is also the last error; the comment is written only when it
  // was taken, but for a document, whose comment is written in every case that reaches the
  // dialog. A comment holds at most kMostCommentUnits units and never half a character.
  int32_t GetVersionComments(const ostrel::q::QString& path,
                             ostrel::ktl::gen::String<char16_t>& comment);
  int32_t GetMonitorVersionComments(const CARMReplicaMonitor& monitor,
                                    ostrel::ktl::gen::String<char16_t>& comment);
  int32_t GetDocumentVersionComments(const ostrel::q::QDocument& document,
                                     ostrel::q::QString& comment);
  int32_t GetBatchVersionComments(int32_t count, ostrel::ktl::gen::String<char16_t>& comment);

  // Asks which copy of the Workspace file at the URL wins, when it has changed both here and
  // there. Answers a kTessaryCollision result; the choice and the flag are written only when the
  // dialog ran, the flag only when the dialog has its check box. Every failure has been shown.
  int32_t DoFileCollisionDialog(const SCLWString& url, int32_t* choice, bool* apply_to_all);

  // ---- Projects and Workspaces ----
  // What the project and Workspace dialogs answer besides the last error's codes.
  static constexpr int32_t kProjectDialogDone = 0;
  static constexpr int32_t kProjectDialogCancelled = 1;
  // No Workspace is online to hold a new project.
  static constexpr int32_t kProjectDialogNoWorkspace = 3;
  // The project, or the Workspace popup, is missing.
  static constexpr int32_t kProjectDialogMissing = -1;
  // The core refused to connect, visit or forget, or no Workspace was chosen.
  static constexpr int32_t kProjectDialogCoreRefused = 16003;
  // The dialog's module or handler is damaged; the user has been told.
  static constexpr int32_t kProjectDialogNotShown = 16004;

  // Runs "ProjectEdit" in the mode, and answers the last error's code. `kind` is read for project
  // properties. `text` is the Workspace's name for project properties; for connecting it is the
  // address that a reconnect shows, and receives the typed one on OK.
  int32_t RunProjectEditDialog(int32_t mode, const int32_t* kind,
                               const ostrel::q::QProject& project,
                               ostrel::ktl::gen::String<char16_t>& text, bool reconnect);
  // A new project on one of the Workspaces that are online; `preferred` may hold none. `chosen`
  // and `project` are written only on OK.
  int32_t NewProject(const ostrel::q::QServer& preferred, ostrel::q::QServer& chosen,
                     ostrel::q::QProject& project);
  // Connects to and visits the Workspace at a typed address, which `server` receives. A reconnect
  // shows `address`, which may be null.
  int32_t ConnectToServer(ostrel::q::QServer& server, bool reconnect,
                          const ostrel::ktl::gen::String<char16_t>* address);
  // A Workspace whose address is changed here is forgotten; the dialog visits the new one.
  int32_t EditServerProperties(const ostrel::q::QServer& server);
  int32_t EditProjectProperties(const ostrel::q::QProject& project);
  // Local Workspaces first, then by their upper-cased names in the order of the user's language.
  static void InsertServerSorted(ostrel::q::QContainer& servers, const ostrel::q::QServer& server);

  // Brings the Workspace files at the URLs and their working copies into step, asking for one
  // comment and settling each file that changed on both sides with the user. Files being edited,
  // and those that the core leaves to the caller, go into `handed_back`, which may be null.
  // Answers 1 when the user declined the comment, else the last error's own error: 0 when all
  // went well. Every failure has been shown.
  int32_t SynchronizeAssets(const ostrel::q::QContainer& urls, ostrel::q::QContainer* handed_back,
                            bool preflight_further);

  // Runs the module of that name, with the texts for its placeholders, and answers its modal
  // result: 0 when it cannot be shown. The codes are those of the error alerts; for
  // "SaveOrUpdateLinkAlert" a first code of 1 keeps the local version.
  int32_t RunAlert(const char* name, const SCLWString& first_text, const SCLWString& second_text,
                   const SCLWString& client, bool* show_again = nullptr, int32_t first_code = 0,
                   int32_t second_code = 0);
  // What a modal result of that alert means to the host and the core.
  static int32_t MapAlertResult(int32_t modal_result, std::string_view name);

 private:
  // RunAlert, then MapAlertResult.
  int32_t Ask(const char* name, const SCLWString& first_text, const SCLWString& second_text,
              const SCLWString& client, bool* show_again = nullptr, int32_t first_code = 0,
              int32_t second_code = 0);
  // False when neither code has a text.
  bool ShowKnownError(const SCLWString& client, int32_t first_code, int32_t second_code);
  // Asks the Workspace which version a check-in of the path makes, and for the asset that the
  // comment dialog then describes. Leaves the last error set when the file cannot be found.
  SCLWString FindNextVersion(const ostrel::q::QString& path, ostrel::q::QAsset& asset);
  int32_t AskForWorkingCopy(const ostrel::ktl::gen::FileSpecPlus<char16_t>& path,
                            bool is_temporary_version, ostrel::ktl::gen::String<char16_t>& comment);
  // Whether the user agrees to check in a temporary version, which promotes it.
  bool ConfirmPromotion(const ostrel::ktl::gen::FileSpecPlus<char16_t>& path);
  void FillCollision(CUIFileCollisionHandler& handler, const SCLWString& url_text, int32_t& result);

  const platform::WindowRef parent_;
  const ResourceScope resources_;
};

inline constexpr int32_t kMostCommentUnits = 2048;

// The comment as it is handed back: its first kMostCommentUnits units, less the first half of a
// pair of surrogates that the cut would split.
std::u16string_view CutComment(std::u16string_view text);

// The folder that holds the file at a URL's full path, "Images" for "/Site/Images/logo.png"; empty
// when the path names no folder.
std::u16string FolderNameOf(std::u16string_view full_path);

// One comment for the check-in of `count` files: that of `single`'s own dialog, asked by its
// working copy, for one; of the batch dialog for any other count. Answers kTessaryCommentTaken
// once the user gave it, which `comment` then holds whole. Otherwise the last error says why: the
// user cancelled, no dialog could be shown, the single file's working copy could not be found or
// the core could not take the comment whole; `comment` is then left alone, or emptied when only
// part of it was taken.
int32_t AskVersionCommentFor(AlertDataInternal& alert, const ostrel::q::QAsset& single,
                             int32_t count, ostrel::q::QString& comment);

// The same for the assets, with the first one's dialog when there is only one: true once the user
// gave it.
bool AskBatchVersionComment(ostrel::q::QString& comment, const ostrel::q::QContainer& assets,
                            platform::WindowRef parent);

// Throws std::logic_error with the message in UTF-8.
[[noreturn]] void ThrowLogicError(std::u16string_view message);
