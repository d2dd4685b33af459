// The saved palette layout, the shortcut registry's saved form, the movie cell's stored movie, and
// the preferences that the palettes, the toolbars and the browser's header bar keep.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "controls/cells/SCLQTMovieCell.h"
#include "controls/menus/SCLAppCommand.h"
#include "controls/palettes/SCLDragPaletteContainer.h"
#include "controls/palettes/SCLDragPaletteView.h"
#include "controls/palettes/SCLToolbarView.h"
#include "controls/palettes/SCLToolbarWindow.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLBufferedStream.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLFileAcc.h"
#include "foundation/system/SCLPrefSpace.h"
#include "fuzz/FuzzTargets.h"
#include "graphics/basic-controls/SCLControl.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/system/Global.h"
#include "platform/system/Memory.h"
#include "resource-compiler/MovieMaker.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Check looks for exactly these names, so a name added here also needs a palette made in the
// constructor.
constexpr const char16_t* kPaletteNames[] = {u"One", u"Two", u"Three", u"Four"};

// Palette windows as a user leaves them: One and Two in a window, Three above a collapsed Four in
// another. Deletes every palette window when it goes.
class Palettes {
 public:
  Palettes() {
    StartApplication();
    SCLDragPaletteContainer* tools = Show({100, 100}, {kPaletteNames[0], kPaletteNames[1]});
    tools->SelectPalette(1, true);
    SCLDragPaletteContainer* stack = Show({500, 100}, {kPaletteNames[2]});
    auto below = SCLDragPaletteContainer::CloneContainer({240, 76}, *like_);
    below->AddPaletteView(NewPalette(kPaletteNames[3], 4));
    below->SelectPalette(0, true);
    SCLDragPaletteContainer::InsertBelow(std::move(below), *stack);
    // The move has left below empty, so the group is reached again through its palette's name.
    SCLDragPaletteView::FindByName(SCLWString(kPaletteNames[3]))
        ->GetContainer()
        ->SetCollapsed(true);
  }
  Palettes(const Palettes&) = delete;
  Palettes& operator=(const Palettes&) = delete;
  ~Palettes() { SCLDragPaletteContainer::DeletePaletteWindows(); }

  // Each palette is still in one group of a palette window, and only there.
  static void Check() {
    for (const char16_t* name : kPaletteNames) {
      const SCLDragPaletteView* view = SCLDragPaletteView::FindByName(SCLWString(name));
      const SCLDragPaletteContainer* group = view ? view->GetContainer() : nullptr;
      // A palette that is missing, has no group, sits in a group without a window, or is not
      // listed by its own group ends the run.
      if (!group || !group->GetWindow() || !group->GetPaletteViews().HasItem(view)) std::abort();
      // The count goes over all containers, so a name held by two groups, or twice by one, gives 2
      // and fails just as 0 does.
      int found = 0;
      for (const SCLDragPaletteContainer* each : SCLDragPaletteContainer::GetAllContainers()) {
        for (const SCLDragPaletteView* palette : each->GetPaletteViews()) {
          found += palette->GetName() == SCLWString(name);
        }
      }
      if (found != 1) std::abort();
    }
  }

  // The palette windows in their order, with whether each is shown, and its groups from the top,
  // each with its palettes, the current one, and whether it is collapsed or docked.
  static std::string Arrangement() {
    // Places and sizes are left out, since they may change on a first reading. With the windows
    // listed in the order they were made, a new Palettes gives "[shown (One Two 1)][shown (Three
    // 0) (Four 0 c)]": Two is current in its group, and Four is collapsed.
    std::string text;
    for (const SCLWindow* window : SCLDragPaletteContainer::GetPaletteWindows()) {
      text += window->IsVisible() ? "[shown" : "[hidden";
      for (const SCLDragPaletteContainer* group :
           SCLDragPaletteContainer::GetWindowContainers(window)) {
        text += " (";
        for (const SCLDragPaletteView* palette : group->GetPaletteViews()) {
          text += palette->GetName().ToUTF8() + " ";
        }
        text += std::to_string(group->GetCurrentIndex()) + (group->IsCollapsed() ? " c" : "") +
                (group->IsDocked() ? " d" : "") + ")";
      }
      text += "]";
    }
    return text;
  }

