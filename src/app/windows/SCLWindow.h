#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/windows/SCLWindowKind.h"
#include "foundation/containers/SCLList.h"
#include "foundation/object/SCLMessageHandler.h"
#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"
#include "platform/windows/Windows.h"

class SCLButton;
class SCLCursor;
class SCLModule;
class SCLPrefSpace;
class SCLSlider;
class SCLView;
class SCLWindowOwner;
struct SCLModalSession;

inline constexpr OSType kCommandRunModal = FourCC("RUNM");
// What a window sends its key target for every key, unless it is given another command.
inline constexpr OSType kCommandWindowKey = FourCC("WIKY");

// What a window sends itself before and after the user moves or resizes it.
inline constexpr OSType kCommandEnterSizeMove = FourCC("ENSM");
inline constexpr OSType kCommandExitSizeMove = FourCC("EXSM");

// What it then sends its parent window.
inline constexpr OSType kCommandChildResized = FourCC("WSIZ");
inline constexpr OSType kCommandChildDragged = FourCC("WDRG");
inline constexpr OSType kCommandChildZoomed = FourCC("WZOM");

// The results with which kCommandCancel, kCommandOK and kCommandOther end a modal run.
inline constexpr int32_t kModalResultCancel = 0;
inline constexpr int32_t kModalResultOK = 1;
inline constexpr int32_t kModalResultOther = 2;

enum class SCLDialogButton { kCancel = 0, kDefault = 1 };

// From the left edge of the leftmost of some views to the right edge of the rightmost.
struct SCLHorizontalReach {
  float left = 0;
  float right = 0;
};

// Of the content.
struct SCLSizeLimits {
  SCLSize minimum = {100, 50};
  SCLSize maximum = {1000, 1000};

  friend constexpr bool operator==(const SCLSizeLimits&, const SCLSizeLimits&) = default;
};

// What the toolbox is asked for to make a window of some kind.
struct SCLWindowStyle {
  platform::WindowClass window_class = platform::kDocumentWindowClass;
  platform::WindowAttributes attributes = platform::kWindowNoAttributes;
  bool frameless = false;

  friend constexpr bool operator==(const SCLWindowStyle&, const SCLWindowStyle&) = default;
};

// A toolbox window with a tree of views in it. It is made usable by Create, or by Read, and from
// then on stands in the list of shown windows or in that of hidden ones.
//
// A window owns its root view and its cursor. Whatever else it refers to is borrowed, and is
// forgotten when that is deleted. Frames are those of the content, in global coordinates.
class SCLWindow : public SCLMessageHandler {
  SCL_CLASS(SCLWindow, SCLMessageHandler);

 public:
  // A stored window with this id is only a store of views. It lives in the hidden host window.
  static constexpr OSType kHiddenHostID = 0xC3C3C3C3;
  static constexpr size_t kMaxNameLength = 33;

  // The key options: what kCommandWindowKey does. Enter is as Return, Command-period as Escape.
  static constexpr uint32_t kReturnEndsModal = 1;
  static constexpr uint32_t kEscapeCancelsModal = 2;
  static constexpr uint32_t kReturnClicksDefault = 4;
  static constexpr uint32_t kEscapeClicksCancel = 8;
  static constexpr uint32_t kAnyKeyEndsModal = 16;
  static constexpr uint32_t kAnyKeyCancelsModal = 32;

  // ---- All windows ----

  // The shown windows from front to back, and the others.
  static const SCLListOf<SCLWindow>& GetWindowList();
  static const SCLListOf<SCLWindow>& GetHiddenWindowList();
  static std::unique_ptr<SCLListOf<SCLWindow>> GetVisibleDocumentWindows();

  // Either may be null. The first never floats.
  static SCLWindow* GetActiveWindow();
  static SCLWindow* GetActiveFloatingWindow();

  // Hidden windows are skipped on purpose: events for them belong to the host.
  static SCLWindow* FindByWindowRef(platform::WindowRef ref);
  // Prefers the content of a dialog, a floating window and a document, in that order, to whatever
  // else lies there.
  static platform::WindowHit FindWindowAt(platform::Point global);
  // The view there that accepts the drag, or null.
  static SCLView* FindViewAtGlobalPoint(platform::Point global, SCLDragMessage& drag, OSType kind);

