// The texts that the core asks for by code.
#include <span>

#include "client/core/QString.h"
#include "client/strings/UIStrings.h"
#include "entry/CUISupportUILayer.h"
#include "entry/CatchAll.h"

namespace ostrel::ktl {
namespace {

using namespace ui_strings;

// Answers a numeric code from the core with a localized text. Each public method picks one table
// and hands it with the code to Fill, which has FindText search it and writes the result into the
// caller's string. The tables are separate number spaces, so one code can stand for different
// texts: 50 is kCommonPunctuationOpenName in the general table and kMenuRevokeLogin in the menu
// table. A row holds a reference to its text, so the characters are fetched at each lookup and not
// when the table is built.
struct TextRow {
  int32_t code;
  const LocalizedString& text;
};

// The codes run from 0 to 4 and from 50 to 61. One in the gap, such as 5, matches no row and gives
// an empty text.
constexpr TextRow kGeneralTexts[] = {
    {0, kArmAssetStatusNeverSaved},
    {1, kProjectTypeShared},
    {2, kProjectTypeNotShared},
    {3, kNodeNameTessaryWorkspaces},
    {4, kNodeTooltipTessaryWorkspaces},
    {50, kCommonPunctuationOpenName},
    {51, kCommonPunctuationCloseName},
    {52, kButtonVersion},
    {53, kAssetKindFolder},
    {54, kNodeNameTessary},
    {55, kNodeTooltipTessary},
    {56, kNodeNameComputer},
    {57, kNodeTooltipComputer},
    {58, kContextMenuItemOpen},
    {59, kContextMenuItemView},
    {60, kGenDividerMajordelim},
    {61, kGenDividerMinordelim},
};

// The codes are compared, not used as positions: 40 sits in the thirteenth row. A row can
// therefore be added anywhere without shifting the others, as long as its code is new to this
// table.
constexpr TextRow kMenuTexts[] = {
    {1, kMenuVersions},
    {2, kMenuAlternates},
    {3, kMenuMarkInUse},
    {4, kMenuCancelMarkInUse},
    {5, kMenuRevertVersion},
    {6, kMenuBuyImage},
    {7, kMenuRevealLarsk},
    {8, kMenuSaveVersion},
    {9, kMenuMarkInUseAll},
    {10, kMenuCancelMarkInUseAll},
    {11, kMenuRevertVersionAll},
    {12, kMenuSaveVersionAll},
    {40, kMenuSynchronize},
    {41, kMenuDelete},
    {42, kMenuRestore},
    {43, kMenuExpunge},
    {44, kMenuRename},
    {45, kMenuConnectTo},
    {46, kMenuNewProject},
    {47, kMenuNewFolder},
    {48, kMenuEditProperties},
    {49, kMenuRemoveFromList},
    {50, kMenuRevokeLogin},
    {51, kMenuDeleteProject},
    {52, kMenuRemoveProject},
    {53, kMenuDisconnect},
    {54, kMenuDisconnectProject},
    {55, kMenuReconnectTo},
    {56, kMenuShareProject},
    {57, kContextMenuItemUnshareProject},
    {58, kMenuPromoteVersion},
    {59, kMenuMakeAlternates},
    {60, kMenuPrimaryAlternate},
    {61, kMenuRemoveAlternate},
};

// Three groups share this table: assets from 4 to 13, projects from 100 to 106 and servers from
// 200 to 204. A new state needs a code that none of the three uses.
constexpr TextRow kStatusTexts[] = {
    {4, kAssetStatusNew},
    {5, kAssetStatusOfflinePresent},
    {6, kAssetStatusConflictingCopies},
    {7, kAssetStatusInUseByMe1},
    {8, kAssetStatusInUseByMeElsewhere},
    {9, kAssetStatusLocalChanges},
    {10, kAssetStatusSynchronized},
    {11, kAssetStatusDownloadPresent},
    {12, kAssetStatusDeleted},
    {13, kAssetStatusInUseBy},
    {100, kProjectStatusOffline},
    {101, kProjectStatusUnshared},
    {102, kProjectStatusDeleted},
    {103, kProjectStatusAvailable},
    {104, kProjectStatusMounted},
    {105, kProjectStatusUnavailable},
    {106, kProjectStatusUnauthorized},
    {200, kServerStatusOffline},
    {201, kServerStatusLocal},
    {202, kServerStatusAdjacent},
    {203, kServerStatusRemote},
    {204, kServerStatusUnavailable},
};

// Codes 1000 and 1004 give the same text, so a folder's name does not tell which code it came
// from.
constexpr TextRow kFolderNames[] = {
    {1000, kArmFolderDocuments},   {1001, kArmFolderWebContent}, {1002, kArmFolderWebData},
    {1003, kArmFolderWebSettings}, {1004, kArmFolderDocuments},
};

// The codes run from 1 to 63 without a gap; 0 and 64 are the nearest that give an empty text.
constexpr TextRow kProviderMethodTexts[] = {
    {1, kProviderMethodVerifyServerConnection},
    {2, kProviderMethodVerifyProjectConnection},
    {3, kProviderMethodFetchServers},
    {4, kProviderMethodFetchProjects},
    {5, kProviderMethodCreateProject},
    {6, kProviderMethodRenameProject},
    {7, kProviderMethodDeleteProject},
    {8, kProviderMethodCopyProject},
    {9, kProviderMethodShareProject},
    {10, kProviderMethodUnShareProject},
    {11, kProviderMethodSetProjectUserInfo},
    {12, kProviderMethodFetchAssetForID},
    {13, kProviderMethodFetchAssetForURL},
    {14, kProviderMethodFetchAssets},
    {15, kProviderMethodFetchChildren},
    {16, kProviderMethodCreateFolder},
    {17, kProviderMethodCreateFile},
    {18, kProviderMethodCopyAssets},
    {19, kProviderMethodCopyAsset},
    {20, kProviderMethodDuplicateAsset},
    {21, kProviderMethodMoveAssets},
    {22, kProviderMethodMoveAsset},
    {23, kProviderMethodRenameAsset},
    {24, kProviderMethodDeleteAssets},
    {25, kProviderMethodDeleteAsset},
    {26, kProviderMethodUnDeleteAssets},
    {27, kProviderMethodUnDeleteAssets},
    {28, kProviderMethodDownload},
    {29, kProviderMethodUpload},
    {30, kProviderMethodCheckIn},
    {31, kProviderMethodCheckOut},
    {32, kProviderMethodCancelCheckOut},
    {33, kProviderMethodLock},
    {34, kProviderMethodUnlock},
    {35, kProviderMethodReleaseAnyLock},
    {36, kProviderMethodFetchLockedAssets},
    {37, kProviderMethodFetchDeletedAssets},
    {38, kProviderMethodMakeAlternates},
    {39, kProviderMethodFetchAlternates},
    {40, kProviderMethodRemoveAlternates},
    {41, kProviderMethodSetPreferredAlternate},
    {42, kProviderMethodGetXMP},
    {43, kProviderMethodSetXMP},
    {44, kProviderMethodSetThumbnail},
    {45, kProviderMethodDoGenericCall},
    {46, kProviderMethodSetAssetMetadata},
    {47, kProviderMethodAddAssetMetadata},
    {48, kProviderMethodRemoveAssetMetadata},
    {49, kProviderMethodSetProjectMetadata},
    {50, kProviderMethodFetchVersions},
    {51, kProviderMethodRollForward},
    {52, kProviderMethodDeleteVersios},
    {53, kProviderMethodDeleteVersionHistory},
    {54, kProviderMethodPreviewVersion},
    {55, kProviderMethodFetchUsers},
    {56, kProviderMethodFetchUser},
    {57, kProviderMethodChangeUser},
    {58, kProviderMethodChangePassword},
    {59, kProviderMethodFind},
    {60, kProviderMethodSearchText},
    {61, kProviderMethodSearchProperty},
    {62, kProviderMethodSearchProperties},
    {63, kProviderMethodDoGenericCall},
};

constexpr TextRow kNetworkMethodTexts[] = {
    {1, kNetworkMethodWaitingForDNS},     {2, kNetworkMethodWaitingForConnection},
    {3, kNetworkMethodWaitingForNetwork}, {4, kNetworkMethodSendingRequest},
    {5, kNetworkMethodAwaitingResponse},  {6, kNetworkMethodReceivingHead},
    {7, kNetworkMethodServerProgress},    {8, kNetworkMethodReceivingContent},
    {9, kNetworkMethodNetworkDone},
};

// Scans from the top and stops at the first match, so a repeated code would hide the later row.
// The span lets one function serve tables of different lengths.
const char16_t* FindText(std::span<const TextRow> table, int32_t code) {
  for (const TextRow& row : table) {
    if (row.code == code) return row.text.GetChars();
  }
  // An unknown code gives an empty string and not a null pointer, so Fill can pass the result on
  // without a test.
  return u"";
}

// An unknown code still writes: the caller's text becomes empty instead of keeping its old value.
// An exception ends in CatchAll, and the caller is not told, since nothing is returned.
void Fill(q::QCString* text, std::span<const TextRow> table, int32_t code) {
  CatchAll([&] { q::QString(text).SetUniString(FindText(table, code)); });
}

}  // namespace

void CUISupportUILayer::GetGeneralString(q::QCString* text, int32_t code) {
  Fill(text, kGeneralTexts, code);
}

void CUISupportUILayer::GetMenuString(q::QCString* text, int32_t code) {
  Fill(text, kMenuTexts, code);
}

// Code 103, for example, passes the ten asset rows and matches the fourth project row,
// kProjectStatusAvailable.
void CUISupportUILayer::GetStatusString(q::QCString* text, int32_t code) {
  Fill(text, kStatusTexts, code);
}

// The codes start at 1000, so a zero-based index such as 0 finds no folder and gives an empty
// text.
void CUISupportUILayer::GetReplicaFolderName(q::QCString* text, int32_t code) {
  Fill(text, kFolderNames, code);
}

// Code 4 gives kProviderMethodFetchProjects here but kNetworkMethodSendingRequest in
// GetNetworkMethodString. Nothing in the code itself tells the two kinds apart, so the caller must
// pick the matching method.
void CUISupportUILayer::GetProviderMethodString(q::QCString* text, int32_t code) {
  Fill(text, kProviderMethodTexts, code);
}

void CUISupportUILayer::GetNetworkMethodString(q::QCString* text, int32_t code) {
  Fill(text, kNetworkMethodTexts, code);
}

}  // namespace ostrel::ktl