  static std::string Written() {
    SCLStream stream;
    stream.OpenNew();
    SCLDragPaletteContainer::WriteLayout(stream);
    // The bytes are copied into a string because the stream ends with this function.
    return std::string(stream.GetBytes());
  }

 private:
  static std::unique_ptr<SCLDragPaletteView> NewPalette(const char16_t* name, int32_t order) {
    auto view = SCLNewView<SCLDragPaletteView>({0, 0, 240, 60});
    view->SetTitle(SCLWString(name));
    // The name is what FindByName and Check go by, so it must be one of kPaletteNames.
    view->SetName(SCLWString(name));
    view->SetOrderKey(order);
    view->SetMinSize({100, 40});
    return view;
  }

  SCLDragPaletteContainer* Show(SCLPoint where, std::initializer_list<const char16_t*> names) {
    SCLDragPaletteContainer* group =
        SCLDragPaletteContainer::CreatePaletteWindow({where.x, where.y, 240, 76}, *like_, false);
    int32_t order = 0;
    // Order keys start at 1 in each window: One gets 1 and Two gets 2, and Three gets 1 again. The
    // constructor gives Four the key 4 itself.
    for (const char16_t* name : names) group->AddPaletteView(NewPalette(name, ++order));
    group->SelectPalette(0, true);
    group->GetWindow()->Show();
    return group;
  }

  // The pattern handed to CreatePaletteWindow and CloneContainer; it is never put in a window
  // itself. As a member initialiser it is ready before the constructor's body first calls Show.
  std::unique_ptr<SCLDragPaletteContainer> like_ =
      SCLNewView<SCLDragPaletteContainer>({0, 0, 100, 100});
};

void Open(SCLStream& stream, std::span<const uint8_t> bytes) {
  // The length is passed as int32_t, so the input has to stay below 2 GiB.
  stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void ReadLayout(const std::string& bytes) {
  SCLStream stream;
  stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  SCLDragPaletteContainer::ReadLayout(stream);
  // Checked after every reading, so that even a damaged layout may not lose or double a palette.
  Palettes::Check();
}

// What is read is written so that reading that brings back the same arrangement. Its places and
// sizes may settle once, as a window takes the size of its groups, and then stay as they are
// start after start.
void ReadPaletteLayout(std::span<const uint8_t> input) {
  // Held only for its lifetime: the static calls below work on the palette windows that it makes
  // and later deletes.
  const Palettes palettes;
  ReadLayout(std::string(input.begin(), input.end()));
  const std::string arrangement = Palettes::Arrangement();
  // The second reading has to keep the arrangement but may still move the numbers. Only the third
  // is compared byte for byte, with what the second one left.
  ReadLayout(Palettes::Written());
  if (Palettes::Arrangement() != arrangement) std::abort();
  const std::string settled = Palettes::Written();
  ReadLayout(settled);
  if (Palettes::Written() != settled) std::abort();
}

std::vector<Bytes> PaletteLayoutSeeds() {
  const Palettes palettes;
  std::vector<Bytes> seeds = {BytesOf(Palettes::Written())};
  // A docked group at the left, and the oldest form, of one group to a window.
  SCLDragPaletteView::FindByName(SCLWString(kPaletteNames[0]))
      ->GetContainer()
      ->SetDocked(true, SCLDragPaletteContainer::Side::kLeft);
  // Written after the first seed, which therefore holds the same palettes with no docked group.
  seeds.push_back(BytesOf(Palettes::Written()));
  SCLStream oldest;
  oldest.OpenNew();
  oldest.WriteLong(1);
  oldest.WriteRect({300, 300, 240, 76});
  oldest.WriteBool(true);
  oldest.WriteLong(0);
  oldest.WriteLong(2);
  // Both names are palettes that the constructor makes. Two and Four are not mentioned, so reading
  // this seed also tries what becomes of palettes that a layout leaves out; Check still wants them
  // in a group.
  for (const char* name : {"One", "Three"}) {
    oldest.WriteCString(name);
    oldest.WriteSize({240, 60});
  }
  seeds.push_back(BytesOf(oldest.GetBytes()));
  return seeds;
}

fs::path HomeFile(const char* name) { return fs::path(getenv("HOME")) / name; }

std::unique_ptr<SCLFileAcc> FileAt(const fs::path& path) {
  auto file = SCLNew<SCLFileAcc>();
  file->SetPOSIXPath(path.u16string());
  return file;
}

std::string Contents(const fs::path& path) {
  // A file that cannot be opened reads as an empty string, not as an error.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string SavedShortcuts() {
  const fs::path path = HomeFile("saved.keys");
  // Removed first, so that the bytes returned come from this save alone; a file that is not there
  // is no error. The new file stays behind, and ReadShortcuts loads it again.
  fs::remove(path);
  if (SaveShortcuts(*FileAt(path)) != platform::kNoErr) std::abort();
  return Contents(path);
}

// As a table is read from a file; what is added is saved so that it reads back whole, alike.
void ReadShortcuts(std::span<const uint8_t> input) {
  StartApplication();
  // The registry is global, so shortcuts of an earlier input would otherwise mix with this one's.
  platform::ResetGlobal<SCLShortcutRegistry>();
  const fs::path path = HomeFile("fuzz.keys");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before it is loaded.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(input.data()),
             static_cast<std::streamsize>(input.size()));
  // The result is ignored, as an arbitrary file may be refused. The load of our own saved file
  // further down has to succeed.
  LoadShortcutsFromFile(*FileAt(path));
  if (const SCLAppCommandList* commands = GetAppCommandList()) {
    for (const auto& command : *commands) {
      for (const SCLShortcutEntry& entry : command->shortcuts) {
        SCLWString modifiers, key;
        // The text is dropped; the call is made to run the formatting on whatever key and
        // modifiers the file gave.
        FormatShortcutText(entry.shortcut, modifiers, key);
      }
    }
  }
  UpdateCurrentShortcutGroup();
  const std::string saved = SavedShortcuts();
  // Emptied again so that the second save can only hold what came back from saved.keys, and equal
  // bytes prove that nothing was lost.
  platform::ResetGlobal<SCLShortcutRegistry>();
  if (!LoadShortcutsFromFile(*FileAt(HomeFile("saved.keys")))) std::abort();
  if (SavedShortcuts() != saved) std::abort();
}