  // The application came to the front, or left it.
  static void SuspendResumeWindows(bool resume);
  // Frees what windows share, once the last of them is gone.
  static void DisposeStatics();

  static SCLWindowStyle MapKindToWindowClass(SCLWindowKind kind, SCLWindowLayer layer);
  static platform::WindowRef CreateFramelessWindow(const platform::Rect& bounds);
  static void EmbedControlInWindow(platform::ControlRef control, platform::WindowRef window);

  // Where a floating window's content goes when it is dragged to `proposed`: against a screen edge,
  // the toolbar or another floating window if one is near. A window with a handler does not snap.
  static SCLPoint SnapWindowPosition(const SCLWindow& window, SCLPoint proposed);

  // ---- Life ----

  SCLWindow();

  // Creates a small, visible document window.
  void Init() override;
  // Takes the place of Init. False when the toolbox has no window to give; the object then has a
  // root view, and stays hidden.
  virtual bool Create(const SCLRect& frame, const SCLString& title, bool visible,
                      SCLWindowKind kind, SCLWindowLayer layer = SCLWindowLayer::kDocument,
                      bool hides_on_deactivate = false);
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  // A window that is read as visible is not on the screen yet; its loader places and shows it.
  void Read(SCLObjStream& stream) override;
  // Comes before the views' own, in which they lay themselves out.
  void AfterReadAll() override;

  // Null when the window could not be made.
  virtual platform::WindowRef GetWindowRef() const { return window_; }
  platform::WindowRef GetCarbonWindow() const { return GetWindowRef(); }
  // The toolbox's handler that brings the window its events. A view may add event types to it.
  platform::EventHandlerRef GetEventHandlerRef() const { return event_handler_; }
  // Where the views draw: the window's port, or the page while a print session is set.
  platform::GrafPtr GetPort() const;
  // The port of the page that is being printed, or null.
  void SetPrintSession(platform::GrafPtr page) { print_port_ = page; }
  // Answers whether the window has one now.
  virtual bool CreateRootControl();
  // Moves the window into a new toolbox window of that style, keeping its views and controls.
  void ReplaceWindowRef(const SCLWindowStyle& style);

  // Null only before Create or Read, and after Finalize.
  virtual SCLView* GetRootView() const { return root_view_.get(); }

  // ---- Properties ----

  virtual SCLWindowKind GetWindowKind() const { return kind_; }
  // Replaces the toolbox window.
  virtual void SetWindowKind(SCLWindowKind kind);
  // A floating window's grow box is its own, so this changes only the kind word and the box.
  void SetResizableKind(bool resizable);
  virtual SCLWindowLayer GetLayer() const { return layer_; }
  // A window that has a parent lies with the documents.
  virtual SCLWindowLayer GetEffectiveLayer() const;
  virtual void SetLayer(SCLWindowLayer layer);
  bool IsFloating() const { return GetEffectiveLayer() == SCLWindowLayer::kFloating; }

  virtual SCLWindow* GetParentWindow() const { return parent_.get(); }
  // A dialog also exchanges its toolbox window for a document's.
  virtual void SetParentWindow(SCLWindow* parent);
  // A child window behaves as one that has a parent, and hides without asking its handler.
  virtual bool IsChildWindow() const { return false; }

  SCLWString GetTitle() const;
  void SetTitle(const SCLWString& title);
  // In the application's encoding. The buffer gets what fits, up to 255 characters, and a NUL.
  void GetTitle(SCLString& title) const;
  void GetTitle(std::span<char> buffer) const;
  void SetTitle(const char* title);

  // It gets the messages that the window leaves, and may be an SCLWindowOwner.
  virtual SCLMessageHandler* GetHandler() const { return handler_.get(); }
  virtual void SetHandler(SCLMessageHandler* handler) { handler_ = handler; }
  // The handler's if that is an SCLWindowOwner, else the application's. May be null.
  SCLPrefSpace* GetPrefSpace() const;
  // It may unload itself when the window hides.
  void SetOwnerModule(SCLModule* module);
  SCLModule* GetOwnerModule() const;

