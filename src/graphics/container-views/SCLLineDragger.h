#pragma once

#include <cstdint>

#include "foundation/object/SCLMessageHandler.h"
#include "foundation/system/SCLGeometry.h"
#include "graphics/views/SCLAutoScrollTarget.h"
#include "platform/draw/Regions.h"
#include "platform/windows/Windows.h"

class SCLView;
class SCLWindow;

// What a dragger sends besides kCommandLineTest, kCommandLineEnter and kCommandLineContinue.
inline constexpr OSType kCommandLineExit = FourCC("LIEX");
// A view that handles this takes the released line. The window gets it however the drag ends.
inline constexpr OSType kCommandLineRelease = FourCC("LIFE");
inline constexpr OSType kCommandLineAccepted = FourCC("LIAC");
inline constexpr OSType kCommandLineRejected = FourCC("LIRJ");
// Lets the tabs of another window than the line's own switch under it.
inline constexpr OSType kCommandLineHover = FourCC("LISW");
inline constexpr OSType kCommandLineHoverAlternate = FourCC("LIsw");
inline constexpr OSType kCommandLineDefault = FourCC("LICL");

// Sent to a dragger. SCLLineDragger does not know the alternates.
inline constexpr OSType kCommandHideLine = FourCC("LIOF");
inline constexpr OSType kCommandShowLine = FourCC("LION");
inline constexpr OSType kCommandHideLineAlternate = FourCC("LIof");
inline constexpr OSType kCommandShowLineAlternate = FourCC("LIon");

// Prefers floating windows, and then document windows, to any other.
platform::WindowHit FindWindowUnderPoint(platform::Point global);

// Stretches a line from a point to the mouse, over all windows, and tells the window and the view
// under its end. A view takes part by handling kCommandLineTest.
class SCLLineDragger : public SCLMessageHandler {
  SCL_CLASS(SCLLineDragger, SCLMessageHandler);

 public:
  struct Target {
    SCLWeakRef<SCLWindow> window;
    SCLWeakRef<SCLView> view;
  };

  // Runs a whole drag from a point of the window, and answers whether a view took the line.
  static bool TrackLine(intptr_t owner, SCLPoint point, SCLWindow& window);
  // The dragger that was initialised last, while it lives.
  static SCLLineDragger* GetActive();
  // These only set a mark, for subclasses that draw the line themselves.
  static void HideLine();
  static void ShowLine();

  SCLLineDragger() = default;

  void Init() override;
  // The owner means nothing to the dragger, and neither do the command and the flag.
  virtual void InitWithOwner(intptr_t owner);
  intptr_t GetOwner() const { return owner_; }
  void SetCommand(OSType command) { command_ = command; }
  OSType GetCommand() const { return command_; }
  void SetFlag(bool flag) { flag_ = flag; }
  bool GetFlag() const { return flag_; }
  bool IsLineHidden() const { return line_hidden_; }

  // Each answers whether the line was accepted.
  virtual bool TrackFrom(SCLPoint point, SCLWindow& window);
  virtual bool Track(platform::Point global) { return TrackLoop(global); }
  virtual bool TrackLoop(platform::Point global);

  virtual Target FindTargetAt(SCLPoint global);
  // The first view of the subtree, children before their parent, that wants the line there.
  virtual SCLView* FindTargetInView(SCLView& view, SCLPoint in_window, SCLPoint global);
  virtual bool SendLineMessage(SCLPoint global, SCLView& view, OSType command);

  // Where the last message was sent for: in its receiver's coordinates, and on the screen.
  SCLPoint GetLocalPoint() const { return local_point_; }
  SCLPoint GetGlobalPoint() const { return global_point_; }
  void SetGlobalPoint(SCLPoint point) { global_point_ = point; }
  // The ends of the line, on the screen.
  SCLPoint GetStartPoint() const { return QDPointToSCLPoint(start_); }
  void OffsetStartPoint(float dx, float dy);
  void SetCurrentPoint(platform::Point point) { current_ = point; }

  // For drawing the line into a port, in place of the overlay. What is drawn twice is gone.
  void SetDrawingPort(platform::GrafPtr port) { drawing_port_ = port; }
  virtual void PreparePen();
  // The region is copied.
  void SetClipRegion(const platform::Region* region);
  void ClipToDesktop();
  virtual void DrawLine(platform::Point from, platform::Point to);
  virtual void BlinkLine(platform::Point from, platform::Point to);
  virtual void AnimateLineBack(platform::Point start, platform::Point end);

  bool HandleCommand(SCLControlMsg& message) override;

 private:
  void ChangeTarget(const Target& found, SCLPoint global);
  void Follow(platform::Point global);
  bool TellWindow(OSType command);
  bool TellView(SCLPoint global, OSType command);

  intptr_t owner_ = 0;
  OSType command_ = kCommandLineDefault;
  bool flag_ = false;
  bool line_hidden_ = false;
  SCLPoint local_point_;
  SCLPoint global_point_;
  platform::Point start_;
  platform::Point current_;
  platform::GrafPtr drawing_port_ = nullptr;
  SCLWeakRef<SCLWindow> source_window_;
  Target target_;
};
