// A browser of the disk: folders in a list under column headers, and as thumbnails, icons and
// tiles. Names are edited in place, and items move on the disk. It starts in a sample tree of its
// own, in a new temporary folder, from which the path popup and the parent button lead up.
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/windows/SCLAlertWindow.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "controls/cells/SCLRadioButtonBar.h"
#include "foundation/containers/SCLList.h"
#include "foundation/streams/SCLReferences.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "foundation/system/SCLFileSpec.h"
#include "foundation/system/SCLFolderIterator.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLIcon.h"
#include "platform/draw/Icons.h"
#include "platform/draw/Images.h"
#include "platform/system/DateStrings.h"
#include "platform/system/Dates.h"
#include "platform/system/Files.h"
#include "platform/system/Finder.h"
#include "platform/system/Global.h"
#include "platform/windows/Drags.h"

namespace {

namespace fs = std::filesystem;

// The columns of the layout's header bar, by ID.
constexpr int32_t kNameColumn = 0;
constexpr int32_t kDateColumn = 1;
constexpr int32_t kSizeColumn = 2;
constexpr int32_t kKindColumn = 3;

constexpr int32_t kManyFiles = 10000;
constexpr int kThumbnailSide = 96;

// What a row stands for: an item on the disk, as it was when its folder was listed.
class DiskItem : public SCLObject {
 public:
  DiskItem(std::string item_path, const SCLDirEntry& entry) : path(std::move(item_path)) {
    Update(entry);
  }

  // Takes over what a listing tells. The path and the thumbnail are not touched, so LoadChildren
  // can call this on a row that is already there.
  void Update(const SCLDirEntry& entry) {
    folder = entry.IsFolder();
    size = entry.data_size + entry.resource_size;
    modified = entry.modification_date.GetValue();
  }

