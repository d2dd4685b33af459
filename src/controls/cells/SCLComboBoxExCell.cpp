/*
 * Shows an editable text and an arrow button side by side, and lets a menu fill in the text. The
 * text lives in an inner cell, which gets the part of the box left of the button, while the base
 * class holds only a copy of the title, refreshed before cloning and writing. A click on the arrow
 * runs the menu; a chosen entry becomes the selected index, its text goes into the inner cell, and
 * then the control's command is sent. The inner cell is made by Init, Read or Clone, and the
 * methods that pass work on to it need it to exist.
 */
#include "controls/cells/SCLComboBoxExCell.h"

#include <utility>

#include "app/application/SCLApplication.h"
#include "controls/cells/SCLTextFieldCell.h"
#include "controls/menus/SCLMenu.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLIcon.h"
#include "platform/draw/Theme.h"

// Sizes and offsets below are in the cell's own units, apart from the theme's metric.
SCL_DEFINE_CLASS(SCLComboBoxExCell);

namespace {

// Written before the menu. Reading takes the number out of the stream but does not compare it, so
// the layout after it has to stay as it is.
constexpr int32_t kRecordVersion = 1;

// The button reaches this far under the field, which hides its left corners.
constexpr float kArrowOverlap = 4;
constexpr int kArrowGlyphWidth = 7;
// Counted down from the button's top edge.
constexpr int kArrowGlyphTop = 8;
constexpr SCLPoint kMenuOffset = {1, 3};  // From the bottom left corner.
constexpr float kMenuWidthShortfall = 3;

// The size of the visible button, without the overlap. A theme height of 20 gives a button 18 wide
// and 22 high.
SCLSize GetArrowSize() {
  const auto height =
      static_cast<float>(platform::GetThemeMetric(platform::ThemeMetric::kPopupButtonHeight));
  return {height - 2, height + 2};
}

// Drawing, tracking and placing all use this rectangle, so that the inner cell is clicked where it
// is drawn. With an 18 wide button, a box 120 by 22 leaves a text part of 102 by 21.
SCLRect TextPartOf(const SCLRect& bounds) {
  return {bounds.x, bounds.y, bounds.width - GetArrowSize().width, bounds.height - 1};
}

}  // namespace

// Life

SCLComboBoxExCell::SCLComboBoxExCell() = default;

// The base goes first, because the inner cell takes its control and font from it.
void SCLComboBoxExCell::Init(SCLControl* control) {
  Inherited::Init(control);
  CreateTextCell();
}

// Reads the title that the base holds, since GetTitle would ask the new, still empty inner cell.
// Init, Read and Clone must therefore have the base's title in place before they come here.
void SCLComboBoxExCell::CreateTextCell() {
  text_cell_ = SCLNew<SCLTextFieldCell>(GetControl());
  text_cell_->SetFont(GetFont());
  text_cell_->SetTitle(Inherited::GetTitle());
  SetTextEnabled(text_enabled_);
}

// The inner cell goes before the base is finalized, as it shares the base's control.
void SCLComboBoxExCell::Finalize() {
  private_menu_.reset();
  text_cell_.reset();
  Inherited::Finalize();
}

// The text typed so far is only in the inner cell, so it is first put into the base, from where
// the copy's own inner cell takes it.
std::unique_ptr<SCLObject> SCLComboBoxExCell::Clone() {
  Inherited::SetTitle(GetTitle());
  std::unique_ptr<SCLComboBoxExCell> copy = SCLCast<SCLComboBoxExCell>(Inherited::Clone());
  if (!copy) return nullptr;
  copy->entries_menu_ = entries_menu_;
  copy->text_enabled_ = text_enabled_;
  // Comes after the flag is copied, because the new inner cell is enabled or disabled by it.
  copy->CreateTextCell();
  return copy;
}

// Stores the base, the version and the menu that was set, in the order Read expects. Entries in
// the cell's private menu, the selected index and the text's enabled flag are not stored.
void SCLComboBoxExCell::Write(SCLObjStream& stream) {
  Inherited::SetTitle(GetTitle());
  Inherited::Write(stream);
  stream.WriteLong(kRecordVersion);
  stream.WriteObject(entries_menu_.get());
}

void SCLComboBoxExCell::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  stream.ReadLong();
  entries_menu_ = stream.ReadObject<SCLMenu>();
  CreateTextCell();
}

// The font has found its family by now.
void SCLComboBoxExCell::AfterRead() {
  Inherited::AfterRead();
  text_cell_->UpdateTextStyle();
}

// The entries

void SCLComboBoxExCell::SetMenu(SCLMenu* menu) { entries_menu_ = menu; }

