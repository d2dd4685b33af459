// The framework's windows that the demo shows, in the demo's German.
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "client/strings/UIStrings.h"
#include "controls/cells/SCLButton.h"
#include "entry/DemosGerman.h"
#include "entry/LoadModule.h"
#include "entry/ResourceScope.h"
#include "foundation/localisation/Localize.h"
#include "graphics/basic-controls/SCLControl.h"
#include "support/client/CoreNodes.h"
#include "support/client/SampleStudio.h"
#include "support/framework/FrameworkTest.h"

namespace {

// One window under test, named by the module that holds it. The texts in same are matched against
// the English text, and they excuse a control only from the check that its text changes, not from
// the checks of its layout.
struct Window {
  const char* module;
  // Texts that read the same in German.
  std::set<std::u16string> same;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName makes the test's name from
// what it prints. A module name may therefore hold only letters, digits and underscores, and must
// not occur twice in kWindows.
void PrintTo(const Window& window, std::ostream* out) { *out << window.module; }

// A window added here goes through all the parameterised tests below. Any text of it whose German
// is spelled like the English has to be listed beside it, or the translation check fails.
const Window kWindows[] = {
    {"LoginDialog", {}},
    {"VersionsDlg", {}},
    {"AlternatesDlg", {}},
    {"SaveVersion", {}},
    {"BatchSaveVersion", {}},
    {"FileCollision", {}},
    {"ProjectEdit", {u"OK", u"Workspace:"}},
};

// A copy of what the tests compare, taken while the window is loaded. The module is gone once
// LoadControls returns, so parent serves only to tell whether two controls of the same load are
// siblings and must not be followed.
struct Control {
  std::u16string text;
  SCLRect frame;
  bool is_button;
  const SCLView* parent;
};

// Every control of the module's window with a text, in the order of its views, with the window at
// the size of its layout or made as small as it may be.
std::vector<Control> LoadControls(const char* module_name, bool at_smallest = false) {
  // Declared before the module, and so destroyed after it: the resources stay in scope while the
  // window is loaded, measured and taken down.
  const ResourceScope resources(nullptr);
  const std::unique_ptr<SCLModule> module = CommonUI_Private::LoadModule(module_name);
  std::vector<Control> controls;
  if (!module || module->GetWindows().empty()) {
    // The failure has to be recorded here. The caller gets an empty list, and two empty lists
    // would agree in size and leave nothing to compare.
    ADD_FAILURE() << "cannot load " << module_name;
    return controls;
  }
  SCLWindow& window = *module->GetWindows().front();
  // The resize comes before the views are collected, so the frames read below are those of the
  // window at its minimum size.
  if (at_smallest) window.SetSize(window.GetSizeLimits().minimum);
  SCLList all;
  // Asking for the base class gathers views of many kinds. The loop then keeps the controls that
  // have a text, in the order collected, which is what lets the English and the German list be
  // matched by index.
  window.GetRootView()->CollectViewsOfClass("SCLView", all);
  for (int32_t i = 0; i < all.GetCount(); ++i) {
    auto* control = SCLCast<SCLControl>(static_cast<SCLObject*>(all.GetItem(i)));
    if (!control || control->GetText().IsEmpty()) continue;
    // A hidden button keeps its text in the list and so must still be translated, but it does not
    // count as a button. Two buttons may share one place as long as only one of them is shown.
    const auto* button = SCLCast<SCLButton>(control);
    controls.push_back({std::u16string(control->GetText().View()), control->GetFrame(),
                        button && button->IsShown(), control->GetParent()});
  }
  return controls;
}

// Compares the shown buttons pairwise, siblings only, because frames under different parents are
// not measured against each other here. Two buttons on one line, at x 10 and x 85 and both 80
// wide, share the stretch from 85 to 90 and fail. Such a pair is met in both orders and so
// reported twice.
void ExpectNoButtonCoversAnother(const std::vector<Control>& controls) {
  for (const Control& button : controls) {
    for (const Control& other : controls) {
      SCLRect overlap;
      if (&button == &other || !button.is_button || !other.is_button ||
          button.parent != other.parent) {
        continue;
      }
      // The shared area itself is not needed; the call demands somewhere to put it. Both texts go
      // into the message because the frames alone would not tell which buttons collided.
      EXPECT_FALSE(SCLSectRect(button.frame, other.frame, overlap))
          << SCLWString(button.text).ToUTF8() << " and " << SCLWString(other.text).ToUTF8();
    }
  }
}

// Loads the window afresh at each call, so the width belongs to the language spoken at that
// moment. The caller can compare two languages by switching between two calls.
float WindowWidth(const char* module_name) {
  const ResourceScope resources(nullptr);
  const std::unique_ptr<SCLModule> module = CommonUI_Private::LoadModule(module_name);
  if (!module || module->GetWindows().empty()) return 0;
  return module->GetWindows().front()->GetFrame().width;
}

// FrameworkTest is a plain fixture, so the parameter comes from the separate interface. The core
// that the tests switch to German belongs to the fixture.
class DemoGermanWindowsTest : public test::FrameworkTest,
                              public testing::WithParamInterface<Window> {};

// Each text is translated, and no button grows over its neighbour to make room for its German.
TEST_P(DemoGermanWindowsTest, EveryTextIsGermanAndNoButtonCoversAnother) {
  const Window& window = GetParam();
  // The English controls must be read before the switch, since the test has no step that goes back
  // to English. They are copies, so loading the German window does not disturb them.
  const std::vector<Control> english = LoadControls(window.module);
  test::SpeakTheDemosGerman(core);
  const std::vector<Control> german = LoadControls(window.module);
  // The loop pairs the lists by index, so a difference in size must stop the test. A text that is
  // empty in just one language also shows up here, because LoadControls leaves out controls
  // without a text.
  ASSERT_EQ(german.size(), english.size());
  for (size_t i = 0; i < english.size(); ++i) {
    // The exception is looked up by the English text and not by the control, so it covers each
    // control of this window that reads so, such as every OK.
    if (window.same.contains(english[i].text)) continue;
    EXPECT_NE(german[i].text, english[i].text) << SCLWString(english[i].text).ToUTF8();
  }
  ExpectNoButtonCoversAnother(german);
}

TEST_P(DemoGermanWindowsTest, NoButtonCoversAnotherInTheSmallestWindow) {
  test::SpeakTheDemosGerman(core);
  // The smallest size is where longer German labels have the least room. Passing at the layout's
  // own size does not show that the row still fits after the user has shrunk the window.
  ExpectNoButtonCoversAnother(LoadControls(GetParam().module, /*at_smallest=*/true));
}

// The buttons of a row make room among themselves, so that the window keeps its margins.
TEST_P(DemoGermanWindowsTest, TheWindowIsAsWideAsInEnglish) {
  const float english = WindowWidth(GetParam().module);
  test::SpeakTheDemosGerman(core);
  // The widths must be exactly equal, with no tolerance. A button that needs more room for its
  // German has to find it inside the row, not by pushing the window wider.
  EXPECT_EQ(WindowWidth(GetParam().module), english);
}

// From the control that has the focus first, Tab reads the window as a page: along each line from
// left to right, and the lines from the top down.
TEST_P(DemoGermanWindowsTest, TabGoesThroughTheControlsInReadingOrder) {
  // The window is loaded here and not through LoadControls, because the test follows live focus
  // links and needs the views to exist until its end. It does not switch to German: the order is
  // checked in the language the fixture starts with.
  const ResourceScope resources(nullptr);
  const std::unique_ptr<SCLModule> module = CommonUI_Private::LoadModule(GetParam().module);
  ASSERT_TRUE(module && !module->GetWindows().empty());
  SCLWindow& window = *module->GetWindows().front();
  auto* const first = SCLCast<SCLView>(window.GetKeyFocus());
  if (!first || !first->GetPrevFocus()) return;  // Without a list Tab follows the reading order.
  // Views in the focus chain can have different parents, so their corners are turned into global
  // coordinates before they are compared.
  const auto place = [](const SCLView& view) {
    const SCLPoint corner = view.LocalToGlobal({0, 0});
    return SCLRect{corner.x, corner.y, view.GetSize().width, view.GetSize().height};
  };
  const SCLView* previous = first;
  // Tab's path is followed here through the links to the previous focus, and these are expected to
  // run forward in reading order. The walk stops at a missing link or on coming back to the first
  // view, so the step from the last control round to the first is not compared.
  for (auto* next = SCLCast<SCLView>(first->GetPrevFocus()); next && next != first;
       next = SCLCast<SCLView>(next->GetPrevFocus())) {
    // A view that cannot take the focus is passed over without becoming previous. In a chain A, B,
    // C, D where C cannot take it, the pairs compared are A with B and B with D.
    if (!SCLView::CanTakeFocusFromChain(*next)) continue;
    // A negative result means that the first place is read before the second. Two views that
    // compare as equal fail as well, so the order has to be strict.
    EXPECT_LT(window.GetRootView()->CompareReadingOrder(place(*previous), place(*next)), 0)
        << SCLWString(SCLCast<SCLControl>(next) ? SCLCast<SCLControl>(next)->GetText() : u"")
               .ToUTF8();
    previous = next;
  }
}

// The prefix is left empty, so a test is listed under its suite and test name followed by the
// module, as in DemoGermanWindowsTest.TheWindowIsAsWideAsInEnglish/SaveVersion.
INSTANTIATE_TEST_SUITE_P(, DemoGermanWindowsTest, testing::ValuesIn(kWindows),
                         testing::PrintToStringParamName());

class DemoGermanTextsTest : public test::FrameworkTest {
 protected:
  // Each of the texts reads otherwise once the demo's German is spoken.
  void ExpectGerman(std::span<const LocalizedString* const> texts) {
    // The English is copied out before the switch, and the same objects are asked again
    // afterwards. This is why the callers pass pointers to the strings: the text has to be looked
    // up anew in the language then spoken. A test should call this once, while English is still
    // spoken.
    std::vector<std::u16string> english;
    for (const LocalizedString* text : texts) english.push_back(text->GetText());
    test::SpeakTheDemosGerman(core);
    for (size_t i = 0; i < english.size(); ++i) {
      // Any difference from the English counts as translated; the wording itself is not checked.
      // The message gives the English text, by which the entry can be found in the lists below.
      EXPECT_NE(texts[i]->GetText(), english[i]) << SCLWString(english[i]).ToUTF8();
    }
  }
};

// The places bar's own rows, their help tags and its context menu, and the items of the managed
// dialogs' tools menu that are named by what they do on the page shown.
TEST_F(DemoGermanTextsTest, ThePlacesBarAndTheToolsMenuSpeakGerman) {
  // Unlike the windows above, these lists have no exceptions: a string whose German is the same as
  // its English cannot be added here without failing.
  const LocalizedString* const texts[] = {
      &ui_strings::kMenuProjectSearch,
      &ui_strings::kMenuFilesInUse,
      &ui_strings::kMenuProjectTrash,
      &ui_strings::kMenuRemoveFavorite,
      &ui_strings::kNodeTooltipProjectSearch,
      &ui_strings::kNodeTooltipProjectTrash,
      &ui_strings::kNodeTooltipProjectFilesInUse,
      &ui_strings::kMenuDelete,
      &ui_strings::kMenuExpunge,
      &ui_strings::kMenuShareProject,
      &ui_strings::kContextMenuItemUnshareProject,
  };
  ExpectGerman(texts);
}

// The browser's and the project browser's context menus, their help tags, the status and the
// tooltips of the rows, the versioning windows' questions and the progress of the core's calls.
TEST_F(DemoGermanTextsTest, TheBrowsersMenusHelpTagsAndVersioningTextsSpeakGerman) {
  // The list is kept by hand, so a string added to ui_strings is not checked until it is entered
  // here. The groups follow where the texts are shown and have no effect on the test, which treats
  // the entries alike.
  const LocalizedString* const texts[] = {
      // The context menus of the rows, of the space below them and of the trash.
      &ui_strings::kMenuBack,
      &ui_strings::kMenuForward,
      &ui_strings::kContextMenuItemOpen,
      &ui_strings::kMenuOpenContainingFolder,
      &ui_strings::kMenuRevealInFinder,
      &ui_strings::kMenuAddFavorite,
      &ui_strings::kMenuNewProject,
      &ui_strings::kMenuConnectTo,
      &ui_strings::kMenuReconnectTo,
      &ui_strings::kMenuEditProperties,
      &ui_strings::kMenuVersions,
      &ui_strings::kMenuNewFolder,
      &ui_strings::kMenuRevokeLogin,
      &ui_strings::kContextMenuItemRefresh,
      &ui_strings::kContextMenuItemRefreshSelected,
      &ui_strings::kMenuSynchronize,
      &ui_strings::kMenuShowFileInfoArea,
      &ui_strings::kMenuHideFileInfoArea,
      &ui_strings::kContextMenuItemView,
      &ui_strings::kContextMenuItemListView,
      &ui_strings::kContextMenuItemIconView,
      &ui_strings::kContextMenuItemThumbnailView,
      &ui_strings::kContextMenuItemTileView,
      &ui_strings::kContextMenuItemArrangeBy,
      &ui_strings::kContextMenuItemDeleteAll,
      &ui_strings::kMenuAlternates,
      &ui_strings::kMenuMarkInUse,
      &ui_strings::kMenuCancelMarkInUse,
      &ui_strings::kMenuRevertVersion,
      &ui_strings::kMenuBuyImage,
      &ui_strings::kMenuRevealLarsk,
      &ui_strings::kMenuSaveVersion,
      &ui_strings::kMenuMarkInUseAll,
      &ui_strings::kMenuCancelMarkInUseAll,
      &ui_strings::kMenuRevertVersionAll,
      &ui_strings::kMenuSaveVersionAll,
      &ui_strings::kMenuRestore,
      &ui_strings::kMenuRename,
      &ui_strings::kMenuRemoveFromList,
      &ui_strings::kMenuDeleteProject,
      &ui_strings::kMenuRemoveProject,
      &ui_strings::kMenuDisconnect,
      &ui_strings::kMenuDisconnectProject,
      &ui_strings::kMenuPromoteVersion,
      &ui_strings::kMenuMakeAlternates,
      &ui_strings::kMenuPrimaryAlternate,
      &ui_strings::kMenuRemoveAlternate,
      // The places' help tags and the labels of the rows' tooltips.
      &ui_strings::kNodeTooltipTessary,
      &ui_strings::kNodeTooltipComputer,
      &ui_strings::kNodeTooltipTessaryWorkspaces,
      &ui_strings::kToolTipLabelStatusInfo,
      &ui_strings::kToolTipLabelType,
      &ui_strings::kToolTipLabelSize,
      &ui_strings::kToolTipLabelCreated,
      &ui_strings::kToolTipLabelModified,
      &ui_strings::kToolTipLabelFileVersion,
      &ui_strings::kToolTipLabelServerVersion,
      &ui_strings::kToolTipLabelLastVersionComment,
      &ui_strings::kToolTipLabelProject,
      &ui_strings::kToolTipLabelProjectInfo,
      &ui_strings::kToolTipLabelAddress,
      &ui_strings::kToolTipLabelFiles,
      &ui_strings::kToolTipLabelShared,
      &ui_strings::kToolTipLabelNotShared,
      // What the rows' tooltips and status say of files, projects and Workspaces.
      &ui_strings::kAssetToolTipSynchronized,
      &ui_strings::kAssetToolTipDownloadPresent,
      &ui_strings::kAssetToolTipDownloadMissing,
      &ui_strings::kAssetToolTipLocalChanges,
      &ui_strings::kAssetToolTipInUseByMe,
      &ui_strings::kAssetToolTipSynchronizedInUseBy,
      &ui_strings::kAssetToolTipOutdatedCopyInUseBy,
      &ui_strings::kAssetToolTipMissingCopyInUseBy,
      &ui_strings::kAssetToolTipConflictingCopyInUseBy,
      &ui_strings::kAssetToolTipConflictingUse,
      &ui_strings::kAssetToolTipConflictingVersions,
      &ui_strings::kAssetToolTipDeleted,
      &ui_strings::kAssetToolTipNew,
      &ui_strings::kAssetToolTipOfflinePresent,
      &ui_strings::kAssetToolTipUnauthorized1,
      &ui_strings::kAssetStatusInUseByMeElsewhere,
      &ui_strings::kProjectStatusOffline,
      &ui_strings::kProjectStatusUnshared,
      &ui_strings::kProjectStatusDeleted,
      &ui_strings::kProjectStatusAvailable,
      &ui_strings::kProjectStatusMounted,
      &ui_strings::kProjectStatusUnavailable,
      &ui_strings::kProjectStatusUnauthorized,
      &ui_strings::kProjectToolTipOffline,
      &ui_strings::kProjectToolTipUnavailable,
      &ui_strings::kProjectToolTipUnshared,
      &ui_strings::kProjectToolTipDeleted,
      &ui_strings::kProjectToolTipAvailable,
      &ui_strings::kProjectToolTipMounted,
      &ui_strings::kProjectToolTipUnauthorized,
      &ui_strings::kServerStatusOffline,
      &ui_strings::kServerStatusLocal,
      &ui_strings::kServerStatusAdjacent,
      &ui_strings::kServerStatusRemote,
      &ui_strings::kServerStatusUnavailable,
      &ui_strings::kServerToolTipOffline,
      &ui_strings::kServerToolTipLocal,
      &ui_strings::kServerToolTipAdjacent,
      &ui_strings::kServerToolTipRemote,
      &ui_strings::kProjectTypeShared,
      &ui_strings::kProjectTypeNotShared,
      &ui_strings::kStatusTextOpen,
      &ui_strings::kStatusTextOpenIn,
      &ui_strings::kStatusTextLinked,
      &ui_strings::kStatusTextLinkedBy,
      &ui_strings::kAlternatesStatusCountAlternates,
      &ui_strings::kAlternatesStatusPrimaryAlternate,
      &ui_strings::kAlternatesDialogPrimaryMember,
      &ui_strings::kButtonRelink,
      // The names of folders and kinds of files.
      &ui_strings::kArmAssetStatusNeverSaved,
      &ui_strings::kArmFolderDocuments,
      &ui_strings::kArmFolderWebContent,
      &ui_strings::kArmFolderWebData,
      &ui_strings::kArmFolderWebSettings,
      &ui_strings::kAssetKindFolder,
      &ui_strings::kAssetKindGIF,
      &ui_strings::kAssetKindTIFF,
      &ui_strings::kAssetKindPDF,
      &ui_strings::kAssetKindPS,
      &ui_strings::kAssetKindEPSF,
      &ui_strings::kAssetKindHTML,
      &ui_strings::kAssetKindCSS,
      &ui_strings::kAssetKindTXT,
      &ui_strings::kAssetKindVX,
      &ui_strings::kAssetKindSystemfile,
      &ui_strings::kFileTypesDocument,
      &ui_strings::kFileTypesAppDocument,
      &ui_strings::kFileTypesAllDocuments,
      &ui_strings::kFileInfoLabelInfoMultiple,
      // The questions and answers of the commands, and the project dialog's titles.
      &ui_strings::kNewFolderNameMacNewFolder,
      &ui_strings::kShowInExplorerLocalFileDoesNotExist,
      &ui_strings::kDeleteAllOrSomeOfThe,
      &ui_strings::kDeletedFilesVerifyDeleteAll,
      &ui_strings::kDeletedFilesVerifyDelete,
      &ui_strings::kAreYouSureVerify,
      &ui_strings::kAreYouSureVerifyDeleteFileLocallyMac,
      &ui_strings::kAreYouSureVerifyDeleteMultipleFileLocallyMac,
      &ui_strings::kAreYouSureVerifyReverToLastVersion,
      &ui_strings::kVersionsDialogVerifyDelete,
      &ui_strings::kVersionsDialogVerifyDeleteMultiple,
      &ui_strings::kVersionsDialogVerifyPromoteOverLocked,
      &ui_strings::kAlertLockedFileRenameAlert,
      &ui_strings::kAlertDuplicateName,
      &ui_strings::kAlertBadName,
      &ui_strings::kProjectDialogConnectTo,
      &ui_strings::kProjectDialogReconnectTo,
      &ui_strings::kProjectDialogEditProperties,
      &ui_strings::kProjectDialogEditServerProperties,
      &ui_strings::kProjectDialogMyComputer,
      &ui_strings::kButtonDone,
      &ui_strings::kNewProjectThereIsAlreadyAProject,
      &ui_strings::kConnectToCouldNotContact,
      &ui_strings::kEditServerCouldNotContactExpected,
      &ui_strings::kGeneralAlertUnknownFile,
      &ui_strings::kGeneralAlertUnknownProject,
      &ui_strings::kUnknownExceptionUnknownException,
      &ui_strings::kResolutionFailureResolutionFailure,
      &ui_strings::kAlternatesModuleLoadFailAlternatesDialogModuleFailedTo,
      &ui_strings::kAlternatesModuleLoadFailAlternatesDialogWindowUnableTo,
      &ui_strings::kVersionsModuleLoadFailVersionsDialogModuleFailedTo,
      &ui_strings::kVersionsModuleLoadFailCUIVersionHandlerUnableToBeFetched,
      // The progress of the core's calls.
      &ui_strings::kProviderMethodVerifyServerConnection,
      &ui_strings::kProviderMethodVerifyProjectConnection,
      &ui_strings::kProviderMethodFetchServers,
      &ui_strings::kProviderMethodFetchProjects,
      &ui_strings::kProviderMethodCreateProject,
      &ui_strings::kProviderMethodRenameProject,
      &ui_strings::kProviderMethodDeleteProject,
      &ui_strings::kProviderMethodCopyProject,
      &ui_strings::kProviderMethodShareProject,
      &ui_strings::kProviderMethodUnShareProject,
      &ui_strings::kProviderMethodSetProjectUserInfo,
      &ui_strings::kProviderMethodFetchAssetForID,
      &ui_strings::kProviderMethodFetchAssetForURL,
      &ui_strings::kProviderMethodFetchAssets,
      &ui_strings::kProviderMethodFetchChildren,
      &ui_strings::kProviderMethodCreateFolder,
      &ui_strings::kProviderMethodCreateFile,
      &ui_strings::kProviderMethodCopyAssets,
      &ui_strings::kProviderMethodCopyAsset,
      &ui_strings::kProviderMethodDuplicateAsset,
      &ui_strings::kProviderMethodMoveAssets,
      &ui_strings::kProviderMethodMoveAsset,
      &ui_strings::kProviderMethodRenameAsset,
      &ui_strings::kProviderMethodDeleteAssets,
      &ui_strings::kProviderMethodDeleteAsset,
      &ui_strings::kProviderMethodUnDeleteAssets,
      &ui_strings::kProviderMethodDownload,
      &ui_strings::kProviderMethodUpload,
      &ui_strings::kProviderMethodCheckIn,
      &ui_strings::kProviderMethodCheckOut,
      &ui_strings::kProviderMethodCancelCheckOut,
      &ui_strings::kProviderMethodLock,
      &ui_strings::kProviderMethodUnlock,
      &ui_strings::kProviderMethodReleaseAnyLock,
      &ui_strings::kProviderMethodFetchLockedAssets,
      &ui_strings::kProviderMethodFetchDeletedAssets,
      &ui_strings::kProviderMethodMakeAlternates,
      &ui_strings::kProviderMethodFetchAlternates,
      &ui_strings::kProviderMethodRemoveAlternates,
      &ui_strings::kProviderMethodSetPreferredAlternate,
      &ui_strings::kProviderMethodGetXMP,
      &ui_strings::kProviderMethodSetXMP,
      &ui_strings::kProviderMethodSetThumbnail,
      &ui_strings::kProviderMethodSetAssetMetadata,
      &ui_strings::kProviderMethodAddAssetMetadata,
      &ui_strings::kProviderMethodRemoveAssetMetadata,
      &ui_strings::kProviderMethodSetProjectMetadata,
      &ui_strings::kProviderMethodFetchVersions,
      &ui_strings::kProviderMethodRollForward,
      &ui_strings::kProviderMethodDeleteVersios,
      &ui_strings::kProviderMethodDeleteVersionHistory,
      &ui_strings::kProviderMethodPreviewVersion,
      &ui_strings::kProviderMethodFetchUsers,
      &ui_strings::kProviderMethodFetchUser,
      &ui_strings::kProviderMethodChangeUser,
      &ui_strings::kProviderMethodChangePassword,
      &ui_strings::kProviderMethodFind,
      &ui_strings::kProviderMethodSearchText,
      &ui_strings::kProviderMethodSearchProperty,
      &ui_strings::kProviderMethodSearchProperties,
      &ui_strings::kProviderMethodDoGenericCall,
      &ui_strings::kNetworkMethodWaitingForDNS,
      &ui_strings::kNetworkMethodWaitingForConnection,
      &ui_strings::kNetworkMethodWaitingForNetwork,
      &ui_strings::kNetworkMethodSendingRequest,
      &ui_strings::kNetworkMethodAwaitingResponse,
      &ui_strings::kNetworkMethodReceivingHead,
      &ui_strings::kNetworkMethodServerProgress,
      &ui_strings::kNetworkMethodReceivingContent,
      &ui_strings::kNetworkMethodNetworkDone,
      &ui_strings::kMainTessarySystemButton,
  };
  ExpectGerman(texts);
}

// The managed dialogs' help tags and the titles of their lists without headers, which their
// layouts give, and the class library's own menus and questions that the dialogs show.
TEST_F(DemoGermanTextsTest, TheManagedDialogsLayoutsAndTheClassLibrarysMenusSpeakGerman) {
  // The part before the slash belongs to the key and the part after it is also the English text.
  // Each of the eight entries is combined with each of the three dialogs, which makes 24 literals.
  const char16_t* const managed[] = {u"tooltip/Go to the enclosing folder",
                                     u"tooltip/New folder",
                                     u"tooltip/Refresh",
                                     u"tooltip/View",
                                     u"tooltip/Tools",
                                     u"control/Place",
                                     u"control/Label",
                                     u"control/Value"};
  std::vector<SCLWString> literals;
  for (const char16_t* module : {u"ManagedOpen", u"ManagedFolder", u"ManagedSave"}) {
    for (const char16_t* text : managed) {
      // Cuts after the first slash, so tooltip/View yields View. The kind in front must therefore
      // contain no slash itself, while the words after it could.
      const std::u16string_view words =
          std::u16string_view(text).substr(std::u16string_view(text).find(u'/') + 1);
      // For ManagedOpen and tooltip/View this builds $$$/ManagedOpen/tooltip/View=View. The first
      // piece is made an SCLWString so that the plus signs join strings; two bare literals cannot
      // be added.
      literals.push_back(SCLWString(u"$$$/") + module + u"/" + text + u"=" + SCLWString(words));
    }
  }
  // These are written out in full because their keys follow no common pattern. The key runs up to
  // the first equals sign and the English follows it. Spaces count on both sides: Undo with a
  // trailing space is a different entry from Undo without one, and needs its own translation.
  for (const char16_t* literal : {
           u"$$$/Show All=Show All",
           u"$$$/Hide All=Hide All",
           u"$$$/SCLHVSortByCTM_MAC=Sort View By",
           u"$$$/SCLHVArrangeByCTM_MAC=Arrange by",
           u"$$$/SCLHVViewCTM=View",
           u"$$$/SCLHVModeLargeIconsSubCTM_MAC=Icons",
           u"$$$/SCLHVModeDetailsSubCTM_MAC=List",
           u"$$$/SCLHVModeThumbnailsSubCTM_MAC=Thumbnails",
           u"$$$/SCLHVModeTilesSubCTM_MAC=Tiles",
           u"$$$/Duplicate=Duplicate",
           u"$$$/Cut=Cut",
           u"$$$/Copy=Copy",
           u"$$$/Paste=Paste",
           u"$$$/Delete=Delete",
           u"$$$/Select All=Select All",
           u"$$$/Undo=Undo",
           u"$$$/Redo=Redo",
           u"$$$/Undo =Undo ",
           u"$$$/Redo =Redo ",
           u"$$$/Can't Undo=Can't Undo",
           u"$$$/Can't Redo=Can't Redo",
           u"$$$/SCLTextField/Cut=Cut",
           u"$$$/SCLTextField/Paste=Paste",
           u"$$$/SCLTextField/Drag=Drag",
           u"$$$/Cancel=Cancel",
           u"$$$/Yes=Yes",
           u"$$$/No=No",
           u"$$$/ProjectEdit/control/Connect=Connect",
           u"$$$/generalStrings/ProjectEditModuleLoadFail/Project dialog module failed to load.=An "
           u"internal error has occurred.",
           u"$$$/Progress/control/Cancel=Cancel",
           u"$$$/ErrCantReplace=^Q%s^Q could not be replaced because",
           u"$$$/ErrCantMoveToFolderS=You cannot move ^Q%s^Q into the folder ^Q%s^Q because",
           u"$$$/ErrCantMoveToFolderP=You cannot move the selected items into the folder ^Q%s^Q "
           u"because",
           u"$$$/ReasonIsAncestor= the folder is inside the item you are moving.",
           u"$$$/ReasonIsDescendant= the item you are moving is inside it.",
           u"$$$/ReasonFolderWFile= a folder cannot be replaced by a file.",
           u"$$$/ReasonFileWFolder= a file cannot be replaced by a folder.",
           u"$$$/AlertAskReplaceS=An item named ^Q%s^Q already exists in this location. Do you "
           u"want to replace it?",
           u"$$$/AlertAskReplaceP=Some items in this location have the same names as the items you "
           u"are moving. Do you want to replace them with the ones you are moving?",
       }) {
    literals.emplace_back(literal);
  }
  // No English has to be read before the switch, unlike in ExpectGerman, since each literal
  // carries its English text with it.
  test::SpeakTheDemosGerman(core);
  const ResourceScope resources(nullptr);
  for (const SCLWString& literal : literals) {
    // Takes what follows the first equals sign, so $$$/SCLHVModeDetailsSubCTM_MAC=List is compared
    // with List. A key must not contain an equals sign, or the cut would fall inside it.
    const SCLWString english(literal.View().substr(literal.View().find(u'=') + 1));
    // A lookup that gives back the literal's own words counts as untranslated. The message shows
    // the whole literal, key included, because several entries share the same English, such as the
    // two for Cut.
    EXPECT_NE(LocalizeZString(literal), english) << literal.ToUTF8();
  }
}

using DemoGermanStatesTest = test::SampleStudio;

// The stand-in core's own words for the states of the sample files, which the status column shows.
TEST_F(DemoGermanStatesTest, TheCoresWordsForTheSampleFilesStatesSpeakGerman) {
  // DEMO_GERMAN comes from the build and names the dictionary file, while the core is given the
  // folder that holds it. This test sets the core's folder and locale itself and does not go
  // through SpeakTheDemosGerman.
  const std::filesystem::path file = DEMO_GERMAN;
  StandInSetDictionaryFolder(core.session(), file.parent_path().c_str());
  StandInSetLocale(core.session(), "de_de");
  constexpr int32_t kState = 1;
  // This has to be read before the login below. The same file reports Synchronisiert once the user
  // is logged in, so the two readings also show that the state is not kept from the first.
  EXPECT_EQ(test::PropertyOf(Node("Spring/Blossom.jpg"), kState), "Nicht angemeldet");
  LogIn();
  const std::pair<const char*, const char*> kStates[] = {
      {"Spring/Blossom.jpg", "Synchronisiert"},
      {"Spring/Meadow.jpg", "Lokale \u00c4nderungen"},
      {"Spring/Lake.jpg", "Veraltete Kopie"},
      {"Spring/Orchard.jpg", "Verwendet von Ben Okafor"},
      {"Autumn/Vineyard.jpg", "Keine Arbeitskopie"},
      {"Spring/Rain.jpg", "Gel\u00f6scht"},
  };
  for (const auto& [path, state] : kStates) {
    // The path is added to the message because the two texts alone would not say which sample file
    // is in the wrong state.
    EXPECT_EQ(test::PropertyOf(Node(path), kState), state) << path;
  }
}

}  // namespace
