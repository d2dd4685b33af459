#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/basic-controls/SCLControl.h"
#include "platform/draw/Ports.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {

inline constexpr OSType kTestCommand = FourCC("TEST");

// A target that notes the commands that it is sent.
struct CommandRecorder : SCLMessageHandler {
  bool HandleCommand(SCLControlMsg& message) override {
    if (message.GetFlag()) return available;
    commands.push_back(message.GetWhat());
    if (on_command) on_command();
    return true;
  }

  bool available = true;
  std::vector<OSType> commands;
  std::function<void()> on_command;
};

// An active window of 300 x 200 for controls, all of which send kTestCommand to `target`.
class ControlsTest : public ToolkitTest {
 protected:
  static std::unique_ptr<SCLWindow> NewWindow(const SCLRect& frame) {
    auto made = std::make_unique<SCLWindow>();
    made->Create(frame, "Controls", /*visible=*/true, kWindowKindStandard);
    made->Activate(true);
    return made;
  }

  template <typename Control>
  Control* Add(std::unique_ptr<Control> control) {
    control->SetTarget(&target);
    control->SetCommand(kTestCommand);
    Control* added = window->GetRootView()->AddSubview(std::move(control));
    added->InvalidateAll();
    return added;
  }

  Place At(int x, int y) { return In(window->GetWindowRef(), x, y); }

  // What the user sees of an area of the window, row by row, once the program has caught up.
  std::vector<uint32_t> Picture(const SCLRect& area) {
    user.Acts();
    return PictureNow(area);
  }

  // The same while a menu is open, or before the next update.
  std::vector<uint32_t> PictureNow(const SCLRect& area) {
    const platform::PortScope port(platform::GetWindowPort(window->GetWindowRef()));
    const platform::Rect rect = area.ToQDRect();
    std::vector<uint32_t> pixels;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        const platform::RGBColor color = platform::GetCPixel(x, y);
        pixels.push_back((color.red >> 8) << 16 | (color.green >> 8) << 8 | color.blue >> 8);
      }
    }
    return pixels;
  }

  CommandRecorder target;
  std::unique_ptr<SCLWindow> window = NewWindow({100, 100, 300, 200});
};

// The bytes of a stream of that version which holds the object.
inline std::string Stored(SCLObject* object, uint32_t version) {
  SCLObjStream stream;
  stream.OpenNew();
  stream.SetVersion(version);
  stream.WriteObject(object);
  return std::string(stream.GetBytes());
}

// Reads such bytes, which the object must use up.
template <typename T>
std::unique_ptr<T> Restored(const std::string& bytes) {
  SCLObjStream stream;
  stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  std::unique_ptr<T> object = stream.ReadOwnedObject<T>();
  stream.CallAfterRead();
  EXPECT_TRUE(stream.IsAtEnd());
  return object;
}

}  // namespace test
