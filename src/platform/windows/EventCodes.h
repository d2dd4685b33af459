// The classes, kinds and parameters of events. Those of controls and menus stand with their owners.
#pragma once

#include <cstdint>

#include "platform/Types.h"

namespace platform {

using EventKind = uint32_t;

inline constexpr OSType kEventClassAccessibility = FourCC("acce");
inline constexpr OSType kEventClassAppearance = FourCC("appm");
inline constexpr OSType kEventClassAppleEvent = FourCC("eppc");
inline constexpr OSType kEventClassApplication = FourCC("appl");
inline constexpr OSType kEventClassCommand = FourCC("cmds");
inline constexpr OSType kEventClassControl = FourCC("cntl");
inline constexpr OSType kEventClassKeyboard = FourCC("keyb");
inline constexpr OSType kEventClassMenu = FourCC("menu");
inline constexpr OSType kEventClassMouse = FourCC("mous");
inline constexpr OSType kEventClassService = FourCC("serv");
inline constexpr OSType kEventClassTablet = FourCC("tblt");
inline constexpr OSType kEventClassTextInput = FourCC("text");
inline constexpr OSType kEventClassVolume = FourCC("vol ");
inline constexpr OSType kEventClassWindow = FourCC("wind");

// Mouse events carry the location, the key modifiers and, if there is one, the window.
inline constexpr EventKind kEventMouseDown = 1;  // Also the button and the click count.
inline constexpr EventKind kEventMouseUp = 2;
inline constexpr EventKind kEventMouseMoved = 5;  // Also the tracking region under the mouse.
inline constexpr EventKind kEventMouseDragged = 6;
inline constexpr EventKind kEventMouseEntered = 8;      // Also the tracking region.
inline constexpr EventKind kEventMouseExited = 9;       // Also the tracking region.
inline constexpr EventKind kEventMouseWheelMoved = 10;  // Also the axis and the delta.
// The middle button, which pastes the primary selection where the mouse is. It is never a click.
inline constexpr EventKind kEventMouseMiddleClicked = 12;

// Keyboard events carry the key modifiers; those of keys also the character, the key code and the
// Unicode text.
inline constexpr EventKind kEventRawKeyDown = 1;
inline constexpr EventKind kEventRawKeyRepeat = 2;
inline constexpr EventKind kEventRawKeyUp = 3;
inline constexpr EventKind kEventRawKeyModifiersChanged = 4;

// From an input method: the text, which replaces the previous unconfirmed text, and the fix length.
// That is the size in bytes of the confirmed text: all of it, or 0 while the user is composing.
inline constexpr EventKind kEventTextInputUpdateActiveInputArea = 1;
// Follows a key that no handler took: the text and the keyboard event. Keys such as the arrows
// come as their character codes, and Command keys as their letters.
inline constexpr EventKind kEventTextInputUnicodeForKeyEvent = 2;

inline constexpr EventKind kEventAppActivated = 1;
inline constexpr EventKind kEventAppDeactivated = 2;

// Carries the class and the id of the Apple event that waits.
inline constexpr EventKind kEventAppleEvent = 1;

// Carry an HICommand as the direct object, and the menu context if they come from a menu.
inline constexpr EventKind kEventCommandProcess = 1;
inline constexpr EventKind kEventCommandUpdateStatus = 2;

inline constexpr EventKind kEventServiceCopy = 1;
inline constexpr EventKind kEventServicePaste = 2;
inline constexpr EventKind kEventServiceGetTypes = 3;

// Window events carry the window as the direct object.
inline constexpr EventKind kEventWindowUpdate = 1;
inline constexpr EventKind kEventWindowDrawContent = 2;  // The port is set and the area is erased.
// Also sent when the user activates a window through the desktop, as by a click in its frame.
inline constexpr EventKind kEventWindowActivated = 5;
inline constexpr EventKind kEventWindowDeactivated = 6;
inline constexpr EventKind kEventWindowGetClickActivation = 7;  // Answered in the click activation.
inline constexpr EventKind kEventWindowShown = 24;
inline constexpr EventKind kEventWindowHidden = 25;
inline constexpr EventKind kEventWindowBoundsChanged = 27;  // Attributes and both content bounds.
inline constexpr EventKind kEventWindowResizeStarted = 28;
inline constexpr EventKind kEventWindowResizeCompleted = 29;
inline constexpr EventKind kEventWindowDragStarted = 30;
inline constexpr EventKind kEventWindowDragCompleted = 31;
inline constexpr EventKind kEventWindowClickDragRgn = 32;  // As a mouse-down.
inline constexpr EventKind kEventWindowCollapsed = 67;
inline constexpr EventKind kEventWindowExpanded = 70;
inline constexpr EventKind kEventWindowClose = 72;   // If no handler takes it the window is hidden.
inline constexpr EventKind kEventWindowClosed = 73;  // The window is being disposed of.
inline constexpr EventKind kEventWindowZoom = 75;
inline constexpr EventKind kEventWindowZoomed = 76;
inline constexpr EventKind kEventWindowGetMinimumSize = 81;  // Answered in the dimensions.
inline constexpr EventKind kEventWindowGetMaximumSize = 82;  // Answered in the dimensions.
inline constexpr EventKind kEventWindowConstrain = 83;       // The device and the available bounds.
// As a mouse-down. The standard handler sends it for a click in the content, and controls take it.
inline constexpr EventKind kEventWindowHandleContentClick = 85;
inline constexpr EventKind kEventWindowFocusAcquired = 200;
inline constexpr EventKind kEventWindowFocusRelinquish = 201;
// The region code and a region to fill. See ReshapeCustomWindow.
inline constexpr EventKind kEventWindowGetRegion = 1002;

// Parameter types, with the C++ types that they hold.
inline constexpr OSType kParamTypeAny = FourCC("****");
inline constexpr OSType kParamTypeChar = FourCC("TEXT");              // char
inline constexpr OSType kParamTypeClickActivation = FourCC("clac");   // ClickActivation
inline constexpr OSType kParamTypeCode = FourCC("type");              // OSType
inline constexpr OSType kParamTypeControlRef = FourCC("ctrl");        // ControlRef
inline constexpr OSType kParamTypeEventRef = FourCC("evrf");          // EventRef, retained
inline constexpr OSType kParamTypeHICommand = FourCC("hcmd");         // HICommand
inline constexpr OSType kParamTypeMouseButton = FourCC("mbtn");       // EventMouseButton
inline constexpr OSType kParamTypeMouseTrackingRef = FourCC("mtrf");  // MouseTrackingRef
inline constexpr OSType kParamTypeMouseWheelAxis = FourCC("mwax");    // EventMouseWheelAxis
inline constexpr OSType kParamTypePoint = FourCC("QDpt");             // Point
inline constexpr OSType kParamTypeRect = FourCC("qdrt");              // Rect
inline constexpr OSType kParamTypeRgnHandle = FourCC("rgnh");         // RgnHandle
inline constexpr OSType kParamTypeScrapRef = FourCC("scrp");          // ScrapRef
inline constexpr OSType kParamTypeSInt32 = FourCC("long");            // int32_t
inline constexpr OSType kParamTypeTypeList = FourCC("cfma");          // std::vector<OSType>*
inline constexpr OSType kParamTypeUInt32 = FourCC("magn");            // uint32_t
inline constexpr OSType kParamTypeUnicodeText = FourCC("utxt");       // char16_t[]
inline constexpr OSType kParamTypeWindowRef = FourCC("wind");         // WindowRef
inline constexpr OSType kParamTypeWindowRegionCode = FourCC("wshp");  // WindowRegionCode

// Parameter names, with their types.
inline constexpr OSType kEventParamAEEventClass = FourCC("evcl");     // Code
inline constexpr OSType kEventParamAEEventID = FourCC("evti");        // Code
inline constexpr OSType kEventParamAttributes = FourCC("attr");       // UInt32
inline constexpr OSType kEventParamAvailableBounds = FourCC("avlb");  // Rect
inline constexpr OSType kEventParamClickActivation = FourCC("clac");  // ClickActivation
inline constexpr OSType kEventParamClickCount = FourCC("ccnt");       // UInt32
inline constexpr OSType kEventParamControlRef = FourCC("ctrl");       // ControlRef
inline constexpr OSType kEventParamCurrentBounds = FourCC("crct");    // Rect
inline constexpr OSType kEventParamDevice = FourCC("gdev");  // UInt32: an index into GetScreens()
inline constexpr OSType kEventParamDimensions = FourCC("dims");                  // Point
inline constexpr OSType kEventParamDirectObject = FourCC("----");                // By class
inline constexpr OSType kEventParamKeyCode = FourCC("kcod");                     // UInt32
inline constexpr OSType kEventParamKeyMacCharCodes = FourCC("kchr");             // Char
inline constexpr OSType kEventParamKeyModifiers = FourCC("kmod");                // UInt32
inline constexpr OSType kEventParamKeyUnicodes = FourCC("kuni");                 // UnicodeText
inline constexpr OSType kEventParamMenuContext = FourCC("mctx");                 // UInt32
inline constexpr OSType kEventParamMouseButton = FourCC("mbtn");                 // MouseButton
inline constexpr OSType kEventParamMouseLocation = FourCC("mloc");               // Point, global
inline constexpr OSType kEventParamMouseTrackingRef = FourCC("mtrf");            // MouseTrackingRef
inline constexpr OSType kEventParamMouseWheelAxis = FourCC("mwax");              // MouseWheelAxis
inline constexpr OSType kEventParamMouseWheelDelta = FourCC("mwdl");             // SInt32: up, left
inline constexpr OSType kEventParamPreviousBounds = FourCC("prct");              // Rect
inline constexpr OSType kEventParamRgnHandle = FourCC("rgnh");                   // RgnHandle
inline constexpr OSType kEventParamScrapRef = FourCC("scrp");                    // ScrapRef
inline constexpr OSType kEventParamServiceCopyTypes = FourCC("svsd");            // TypeList
inline constexpr OSType kEventParamServicePasteTypes = FourCC("svpt");           // TypeList
inline constexpr OSType kEventParamTextInputSendFixLen = FourCC("tsfx");         // SInt32
inline constexpr OSType kEventParamTextInputSendKeyboardEvent = FourCC("tske");  // EventRef
inline constexpr OSType kEventParamTextInputSendText = FourCC("tstx");           // UnicodeText
inline constexpr OSType kEventParamWindowRef = FourCC("wind");                   // WindowRef
inline constexpr OSType kEventParamWindowRegionCode = FourCC("wshp");            // WindowRegionCode

enum EventMouseButton : uint16_t { kEventMouseButtonPrimary = 1, kEventMouseButtonSecondary = 2 };
enum EventMouseWheelAxis : uint16_t { kEventMouseWheelAxisX = 0, kEventMouseWheelAxisY = 1 };

// What a click in an inactive window does.
enum ClickActivation : uint32_t {
  kDoNotActivateAndIgnoreClick = 0,
  kDoNotActivateAndHandleClick = 1,
  kActivateAndIgnoreClick = 2,
  kActivateAndHandleClick = 3,
};

// The attributes of a bounds-changed event.
inline constexpr uint32_t kWindowBoundsChangeUserDrag = 1;
inline constexpr uint32_t kWindowBoundsChangeUserResize = 2;
inline constexpr uint32_t kWindowBoundsChangeSizeChanged = 4;
inline constexpr uint32_t kWindowBoundsChangeOriginChanged = 8;
inline constexpr uint32_t kWindowBoundsChangeZoom = 16;

// A command, and the menu item that it comes from if there is one.
struct HICommand {
  uint32_t attributes = 0;
  OSType command_id = 0;
  MenuRef menu = nullptr;
  uint16_t menu_item_index = 0;
};

inline constexpr OSType kHICommandClear = FourCC("clea");
inline constexpr OSType kHICommandCopy = FourCC("copy");
inline constexpr OSType kHICommandCut = FourCC("cut ");
inline constexpr OSType kHICommandPaste = FourCC("past");
inline constexpr OSType kHICommandPreferences = FourCC("pref");
inline constexpr OSType kHICommandQuit = FourCC("quit");
inline constexpr OSType kHICommandRedo = FourCC("redo");
inline constexpr OSType kHICommandSelectAll = FourCC("sall");
inline constexpr OSType kHICommandUndo = FourCC("undo");

inline constexpr uint32_t kMenuContextMenuBar = 1;

}  // namespace platform
