// The command and broadcast codes that several classes share. A code that one class owns stands
// beside that class.
#pragma once

#include "platform/Types.h"

// The what code of a message that has nothing to say, and the command of a new control.
inline constexpr OSType kCommandNull = FourCC("SNUL");

// The standard commands. Each has a hook of its own in SCLMessageHandler.
inline constexpr OSType kCommandNew = FourCC("NEW ");
inline constexpr OSType kCommandOpen = FourCC("OPEN");
inline constexpr OSType kCommandClose = FourCC("CLOS");
inline constexpr OSType kCommandPrint = FourCC("PRIT");
inline constexpr OSType kCommandSave = FourCC("SAVE");
inline constexpr OSType kCommandSaveAs = FourCC("SVAS");
inline constexpr OSType kCommandQuit = FourCC("QUIT");
inline constexpr OSType kCommandUndo = FourCC("UNDO");
inline constexpr OSType kCommandCut = FourCC("CUT ");
inline constexpr OSType kCommandCopy = FourCC("COPY");
inline constexpr OSType kCommandPaste = FourCC("PAST");
inline constexpr OSType kCommandClear = FourCC("DELE");
inline constexpr OSType kCommandSelectAll = FourCC("SSAL");
inline constexpr OSType kCommandDeselectAll = FourCC("DSAL");
inline constexpr OSType kCommandDuplicate = FourCC("DPLC");

// The command of an SCLDelegateMsg.
inline constexpr OSType kCommandDelegate = FourCC("DMSG");

// Windows. The first three end a modal run with 1, 0 and 2.
inline constexpr OSType kCommandOK = FourCC("SMOK");
inline constexpr OSType kCommandCancel = FourCC("SMCA");
inline constexpr OSType kCommandOther = FourCC("SMOT");
inline constexpr OSType kCommandHideWindow = FourCC("WCLS");
inline constexpr OSType kCommandFrontAndActivate = FourCC("FRAC");

// Views and controls.
inline constexpr OSType kCommandShow = FourCC("SHOW");
inline constexpr OSType kCommandHide = FourCC("HIDE");
inline constexpr OSType kCommandClick = FourCC("CLCK");
inline constexpr OSType kCommandTakeFloatValue = FourCC("TFLV");
inline constexpr OSType kCommandTakeLongValue = FourCC("TLOV");
// A query is answered with a font as the sender; the command applies its sender, a font.
inline constexpr OSType kCommandFont = FourCC("FONT");

// Contextual menus: who takes the menu, then the items for a click or for a program's request.
inline constexpr OSType kCommandContextMenuTarget = FourCC("cMMT");
inline constexpr OSType kCommandContextMenuForClick = FourCC("cMMS");
inline constexpr OSType kCommandContextMenuForRequest = FourCC("cMMC");

// The application.
inline constexpr OSType kCommandPageSetup = FourCC("PASE");
inline constexpr OSType kCommandResetPalettes = FourCC("TP00");

// The undo manager's commands, and what it broadcasts.
inline constexpr OSType kCommandUndoAction = FourCC("uMI+");
inline constexpr OSType kCommandRedoAction = FourCC("rMI+");
inline constexpr OSType kCommandGetUndoManager = FourCC("uMg6");
inline constexpr OSType kCommandTransaction = FourCC("UnTR");
inline constexpr OSType kBroadcastActionDone = FourCC("UnDD");
inline constexpr OSType kBroadcastActionUndone = FourCC("UnDU");
inline constexpr OSType kBroadcastActionRedone = FourCC("UnDR");
