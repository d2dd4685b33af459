// Browsing in a file dialog, and answering it.
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/ScopedValue.h"
#include "platform/system/PosixFiles.h"
#include "platform/text/Wording.h"
#include "platform/widgets/DialogData.h"
#include "platform/widgets/EditTextControl.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/FilePrompts.h"
#include "platform/windows/Support.h"

namespace platform::internal {
namespace {

using Kind = NavDialog::Kind;

bool IsFolder(const std::string& path) {
  std::error_code ignored;
  // The error code keeps a failure from throwing; a path that cannot be examined is no folder.
  return std::filesystem::is_directory(path, ignored);
}

// Null when there is no such item.
AEDesc DescriptorOf(const std::string& path) {
  FSRef ref;
  return FSPathMakeRef(path, ref) == kNoErr ? AECreateValueDesc(kTypeFSRef, ref) : AEDesc{};
}

// Never that of an alias, even where the user came through one.
AEDesc DescriptorOfFolder(const std::string& path) { return DescriptorOf(JoinPath(path, ".")); }

OSErr PathOf(const AEDesc& item, std::string& path) {
  AEDesc coerced;
  if (const OSErr error = AECoerceDesc(item, kTypeFSRef, coerced)) return error;
  return FSRefMakePath(AEGetDescValue<FSRef>(coerced).value_or(FSRef{}), path);
}

bool HasTypeAmong(const std::string& path, const NavTypeList& types) {
  FSRef ref;
  FSCatalogInfo info;
  if (FSPathMakeRef(path, ref) == kNoErr) FSGetCatalogInfo(ref, kFSCatInfoFinderInfo, &info);
  const OSType type = info.finder_info.type;
  // A file with no type or the unknown type passes, since its type tells nothing against it.
  return type == 0 || type == kUnknownType || std::ranges::count(types, type) > 0;
}

// What the user has typed as an absolute path, without "~", "." and "..".
std::string ResolveTypedPath(std::string text, const std::string& folder, const std::string& home) {
  // Only the user's own "~" is replaced; "~abc/x" stays a relative path.
  if (text == "~" || text.starts_with("~/")) text.replace(0, 1, home);
  // With the folder "/a/b", "../c/" becomes "/a/c/" here and "/a/c" after the loop below, while an
  // absolute text replaces the folder altogether. This works on the text alone: ".." removes the
  // name before it, even that of a link.
  std::string path = (std::filesystem::path(folder) / text).lexically_normal();
  while (path.size() > 1 && path.ends_with('/')) path.pop_back();
  return path;
}

// Where the extension starts, with its dot; the end when there is none.
template <typename Text>
size_t ExtensionStart(const Text& name) {
  // The last dot counts: in "a.tar.gz" the extension starts at 5. A leading dot, as in ".profile",
  // marks a hidden file and starts no extension.
  const size_t dot = name.rfind('.');
  return dot == Text::npos || dot == 0 ? name.size() : dot;
}

// The folder's own name first, and the root's last.
std::vector<std::u16string> AncestorNames(std::string folder) {
  std::vector<std::u16string> names;
  // "/a/b" gives b, a and the root, so that an index is the number of levels up. The path must be
  // absolute, since only "/" ends the loop.
  for (; folder != "/"; folder = SplitPath(folder).folder) {
    names.push_back(DisplayText(SplitPath(folder).component));
  }
  names.push_back(DisplayText(kRootVolumeName));
  return names;
}

}  // namespace

// Location

const std::string& FileDialog::Location() const {
  const std::string& listed = list_->listing().folder();
  return listed.empty() ? first_folder_ : listed;
}

// The caller's filter comes last and is asked only about entries that have passed the dialog's own
// rules. The list of types concerns files alone, so folders stay open to browsing, and it is
// ignored while the menu stands at all files.
bool FileDialog::IsListed(const std::string& folder, const FolderEntry& entry) const {
  const bool is_visible = !entry.name.starts_with('.');
  if (!is_visible && !shows_hidden_items_) return false;
  if (Is(Kind::kChooseFolder) && !entry.is_folder) return false;
  if (!entry.is_folder && !request_.types.empty() &&
      type_menu_.Find(NavPopupMenuItem::kAllFiles) != GetControlValue(type_popup_) &&
      !HasTypeAmong(JoinPath(folder, entry.name), request_.types)) {
    return false;
  }
  if (!request_.filter_proc) return true;
  const std::string path = JoinPath(folder, entry.name);
  // The filter gets an alias as the item it leads to, unless the caller has asked for aliases to
  // be left unresolved.
  return request_.filter_proc(entry.is_alias ? Describe(path) : DescriptorOf(path),
                              {.is_folder = entry.is_folder, .visible = is_visible},
                              kNavFilteringBrowserList);
}

void FileDialog::ShowFolder(std::string folder) {
  // Reading the folder calls the caller's filter. While this is set, Refresh does nothing, and
  // SetLocation and SetSelection return an error, so the listing is not replaced in the middle of
  // its making.
  const ScopedValue<bool> refreshing(is_refreshing_, true);
  const auto is_listed = [this](const std::string& parent, const FolderEntry& entry) {
    return IsListed(parent, entry);
  };
  list_->SetListing(FolderListing(std::move(folder), is_listed, list_->order()));
  // The argument has been moved from by now, so the path is taken from the new listing.
  folder_watch_.Watch(Location());
  preview_.reset();
  places_->SetLocation(Location());
  SetPopupItems(path_popup_, AncestorNames(Location()));
  UpdateControls();
}

// A filter may ask for this while it is being called.
void FileDialog::Refresh() {
  // ShowFolder takes its path by value. It thus holds a copy when it replaces the listing to which
  // Location refers.
  if (!is_refreshing_ && !list_->listing().folder().empty()) ShowFolder(Location());
}

void FileDialog::GoTo(std::string folder) {
  ShowPathField(false);
  // Going to the folder already shown reads it again, without a callback for a new location.
  if (folder == Location()) return Refresh();
  // A copy, because ShowFolder replaces the string that Location refers to.
  const std::string previous = Location();
  ShowFolder(std::move(folder));
  // On the way up, the folder that the user comes from is selected.
  const std::string prefix = JoinPath(Location(), "");
  // From "/a/b/c" to "/a" the prefix is "/a/" and the rest "b/c", so "b" gets selected. The slash
  // at the end of the prefix keeps "/ab" from passing for a folder inside "/a".
  if (Is(Kind::kGetFile) && previous.starts_with(prefix)) {
    const std::string rest = previous.substr(prefix.size());
    list_->SelectNames({rest.substr(0, rest.find('/'))});
    UpdateControls();
  }
  const AEDesc location = DescriptorOfFolder(Location());
  Notify(kNavCBNewLocation, {.descriptor = &location});
}

void FileDialog::GoToAncestor(int levels) {
  std::string folder = Location();
  // More levels than there are lead to the root.
  for (; levels > 0 && folder != "/"; --levels) folder = SplitPath(folder).folder;
  GoTo(folder);
}

OSStatus FileDialog::GetLocation(AEDesc& folder) const {
  folder = DescriptorOfFolder(Location());
  return folder.type == kTypeNull ? kFolderNotFoundErr : kNoErr;
}

OSStatus FileDialog::SetLocation(const AEDesc& folder) {
  if (is_refreshing_) return kNavWrongDialogStateErr;
  std::string path;
  if (const OSErr error = PathOf(folder, path)) return error;
  if (!IsFolder(path)) return kNotAFolderErr;
  // ShowFolder and not GoTo, which would call the event procedure from within a request of the
  // caller.
  if (path != list_->listing().folder()) ShowFolder(path);
  return kNoErr;
}

void FileDialog::ShowPathField(bool show) {
  if (show) {
    // The path ends in a slash, so that the next name can be typed right after it.
    SetEditText(path_field_, TextFromPath(JoinPath(Location(), "")));
  } else if (!IsControlVisible(path_field_)) {
    // GoTo and NoteSelection hide the field without asking whether it shows. Returning here keeps
    // them from moving the focus.
    return;
  }
  // Nothing is drawn yet, since the whole window is invalidated below.
  SetControlVisibility(path_field_, show, /*draw=*/false);
  SetControlVisibility(path_popup_, !show, /*draw=*/false);
  SetControlVisibility(path_label_, !show, /*draw=*/false);
  if (show) {
    SetKeyboardFocus(window(), path_field_, kControlEditTextPart);
    SetEditTextSelection(path_field_, kTXNWholeText);
  } else if (!list_->HasFocus()) {
    FocusMainControl();
  }
  InvalWindowRect(window(), GetWindowPortBounds(window()));
  UpdateControls();
}

void FileDialog::MakeNewFolder() {
  if (const std::optional<std::string> folder = AskForNewFolder(Location())) GoTo(*folder);
  FocusMainControl();
}

// Selection

AEDesc FileDialog::Describe(const std::string& path) const {
  std::string target;
  // When an alias leads nowhere, its own path is described instead.
  const bool resolves = !request_.Has(kNavDontResolveAliases) && RealPath(path, target) == kNoErr;
  return DescriptorOf(resolves ? target : path);
}

AEDesc FileDialog::GetSelection() const {
  AEDesc items = AECreateList(false);
  for (const int row : list_->SelectedRows()) {
    AEDesc item = Describe(list_->listing().PathAt(row));
    // An item that has gone since the listing was made is left out. The index 0 appends to the
    // list.
    if (item.type != kTypeNull) AEPutDesc(items, 0, std::move(item));
  }
  return items;
}

OSStatus FileDialog::SetSelection(const AEDesc& items) {
  // All items have to lie in the folder of the first: "/a/x" with "/b/y" gives kParamErr. The list
  // is changed only after every item has passed. An empty list clears the selection and leaves the
  // folder as it is.
  if (is_refreshing_) return kNavWrongDialogStateErr;
  AEDesc list;
  if (const OSErr error = AECoerceDesc(items, kTypeAEList, list)) return error;
  std::string folder;
  std::vector<std::string> names;
  for (const AEKeyDesc& item : list.items) {
    std::string path;
    if (const OSErr error = PathOf(item.desc, path)) return error;
    const SplitPath parts(path);
    if (names.empty()) folder = parts.folder;
    if (parts.folder != folder) return kParamErr;
    names.push_back(parts.component);
  }
  // The items may be newer than the listing.
  if (!names.empty()) ShowFolder(folder);
  list_->SelectNames(names);
  UpdateControls();
  return kNoErr;
}

void FileDialog::NoteSelection() {
  ShowPathField(false);
  if (IsSaving() && !SelectedFolder()) {
    // When saving, a selected file lends its name to the field. With several selected, the last
    // one stays.
    for (const std::string& name : list_->SelectedNames()) SetName(TextFromPath(name));
  }
  UpdateControls();
  // Describing the selection looks up every item, which is needless when nobody listens.
  if (!request_.event_proc) return;
  const AEDesc selection = GetSelection();
  Notify(kNavCBSelectEntry, {.descriptor = &selection});
}

// Nothing unless it is all of the selection.
std::optional<std::string> FileDialog::SelectedFolder() const {
  const std::vector<int> rows = list_->SelectedRows();
  if (rows.size() != 1 || !list_->listing().At(rows.front()).is_folder) return std::nullopt;
  return list_->listing().PathAt(rows.front());
}

// The type and the name

OSStatus FileDialog::SelectType(std::optional<int> item) {
  if (!item) return kParamErr;
  // The folder is not read again for a type that is already chosen.
  if (*item == GetControlValue(type_popup_)) return kNoErr;
  SetControlValue(type_popup_, *item);
  Refresh();
  return kNoErr;
}

void FileDialog::NoteTypeChosen() {
  // The caller hears of the choice before the folder is read again, so its filter can already go
  // by the new type.
  Notify(kNavCBPopupMenuSelect, {.menu_item = &type_menu_.At(GetControlValue(type_popup_))});
  Refresh();
}

std::u16string FileDialog::GetName() const { return GetEditText(name_field_); }

void FileDialog::SetName(std::u16string_view name) {
  // A typed "/" separates folders, so one that belongs to a name is shown as it is stored.
  std::u16string text(name);
  std::ranges::replace(text, u'/', u':');
  SetEditText(name_field_, text);
  // Typing then replaces the name and keeps the extension: in "report.txt" the range is 0 to 6.
  // The selection follows the text, because setting the text moves the caret.
  SetEditTextSelection(name_field_, {0, static_cast<TXNOffset>(ExtensionStart(text))});
  UpdateControls();
}

OSStatus FileDialog::SelectNameRange(NavTextRange range) {
  if (!IsSaving()) return kParamErr;
  // The focus comes first: gaining it may select the whole field, which would undo the range.
  FocusMainControl();
  SetEditTextSelection(name_field_, {range.start, range.end});
  return kNoErr;
}

// Answering

bool FileDialog::CanAct() const {
  // A shown path field or a single selected folder gives the button something to do in every kind
  // of dialog.
  if (IsControlVisible(path_field_) || SelectedFolder()) return true;
  if (IsSaving()) return !GetName().empty();
  // No selection is needed, since the folder shown can itself be chosen, provided that it could be
  // read.
  if (Is(Kind::kChooseFolder)) return list_->listing().error() == kNoErr;
  return std::ranges::any_of(list_->SelectedRows(),
                             [this](int row) { return !list_->listing().At(row).is_folder; });
}

void FileDialog::Act() {
  // The path field has precedence over the selection for as long as it shows.
  if (IsControlVisible(path_field_)) return AcceptTypedPath(GetEditText(path_field_));
  // Here a selected folder is the answer. In the other dialogs OpenSelection enters it instead.
  if (Is(Kind::kChooseFolder)) return AcceptSelection();
  OpenSelection();
}

void FileDialog::OpenSelection() {
  if (const std::optional<std::string> folder = SelectedFolder()) return GoTo(*folder);
  if (IsSaving()) return AcceptName();
  AcceptSelection();
}

void FileDialog::AcceptSelection() {
  const bool wants_folders = Is(Kind::kChooseFolder);
  std::vector<std::string> paths;
  for (const int row : list_->SelectedRows()) {
    const FolderListing& listing = list_->listing();
    // In a mixed selection, folders are passed over when files are wanted.
    if (listing.At(row).is_folder == wants_folders) paths.push_back(listing.PathAt(row));
  }
  // With nothing selected, the folder shown is the answer. The "." stands for the folder itself,
  // even if its path leads through an alias.
  if (paths.empty() && wants_folders) paths.push_back(JoinPath(Location(), "."));
  if (paths.empty()) return;

  AEDesc items = AECreateList(false);
  for (const std::string& path : paths) {
    // One missing item stops the whole answer: the reply keeps its old selection, the dialog goes
    // on, and the list is read again.
    if (!GetFileDetails(path)) {
      ShowFileProblem(Quoted(SplitPath(path).component) + Localized(u" cannot be found."),
                      u"It, or the item that it links to, has been moved or deleted.");
      return Refresh();
    }
    AEPutDesc(items, 0, Describe(path));
  }
  // The reply is filled before Finish, which ends the loop and adds only the action and the
  // validity.
  request_.reply.selection = std::move(items);
  Finish(wants_folders ? kNavUserActionChoose : kNavUserActionOpen);
}

void FileDialog::AcceptTypedPath(const std::u16string& text) {
  const std::string path = ResolveTypedPath(PathFromText(text), Location(), home_);
  // A typed folder is entered in every kind of dialog; it is not yet an answer.
  if (IsFolder(path)) return GoTo(path);
  const SplitPath parts(path);
  // For saving, only the folder around the item must exist. A slash at the end asks for a folder,
  // and as the resolved path has lost it, the typed text is examined. In a dialog that chooses
  // folders, a path that is no folder is refused.
  const bool is_usable = IsSaving() ? IsFolder(parts.folder) && !text.ends_with(u'/')
                                    : Is(Kind::kGetFile) && GetFileDetails(path);
  if (!is_usable)
    return ShowFileProblem(Quoted(path) + Localized(u" cannot be found."), u"Check the path.");
  // Set before the folder is read, or the hidden item would be missing from the list and could not
  // be selected.
  if (parts.component.starts_with('.')) shows_hidden_items_ = true;
  GoTo(parts.folder);
  if (IsSaving()) {
    // SetName turns each "/" into ":", so AcceptName finds no separator and does not come back
    // here. The folder has been changed before, because AcceptName joins the name to the present
    // location.
    SetName(TextFromPath(parts.component));
    list_->SelectNames({});
    return AcceptName();
  }
  list_->SelectNames({parts.component});
  NoteSelection();
  // The item exists, so an empty selection means that the types or the filter keep it out of the
  // list.
  if (list_->SelectedRows().empty()) {
    return ShowFileProblem(Quoted(parts.component) +
                           Localized(u" is not of a kind that can be opened here."));
  }
  AcceptSelection();
}

std::string FileDialog::WithProposedExtension(std::string name) const {
  // If "draft.txt" was proposed, "notes" becomes "notes.txt", while "notes.md" stays. A proposal
  // without an extension adds nothing.
  if (!request_.Has(kNavPreserveSaveFileExtension) || ExtensionStart(name) < name.size()) {
    return name;
  }
  const std::string proposed = PathFromText(request_.options.save_file_name);
  return name + proposed.substr(ExtensionStart(proposed));
}

void FileDialog::AcceptName() {
  const std::u16string typed = GetName();
  const std::string typed_path = ResolveTypedPath(PathFromText(typed), Location(), home_);
  // Typing the name of a folder opens it and brings back the proposed name, so that the user can
  // go on to save there.
  if (IsFolder(typed_path)) {
    SetName(request_.options.save_file_name);
    return GoTo(typed_path);
  }
  // A name with a slash is a path, which may lead to another folder. AcceptTypedPath goes there
  // and calls back with the last part alone.
  if (typed.find(u'/') != std::u16string::npos) return AcceptTypedPath(typed);

  const std::string name = WithProposedExtension(PathFromText(typed));
  const std::string path = JoinPath(Location(), name);
  std::string component;
  // Tested again, since the added extension may have turned the name into that of an existing
  // folder.
  OSErr error =
      IsFolder(path) ? kDuplicateNameErr : ComponentFromName(TextFromPath(name), component);
  // A new entry needs both the right to write to the folder and the right to pass through it.
  if (error == kNoErr) error = Check(access(Location().c_str(), W_OK | X_OK));
  if (error != kNoErr) {
    return ShowFileProblem(Quoted(name) + Localized(u" cannot be saved."), ExplainNameError(error));
  }
  const bool exists = DescriptorOf(path).type != kTypeNull;
  // If the user declines, the dialog stays open with the name as typed.
  if (exists && !request_.Has(kNavDontConfirmReplacement) && !ConfirmReplacement(name)) return;

  // The field now shows the completed name, and both the reply and Run read it from there.
  SetName(TextFromPath(name));
  request_.reply = {
      .replacing = exists, .selection = AECreateList(false), .save_file_name = GetName()};
  // The selection holds the folder, not the file, which may not exist yet; its name goes
  // separately in the reply.
  AEPutDesc(request_.reply.selection, 0, DescriptorOfFolder(Location()));
  Finish(kNavUserActionSaveAs);
}

}  // namespace platform::internal
