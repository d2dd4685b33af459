/*
 * Builds a window of buttons, one for each scene module, and turns a press into a freshly made
 * scene kept in a map by name. The name travels as the button's title: AddSceneButtons writes it,
 * HandleCommand reads it back and hands it to OpenScene. A name given to Main goes through a
 * global instead, which HandleScriptOpenApplication reads. Plain keys that routing leaves over go
 * on to the shortcuts, and hiding the opening window is what asks the application to quit.
 */
#include "gallery/GalleryApplication.h"

#include <algorithm>
#include <array>

#include "app/application/SCLLibrary.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLButton.h"
#include "controls/menus/SCLAppCommand.h"
#include "controls/menus/SCLWindowMenu.h"
#include "controls/palettes/SCLDragPaletteContainer.h"
#include "controls/palettes/SCLDragPaletteView.h"
#include "foundation/system/SCLEventMessage.h"
#include "platform/system/Global.h"

SCL_DEFINE_CLASS(GalleryApplication);

namespace {

constexpr OSType kSceneType = FourCC("SCEN");
// The sender's title names the scene.
constexpr OSType kCommandOpenScene = FourCC("Scen");

constexpr float kMargin = 20;
constexpr float kButtonHeight = 28;
constexpr float kButtonGap = 8;
// The palettes of the application description, listed in the window menu.
constexpr std::array<const char16_t*, 4> kPaletteNames = {u"Brush", u"Colour", u"Info", u"Layers"};

// Carries the name from the static Main to HandleScriptOpenApplication, since SCLApplicationMain
// is given no arguments.
std::string& SceneAtLaunch() {
  return platform::Global<std::string, platform::kKeptWhileLoaded, struct SceneAtLaunchTag>();
}

}  // namespace

platform::CFBundleRef GalleryApplication::FindBundle() {
  return platform::CFBundleGetBundleWithIdentifier(u"org.tessary.gallery");
}

std::vector<std::string> GalleryApplication::ListScenes() {
  SCLBundleResources resources(FindBundle());
  const SCLBundleResources::Scope in_use(resources);
  SCLModuleTable modules;
  SCLModule::ReadDescriptors(modules);

  std::vector<std::string> names;
  for (const SCLModuleEntry& module : modules) {
    if (module.type == kSceneType) names.push_back(module.name);
  }
  // Strings compare by character code, so capitals come before small letters: "Zoom" sorts ahead
  // of "arrow".
  std::ranges::sort(names);
  return names;
}

int GalleryApplication::Main(const std::string& first_scene) {
  SceneAtLaunch() = first_scene;
  platform::SetMainBundle(FindBundle());
  return SCLApplicationMain(0, nullptr);
}

SCLModule* GalleryApplication::OpenScene(const std::string& name) {
  // An unknown name leaves an entry that holds null, which a later call for the same name simply
  // reuses.
  std::unique_ptr<SCLModule>& scene = open_scenes_[name];
  // The old windows store their places before the new ones look for them.
  scene.reset();
  scene = SCLModule::CreateObject(name, kSceneType);
  if (scene && !scene->GetWindows().empty()) {
    SCLWindow* window = scene->GetWindows().front();
    window->Show();
    window->Select();
    // Sent after Show and Select, so the main object may count on its window being up. A scene
    // without windows is returned but hears nothing.
    SendControlMessageNoFlag(this, scene->GetMainObject(), kCommandSceneShown);
  }
  return scene.get();
}

void GalleryApplication::OnStart() {
  // Needs at least one window to exist by now; the first is taken for the opening one.
  SCLWindow& opening = *GetWindows().Snapshot().front();
  AddSceneButtons(opening);
  auto* menu = SCLCast<SCLWindowMenu>(SCLMenu::GetWindowMenu());
  if (!menu) return;
  menu->AddWindow(&opening, 0, SCLWindowMenu::kOwnID);
  for (const char16_t* name : kPaletteNames) {
    if (SCLDragPaletteView* palette = SCLDragPaletteView::FindByName(SCLWString(name))) {
      menu->AddPalette(palette, 0, SCLWindowMenu::kOwnID);
    }
  }
}

void GalleryApplication::AddSceneButtons(SCLWindow& window) {
  const SCLSize size = window.GetRootView()->GetSize();
  // Buttons start at the old bottom edge and the window grows to hold them. From a height of 100,
  // two scenes give tops of 100 and 136, top ends at 172, and the new height is 172 - 8 + 20 =
  // 184.
  float top = size.height;
  for (const std::string& name : ListScenes()) {
    auto* button = window.GetRootView()->AddSubview(
        SCLNewView<SCLButton>({kMargin, top, size.width - 2 * kMargin, kButtonHeight}));
    button->SetText(SCLWString(SCLString(name)));
    button->SetTarget(this);
    button->SetCommand(kCommandOpenScene);
    top += kButtonHeight + kButtonGap;
  }
  window.SetSize({size.width, top - kButtonGap + kMargin});
}

bool GalleryApplication::HandleScriptOpenApplication(SCLASMessage& message) {
  if (!SceneAtLaunch().empty()) OpenScene(SceneAtLaunch());
  return Inherited::HandleScriptOpenApplication(message);
}

bool GalleryApplication::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() != kCommandOpenScene) return Inherited::HandleCommand(message);
  auto* button = SCLCast<SCLButton>(message.GetSender());
  if (button && !message.GetFlag()) OpenScene(std::string(SCLString(button->GetText())));
  return true;
}

void GalleryApplication::DoOtherEvent(const platform::EventRecord& event) {
  const bool is_plain_key = event.what == platform::kKeyDown &&
                            !(event.modifiers & (platform::kCmdKey | platform::kControlKey));
  if (!is_plain_key) return Inherited::DoOtherEvent(event);
  SCLEventMessage message(this, event);
  if (RouteMessage(message)) return;
  // The group is settled before the dispatch, as the same key may mean different things in
  // different groups.
  UpdateCurrentShortcutGroup();
  DispatchShortcutKey(message);
}

// The opening window goes only with the gallery, so the documents are asked first: one that
// refuses keeps both. While a modal window is up it stays as well.
bool GalleryApplication::WindowWillHide(SCLWindow*) {
  // With a quit under way the window may go without the documents being asked a second time.
  if (GetState() == SCLRunState::kQuitRequested) return true;
  if (GetState() != SCLRunState::kRunning || !CloseAllDocuments()) return false;
  SendControlMessageNoFlag(this, this, kCommandQuit);
  return GetState() == SCLRunState::kQuitRequested;
}