  std::string path;
  bool folder = false;
  int64_t size = 0;
  platform::UTCDateTime modified;
  // Null until a thumbnail is first asked for, and also when the picture could not be read.
  // thumbnail_tried tells the two apart, so a bad file is read once and not again for each
  // request.
  std::unique_ptr<SCLIcon> thumbnail;
  bool thumbnail_tried = false;
};

// Null for no row; the handler's methods test the answer before they use the item.
DiskItem* ItemOf(SCLFinderObject* row) { return row ? SCLCast<DiskItem>(row->GetData()) : nullptr; }

// The part after the last dot, in lower case: "Report.TXT" gives "txt" and "a.tar.gz" gives "gz".
// A name without a dot, one whose only dot comes first, as ".profile", and one that ends in a dot
// give an empty text.
std::string Extension(std::u16string_view name) {
  const size_t dot = name.rfind(u'.');
  if (dot == std::u16string_view::npos || dot == 0) return {};
  std::string extension;
  for (const char16_t unit : name.substr(dot + 1)) {
    extension += static_cast<char>(unit < 0x80 ? std::tolower(static_cast<int>(unit)) : '?');
  }
  return extension;
}

// An extension missing from the table, an empty one included, makes a Document. The table is keyed
// in lower case, as Extension answers.
SCLWString KindOf(const DiskItem& item, std::u16string_view name) {
  if (item.folder) return u"Folder";
  using Kinds = std::map<std::string, const char16_t*>;
  const Kinds& kinds =
      platform::Global<const Kinds, platform::kKeptWhileLoaded, struct KindNames>([] {
        return Kinds{
            {"txt", u"Plain text"},     {"md", u"Markdown text"}, {"png", u"PNG image"},
            {"jpg", u"JPEG image"},     {"pdf", u"PDF document"}, {"csv", u"Table of values"},
            {"html", u"Web page"},      {"zip", u"Zip archive"},  {"json", u"JSON data"},
            {"svg", u"Vector drawing"},
        };
      });
  const auto kind = kinds.find(Extension(name));
  return kind == kinds.end() ? SCLWString(u"Document") : SCLWString(kind->second);
}

// Units are decimal and the division cuts off: 999 is "999 bytes", 4000 is "4 KB", 999999 is "999
// KB" and 1000000 is "1 MB".
SCLWString SizeText(const DiskItem& item) {
  if (item.folder) return u"--";
  if (item.size == 1) return u"1 byte";
  if (item.size < 1000) return SCLFormat(u"%d bytes", static_cast<int32_t>(item.size));
  if (item.size < 1000 * 1000) return SCLFormat(u"%d KB", static_cast<int32_t>(item.size / 1000));
  return SCLFormat(u"%d MB", static_cast<int32_t>(item.size / (1000 * 1000)));
}

SCLWString DateText(const DiskItem& item) {
  const std::optional<uint32_t> local = platform::ConvertUTCToLocalTime(item.modified);
  if (!local) return {};
  // Minutes since midnight, from a count of seconds. 135930 seconds are 2265 whole minutes; less
  // one day of 1440 that leaves 825, shown as 13:45.
  const uint32_t minutes = *local / 60 % (24 * 60);
  return SCLWString(platform::DateString(*local, platform::DateForm::kShort)) +
         SCLFormat(u", %02d:%02d", static_cast<int32_t>(minutes / 60),
                   static_cast<int32_t>(minutes % 60));
}

// Answers -1, 0 or 1 and needs no more of a type than <, so it serves sizes, dates and strings
// alike.
template <typename Value>
int32_t Order(const Value& a, const Value& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// One icon for each kind of item, made on first use.
SCLIcon* IconFor(const DiskItem& item, std::u16string_view name) {
  auto& icons = platform::Global<std::map<std::string, std::unique_ptr<SCLIcon>>,
                                 platform::kKeptWhileLoaded, struct KindIcons>();
  // The key "/" keeps folders apart from files without an extension, whose key is empty.
  const std::string key = item.folder ? "/" : Extension(name);
  std::unique_ptr<SCLIcon>& icon = icons[key];
  // The first file seen with an extension decides the icon for all later ones with it. The map
  // owns the icons, so callers must not delete what they get.
  if (!icon) {
    const platform::IconRef ref = item.folder
                                      ? platform::GetIconRef(platform::kGenericFolderIcon)
                                      : platform::GetIconRefFromFileName(SCLWString(name).ToUTF8());
    icon = std::make_unique<SCLIcon>(ref);
    platform::ReleaseIconRef(ref);
  }
  return icon.get();
}

// The handler of the scene's browser: it lists the disk, and renames and moves on it.
class DiskHandler : public SCLFinderViewHandler {
  SCL_CLASS(DiskHandler, SCLFinderViewHandler);

 public:
  using SCLFinderViewHandler::GetCellData;
  using SCLFinderViewHandler::GetCellText;
  using SCLFinderViewHandler::GetObjectName;

  // A row for the folder and one for each folder above it, the topmost first. Answers the row of
  // the folder itself.
  SCLFinderObject* MakeRowsDownTo(SCLFinderView& view, const std::string& path) {
    // For "/tmp/a/Samples" the loop makes rows for "/", "/tmp", "/tmp/a" and "/tmp/a/Samples",
    // each the parent of the next. The path has to be absolute; an empty one would give no row and
    // a null answer.
    SCLFinderObject* parent = nullptr;
    std::string walked;
    for (const fs::path& part : fs::path(path)) {
      walked = part == "/" ? std::string("/") : (fs::path(walked) / part).string();
      // Only the folder flag is known here. Size and date come from Update, when LoadChildren
      // lists the folder above.
      SCLDirEntry entry;
      entry.node_flags = platform::kFSNodeIsDirectoryMask;
      parent = NewRow(view, walked, entry, parent);
      parent->SetExpanded(true);
    }
    return parent;
  }

  // A name that the view cuts off shows whole in a tool tip.
  bool HasObjectHelpTag(SCLFinderView* view, SCLFinderObject* row, SCLPoint point,
                        bool& /*suppress*/) override {
    SCLRect rect;
    return view && view->GetTruncatedLabelRect(row, point, rect);
  }

  // A mode chosen from the context menu is shown on the mode bar too.
  bool CanSetDisplayMode(SCLFinderView*, int32_t mode) override {
    if (mode_chosen) mode_chosen(mode);
    return true;
  }

  // Empty until BrowserScene sets it. The function it sets holds a pointer to the scene, which
  // drops this handler in Finalize.
  std::function<void(int32_t)> mode_chosen;

  // The context menu sorts by a column and switches the display mode.
  void AddContextMenuItems(SCLFinderView* view, SCLMenu& /*menu*/) override {
    if (!view) return;
    view->BuildSortMenu();
    view->BuildDisplayModeMenu();
  }

  SCLWString GetObjectName(SCLFinderView*, SCLFinderObject* row) override {
    const DiskItem* item = ItemOf(row);
    if (!item) return {};
    if (item->path == "/") return u"Computer";
    return SCLWString(platform::TextFromPath(fs::path(item->path).filename().string()));
  }

  // The one source of cell contents: GetCellText, and through it the help tags, read from here.
  // Only the name column sets an icon, `font` is left alone, and an unknown column or a row
  // without an item answers false.
  bool GetCellData(SCLFinderView* view, SCLFinderObject* row, int32_t column, SCLWString& text,
                   SCLFont*& /*font*/, SCLIcon*& icon) override {
    DiskItem* item = ItemOf(row);
    if (!item) return false;
    const SCLWString name = GetObjectName(view, row);
    switch (column) {
      case kNameColumn:
        text = name;
        icon = view && view->IsThumbnailMode() ? Thumbnail(*item, name) : IconFor(*item, name);
        return true;
      case kDateColumn:
        text = DateText(*item);
        return true;
      case kSizeColumn:
        text = SizeText(*item);
        return true;
      case kKindColumn:
        text = KindOf(*item, name.View());
        return true;
      default:
        return false;
    }
  }

  SCLWString GetCellText(SCLFinderView* view, SCLFinderObject* row, int32_t column) override {
    SCLWString text;
    SCLFont* font = nullptr;
    SCLIcon* icon = nullptr;
    GetCellData(view, row, column, text, font, icon);
    return text;
  }

  bool GetObjectHelpTagText(SCLFinderView* view, SCLFinderObject* row, int32_t column,
                            SCLWString& text) override {
    text = GetCellText(view, row, column);
    return !text.IsEmpty();
  }

  int32_t CompareObjects(SCLFinderView* view, SCLFinderObject* a, SCLFinderObject* b,
                         int32_t column) override {
    const DiskItem* x = ItemOf(a);
    const DiskItem* y = ItemOf(b);
    if (!x || !y) return 0;
    const SCLWString name_a = GetObjectName(view, a);
    const SCLWString name_b = GetObjectName(view, b);
    int32_t order = 0;
    switch (column) {
      case kDateColumn:
        order = Order(x->modified, y->modified);
        break;
      case kSizeColumn:
        // A folder counts as -1, so it sorts below an empty file, and two folders tie and go on to
        // their names.
        order = Order(x->folder ? -1 : x->size, y->folder ? -1 : y->size);
        break;
      case kKindColumn:
        order = KindOf(*x, name_a.View()).Compare(KindOf(*y, name_b.View()).View());
        break;
      default:
        break;
    }
    // A tie or a failed collation goes on to the names, and the name column gets here at once with
    // 0. When the names cannot be collated either, the strings' own < decides.
    if (order != 0 && order != kCollationFailed) return order;
    order = name_a.Compare(name_b.View());
    return order == kCollationFailed ? Order(name_a, name_b) : order;
  }

  bool LoadChildren(SCLFinderView* view, SCLFinderObject* container) override {
    const DiskItem* folder = ItemOf(container);
    if (!view || !folder || !folder->folder) return false;
    SCLFileSpec spec;
    spec.SetPOSIXPath(platform::TextFromPath(folder->path));
    SCLDirEntry entry;
    // A folder listed for the first time has no rows to look for, and looking would cost a walk
    // over its rows for every file.
    const bool had_rows = container->CountChildren() > 0;
    // Open fills `entry` with the first item, hence the do-while: Next is called once that item
    // has its row. When Open gives nothing, no rows are added and the answer is still true.
    if (auto items = SCLFolderIterator::Open(spec, u"*", false, entry)) {
      do {
        SCLFinderObject* present = nullptr;
        if (had_rows && container->FindChildByName(entry.name, present, false)) {
          // A row that was there already, as the folders down to the start are, learns the rest.
          if (DiskItem* item = ItemOf(present)) item->Update(entry);
          continue;
        }
        // The listed name is display text; PathFromText turns it into the name on the disk, the
        // reverse of what GetObjectName does.
        NewRow(*view, (fs::path(folder->path) / platform::PathFromText(entry.name.View())).string(),
               entry, container);
      } while (items->Next(entry));
    }
    return true;
  }

  bool RootObjectChanged(SCLFinderView* view, SCLFinderObject* root) override {
    // Rows above the old root know no view, so their folders are listed here.
    if (!root->AreChildrenLoaded()) {
      root->BeginBulkAdd();
      LoadChildren(view, root);
      root->EndBulkAdd();
      root->SetChildrenLoaded(true);
    }
    root->SetExpanded(true);
    return true;
  }

  bool CanExpandObject(SCLFinderView*, SCLFinderObject* row) override {
    const DiskItem* item = ItemOf(row);
    return item && item->folder;
  }

  bool UnloadChildren(SCLFinderView*, SCLFinderObject*) override { return false; }

  // Renaming. A name in use is refused with an alert, and the edit goes on.

  bool CanEditObjectName(SCLFinderView* view, SCLFinderObject* row,
                         const SCLWString& text) override {
    const DiskItem* item = ItemOf(row);
    if (!item || text.IsEmpty() || item->path == "/") return false;
    // The unchanged name passes before the check of the disk, which would find the item itself and
    // call its name taken.
    if (text == GetObjectName(view, row)) return true;
    const fs::path target =
        fs::path(item->path).parent_path() / platform::PathFromText(text.View());
    std::error_code failure;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as a
    // name in use.
    if (fs::exists(fs::symlink_status(target, failure))) {
      Refuse(u"$$$/GalleryNameInUse=The name ^Q%s^Q is already taken. Please choose another.",
             text);
      return false;
    }
    return true;
  }

  bool RenameObject(SCLFinderView*, SCLFinderObject* row, const SCLWString& name) override {
    DiskItem* item = ItemOf(row);
    if (!item) return false;
    platform::FSRef ref;
    // The disk is changed first. If that fails, an alert shows, false comes back and the row keeps
    // its old path.
    platform::OSErr error = platform::FSPathMakeRef(item->path, ref);
    if (!error) error = platform::FSRenameUnicode(ref, name.View());
    if (error) {
      Refuse(u"$$$/GalleryRenameFailed=The item could not be renamed ^Q%s^Q.", name);
      return false;
    }
    const std::string new_path =
        (fs::path(item->path).parent_path() / platform::PathFromText(name.View())).string();
    Repath(row, item->path, new_path);
    return true;
  }

  bool ObjectRenamed(SCLFinderView* view, SCLFinderObject* row, const SCLWString& text,
                     int32_t column, SCLFinderObject* parent) override {
    // The row takes its place under its new name.
    if (auto* folder = SCLCast<SCLFinderObject>(row->GetParent())) {
      folder->RemoveChild(row);
      folder->AddChild(row);
    }
    if (view) {
      view->RelayoutFromTop(false);
      row->SelectAndScrollIntoView();
    }
    return Inherited::ObjectRenamed(view, row, text, column, parent);
  }

  // A row that goes, as one that a move replaces, takes its item to the Trash; one whose item
  // stays answers the error and stays too.
  int16_t DeleteObject(SCLFinderView*, SCLFinderObject* row, bool /*ask*/) override {
    const DiskItem* item = ItemOf(row);
    return item ? TrashWhatIsAt(item->path) : platform::kNoErr;
  }

  // Moving on the disk. What a move replaces goes to the Trash first.

  bool CanMoveObjects(SCLFinderView* view, SCLFinderObject* target, SCLList& objects) override {
    if (!ItemOf(target) || !ItemOf(target)->folder) return false;
    return Inherited::CanMoveObjects(view, target, objects);
  }

  void MoveObjects(SCLFinderView* view, SCLFinderObject* target, SCLList& objects) override {
    const DiskItem* folder = ItemOf(target);
    platform::FSRef destination;
    // Without a folder to move to, or when no ref can be made for it, nothing moves and the list
    // is emptied.
    if (!folder || platform::FSPathMakeRef(folder->path, destination)) return objects.RemoveAll();
    // Collects the rows whose items did move. Only these go to the inherited method, so a row
    // whose move failed stays where it was, and the loop goes on with the next one.
    SCLList moved;
    moved.Init();
    for (SCLFinderObject* row : objects.Items<SCLFinderObject>()) {
      DiskItem* item = ItemOf(row);
      if (!item) continue;
      const std::string new_path =
          (fs::path(folder->path) / fs::path(item->path).filename()).string();
      // The item was dropped on the folder it is already in. Without this test
      // TrashWhatIsAt(new_path) would put the item itself in the Trash.
      if (new_path == item->path) continue;
      platform::FSRef ref;
      // The source is looked up before anything is trashed, and each step runs only if the one
      // before went well. So a missing source does not cost the item it would have replaced.
      platform::OSErr error = platform::FSPathMakeRef(item->path, ref);
      if (!error) error = TrashWhatIsAt(new_path);
      if (!error) error = platform::FSMoveObject(ref, destination);
      if (error) {
        Refuse(u"$$$/GalleryMoveFailed=^Q%s^Q could not be moved there.", GetObjectName(view, row));
        continue;
      }
      Repath(row, item->path, new_path);
      moved.Add(row);
    }
    objects.RemoveAll();
    Inherited::MoveObjects(view, target, moved);
  }

  // Drags out carry file URLs.

  bool CanAddDragData(SCLFinderView*, SCLDragMgrMsg&) override { return true; }

  void AddDragData(SCLFinderView*, SCLDragMgrMsg& message, SCLFinderObject* row,
                   SCLList& /*records*/) override {
    const DiskItem* item = ItemOf(row);
    if (!item) return;
    SCLFileSpec spec;
    spec.SetPOSIXPath(platform::TextFromPath(item->path));
    const std::string url = spec.GetCFURL();
    message.AddItemFlavor(SCLGetObjectToken(row), platform::kDragFlavorTypeFileURL, url.data(),
                          url.size(), false, nullptr, nullptr);
  }

  bool DisposeObjectData(SCLFinderView*, SCLObject* data) override {
    delete data;
    return true;
  }

 private:
  // Rows above the root know no view, so each gets the view's size here.
  SCLFinderObject* NewRow(SCLFinderView& view, const std::string& path, const SCLDirEntry& entry,
                          SCLFinderObject* parent) {
    auto* row = new SCLFinderObject;
    auto* item = new DiskItem(path, entry);
    const SCLSize size = view.GetDefaultItemSize();
    row->InitItem(item, parent, item->folder, &size, false, false, false, 0, false, false);
    row->SetOwnsData(true);
    row->SetEditFlag(!item->folder);
    return row;
  }

  // A row and the rows below it follow their items to a new path.
  void Repath(SCLFinderObject* row, const std::string& old_path, const std::string& new_path) {
    std::vector<SCLFinderObject*> pending{row};
    while (!pending.empty()) {
      SCLFinderObject* next = pending.back();
      pending.pop_back();
      if (DiskItem* item = ItemOf(next); item && item->path.starts_with(old_path)) {
        item->path = new_path + item->path.substr(old_path.size());
      }
      for (int32_t i = 0; i < next->CountChildren(); ++i) {
        if (auto* child = SCLCast<SCLFinderObject>(next->GetChild(i))) pending.push_back(child);
      }
    }
  }

  static platform::OSErr TrashWhatIsAt(const std::string& path) {
    std::error_code failure;
    // Nothing there counts as success, so MoveObjects need not ask first. For a link, the link
    // itself is looked for and not its target.
    if (!fs::exists(fs::symlink_status(path, failure))) return platform::kNoErr;
    return platform::MoveToTrash(path);
  }

  static void Refuse(std::u16string_view literal, const SCLWString& name) {
    SCLWString text(literal);
    // The literal is localised while it still holds %s. The name goes in afterwards, so that
    // nothing in the user's text is taken for part of the literal.
    text.Localize();
    text.ReplaceAll(u"%s", name.View());
    SCLAlertWindow::CautionAlert(text, {});
  }

  // A file without the extension png, or one that cannot be read as a picture, falls back to the
  // icon of its kind. The item owns its thumbnail and the icon map owns the rest, so the caller
  // owns neither.
  SCLIcon* Thumbnail(DiskItem& item, const SCLWString& name) {
    if (Extension(name.View()) != "png") return IconFor(item, name);
    if (!item.thumbnail_tried) {
      item.thumbnail_tried = true;
      SCLFileSpec spec;
      spec.SetPOSIXPath(platform::TextFromPath(item.path));
      item.thumbnail = std::make_unique<SCLIcon>(spec);
      if (!item.thumbnail->IsValid()) item.thumbnail.reset();
    }
    return item.thumbnail ? item.thumbnail.get() : IconFor(item, name);
  }
};

SCL_DEFINE_CLASS(DiskHandler);

// The sample tree

void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary);
  file << content;
}