  bool GetHidesOnDeactivate() const { return hides_on_deactivate_; }
  void SetHidesOnDeactivate(bool hides) { hides_on_deactivate_ = hides; }
  bool IsInitiallyVisible() const { return initially_visible_; }
  void SetInitiallyVisible(bool visible) { initially_visible_ = visible; }

  // These are only kept, for the window's users.
  intptr_t GetUserValue() const { return user_value_; }
  void SetUserValue(intptr_t value) { user_value_ = value; }
  const SCLRect& GetStoredRect() const { return stored_rect_; }
  void SetStoredRect(const SCLRect& rect) { stored_rect_ = rect; }
  // Whether the focused text field shows its ring while the window is active. A subclass may turn
  // it off.
  virtual bool GetTextInputFlag() const { return true; }

  // ---- Showing and activation ----

  virtual bool IsVisible() const { return visible_; }
  virtual void Show();
  // Shows it in front of its layer, and leaves the active window and the keys where they are.
  void ShowWithoutActivating();
  // The handler may refuse, or delete the window. Hiding the modal window cancels its run.
  virtual void Hide();
  virtual void SetVisible(bool visible);
  // Hides the window without asking its owner, closing its document, ending its modal run or
  // unloading its module.
  void Withdraw();

  // To the front of its layer.
  virtual void BringToFront();
  virtual void Activate(bool active);
  // Brings it to the front and activates it.
  virtual void Select();
  virtual bool IsHilited() const { return hilited_; }
  virtual void SetHilite(bool hilited);

  // ---- Geometry ----

  virtual SCLRect GetFrame() const;
  virtual void SetFrame(const SCLRect& frame);
  virtual void MoveTo(SCLPoint origin);
  virtual void MoveBy(SCLPoint delta);
  // The root view follows.
  virtual void SetSize(SCLSize size);
  virtual void ResizeBy(SCLSize delta);
  virtual void Zoom(platform::WindowPartCode part);
  // Follows the mouse from a press at the global point.
  virtual void DragWindow(platform::Point start);

  virtual SCLSizeLimits GetSizeLimits() const { return limits_; }
  virtual void SetSizeLimits(SCLSize minimum, SCLSize maximum);
  // Once the views of a window that was read have laid themselves out: widens the window by as much
  // as they have grown beyond the margins that they had before, so that a long translation keeps
  // them.
  void KeepStoredMargins();
  // While set, the root view does not follow the changes that the toolbox reports.
  void SetSuppressBoundsRelayout(bool suppress) { suppress_relayout_ = suppress; }

  // In window coordinates.
  virtual SCLRect GetContentRect() const;
  virtual platform::Rect GetGrowBoxRect() const;
  // True while the window is collapsed.
  bool HasEmptyContentRegion() const;

  // Both answer whole pixels.
  [[nodiscard]] virtual SCLPoint GlobalToLocal(SCLPoint global) const;
  [[nodiscard]] virtual SCLPoint LocalToGlobal(SCLPoint local) const;

  // ---- Placement ----

  // The key of the saved placement; without one nothing is saved. It is cut to kMaxNameLength.
  const std::string& GetName() const { return name_; }
  void SetName(std::string_view name);
  virtual void SavePlacement();
  // Restoring the visibility changes IsVisible, and leaves the screen to the caller.
  virtual void RestorePlacement(bool restore_visibility);

  // With automatic placement, centres the window on the main screen, or puts it in the upper part.
  // Show calls it.
  virtual void PlaceOnScreen();
  void SetAutoPlacement(bool automatic, bool upper_third);
  bool GetAutoPlacement() const { return auto_placement_; }
  bool GetUpperThirdPlacement() const { return upper_third_placement_; }

  // ---- Drawing ----

  virtual void Draw();
  // Only a resizable floating window has one of its own.
  virtual void DrawGrowBox();

  // These do not nest. Prefer a platform::PortScope with GetPort.
  virtual void SetPortToWindow();
  virtual void RestorePort();

  // Between these, drawing goes into a map that all windows share, which starts with the window's
  // pixels within the region's bounds. The copies bring it back.
  virtual void BeginOffscreenDrawing(const platform::Region* region);
  virtual void EndOffscreenDrawing();
  void CopyOffscreenToWindow();
  void CopyOffscreenToWindow(const platform::Rect& rect);
  void CopyOffscreenToWindow(const platform::Region* region);