std::vector<Bytes> ShortcutSeeds() {
  StartApplication();
  platform::ResetGlobal<SCLShortcutRegistry>();
  AddShortcut(u"\u00c9dition", u"Reset Text", u"Text",
              PackShortcut('R', true, false, false, false));
  // The same command gets two shortcuts, with an empty third argument, beside one command whose
  // first argument is not plain ASCII.
  AddShortcut(u"Edit", u"Reset Colour", u"", PackShortcut('R', true, false, false, false));
  AddShortcut(u"Edit", u"Reset Colour", u"", PackShortcut('9', false, true, true, false));
  const std::string saved = SavedShortcuts();
  platform::ResetGlobal<SCLShortcutRegistry>();
  // The second seed stops halfway, as 101 bytes would be cut to 50, to start from a file that ends
  // too soon.
  return {BytesOf(saved), BytesOf(saved.substr(0, saved.size() / 2))};
}

// As a layout is read: each movie cell plays in a control of a shown window for a few frames'
// time, and what it read, it writes again.
void ReadMovies(std::span<const uint8_t> input) {
  // Declared first and so destroyed last: the controls added below belong to its root view, and
  // the plain pointers to them stay good until the end.
  const std::unique_ptr<SCLWindow> window = NewShownWindow();
  uint32_t version = 0;
  bool is_damaged = false;
  std::vector<std::unique_ptr<SCLObject>> roots = ReadObjectGraph(input, &version, &is_damaged);
  if (!is_damaged) CheckRewrite(roots, version);
  std::vector<SCLControl*> controls;
  for (std::unique_ptr<SCLObject>& root : roots) {
    auto* cell = SCLCast<SCLQTMovieCell>(root.get());
    // Roots that are not movie cells are passed over, and so is a cell that already has a control.
    if (!cell || cell->GetControl()) continue;
    SCLObjStream stored;
    stored.OpenNew();
    stored.WriteObject(cell);
    const std::string bytes(stored.GetBytes());
    SCLObjStream again;
    again.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
    const auto copy = again.ReadOwnedObject<SCLQTMovieCell>();
    // Reading is finished by this call, so it comes before the copy is written out for comparison.
    again.CallAfterRead();
    SCLObjStream copied;
    copied.OpenNew();
    copied.WriteObject(copy.get());
    if (!copy || copied.GetBytes() != bytes) std::abort();

    auto* control = window->GetRootView()->AddSubview(SCLNewView<SCLControl>({20, 20, 160, 136}));
    // The root gives up the cell before the control takes it. Both point to the same object, which
    // would be deleted twice if both kept it.
    root.release();
    control->SetCell(std::unique_ptr<SCLCell>(cell));
    controls.push_back(control);
  }
  SCLApplication& application = StartApplication();
  // Playing starts once every cell has its control, so all of them run through the same frames.
  for (SCLControl* control : controls) {
    SendControlMessageNoFlag(nullptr, control, SCLQTMovieCell::kCommandPlay);
  }
  // Four steps of 1/25 second make 0.16 seconds. The clock moves first, so that the idle messages
  // and the drawing see the new time.
  for (int frame = 0; frame < 4; ++frame) {
    Display().AdvanceClock(1.0 / 25);
    application.SendIdleMessages();
    window->Draw();
  }
  for (SCLControl* control : controls) {
    // Sent without a stop before them, so the jump to the end can meet a movie that is still
    // playing.
    for (const OSType command : {SCLQTMovieCell::kCommandToEnd, SCLQTMovieCell::kCommandStop,
                                 SCLQTMovieCell::kCommandToBeginning}) {
      SendControlMessageNoFlag(nullptr, control, command);
    }
  }
}