// Paints a slope of colour from the top left corner to the bottom right and saves it as a PNG.
void WritePicture(const fs::path& path, uint32_t from, uint32_t to) {
  std::vector<uint32_t> pixels(kThumbnailSide * kThumbnailSide);
  for (int y = 0; y < kThumbnailSide; ++y) {
    for (int x = 0; x < kThumbnailSide; ++x) {
      // 0 at the top left, where the pixel is exactly `from`. Where x + y is 96 it is 96 * 255 /
      // 192 = 127, and in the last corner 190 * 255 / 192 = 252, close to `to`.
      const uint32_t t = static_cast<uint32_t>((x + y) * 255 / (2 * kThumbnailSide));
      uint32_t pixel = 0xFF000000;
      for (const int shift : {16, 8, 0}) {
        const uint32_t a = from >> shift & 0xFF;
        const uint32_t b = to >> shift & 0xFF;
        // Each channel is mixed by itself. For 246 to 106 at t = 127 that is (246 * 128 + 106 *
        // 127) / 255 = 176. The two weights add up to 255, so a channel cannot spill into the
        // next.
        pixel |= ((a * (255 - t) + b * t) / 255) << shift;
      }
      pixels[static_cast<size_t>(y * kThumbnailSide + x)] = pixel;
    }
  }
  const platform::OwnedCGImage image(
      platform::CGImageCreate(kThumbnailSide, kThumbnailSide, pixels));
  const std::vector<uint8_t> png = platform::CGImageEncodePNG(image.get());
  WriteFile(path, std::string(png.begin(), png.end()));
}

