// The project browser's keys. Plain keys come here before the view sees them; keys with Command
// come here after the view's own handling passed them on.
#include "app/application/SCLSystemUtilities.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "dialogs/CUIFileDialogModule.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"
#include "projects/CUICommandCodes.h"
#include "projects/CUICommands.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQShortcuts.h"
#include "projects/CUIQWindows.h"

using namespace CUICommandCodes;

namespace {

// These are character codes, not key positions, and both handlers compare them with what
// SCLGetKeyCharCode returns. Enter (3) and Return (13) arrive as different codes, so the case that
// presses OK has to name both.
constexpr char kHomeKey = 1;
constexpr char kEnterKey = 3;
constexpr char kEndKey = 4;
constexpr char kDeleteKey = 8;
constexpr char kTabKey = 9;
constexpr char kPageUpKey = 11;
constexpr char kPageDownKey = 12;
constexpr char kReturnKey = 13;
constexpr char kLeftArrowKey = 28;
constexpr char kRightArrowKey = 29;
constexpr char kUpArrowKey = 30;
constexpr char kDownArrowKey = 31;

platform::EventModifiers ModifiersOf(const SCLEventMessage& message) {
  return message.GetEventRecord().modifiers;
}

}  // namespace

// True means that the key is used up here. Keys without a case of their own, and those whose case
// breaks, go on to the base class.
bool CUIProjectBrowserHandler::PreviewKeyDown(SCLFinderView* view, SCLEventMessage& message) {
  const platform::EventModifiers modifiers = ModifiersOf(message);
  // Left unhandled without asking the base class, so that keys with Command reach HandleKeyDown
  // later.
  if (modifiers & platform::kCmdKey) return false;
  // Without a module the browser counts as being in list mode, so the left and right arrows still
  // close and open rows.
  const bool list_mode = !module_ || module_->GetViewMode() == kModeList;
  switch (SCLGetKeyCharCode(message)) {
    case kHomeKey:
    case kPageUpKey:
      SelectFirstItem();
      return true;
    case kEndKey:
    case kPageDownKey:
      SelectLastItem();
      return true;
    case kEnterKey:
    case kReturnKey:
      CUICommands::PressOKButton(module_, 0, nullptr);
      return true;
    case kTabKey:
      // The base class gets Tab when there is no view or the focus did not move.
      return (view && CUIQUtilities::MoveKeyFocus(*view)) ||
             SCLFinderViewHandler::PreviewKeyDown(view, message);
    case kLeftArrowKey:
      // The base class is asked only when nothing was collapsed. Outside list mode the first half
      // is false at once, so the arrow goes straight to the base class.
      return (list_mode && CollapseSelectedItem()) ||
             SCLFinderViewHandler::PreviewKeyDown(view, message);
    case kRightArrowKey:
      return (list_mode && ExpandSelectedItem()) ||
             SCLFinderViewHandler::PreviewKeyDown(view, message);
    case kUpArrowKey:
      // Option with Up jumps to the first item, while a plain Up breaks out to the base class.
      if (!(modifiers & platform::kOptionKey)) break;
      SelectFirstItem();
      return true;
    case kDownArrowKey:
      if (!(modifiers & platform::kOptionKey)) break;
      SelectLastItem();
      return true;
    default:
      break;
  }
  return SCLFinderViewHandler::PreviewKeyDown(view, message);
}

// The arrows mean something else here than in PreviewKeyDown: left and right go back and forward,
// and up goes to the enclosing place.
bool CUIProjectBrowserHandler::HandleKeyDown(SCLFinderView* view, SCLEventMessage& message) {
  const char code = SCLGetKeyCharCode(message);
  CUIFileDialogModule* module = module_;
  CUIProjectBrowserHandler* first = module ? module->GetPage0Handler() : nullptr;
  switch (code) {
    case kDeleteKey:
      CUICommands::PostDelete(module, 0, nullptr);
      return true;
    case kLeftArrowKey:
    case '[':
      // Without a module nothing is sent, but the key still counts as handled.
      if (module) SendControlMessageNoFlag(module, first, kCommandBack);
      return true;
    case kRightArrowKey:
    case ']':
      if (module) SendControlMessageNoFlag(module, first, kCommandForward);
      return true;
    case kUpArrowKey:
      CUICommands::GoUp(module, 0, nullptr);
      return true;
    case 'A':
    case 'a':
      // Only the unshifted key selects all rows; with Shift the base class decides.
      if (ModifiersOf(message) & platform::kShiftKey) {
        return SCLFinderViewHandler::HandleKeyDown(view, message);
      }
      if (SCLFinderView* shown = GetFinderView()) {
        if (SCLFinderObject* root = shown->GetRootObject()) {
          root->SetChildrenSelected(shown, true, true);
        }
      }
      return true;
    case 'N':
    case 'n':
      // The command is first sent as a message to this handler, and the folder is made only if
      // that call returns true.
      if (SendControlMessage(this, this, kCommandNewFolder)) {
        CUICommands::NewFolder(module, 0, nullptr);
      }
      return true;
    default:
      break;
  }
  // The cast keeps codes above 127 positive. Where char is signed, the byte 0xE9 would otherwise
  // be passed on as -23 instead of 233.
  if (CUIQUtilities::HandleShortcutKey(module, static_cast<unsigned char>(code), true)) return true;
  return SCLFinderViewHandler::HandleKeyDown(view, message);
}
