// The print manager's part of the page-setup dialog: the choices of the header and the footer.
#include "app/application/SCLApplication.h"
#include "app/application/SCLBundleResources.h"
#include "app/windows/SCLWindow.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/views/SCLPrintMgr.h"
#include "graphics/views/SCLPrintMgrState.h"
#include "graphics/views/SCLView.h"
#include "platform/system/Resources.h"
#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Dialogs.h"

namespace {

// Tells a cancelled dialog apart from success, which is 0, and from the errors that PageSetup
// passes on.
constexpr int16_t kSetupCancelled = 128;

// Positions in the appended item list.
constexpr int kHeaderLineItem = 6;
constexpr int kFooterLineItem = 7;
// The three items of a row must stay consecutive, because HandleControlHit subtracts the first to
// get the position: item 9 is header position 1, item 12 is footer position 1.
constexpr int kHeaderOptionItem = 8;   // to 10
constexpr int kFooterOptionItem = 11;  // to 13
constexpr int kDefaultsItem = 14;

void SetItemValue(platform::DialogRef dialog, platform::DialogItemIndex item, int32_t value) {
  platform::SetControlValue(platform::GetDialogItemAsControl(dialog, item), value);
}

}  // namespace

int16_t SCLPrintMgr::PageSetup() {
  const platform::ResFileRefNum resource_file = platform::CurResFile();
  platform::PMPageFormat* format = nullptr;
  SCLApplication* application = SCLApplication::Get();
  if (!application) return platform::kParamErr;
  if (const platform::OSStatus error = application->GetPageFormat(format)) {
    return static_cast<int16_t>(error);
  }
  if (!SCLPrintMgrState::Get().page_layout_done) LayoutPage();

  const platform::OwnedPrintSession session = platform::PMCreateSession();
  // Adjusts the application's own format in place before the dialog shows it.
  platform::PMSessionValidatePageFormat(session.get(), *format);
  // Cancel brings back what held when the dialog opened, whether or not it was ever saved.
  const Options before = GetOptions();
  bool accepted = false;
  // ShowOptions relies on the recorded first item, so the items have to be appended and their base
  // stored before the values are set.
  const platform::OSStatus error = platform::PMSessionPageSetupDialog(
      session.get(), *format, accepted,
      [this](const platform::PMPageFormat&, platform::DialogRef dialog) {
        SetFirstDialogItem(AppendDialogItems(dialog));
        ShowOptions(dialog);
      });
  int16_t result = static_cast<int16_t>(error);
  // Control hits change the members at once. Accepting therefore only has to store them, while a
  // cancel or an error has to put the earlier ones back.
  if (error == platform::kNoErr && accepted) {
    SaveOptions();
    application->KeepPageFormat();
  } else {
    SetOptions(before);
    if (error == platform::kNoErr) result = kSetupCancelled;
  }
  platform::UseResFile(resource_file);
  // The format and the options may both have changed, and the page's areas derive from both, so
  // the layout is redone on either outcome.
  LayoutPage();
  return result;
}

// Returns how many items the dialog had before, or 0 on failure. In a dialog of 10 items the
// header line becomes item 16, and its control carries reference 6.
platform::DialogItemIndex SCLPrintMgr::AppendDialogItems(platform::DialogRef dialog) {
  const int base = platform::CountDITL(dialog);
  SCLPushSCLResources();
  const platform::OSStatus error =
      platform::AppendDialogItemList(dialog, kPrintMgrItemListID, platform::kAppendDITLBottom);
  // Popped before the error is looked at, so that the push is balanced on both paths.
  SCLPopSCLResources();
  const int count = platform::CountDITL(dialog);
  if (error != platform::kNoErr) return 0;
  // The appended items before the header line get neither a reference nor a handler.
  for (int item = base + kHeaderLineItem; item <= count; ++item) {
    const platform::ControlRef control =
        platform::GetDialogItemAsControl(dialog, static_cast<platform::DialogItemIndex>(item));
    // A reference relative to the base keeps HandleControlHit independent of how many items the
    // dialog itself has.
    platform::SetControlReference(control, item - base);
    platform::InstallEventHandler(
        platform::GetControlEventTarget(control),
        {{platform::kEventClassControl, platform::kEventControlHit}},
        [this, control](platform::EventHandlerCallRef, platform::EventRef) {
          HandleControlHit(control);
          return platform::kNoErr;
        });
  }
  return static_cast<platform::DialogItemIndex>(base);
}

// Nothing is set when the items could not be appended: the dialog's own would be hit.
void SCLPrintMgr::ShowOptions(platform::DialogRef dialog) {
  if (first_item_ <= 0) return;
  SetItemValue(dialog, IndexToItem(kHeaderLineItem + 1), IsHeaderLine() ? 1 : 0);
  SetItemValue(dialog, IndexToItem(kFooterLineItem + 1), IsFooterLine() ? 1 : 0);
  for (int position = 0; position < 3; ++position) {
    // Control values count from 1 and options from 0, so option 2 is shown as value 3.
    // HandleControlHit subtracts the 1 again.
    SetItemValue(dialog, IndexToItem(kHeaderOptionItem + position + 1),
                 GetHeaderOption(position) + 1);
    SetItemValue(dialog, IndexToItem(kFooterOptionItem + position + 1),
                 GetFooterOption(position) + 1);
  }
}

// Only the members and the controls change here. Cancel still brings back the options that held
// when the dialog opened.
void SCLPrintMgr::ResetDialogControls(platform::DialogRef dialog) {
  SetDefaults();
  ShowOptions(dialog);
}

void SCLPrintMgr::HandleControlHit(platform::ControlRef control) {
  const auto reference = static_cast<int>(platform::GetControlReference(control));
  const int32_t value = platform::GetControlValue(control);
  if (reference == kHeaderLineItem || reference == kFooterLineItem) {
    // The value read is the one before the toggle: 0 means that the line is being switched on, and
    // the control is then set to match.
    const bool on = value == 0;
    if (reference == kHeaderLineItem) SetHeaderLine(on);
    if (reference == kFooterLineItem) SetFooterLine(on);
    platform::SetControlValue(control, on ? 1 : 0);
  } else if (reference >= kHeaderOptionItem && reference < kFooterOptionItem) {
    SetHeaderOption(reference - kHeaderOptionItem, value - 1);
  } else if (reference >= kFooterOptionItem && reference < kDefaultsItem) {
    SetFooterOption(reference - kFooterOptionItem, value - 1);
  } else if (reference == kDefaultsItem) {
    ResetDialogControls(platform::GetDialogFromWindow(platform::GetControlOwner(control)));
  }
}