// Answers the new folder, or an empty path when none could be made.
std::string MakeSampleTree() {
  std::string pattern = (fs::temp_directory_path() / "scl-gallery-browser-XXXXXX").string();
  // mkdtemp writes the real name over the X's in `pattern`, which is why it gets the string's own
  // buffer.
  if (!mkdtemp(pattern.data())) return {};
  // One level below the new folder: BrowserScene takes the parent of the answer as the folder to
  // delete.
  const fs::path top = fs::path(pattern) / "Samples";
  std::error_code failure;
  for (const char* folder : {"Documents/Archive/2025", "Pictures", "Many files", "Projects/Site"}) {
    fs::create_directories(top / folder, failure);
  }
  WriteFile(top / "Documents" / "Report.txt", "The quarter in numbers.\n");
  WriteFile(top / "Documents" / "Budget 2026.csv", "item,amount\nrent,1200\n");
  WriteFile(top / "Documents" / "Notes.md", "# Notes\n\nCall the printer.\n");
  WriteFile(top / "Documents" / "Archive" / "Old notes.txt", std::string(4000, 'x'));
  WriteFile(top / "Documents" / "Archive" / "2025" / "December.txt", "Closed.\n");
  WriteFile(top / "it's ü.txt", "An apostrophe and an umlaut.\n");
  WriteFile(top / "A very long name for a file that does not fit in the name column at all.txt",
            "Long.\n");
  WriteFile(top / "Projects" / "Site" / "index.html", "<p>Hello</p>\n");
  WriteFile(top / "Projects" / "Plan.pdf", std::string(250000, 'p'));
  constexpr std::array<std::pair<const char*, std::pair<uint32_t, uint32_t>>, 4> kPictures = {{
      {"Dawn.png", {0xF6A04D, 0x6A4C93}},
      {"Lagoon.png", {0x2FA3A8, 0x1B3B6F}},
      {"Meadow.png", {0xB8D86B, 0x3FA168}},
      {"Dusk.png", {0xD45FA8, 0x2A2F4F}},
  }};
  for (const auto& [name, colors] : kPictures) {
    WritePicture(top / "Pictures" / name, colors.first, colors.second);
  }
  for (int32_t i = 1; i <= kManyFiles; ++i) {
    // Five digits make the order by name the order by number. Lengths run from 0 to 96 bytes: File
    // 00001.txt holds 1 byte and File 00097.txt is empty.
    WriteFile(top / "Many files" / std::string(SCLFormat("File %05d.txt", i).View()),
              std::string(static_cast<size_t>(i % 97), 'n'));
  }
  return top.string();
}

