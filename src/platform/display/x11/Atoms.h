// The names that the display shares with the desktop and with other programs.
#pragma once

namespace platform::display::x11 {

// One list feeds both the enumeration and the table of names below, so the two cannot drift apart.
// Each entry pairs an enumerator with the exact string that the X server knows, and other programs
// look for the same spelling, so a changed letter would make a different atom. The position of an
// entry is its only link to the rest: Connection interns the names in this order and stores each
// result at the same index. To add an atom, add one line, and keep the backslash on every line but
// the last.
#define TESSARY_X11_ATOMS(ATOM)                          \
  ATOM(kUtf8String, "UTF8_STRING")                       \
  ATOM(kProtocols, "WM_PROTOCOLS")                       \
  ATOM(kDeleteWindow, "WM_DELETE_WINDOW")                \
  ATOM(kTakeFocus, "WM_TAKE_FOCUS")                      \
  ATOM(kIconState, "WM_STATE")                           \
  ATOM(kChangeIconState, "WM_CHANGE_STATE")              \
  ATOM(kMotifHints, "_MOTIF_WM_HINTS")                   \
  ATOM(kName, "_NET_WM_NAME")                            \
  ATOM(kProcessId, "_NET_WM_PID")                        \
  ATOM(kUserTime, "_NET_WM_USER_TIME")                   \
  ATOM(kOpacity, "_NET_WM_WINDOW_OPACITY")               \
  ATOM(kState, "_NET_WM_STATE")                          \
  ATOM(kStateModal, "_NET_WM_STATE_MODAL")               \
  ATOM(kStateHidden, "_NET_WM_STATE_HIDDEN")             \
  ATOM(kStateSkipTaskbar, "_NET_WM_STATE_SKIP_TASKBAR")  \
  ATOM(kType, "_NET_WM_WINDOW_TYPE")                     \
  ATOM(kTypeNormal, "_NET_WM_WINDOW_TYPE_NORMAL")        \
  ATOM(kTypeDialog, "_NET_WM_WINDOW_TYPE_DIALOG")        \
  ATOM(kTypeUtility, "_NET_WM_WINDOW_TYPE_UTILITY")      \
  ATOM(kTypeToolbar, "_NET_WM_WINDOW_TYPE_TOOLBAR")      \
  ATOM(kTypePopupMenu, "_NET_WM_WINDOW_TYPE_POPUP_MENU") \
  ATOM(kTypeTooltip, "_NET_WM_WINDOW_TYPE_TOOLTIP")      \
  ATOM(kTypeDrag, "_NET_WM_WINDOW_TYPE_DND")             \
  ATOM(kFrameExtents, "_NET_FRAME_EXTENTS")              \
  ATOM(kStrut, "_NET_WM_STRUT")                          \
  ATOM(kStrutPartial, "_NET_WM_STRUT_PARTIAL")           \
  ATOM(kActiveWindow, "_NET_ACTIVE_WINDOW")              \
  ATOM(kClientList, "_NET_CLIENT_LIST")                  \
  ATOM(kClientStack, "_NET_CLIENT_LIST_STACKING")        \
  ATOM(kWorkArea, "_NET_WORKAREA")                       \
  ATOM(kCurrentDesktop, "_NET_CURRENT_DESKTOP")          \
  ATOM(kClipboard, "CLIPBOARD")                          \
  ATOM(kPrimary, "PRIMARY")                              \
  ATOM(kTargets, "TARGETS")                              \
  ATOM(kTimestamp, "TIMESTAMP")                          \
  ATOM(kIncremental, "INCR")                             \
  ATOM(kPlainText, "text/plain")                         \
  ATOM(kPlainTextUtf8, "text/plain;charset=utf-8")       \
  ATOM(kUriList, "text/uri-list")                        \
  ATOM(kTransfer, "_TESSARY_TRANSFER")                   \
  ATOM(kDragAware, "XdndAware")                          \
  ATOM(kDragProxy, "XdndProxy")                          \
  ATOM(kDragSelection, "XdndSelection")                  \
  ATOM(kDragTypeList, "XdndTypeList")                    \
  ATOM(kDragEnter, "XdndEnter")                          \
  ATOM(kDragPosition, "XdndPosition")                    \
  ATOM(kDragStatus, "XdndStatus")                        \
  ATOM(kDragLeave, "XdndLeave")                          \
  ATOM(kDragDrop, "XdndDrop")                            \
  ATOM(kDragFinished, "XdndFinished")                    \
  ATOM(kDragActionCopy, "XdndActionCopy")

// Takes the first half of each entry and drops the string.
#define TESSARY_X11_ENUMERATOR(enumerator, name) enumerator,
// The values count up from zero without gaps: kUtf8String is 0, kProtocols is 1 and kDeleteWindow
// is 2. They are indices and not the numbers that the server gives out, so a request needs the
// result of Connection::atom instead.
enum class Atom { TESSARY_X11_ATOMS(TESSARY_X11_ENUMERATOR) };
#undef TESSARY_X11_ENUMERATOR

// Takes the second half of each entry, in the same order.
#define TESSARY_X11_NAME(enumerator, name) name,
// The length of this table also sets the size of the connection's array of atoms, so a new entry
// gets its place there without further changes.
inline constexpr const char* kAtomNames[] = {TESSARY_X11_ATOMS(TESSARY_X11_NAME)};
#undef TESSARY_X11_NAME

#undef TESSARY_X11_ATOMS

}  // namespace platform::display::x11
