// The result codes of the toolbox.
#pragma once

#include <cstdint>

namespace platform {

using OSErr = int16_t;
using OSStatus = int32_t;

// General
inline constexpr OSErr kNoErr = 0;
inline constexpr OSErr kUnimplementedErr = -4;
inline constexpr OSErr kParamErr = -50;
inline constexpr OSErr kMemFullErr = -108;
inline constexpr OSErr kUserCanceledErr = -128;

// Files
inline constexpr OSErr kDiskFullErr = -34;
inline constexpr OSErr kNoSuchVolumeErr = -35;
inline constexpr OSErr kIOErr = -36;
inline constexpr OSErr kBadNameErr = -37;
inline constexpr OSErr kEndOfFileErr = -39;
inline constexpr OSErr kPositionErr = -40;
inline constexpr OSErr kTooManyFilesOpenErr = -42;
inline constexpr OSErr kFileNotFoundErr = -43;
inline constexpr OSErr kFileLockedErr = -45;
inline constexpr OSErr kVolumeLockedErr = -46;
inline constexpr OSErr kFileBusyErr = -47;
inline constexpr OSErr kDuplicateNameErr = -48;
inline constexpr OSErr kOpenForWritingErr = -49;
inline constexpr OSErr kRefNumErr = -51;
inline constexpr OSErr kPermissionErr = -54;
inline constexpr OSErr kWritePermissionErr = -61;
inline constexpr OSErr kFolderNotFoundErr = -120;
inline constexpr OSErr kBadMoveErr = -122;  // a folder into itself or a folder inside it
inline constexpr OSErr kNotAFileErr = -1302;
inline constexpr OSErr kDifferentVolumeErr = -1303;
inline constexpr OSErr kBadFSRefErr = -1401;
inline constexpr OSErr kNotAFolderErr = -1407;
inline constexpr OSErr kBufferTooSmallErr = -1410;
inline constexpr OSErr kNameTooLongErr = -1411;
inline constexpr OSErr kNoMoreItemsErr = -1417;
inline constexpr OSErr kFSRefsDifferentErr = -1420;
inline constexpr OSErr kNoPathErr = -4960;
inline constexpr OSErr kAccessDeniedErr = -5000;
inline constexpr OSErr kItemNotFoundErr = -5012;

// Resources
inline constexpr OSErr kResNotFoundErr = -192;
inline constexpr OSErr kResFileNotFoundErr = -193;
inline constexpr OSErr kAddResFailedErr = -194;
inline constexpr OSErr kRemoveResFailedErr = -196;
inline constexpr OSErr kMapReadErr = -199;

// Text
inline constexpr OSErr kPropertyListErr = -4970;

// Apple events and processes
inline constexpr OSErr kProcessNotFoundErr = -600;
inline constexpr OSErr kPortNotFoundErr = -903;
inline constexpr OSErr kPortSendFailedErr = -925;
inline constexpr OSErr kAECoercionFailErr = -1700;
inline constexpr OSErr kAEDescNotFoundErr = -1701;
inline constexpr OSErr kAEWrongDataTypeErr = -1703;
inline constexpr OSErr kAEEventNotHandledErr = -1708;
inline constexpr OSErr kAEUnknownSendModeErr = -1710;
inline constexpr OSErr kAEUnknownAddressTypeErr = -1716;
inline constexpr OSErr kAEHandlerNotFoundErr = -1717;
inline constexpr OSErr kAEIllegalIndexErr = -1719;
inline constexpr OSErr kAEAccessorNotFoundErr = -1723;
inline constexpr OSErr kAENotAnObjectSpecErr = -1727;
inline constexpr OSErr kAENoSuchObjectErr = -1731;
inline constexpr OSErr kAENotInitializedErr = -1732;
inline constexpr OSErr kFragmentNotLoadedErr = -2804;
inline constexpr OSErr kLaunchFailedErr = -10810;
inline constexpr OSErr kApplicationNotFoundErr = -10814;

// Movies
inline constexpr OSErr kInvalidMovieErr = -2010;
inline constexpr OSErr kMovieUnavailableErr = -2011;

// Drawing

// Events and windows
inline constexpr OSErr kNoDisplayErr = -5650;  // None could be opened, or the connection is lost.
inline constexpr OSErr kInvalidWindowRefErr = -5600;
inline constexpr OSErr kUserWantsToDragWindowErr = -5607;
inline constexpr OSErr kEventParameterNotFoundErr = -9870;
inline constexpr OSErr kEventParameterTypeErr = -9871;
inline constexpr OSErr kEventNotHandledErr = -9874;
inline constexpr OSErr kEventLoopTimedOutErr = -9875;
inline constexpr OSErr kEventLoopQuitErr = -9876;
inline constexpr OSErr kWindowRegionCodeInvalidErr = -30593;

// Scrap and drags
inline constexpr OSErr kBadDragRefErr = -1850;
inline constexpr OSErr kBadDragItemErr = -1851;
inline constexpr OSErr kBadDragFlavorErr = -1852;
inline constexpr OSErr kDuplicateFlavorErr = -1853;
inline constexpr OSErr kDragNotAcceptedErr = -1857;
inline constexpr OSErr kDuplicateHandlerErr = -1855;
inline constexpr OSErr kHandlerNotFoundErr = -1856;

// Controls, menus and dialogs
inline constexpr OSErr kNavWrongDialogStateErr = -5694;
inline constexpr OSErr kCouldNotSetFocusErr = -30585;
inline constexpr OSErr kCannotEmbedIntoSelfErr = -30594;
inline constexpr OSErr kCannotEmbedRootErr = -30595;
inline constexpr OSErr kControlHandleInvalidErr = -30599;

}  // namespace platform