// Segments of the mode bar: small drawings of a list, a picture, a grid and tiles.
class ModePicture : public SCLPicture {
 public:
  // DrawInRect measures its drawings for this size: the last bar of the list starts at 1 + 3 * 3 =
  // 10, is 2 high and ends at 12.
  explicit ModePicture(SCLFinderDisplayMode mode) : mode_(mode) { InitWithSize({16, 12}); }

  void DrawInRect(const SCLRect& rect, int16_t /*transform*/) override {
    SCLDraw& draw = *SCLDraw::GetCurrent();
    draw.SetForeColor(platform::MakeColor(0x4A5260));
    const float x = rect.x;
    const float y = rect.y;
    switch (mode_) {
      case SCLFinderDisplayMode::kList:
        for (int row = 0; row < 4; ++row) draw.PaintRect({x + 1, y + 1 + 3 * row, 14, 2});
        break;
      case SCLFinderDisplayMode::kThumbnails:
        draw.PaintRect({x + 2, y + 1, 12, 10});
        break;
      case SCLFinderDisplayMode::kIcons:
        for (int cell = 0; cell < 4; ++cell) {
          // Cells 0 to 3 fill the grid row by row: cell 3 has column 1 and row 1, so it starts at
          // x + 9, y + 7.
          draw.PaintRect({x + 2 + 7 * (cell % 2), y + 1 + 6 * (cell / 2), 5, 4});
        }
        break;
      case SCLFinderDisplayMode::kTiles:
        for (int row = 0; row < 2; ++row) {
          draw.PaintRect({x + 1, y + 1 + 6 * row, 5, 4});
          draw.PaintRect({x + 8, y + 2 + 6 * row, 7, 2});
        }
        break;
    }
  }

