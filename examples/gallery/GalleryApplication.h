#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/application/SCLApplication.h"
#include "app/application/SCLModule.h"
#include "app/windows/SCLWindowOwner.h"

// Shows a window with a button for each scene, and quits when that is closed.
//
// A scene is a module of type 'SCEN': a layout in resources/gallery and, if it needs code, a file
// <Name>Scene.cpp with the classes that the layout names. Both are picked up by themselves.
class GalleryApplication : public SCLApplication, public SCLWindowOwner {
  SCL_CLASS(GalleryApplication, SCLApplication);

 public:
  // What a scene's main object hears once its first window is shown.
  static constexpr OSType kCommandSceneShown = FourCC("ShSc");

  // Null when the gallery's resources are not installed.
  static platform::CFBundleRef FindBundle();
  // In alphabetical order. The library need not be running.
  static std::vector<std::string> ListScenes();
  // Runs the gallery until it quits, starting with that scene unless the name is empty.
  static int Main(const std::string& first_scene);

  // A scene that is open starts afresh. Null when there is none of that name.
  SCLModule* OpenScene(const std::string& name);

  void OnStart() override;
  void OnTerminate() override { open_scenes_.clear(); }
  bool HandleScriptOpenApplication(SCLASMessage& message) override;
  bool HandleCommand(SCLControlMsg& message) override;

  // A key that no window takes may be a scene's shortcut.
  void DoOtherEvent(const platform::EventRecord& event) override;

  bool WindowWillHide(SCLWindow* window) override;
  void RemoveWindow(SCLWindow*) override {}
  void SetActiveWindow(SCLWindow*) override {}
  SCLPrefSpace* GetPrefSpace() override { return Inherited::GetPrefSpace(); }

 private:
  void AddSceneButtons(SCLWindow& window);

  std::map<std::string, std::unique_ptr<SCLModule>> open_scenes_;
};