std::vector<Bytes> MovieSeeds() {
  StartApplication();
  std::vector<Bytes> seeds;
  const std::string movie = compiler::MakeMovie({.frames = 5, .width = 32, .height = 24});
  for (const std::string& bytes : {movie, std::string("not a movie")}) {
    const platform::UniqueHandle handle(platform::PtrToHand(bytes.data(), bytes.size()));
    // Starts as null and the result of the next call is not looked at, so the text that is not a
    // movie can still give a cell to store as a seed.
    platform::Movie made = nullptr;
    platform::NewMovieFromHandle(&made, handle.get(), platform::kNewMovieActive);
    auto cell = std::make_unique<SCLQTMovieCell>();
    cell->InitWithMovie(made, nullptr);
    cell->SetLooping(true);
    SCLObjStream stream;
    stream.OpenNew();
    stream.WriteObject(cell.get());
    seeds.push_back(BytesOf(stream.GetBytes()));
  }
  return seeds;
}

// The preferences as the application reads them at its start: the header bar, the palettes and
// the toolbars take their arrangement from them, and each is still there afterwards.
class Arrangement {
 public:
  Arrangement() {
    holder_->Create({100, 400, 1000, 30}, SCLString(), false, kWindowKindStandard);
    // Format and Extra share the order 2, so the toolbars also have to be placed when their order
    // is a tie.
    for (const auto& [name, width, order] :
         {std::tuple{"Standard", 100.0f, 1}, {"Format", 160.0f, 2}, {"Extra", 150.0f, 2}}) {
      auto view = SCLNewView<SCLToolbarView>({0, 0, width, SCLToolbarView::kRowHeight});
      view->SetName(SCLString(name));
      view->SetTitle(SCLWString(SCLString(name)));
      view->SetOrder(order);
      view->SetToolbarFrame({0, 0, width, SCLToolbarView::kRowHeight});
      // Registered while view still owns the toolbar; the next line moves it into the window and
      // leaves view empty.
      view->Register();
      holder_->GetRootView()->AddSubview(std::move(view));
    }
    bar_ = window_->GetRootView()->AddSubview(SCLNewView<SCLTitleBar>({0, 0, 300, 20}));
    for (const char16_t* title : {u"Name", u"Date", u"Size"}) {
      bar_->AddTitle(title, 80, kTitleAlignLeft, 0);
    }
    // Saving is turned on and named before Start, as LoadSettings and SaveSettings depend on both.
    bar_->SetSavesSettings(true);
    bar_->SetSettingsName(SCLString("Fuzz"));
  }
  Arrangement(const Arrangement&) = delete;
  Arrangement& operator=(const Arrangement&) = delete;
  // Runs before the members go, while holder_ still has the toolbars. After Save it is a second
  // call, which ShutdownToolbars has to allow.
  ~Arrangement() { SCLToolbarView::ShutdownToolbars(); }

  void Start() {
    // The preferences must already be loaded, since all three calls take their arrangement from
    // them.
    bar_->LoadSettings();
    SCLDragPaletteContainer::RestoreLayout();
    SCLToolbarView::InitToolbars();
  }