// A menu that was set wins over the private one, which is made at the first request. The reference
// to the set menu is weak, so once that menu is deleted the private one takes over. The answer is
// null when the application keeps all modules and no menu is set, so callers have to test it.
SCLMenu* SCLComboBoxExCell::GetMenu() {
  if (entries_menu_) return entries_menu_.get();
  if (SCLApplication::Get() && SCLApplication::Get()->KeepsAllModules()) return nullptr;
  if (!private_menu_) private_menu_ = SCLNew<SCLMenu>(u"CBX popup menu");
  return private_menu_.get();
}

SCLMenuItem* SCLComboBoxExCell::FindEntry(int32_t index) {
  const SCLMenu* menu = GetMenu();
  return menu ? menu->GetItemAt(index) : nullptr;
}

int32_t SCLComboBoxExCell::CountItems() {
  const SCLMenu* menu = GetMenu();
  return menu ? menu->CountItems() : 0;
}

// A negative position adds the entry at the end; 2 puts it after the entry with index 2. Without a
// menu nothing happens and the icon is deleted with its pointer.
void SCLComboBoxExCell::InsertItem(int32_t after, const SCLWString& text,
                                   std::unique_ptr<SCLIcon> icon, int32_t indent) {
  SCLMenu* menu = GetMenu();
  if (!menu) return;
  auto made = SCLNew<SCLMenuItem>(text);
  made->SetAutoEnable(false);
  // The menu owns the entry from here on; the plain pointer it returns is used for the rest of the
  // settings.
  SCLMenuItem* item =
      after < 0 ? menu->AddItem(std::move(made)) : menu->InsertItemAfter(std::move(made), after);
  item->SetIndent(indent);
  if (icon) item->SetIcon(std::move(icon));
}

void SCLComboBoxExCell::RemoveItem(int32_t index) {
  if (SCLMenu* menu = GetMenu()) menu->RemoveItemAt(index);
}

// A negative index stands for the text field and answers its present text. An index without an
// entry answers nothing.
std::optional<SCLComboBoxEx::Item> SCLComboBoxExCell::GetItem(int32_t index) {
  if (index < 0) return SCLComboBoxEx::Item{.text = GetTitle()};
  const SCLMenuItem* entry = FindEntry(index);
  if (!entry) return std::nullopt;
  SCLComboBoxEx::Item item = {.text = entry->GetText(), .indent = entry->GetIndent()};
  if (entry->GetIcon()) item.icon_id = entry->GetIcon()->GetResID();
  return item;
}

// The index is kept even when no entry is found for it. A negative one clears the selection but
// leaves the text as it is.
void SCLComboBoxExCell::SetSelectedIndex(int32_t index) {
  selected_index_ = index;
  if (index < 0) return;
  if (const SCLMenuItem* entry = FindEntry(index)) SetTitle(entry->GetText());
}

// Drawing and the mouse

void SCLComboBoxExCell::Draw(const SCLRect& bounds) {
  DrawArrow(bounds);
  text_cell_->Draw(TextPartOf(bounds));
}

// The arrow ends at the box's right edge, so that it lines up with the fields below it and moves
// with the box; its left end tucks under the text part, which it joins.
SCLRect SCLComboBoxExCell::ArrowPartOf(const SCLRect& bounds) {
  const SCLSize size = GetArrowSize();
  return {bounds.x + bounds.width - size.width - kArrowOverlap, bounds.y,
          size.width + kArrowOverlap, size.height};
}

// Must be drawn before the text part, which then covers the overlap.
void SCLComboBoxExCell::DrawArrow(const SCLRect& bounds) {
  const SCLRect part = ArrowPartOf(bounds);
  const platform::Rect button = SCLDraw::GetCurrentOrPlain().RectToPort(part);
  // The glyph stands in the middle of the part that shows beside the text.
  const int glyph_left = static_cast<int>(kArrowOverlap) +
                         (static_cast<int>(GetArrowSize().width) - kArrowGlyphWidth + 1) / 2;
  // For a button 18 wide the glyph starts at 4 + (18 - 7 + 1) / 2 = 10, which leaves 6 units on
  // its left and 5 on its right in the visible part.
  const bool active = IsEnabled();
  const bool on = active && (IsSelected() || IsPressed());
  const platform::ThemeDrawState state = platform::ThemeStateFor(active);
  platform::DrawThemeButton(
      button, platform::ThemeButtonKind::kArrow,
      {state, on ? platform::ThemeButtonValue::kOn : platform::ThemeButtonValue::kOff});
  platform::DrawThemePopupArrow(platform::OffsetRect(button, glyph_left, kArrowGlyphTop),
                                platform::ThemeArrowOrientation::kDown,
                                platform::ThemeArrowSize::kSmall, state);
}

// The limit is the width of the text part, so the overlap counts as text: with a box 120 wide and
// a button 18 wide, the arrow starts at 102.
bool SCLComboBoxExCell::IsInArrow(SCLPoint point, const SCLRect& bounds) {
  return point.x >= bounds.width - GetArrowSize().width;
}

