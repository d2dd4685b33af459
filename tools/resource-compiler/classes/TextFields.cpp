/*
 * Builds the views that show or edit text: fields, edit boxes, combo boxes, text views and the
 * count text of a browser. Text left out becomes an empty string throughout. Fields and edit boxes
 * can send a command for an event such as Return, and EventCommand both reads that command and
 * sees to it that the control gets a target. Targets and menus are looked up in callbacks, after
 * the view itself has been built.
 */
#include "controls/cells/SCLFinderCountText.h"
#include "controls/cells/SCLTextField.h"
#include "controls/menus/SCLMenu.h"
#include "graphics/basic-controls/SCLComboBoxEx.h"
#include "graphics/basic-controls/SCLEditUnicodeText.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "resource-compiler/Layout.h"

namespace compiler {
namespace {

SCLWString TextOf(const Item& item) {
  const std::optional<Item> text = item.Find("text");
  return text ? text->AsText() : SCLWString();
}

// The command under that key, or 0. A control needs a target for it, even without its own command.
OSType EventCommand(const Item& item, const char* key, Layout& layout, SCLControl& control) {
  const std::optional<Item> code = item.Find(key);
  // No key means no command, and no target is looked up on its account.
  if (!code) return 0;
  layout.Later([item, &layout, &control, command = code->AsCode()] {
    // A target that is already there is kept. A field with several event commands queues one
    // callback for each; once one of them has set a target, the others leave it alone.
    if (!control.GetTarget()) control.SetTarget(layout.FindTarget(item, command));
  });
  return code->AsCode();
}

std::unique_ptr<SCLView> BuildTextField(const Item& item, Layout& layout) {
  using enum SCLFieldEvent;
  auto field = layout.MakeView<SCLTextField>(item);
  field->SetTitle(TextOf(item));
  // Return and Enter share one command, read once so that only one callback is queued for both.
  const OSType on_return = EventCommand(item, "return-command", layout, *field);
  field->SetEventCommand(on_return, kReturn);
  field->SetEventCommand(on_return, kEnter);
  field->SetEventCommand(EventCommand(item, "tab-command", layout, *field), kTab);
  field->SetEventCommand(EventCommand(item, "leave-command", layout, *field), kFocusLost);
  field->SetEventCommand(EventCommand(item, "change-command", layout, *field), kTextChanged);
  return field;
}

std::unique_ptr<SCLView> BuildEditUnicodeText(const Item& item, Layout& layout) {
  using enum SCLEditEvent;
  auto edit = layout.MakeView<SCLEditUnicodeText>(item);
  edit->SetMultiLine(item.Flag("multi-line", true));
  edit->SetTitle(TextOf(item));
  const OSType on_return = EventCommand(item, "return-command", layout, *edit);
  // The event comes first here and the command second, the reverse of SCLTextField.
  edit->SetEventCommand(kReturn, on_return);
  edit->SetEventCommand(kEnter, on_return);
  edit->SetEventCommand(kTextChanged, EventCommand(item, "change-command", layout, *edit));
  return edit;
}

std::unique_ptr<SCLView> BuildComboBox(const Item& item, Layout& layout) {
  auto combo = layout.MakeView<SCLComboBoxEx>(item);
  combo->SetEditText(TextOf(item));
  // The menu may not exist yet, so it is looked up later; a combo box without the key gets none
  // here.
  layout.Later([item, &layout, &built = *combo] {
    if (const auto name = item.Find("menu")) built.SetPopupMenu(layout.Resolve<SCLMenu>(*name));
  });
  return combo;
}

std::unique_ptr<SCLView> BuildTextView(const Item& item, Layout& layout) {
  auto view = layout.MakeView<SCLTextView>(item);
  *view->GetFont() = ReadFont(item.Find("font"));
  view->SetText(TextOf(item));
  // The key is the opposite of the setting: a text view has a single style unless `styled` is set.
  view->SetMonoStyled(!item.Flag("styled"));
  view->SetSelectable(item.Flag("selectable", true));
  view->SetEditable(item.Flag("editable", true));
  return view;
}

std::unique_ptr<SCLView> BuildCountText(const Item& item, Layout& layout) {
  auto count = layout.MakeView<SCLFinderCountText>(item);
  if (const auto singular = item.Find("singular")) {
    // `plural` is read only together with `singular`; given alone it has no effect.
    count->SetWords(singular->AsText(), item["plural"].AsText());
  }
  count->SetFitsWidth(item.Flag("fits-width"));
  return count;
}

const ViewClass kClasses[] = {
    {"SCLTextField", BuildTextField},       {"SCLEditUnicodeText", BuildEditUnicodeText},
    {"SCLComboBoxEx", BuildComboBox},       {"SCLTextView", BuildTextView},
    {"SCLFinderCountText", BuildCountText},
};

}  // namespace
}  // namespace compiler