 private:
  SCLFinderDisplayMode mode_;
};

// The mode bar's segments, from the plainest view to the richest; the View submenu keeps the
// browser's own order.
constexpr std::array<std::pair<SCLFinderDisplayMode, const char16_t*>, 4> kModes = {{
    {SCLFinderDisplayMode::kList, u"List"},
    {SCLFinderDisplayMode::kThumbnails, u"Thumbnails"},
    {SCLFinderDisplayMode::kIcons, u"Icons"},
    {SCLFinderDisplayMode::kTiles, u"Tiles"},
}};

constexpr OSType kCommandMode = FourCC("BrMd");

// The place of a mode in kModes is its segment's number: kList is 0 and kTiles is 3. A mode that
// is not in the table gives -1.
int32_t SegmentOfMode(int32_t mode) {
  for (size_t i = 0; i < kModes.size(); ++i) {
    if (static_cast<int32_t>(kModes[i].first) == mode) return static_cast<int32_t>(i);
  }
  return -1;
}

// Ties the browser, its handler and the mode bar together. Read fetches the two views,
// AfterReadAll fills them, and Finalize takes the handler off the view and deletes the sample
// tree.
class BrowserScene : public SCLMessageHandler {
  SCL_CLASS(BrowserScene, SCLMessageHandler);

