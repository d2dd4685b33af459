// The message handler of the managed open, choose-folder and save dialogs. The dialog's controls
// send it their commands; it turns them into the module's operations, the shared command bodies
// and messages to the page browsers. It decides, when the user confirms, which files or folders
// become the dialog's result, keeps the look-in popup listing the location and its ancestors, and
// lends the browsers the split view's divider. Each kind of dialog has a flavour of its own that
// keeps the commands and the OK button up to date.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/gen/FileSpecPlus.h"
#include "foundation/object/SCLMessageHandler.h"
#include "foundation/text/SCLWString.h"
#include "tessaryui/tessaryui.h"

class CUIFileDialogModule;
class CUIProjectBrowserHandler;
class SCLControl;
class SCLFinderObject;
class SCLFinderView;
class SCLPopup;
class SCLSplitView;

namespace ostrel::q {
class QNode;
}

// The file name field reports each change of its text with it.
inline constexpr OSType kCommandNameChanged = FourCC("TXCH");
// The commands of the dialog's own controls; OK and Cancel send the class library's.
inline constexpr OSType kCommandNewFolderButton = FourCC("NWFD");
inline constexpr OSType kCommandRefreshButton = FourCC("REFR");
inline constexpr OSType kCommandRemoveButton = FourCC("REMO");
inline constexpr OSType kCommandGoUp = FourCC("UPDR");
inline constexpr OSType kCommandLookInChoice = FourCC("LICM");
inline constexpr OSType kCommandToolsMenu = FourCC("TOOL");
inline constexpr OSType kCommandFormatChoice = FourCC("Form");
// The view control itself; its items send the list, thumbnail, icon and tile codes.
inline constexpr OSType kCommandViewMode = FourCC("vMod");

class CUIFileDialogMessageHandler : public SCLMessageHandler {
  SCL_CLASS(CUIFileDialogMessageHandler, SCLMessageHandler);

 public:
  using FileSpec = ostrel::ktl::gen::FileSpecPlus<char16_t>;
  using ResultList = std::vector<FileSpec>;

  // What GetSplitPosition answers without a usable divider.
  static constexpr int32_t kNoSplitPosition = 1111;

  void Read(SCLObjStream& stream) override;
  bool HandleCommand(SCLControlMsg& message) override;

  // ---- What the flavours fill in ----
  // The module's location moved to the item (null: nowhere).
  virtual void LocationChanged(SCLFinderObject* item);
  virtual void SelectionChanged();
  // The file name field's text changed.
  virtual void TextChanged();
  // Brings the commands, the controls and the OK button up to date.
  virtual void UpdateCommandStatus();
  // The browser of the current page, or null: pages 1 and 2 only while the module says that the
  // other pages are usable.
  virtual CUIProjectBrowserHandler* GetCurrentBrowserHandler();
  virtual SCLFinderView* GetCurrentBrowserView();
  // 0, 1 or 2.
  virtual int32_t GetCurrentPage();

  // ---- Wiring, from the description and from the module's run ----
  CUIFileDialogModule* GetModule() const { return module_; }
  void SetModule(CUIFileDialogModule* module) { module_ = module; }
  // The first page's view, which the choose-folder and save dialogs ask about their commands.
  SCLFinderView* GetBrowserView() const { return browser_view_; }
  void SetBrowserView(SCLFinderView* view) { browser_view_ = view; }
  SCLControl* GetNameField() const { return name_field_; }
  void SetNameField(SCLControl* field) { name_field_ = field; }
  SCLPopup* GetLookInPopup() const { return look_in_popup_; }
  void SetLookInPopup(SCLPopup* popup) { look_in_popup_ = popup; }
  SCLSplitView* GetSplitView() const { return split_view_; }
  void SetSplitView(SCLSplitView* view) { split_view_ = view; }
  // The list that a confirm fills; borrowed, null for none.
  void SetResultList(ResultList* list) { result_list_ = list; }
  ResultList* GetResultList() const { return result_list_; }
  // The host's validator, which the module's Accept asks.
  void SetAcceptCallback(TessaryFileValidator callback, void* reference);
  TessaryFileValidator GetAcceptCallback() const { return accept_callback_; }
  void* GetAcceptReference() const { return accept_reference_; }

  // Makes the file the only result and confirms the dialog through its OK button, without asking
  // the validator again.
  void AcceptFile(const FileSpec& file);

  // The look-in popup: the page-0 location first, then each of its ancestors up to the top.
  void RebuildLookInPopup();
  // Adds the item's ancestors from the top down, then the item; answers `count` plus those added.
  int32_t AddLookInEntries(SCLFinderObject* item, int32_t count);
  void AddLookInEntry(const ostrel::q::QNode& node);
  int32_t GetLookInCount() const { return look_in_count_; }

  // The divider's percentage times ten, kNoSplitPosition without a split view; SetSplitPosition
  // ignores values outside 0 to 1000.
  int32_t GetSplitPosition();
  void SetSplitPosition(int32_t position);

 protected:
  // Which of the shared commands the dialog may offer, whatever the browser answers.
  struct CommandLimits {
    bool synchronize = true;
    bool show_deleted_items = true;
  };

  // Asks the browser, by queries, which of the shared commands it would carry out, and enables or
  // disables the module's items and controls for them.
  void UpdateBrowserCommands(SCLObject* browser, CommandLimits limits);
  // The text of the file name field as the user typed it; empty without a field.
  SCLWString GetTypedName() const;
  // Confirms with what is selected, or with the typed name: fills the result list and ends the
  // dialog with OK when something was accepted.
  void Confirm();

 private:
  void HandleViewModeCommand(SCLControlMsg& message);
  void HandleLookInChoice(SCLControlMsg& message);
  void HandleToolsChoice(SCLControlMsg& message);
  void ShowLocationInLookIn();
  // Each answers whether something was accepted.
  bool ConfirmItem(SCLFinderObject* item);
  bool ConfirmSelection(int32_t count);
  void OpenInBrowser(SCLFinderObject* item);
  // What the item's row shows as its name.
  std::u16string RowName(SCLFinderObject* item);

  SCLFinderView* browser_view_ = nullptr;
  SCLControl* name_field_ = nullptr;
  CUIFileDialogModule* module_ = nullptr;
  SCLObject* first_spare_ = nullptr;
  SCLObject* second_spare_ = nullptr;
  SCLPopup* look_in_popup_ = nullptr;
  SCLSplitView* split_view_ = nullptr;
  ResultList* result_list_ = nullptr;
  TessaryFileValidator accept_callback_ = nullptr;
  void* accept_reference_ = nullptr;
  bool accept_pending_ = false;
  int32_t look_in_count_ = 0;
};