  void Check() const {
    Palettes::Check();
    // Shown and hidden titles together must still be the three added in the constructor, and the
    // loop then finds each by its id, 0 to 2.
    if (bar_->GetTitleCount() + bar_->GetHiddenCount() != 3) std::abort();
    for (int32_t id = 0; id < 3; ++id) {
      if (!bar_->TitleWithID(id, true)) std::abort();
    }
    for (const SCLToolbarView* toolbar : SCLToolbarView::GetRegistry()) {
      bool placed = false;
      for (size_t row = 0; row < SCLToolbarView::CountRows(); ++row) {
        const std::vector<SCLToolbarView*> toolbars = SCLToolbarView::GetRow(row);
        // One place in a row or a floating window is enough; unlike for palettes, places are not
        // counted.
        placed |= std::ranges::find(toolbars, toolbar) != toolbars.end();
      }
      for (const SCLToolbarWindow* window : SCLToolbarView::GetFloatingWindows()) {
        placed |= window->GetToolbar() == toolbar;
      }
      if (!placed) std::abort();
    }
  }

  void Save() {
    bar_->SaveSettings();
    SCLDragPaletteContainer::SavePrefs();
    SCLToolbarView::ShutdownToolbars();
  }

  SCLTitleBar& bar() { return *bar_; }

 private:
  // Declared first, so its constructor has started the application before the two windows are
  // made, and it is destroyed after them.
  Palettes palettes_;
  std::unique_ptr<SCLWindow> holder_ = std::make_unique<SCLWindow>();
  std::unique_ptr<SCLWindow> window_ = NewShownWindow();
  // Not owned: the view belongs to the root view of window_.
  SCLTitleBar* bar_ = nullptr;
};

std::string StoredPreferences() {
  SCLBufferedStream stream;
  stream.OpenNew();
  StartApplication().GetPrefSpace()->WriteToStream(stream);
  return std::string(stream.GetBytes());
}

void LoadPreferences(std::span<const uint8_t> bytes) {
  SCLStream stream;
  Open(stream, bytes);
  // Comparing one start with the next rests on this replacing what the space held before.
  StartApplication().GetPrefSpace()->ReadFromStream(stream);
}

// Starts with the preferences, and answers what it saves when it ends.
std::string StartAndEnd(std::span<const uint8_t> preferences) {
  LoadPreferences(preferences);
  Arrangement arrangement;
  arrangement.Start();
  arrangement.Check();
  arrangement.Save();
  // The result is made before arrangement is destroyed, so it holds what Save left and nothing
  // that the destructor does later.
  return StoredPreferences();
}

// What the arrangement saves, it takes again as it stands, once the palette windows have settled.
void ReadApplicationPreferences(std::span<const uint8_t> input) {
  // The first start may change the input freely and the second lets sizes settle. Only the third,
  // begun from the second's bytes, must save exactly the same.
  const std::string settled = StartAndEnd(BytesOf(StartAndEnd(input)));
  if (StartAndEnd(BytesOf(settled)) != settled) std::abort();
}

std::vector<Bytes> PreferenceSeeds() {
  LoadPreferences({});
  {
    Arrangement arrangement;
    arrangement.Start();
    // With ids given in the order of adding, this hides Date and brings Size to the front, so the
    // seed differs from the arrangement that the constructor makes.
    arrangement.bar().ToggleTitleHidden(1, false);
    arrangement.bar().MoveTitle(arrangement.bar().TitleWithID(2, false), 0);
    arrangement.Save();
  }
  std::vector<Bytes> seeds = {BytesOf(StoredPreferences())};
  // Run with no bytes again, so that the seed's preferences are not left for whatever runs next in
  // this process.
  LoadPreferences({});
  return seeds;
}

}  // namespace

// Each target joins a name, the function that takes one input, and the function that makes the
// first inputs.
const Target kPaletteLayouts{"palette-layouts", ReadPaletteLayout, PaletteLayoutSeeds};
const Target kShortcuts{"shortcuts", ReadShortcuts, ShortcutSeeds};
const Target kMovies{"movies", ReadMovies, MovieSeeds};
const Target kApplicationPreferences{"application-preferences", ReadApplicationPreferences,
                                     PreferenceSeeds};

}  // namespace fuzz
