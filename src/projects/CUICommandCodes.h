// The codes of the project browser's commands: those its pages answer, those the dialog's posters
// hand on to them, and the notices they send.
#pragma once

#include "platform/Types.h"

namespace CUICommandCodes {

// Each code is four characters in one OSType, so letter case counts. The values in this list all
// differ, which lets one switch use them as case labels; a new code must keep to that.
inline constexpr OSType kCommandAccept = FourCC("SMOK");
inline constexpr OSType kCommandAddToFavorites = FourCC("ADDF");
inline constexpr OSType kCommandBack = FourCC("GOBK");
inline constexpr OSType kCommandCancelled = FourCC("CBCL");
inline constexpr OSType kCommandChapterNotice = FourCC("CHBV");
inline constexpr OSType kCommandCheckIn = FourCC("CKIN");
inline constexpr OSType kCommandConnectTo = FourCC("CONN");
// Not the same value as the alternates dialog's kCommandRemove, which is "dele".
inline constexpr OSType kCommandDelete = FourCC("DLTE");
inline constexpr OSType kCommandDeleteAll = FourCC("DLAL");
inline constexpr OSType kCommandDeletePermanently = FourCC("DLTP");
inline constexpr OSType kCommandEditProperties = FourCC("EDPJ");
inline constexpr OSType kCommandFileInfoArea = FourCC("FIAR");
inline constexpr OSType kCommandFind = FourCC("FIND");
inline constexpr OSType kCommandForward = FourCC("GOFW");
// The four view codes share their first three letters and differ in the last: SWVI, SWVD, SWVT and
// SWVS. Compare the whole value.
inline constexpr OSType kCommandIconView = FourCC("SWVI");
inline constexpr OSType kCommandListView = FourCC("SWVD");
inline constexpr OSType kCommandLocationChanged = FourCC("LIOP");
inline constexpr OSType kCommandMarkInUse = FourCC("MIUB");
inline constexpr OSType kCommandNewFolder = FourCC("NFDR");
inline constexpr OSType kCommandNewProject = FourCC("NWPJ");
inline constexpr OSType kCommandOpenContainingFolder = FourCC("REVL");
inline constexpr OSType kCommandOpenItem = FourCC("OPAT");
inline constexpr OSType kCommandRefresh = FourCC("RESH");
inline constexpr OSType kCommandRefreshView = FourCC("STBL");
// Connecting and reconnecting have separate codes but share the body ConnectTo, which tells them
// apart by the kConnectReconnect bit in its options.
inline constexpr OSType kCommandReconnectTo = FourCC("RCON");
inline constexpr OSType kCommandRemoveFromList = FourCC("RLST");
inline constexpr OSType kCommandRestore = FourCC("UDLT");
inline constexpr OSType kCommandRevert = FourCC("RVRT");
inline constexpr OSType kCommandRevokeLogin = FourCC("CRVL");
// The body ShareProject is not told a code: it picks the direction for each project from IsShared,
// not from whether sharing or unsharing was asked for.
inline constexpr OSType kCommandShareProject = FourCC("SHPJ");
inline constexpr OSType kCommandShowDeleted = FourCC("SHDE");
inline constexpr OSType kCommandShowInExplorer = FourCC("SHEX");
inline constexpr OSType kCommandShowVersions = FourCC("SHVS");
inline constexpr OSType kCommandSplit = FourCC("SPLT");
inline constexpr OSType kCommandSynchronize = FourCC("SYNC");
inline constexpr OSType kCommandSystemDialog = FourCC("BNLC");
inline constexpr OSType kCommandThumbnailView = FourCC("SWVT");
inline constexpr OSType kCommandTileView = FourCC("SWVS");
inline constexpr OSType kCommandUnshareProject = FourCC("USPJ");
inline constexpr OSType kCommandUnusedT = FourCC("SHTM");
inline constexpr OSType kCommandUnusedX = FourCC("SHXM");

}  // namespace CUICommandCodes