 public:
  static inline const SCLReferences<SCLFinderView, SCLRadioButtonBar> kReferences{
      GetClassInfo(), {"browser", "modes"}};

  void Read(SCLObjStream& stream) override {
    Inherited::Read(stream);
    // kReferences fills plain pointers, in the order of its names "browser" and "modes". They go
    // through these locals because the members are weak references.
    SCLFinderView* view = nullptr;
    SCLRadioButtonBar* modes = nullptr;
    kReferences.Read(stream, view, modes);
    view_ = view;
    modes_ = modes;
  }

  void AfterReadAll() override {
    Inherited::AfterReadAll();
    if (!view_) return;
    // Segments are added in the order of kModes, which SegmentOfMode and HandleCommand rely on to
    // turn a mode into a segment and back.
    for (const auto& [mode, title] : kModes) {
      if (modes_) modes_->AddSegment(std::make_unique<ModePicture>(mode), SCLWString(title));
    }
    if (modes_) {
      modes_->Layout();
      modes_->SelectSegment(SegmentOfMode(static_cast<int32_t>(view_->GetDisplayMode())));
    }
    handler_ = SCLNew<DiskHandler>();
    view_->SetHandler(handler_.get());
    handler_->mode_chosen = [this](int32_t mode) {
      if (modes_) modes_->SelectSegment(SegmentOfMode(mode));
    };
    const std::string top = MakeSampleTree();
    // Stays empty when no tree could be made. The browser then starts at "/", and Finalize must
    // find nothing to delete.
    if (!top.empty()) sample_folder_ = fs::path(top).parent_path();
    SCLFinderObject* root = handler_->MakeRowsDownTo(*view_, top.empty() ? "/" : top);
    view_->SetRootChangeAllowed(true);
    handler_->RootObjectChanged(view_.get(), root);
    view_->AttachRootObject(root);
    // The rows are sorted first, then laid out, and the scroll bars are fitted last, to the
    // finished layout.
    view_->Resort(false);
    view_->LayoutNow();
    view_->RelayoutFromTop(false);
    SCLFinderScrollView::FitEnclosingScrollBars(*view_.get());
  }