  // The cursor of the view under the event, else the window's own. May be null.
  virtual SCLCursor* GetCursorForEvent(const platform::EventRecord& event);
  virtual void SetWindowCursor(std::unique_ptr<SCLCursor> cursor);

  // ---- Modal runs. SCLApplication describes them. ----

  virtual int32_t RunModal();
  virtual void EndModal(int32_t result);
  virtual SCLModalSession BeginModalSession();
  virtual bool ModalSessionStep(bool may_sleep = false);
  virtual int32_t EndModalSession(const SCLModalSession& session);

  // ---- Keys ----

  virtual SCLMessageHandler* GetKeyFocus() const { return key_focus_.get(); }
  virtual void SetKeyFocus(SCLMessageHandler* view);
  // With nothing focused, Tab focuses the first view in reading order and Shift-Tab the last.
  // Otherwise the focused view moves the focus itself.
  bool MoveKeyFocus(SCLMessageHandler* candidate, bool forward) override;

  // The target gets the command for each key that the key focus leaves, and may ask for the event
  // meanwhile. At other times that is null.
  SCLMessageHandler* GetKeyTarget() const { return key_target_.get(); }
  void SetKeyTarget(SCLMessageHandler* target) { key_target_ = target; }
  OSType GetKeyCommand() const { return key_command_; }
  void SetKeyCommand(OSType command) { key_command_ = command; }
  SCLEventMessage* GetKeyEvent() const { return key_event_; }
  uint32_t GetKeyOptions() const { return key_options_; }
  void SetKeyOptions(uint32_t options) { key_options_ = options; }
  // What kEscapeCancelsModal ends the run with: Cancel unless the window says otherwise, for a
  // dialog whose harmless end has no button.
  int32_t GetEscapeResult() const { return escape_result_; }
  void SetEscapeResult(int32_t result) { escape_result_ = result; }

  // Also sets the key option that clicks the button. A default button grows to hold its ring.
  virtual void SetDialogButton(SCLButton* button, SCLDialogButton which);
  SCLButton* GetDialogButton(SCLDialogButton which) const;

  // ---- Events and messages ----

  // Offers the message to the key focus and its ancestors, the window, and then the handler.
  virtual bool DispatchMessage(SCLMessage& message);
  using SCLMessageHandler::HandleMouseDown;
  virtual void HandleMouseDown(const platform::EventRecord& event, platform::WindowPartCode part);
  // The nearest enabled slider to the right of the point, or below it if `horizontal`.
  virtual SCLSlider* FindWheelSlider(SCLPoint point, bool horizontal);

  bool HandleWindowEvent(SCLCarbonEvent& event) override;
  bool HandleMouseEvent(SCLCarbonEvent& event) override;
  bool HandleUpdate(SCLEventMessage& event) override;
  bool HandleKey(SCLEventMessage& event) override;

  bool HandleCommand(SCLControlMsg& message) override;
  bool DoOpen(SCLControlMsg& message) override;
  bool DoClose(SCLControlMsg& message) override;
  // The root view prints itself.
  bool DoPrint(SCLControlMsg& message) override;

  SCLMessageHandler* GetScriptElementByName(OSType element_class, std::string_view name) override;
  bool GetScriptProperty(OSType property, SCLASMessage& message) override;
  bool SetScriptProperty(OSType property, SCLASMessage& message) override;
  bool HandleScriptClose(SCLASMessage& message) override;
  bool HandleScriptOpen(SCLASMessage& message) override;
  bool HandleScriptOtherEvent(SCLASMessage& message) override;

 protected:
  // Answers a new toolbox window that has been through AttachWindowRef, or null.
  virtual platform::WindowRef CreateCarbonWindow(platform::WindowClass window_class,
                                                 platform::WindowAttributes attributes,
                                                 const platform::Rect& bounds);
  // Has the toolbox window's events, drags and help requests come here, in place of the former
  // one's. It does not store the reference.
  virtual void AttachWindowRef(platform::WindowRef ref);