void SCLComboBoxExCell::BeginTracking(SCLPoint start, SCLEventMessage& event,
                                      const SCLRect& bounds) {
  if (!IsInArrow(start, bounds)) return text_cell_->BeginTracking(start, event, TextPartOf(bounds));
  // A disabled cell, or one without a menu, ignores the arrow.
  if (SCLMenu* menu = IsEnabled() ? GetMenu() : nullptr) RunMenu(*menu, bounds);
}

void SCLComboBoxExCell::ShowPressed(bool pressed) {
  GetControl()->SetPressed(pressed);
  GetControl()->Redraw();
}

// The menu and the cell may each be deleted while it is open.
void SCLComboBoxExCell::RunMenu(SCLMenu& menu, const SCLRect& bounds) {
  const SCLWeakRef<SCLComboBoxExCell> alive(this);
  const SCLWeakRef<SCLMenu> menu_alive(&menu);
  const platform::MenuRef ref = menu.GetMenuRef();
  // Kept so that the menu, which others may share, gets back its own mark column setting.
  const platform::MenuAttributes attributes = platform::GetMenuAttributes(ref);
  platform::ChangeMenuAttributes(ref, platform::kMenuAttrExcludesMarkColumn, 0);
  platform::SetMenuWidth(ref, Truncate(bounds.width - kMenuWidthShortfall));

  ShowPressed(true);
  const SCLPoint where = GetControl()->LocalToGlobal(
      {bounds.x + kMenuOffset.x, bounds.y + bounds.height + kMenuOffset.y});
  // The entry's own command runs before this returns, so the cell, its control and the menu may be
  // gone afterwards.
  const SCLMenuItem* chosen = menu.PopUp(where.x, where.y, /*execute=*/true);
  if (menu_alive) {
    // Clears the attribute only if it was not there before; if it was, the mask is 0 and nothing
    // changes.
    platform::ChangeMenuAttributes(ref, 0, platform::kMenuAttrExcludesMarkColumn & ~attributes);
  }
  // Nothing of the cell, its control included, may be used before this test.
  if (!alive) return;
  ShowPressed(false);
  // The chosen entry belongs to the menu, so it is worthless once the menu is gone.
  if (!chosen || !menu_alive) return;
  SetSelectedIndex(menu.IndexOfItem(chosen));
  // The new text is set before the command goes out, so that its receiver reads the new entry.
  // Setting the text can itself lead to the cell's end, hence the second test.
  if (alive) GetControl()->SendCommand();
}

// The text cell

void SCLComboBoxExCell::SetTextEnabled(bool enabled) {
  text_enabled_ = enabled;
  text_cell_->SetEnabled(enabled && IsEnabled());
}

void SCLComboBoxExCell::SetEnabled(bool enabled) {
  Inherited::SetEnabled(enabled);
  // Works out the inner cell's state again from the kept flag.
  SetTextEnabled(text_enabled_);
}

void SCLComboBoxExCell::SetControl(SCLControl* control) {
  Inherited::SetControl(control);
  // There is no inner cell before Init or Read, nor after Finalize.
  if (text_cell_) text_cell_->SetControl(control);
}

void SCLComboBoxExCell::SetFont(std::shared_ptr<SCLFont> font) {
  // The base needs the font too, since a new inner cell takes it from there.
  Inherited::SetFont(font);
  text_cell_->SetFont(std::move(font));
}

// Changes the inner cell only; the base's copy is left behind until Clone or Write.
void SCLComboBoxExCell::SetTitle(const SCLWString& title) {
  if (GetControl()) GetControl()->InvalidateAll();
  text_cell_->SetTitle(title);
}

SCLWString SCLComboBoxExCell::GetTitle() { return text_cell_->GetTitle(); }
void SCLComboBoxExCell::SetWindow(SCLWindow* window) { text_cell_->SetWindow(window); }
SCLCursor* SCLComboBoxExCell::GetCursorAt() { return text_cell_->GetCursorAt(); }
bool SCLComboBoxExCell::CanTakeKeyFocus() { return text_cell_->CanTakeKeyFocus(); }
void SCLComboBoxExCell::KeyFocusGained() { text_cell_->KeyFocusGained(); }
void SCLComboBoxExCell::KeyFocusLost() { text_cell_->KeyFocusLost(); }

void SCLComboBoxExCell::PlaceChanged(const SCLRect& bounds) {
  // The inner cell must get its own part, not the whole box, or it would reach over the arrow.
  text_cell_->PlaceChanged(TextPartOf(bounds));
}

bool SCLComboBoxExCell::HandleControlMessage(SCLControlMsg& message) {
  return text_cell_->HandleControlMessage(message);
}

bool SCLComboBoxExCell::HandleKeyboardEvent(SCLCarbonEvent& event) {
  return text_cell_->HandleKeyboardEvent(event);
}

bool SCLComboBoxExCell::HandleTextInputEvent(SCLCarbonEvent& event) {
  return text_cell_->HandleTextInputEvent(event);
}
