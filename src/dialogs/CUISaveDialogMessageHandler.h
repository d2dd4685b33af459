// The save dialog's flavour of the file dialog handler. It confirms on its own: it checks the typed
// name, asks before an existing item is replaced, and hands the folder, the name, the comment and
// whether an item is replaced back to the dialog's data.
#pragma once

#include <string>
#include <string_view>

#include "client/gen/FileSpecPlus.h"
#include "dialogs/CUIFileDialogMessageHandler.h"

class CUISaveDialogMessageHandler : public CUIFileDialogMessageHandler {
  SCL_CLASS(CUISaveDialogMessageHandler, CUIFileDialogMessageHandler);

 public:
  using String = ostrel::ktl::gen::String<char16_t>;

  void Read(SCLObjStream& stream) override;
  bool HandleCommand(SCLControlMsg& message) override;

  void LocationChanged(SCLFinderObject* item) override;
  void SelectionChanged() override;
  void TextChanged() override;
  void UpdateCommandStatus() override;

  // Where a confirm puts its results; borrowed, and each may be null for not wanted.
  void SetSaveResults(FileSpec* folder, String* name, String* comment, bool* replacing);
  SCLControl* GetCommentField() const { return comment_field_; }
  void SetCommentField(SCLControl* field) { comment_field_ = field; }

  // The typed name without the quotation marks that may surround it.
  static std::u16string StripQuotes(std::u16string_view text);

 private:
  void Confirm();
  // Fills the save folder from the location, or from the one folder selected in a list. False when
  // neither gives one.
  bool FindSaveFolder();
  // Answers whether to go on, and whether an item of the name is in the folder.
  bool CheckSaveOverExisting(const std::u16string& name, bool& existed);
  bool AskToReplaceInWorkspace(const std::u16string& name, const std::u16string& path);

  SCLControl* comment_field_ = nullptr;
  FileSpec* save_folder_ = nullptr;
  String* save_name_ = nullptr;
  String* comment_ = nullptr;
  bool* replacing_ = nullptr;
};