  void Finalize() override {
    // The view owns the rows, and may outlive the scene.
    if (view_) view_->SetHandler(nullptr);
    // The handler may go only now that the view has let go of it; otherwise the view would keep a
    // pointer to a deleted object.
    handler_.reset();
    if (!sample_folder_.empty()) {
      std::error_code failure;
      fs::remove_all(sample_folder_, failure);
    }
    Inherited::Finalize();
  }

  bool HandleCommand(SCLControlMsg& message) override {
    if (message.GetWhat() != kCommandMode || !view_ || !modes_) return false;
    if (message.GetFlag()) return true;
    const int32_t index = modes_->GetSelectedIndex();
    // No segment is selected, or one beyond the table: the command is claimed and the view keeps
    // its mode.
    if (index < 0 || index >= static_cast<int32_t>(kModes.size())) return true;
    view_->SetDisplayMode(kModes[static_cast<size_t>(index)].first);
    return true;
  }

 private:
  // Weak, as the views are not the scene's own and may go before it, so AfterReadAll,
  // HandleCommand and Finalize test them before use.
  SCLWeakRef<SCLFinderView> view_;
  SCLWeakRef<SCLRadioButtonBar> modes_;
  std::unique_ptr<DiskHandler> handler_;
  fs::path sample_folder_;
};

SCL_DEFINE_CLASS(BrowserScene);

}  // namespace