  // Takes the place of Create for a subclass whose toolbox window someone else makes and disposes
  // of. It makes the root view, and lists the window: as the hindmost if it is visible.
  void InitWithWindowRef(platform::WindowRef ref, SCLWindowKind kind, const SCLRect& root_frame,
                         bool visible);

 private:
  SCLWindowOwner* GetOwner() const;
  bool HasKind(SCLWindowKind bit) const { return (kind_ & bit) != 0; }
  bool IsDependent() const { return IsChildWindow() || GetParentWindow(); }

  SCLWindowStyle SettleStyle();
  platform::WindowRef CreateStyledWindow(const SCLWindowStyle& style, const platform::Rect& bounds);
  void ReleaseWindowRef();
  void CreateRootView(const SCLRect& frame);
  void PublishSizeLimits();
  void FinishBuilding();

  void SetListed(bool visible);
  void SetActiveState(bool active);
  void TellOwnerOfActivation();
  void ActivateFloating();
  void DeactivateFloating();
  void ActivateNonFloating();
  void DeactivateNonFloating();
  static void DropActiveFloatingWindow();

  void DragFloating(platform::Point start);
  void KeepBelowToolbar();
  void ResizeRootView(SCLSize size);
  void ConstrainRestoredFrame(const SCLRect& frame);
  void InvalidateContent();

  bool HandleClickActivation(SCLCarbonEvent& event);
  bool HandleBoundsChanged(SCLCarbonEvent& event);
  bool HandleConstrain(SCLCarbonEvent& event);
  bool HandleCollapsed();
  void FollowDesktopActivation();
  bool YieldFocusToFloatingWindow();
  void FinishSizeMove(OSType command_for_parent);
  bool HandleWheel(SCLCarbonEvent& event);
  bool IsInGrowCorner(platform::Point global) const;
  void ActivateFloatingForClick(const platform::EventRecord& event, platform::WindowPartCode part);
  bool ActivateNonFloatingForClick(const platform::EventRecord& event,
                                   platform::WindowPartCode part);
  void HandleContentClick(const platform::EventRecord& event);
  bool ApplyKeyOptions();

  void WriteTitle(SCLObjStream& stream) const;
  void WriteMinimumWidth(SCLObjStream& stream) const;
  void ReadWindowRef(const platform::Rect& bounds);
  void ReadObjects(SCLObjStream& stream);
  void NoteStoredMargins();
  bool ReadVisibility(SCLObjStream& stream, bool visible);
  void ReadKeyFields(SCLObjStream& stream);
  void ReadMinimumWidth(SCLObjStream& stream);

  platform::WindowRef window_ = nullptr;
  bool borrows_window_ = false;
  platform::EventHandlerRef event_handler_ = nullptr;
  platform::GrafPtr print_port_ = nullptr;
  platform::GrafPtr saved_port_ = nullptr;

  SCLWindowKind kind_ = kWindowKindStandard;
  SCLWindowLayer layer_ = SCLWindowLayer::kDocument;
  SCLSizeLimits limits_;
  std::string name_;

  std::unique_ptr<SCLView> root_view_;
  std::unique_ptr<SCLCursor> cursor_;
  SCLWeakRef<SCLWindow> parent_;
  SCLWeakRef<SCLMessageHandler> handler_;
  SCLWeakRef<SCLModule> owner_module_;

  SCLWeakRef<SCLMessageHandler> key_focus_;
  SCLWeakRef<SCLMessageHandler> key_target_{this};
  OSType key_command_ = kCommandWindowKey;
  SCLEventMessage* key_event_ = nullptr;
  uint32_t key_options_ = 0;
  int32_t escape_result_ = kModalResultCancel;
  SCLWeakRef<SCLButton> cancel_button_;
  SCLWeakRef<SCLButton> default_button_;

  intptr_t user_value_ = 0;
  SCLRect stored_rect_;
  // Of the root view's views before they laid themselves out, until KeepStoredMargins.
  std::optional<SCLHorizontalReach> stored_reach_;

  bool visible_ = false;
  bool initially_visible_ = true;
  bool hilited_ = false;
  bool hides_on_deactivate_ = false;
  bool auto_placement_ = false;
  bool upper_third_placement_ = false;
  bool suppress_relayout_ = false;
  bool being_destroyed_ = false;
};
