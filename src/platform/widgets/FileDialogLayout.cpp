// The controls of a file dialog, and where they stand.
#include <algorithm>

#include "platform/draw/Ports.h"
#include "platform/draw/Rects.h"
#include "platform/draw/ThemePainter.h"
#include "platform/draw/ThemeStyle.h"
#include "platform/text/Wording.h"
#include "platform/widgets/ButtonControls.h"
#include "platform/widgets/DialogData.h"
#include "platform/widgets/EditTextControl.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/SimpleControls.h"

namespace platform::internal {
namespace {

using Kind = NavDialog::Kind;

constexpr Point kUsualSize = MakePoint(880, 540);
constexpr Point kLeastSize = MakePoint(520, 360);
constexpr int kMargin = 12;
constexpr int kGap = kDialogButtonGap;
constexpr int kRowHeight = kDialogButtonHeight;
constexpr int kUpButtonWidth = 34;
constexpr int kPathPopupWidth = 200;
constexpr int kTypePopupWidth = 220;
constexpr int kPlacesWidth = 160;
constexpr int kPreviewWidth = 190;
constexpr int kLeastListWidth = 400;  // The preview and then the places give way to it.
constexpr int kMaxMessageHeight = 54;

constexpr char16_t kNewFolderTitle[] = u"New Folder";
constexpr char16_t kOpenTitle[] = u"Open";

struct Wording {
  std::u16string_view title;
  std::u16string_view action;
  std::u16string_view no_rows;
};

// In the order of the kinds.
constexpr Wording kWordings[] = {{u"Open", kOpenTitle, u"There is nothing to open here."},
                                 {u"Choose a Folder", u"Choose", u"There are no folders here."},
                                 {u"Save", u"Save", u"This folder is empty."}};

// Indexes the table by the kind's numeric value with no range check, so a new kind needs its row
// in kWordings at the same position. The table holds English words, and callers pass them through
// Localized.
const Wording& WordingOf(const NavDialog& request) {
  return kWordings[static_cast<size_t>(request.kind)];
}

std::u16string TextOr(const std::u16string& text, std::u16string_view usual) {
  return text.empty() ? std::u16string(usual) : text;
}

std::u16string WindowTitle(const NavDialog& request) {
  std::u16string usual = Localized(WordingOf(request).title);
  if (!request.options.client_name.empty()) usual += u" - " + request.options.client_name;
  return TextOr(request.options.window_title, usual);
}

struct UpButton final : ButtonControl {
  ThemeButtonKind Kind() const override { return ThemeButtonKind::kPush; }
  void DrawContent(const Rect& content, const RGBColor& color) override {
    ThemePainter painter(bounds);
    const ThemePainter::Position center = ThemePainter::CenterOf(content);
    painter.Stroke(center, {{0, 5.5}, {0, -5.5}}, color, 1.6);
    painter.Stroke(center, {{-4.5, -1}, {0, -5.5}, {4.5, -1}}, color, 1.6);
  }
};

// The action moves into the handler and lives with it, so a lambda that holds a dialog's this must
// not be hit after that dialog is gone. Answering kNoErr marks the hit as handled.
void OnHit(ControlRef control, std::function<void()> action) {
  SetControlTakesFocus(control, true);
  InstallEventHandler(GetControlEventTarget(control), {{kEventClassControl, kEventControlHit}},
                      [action = std::move(action)](EventHandlerCallRef, EventRef) {
                        action();
                        return kNoErr;
                      });
}

ControlRef AddLine(WindowRef window) {
  return NewPaintedControl(
      window, {}, [](const Rect& box) { ThemePainter(box).Fill(box, style::kFaintOutline); });
}

int LabelWidth(ControlRef label) { return TextWidth(GetControlTitle(label), ThemeFont::kSystem); }

// Hands out the width of one row of controls from both ends.
class Row {
 public:
  // Both ends start kMargin in, so a width of 880 leaves 12 to 868. A take moves its own end past
  // the box and a gap: TakeLeft(34) answers 12 to 46, and the next left box starts at 46 + kGap.
  // The order of calls is therefore the order of the controls from that edge inwards.
  Row(int top, int width) : top_(top), right_(width - kMargin) {}

  Rect TakeLeft(int width) {
    // A left box stops at the right end, so in a narrow window the last left control is shortened
    // and doesn't run under those from TakeRight. For this, the right ones have to be taken first.
    const Rect box = Box(left_, std::min(left_ + width, right_));
    left_ = box.right + kGap;
    return box;
  }
  Rect TakeRight(int width) {
    const Rect box = Box(right_ - width, right_);
    right_ = box.left - kGap;
    return box;
  }
  Rect Rest() const { return Box(left_, right_); }

 private:
  Rect Box(int left, int right) const { return MakeRect(left, top_, right, top_ + kRowHeight); }

  int top_;
  int left_ = kMargin;
  int right_;
};

// A field's frame lies outside its bounds.
Rect FieldIn(const Rect& box) { return InsetRect(box, 2, 2); }

}  // namespace

// Creates the controls without places and leaves those to LayOut, which comes last because it
// needs all of them and the button titles too. Answers false if the dialog can't be made, before a
// control is added.
bool FileDialog::CreateWindow() {
  // Items 1 to kLastOwnItem are the dialog's own buttons. Higher numbers belong to the host, and
  // MoveCustomArea relies on that.
  const DialogItemList buttons(kLastOwnItem, {.kind = DialogItemKind::kButton});
  dialog_.reset(NewFeaturesDialog(
      MakeRect(0, 0, kUsualSize.h, kUsualSize.v), WindowTitle(request_), false, buttons,
      kMovableModalWindowClass,
      kWindowStandardHandlerAttribute | kWindowResizableAttribute | kWindowLiveResizeAttribute));
  if (!dialog_) return false;
  if (request_.options.parent_window) SetWindowOwner(window(), request_.options.parent_window);
  CreateNavigationBar();
  CreateBrowser();
  CreateFooter();
  AddCustomItems({});
  LayOut();
  return true;
}

ControlRef FileDialog::AddLabel(std::u16string_view text) const {
  const ControlRef label =
      NewPaintedControl(window(), {}, [title = std::u16string(text)](const Rect& box) {
        DrawTextLabel(title, GetThemeFont(ThemeFont::kSystem), style::kText, box);
      });
  // LabelWidth reads this title, while the painter draws its own copy of the text, so a later
  // change of the title alone would alter the width and not the words.
  SetControlTitle(label, text);
  return label;
}

ControlRef FileDialog::AddPopup(std::function<void()> on_choice) const {
  const ControlRef popup = NewControl(window(), {}, u"", true, 0, 0, 0,
                                      kControlPopupButtonProc + kControlPopupFixedWidth);
  AddPopupMenu(*dialog_, popup);
  OnHit(popup, std::move(on_choice));
  return popup;
}

void FileDialog::CreateNavigationBar() {
  if (const std::u16string& text = request_.options.message; !text.empty()) {
    message_ = NewControl(window(), {}, text, true, 0, 0, 0, kControlStaticTextProc);
  }
  // After a click on these the keys stay with the list or the name.
  up_button_ = AddControl(window(), std::make_shared<UpButton>());
  ShowControl(up_button_);
  OnHit(up_button_, [this] {
    GoToAncestor(1);
    FocusMainControl();
  });
  path_popup_ = AddPopup([this] {
    // Popup values count from 1 and ancestors from 0, so the first item gives GoToAncestor(0) and
    // the second does what the up button does.
    GoToAncestor(GetControlValue(path_popup_) - 1);
    FocusMainControl();
  });
  path_label_ = NewPaintedControl(window(), {}, [this](const Rect& box) { DrawPath(box); });
  path_field_ = CreateEditUnicodeTextControl(window(), {});
  HideControl(path_field_);
  if (!Is(Kind::kGetFile)) {
    new_folder_button_ =
        NewControl(window(), {}, Localized(kNewFolderTitle), true, 0, 0, 0, kControlPushButtonProc);
    OnHit(new_folder_button_, [this] { MakeNewFolder(); });
  }
  upper_line_ = AddLine(window());
}

void FileDialog::CreateBrowser() {
  places_ = PlaceList::Create(window());
  places_->on_choose = [this](const std::string& folder) {
    GoTo(folder);
    const EventRef cause = GetCurrentEvent();
    // A click hands the keys to the list or the name, but a choice made with the keys leaves the
    // focus in the places, so that the next key still goes there.
    if (cause && GetEventClass(cause) == kEventClassMouse) FocusMainControl();
  };
  side_line_ = AddLine(window());
  list_ = FileList::Create(window(), !IsSaving() && request_.Has(kNavAllowMultipleFiles));
  list_->empty_text = Localized(WordingOf(request_).no_rows);
  list_->on_select = [this] { NoteSelection(); };
  list_->on_double_click = [this] {
    OpenSelection();
    FocusMainControl();
  };
  if (Is(Kind::kGetFile) && request_.Has(kNavAllowPreviews)) {
    preview_pane_ = NewPaintedControl(window(), {}, [this](const Rect& box) { DrawPreview(box); });
  }
  lower_line_ = AddLine(window());
}

void FileDialog::CreateFooter() {
  if (IsSaving()) {
    name_label_ = AddLabel(Localized(u"Name:"));
    name_field_ = CreateEditUnicodeTextControl(window(), {});
    // Typing a name drops the selection in the list. SelectNames doesn't run on_select, so the
    // controls have to be updated here.
    SetControlAction(name_field_, [this](ControlRef, ControlPartCode) {
      list_->SelectNames({});
      UpdateControls();
    });
    SetName(request_.options.save_file_name);
  }
  // The popup keeps the chosen type even where it does not show.
  type_label_ = AddLabel(Localized(IsSaving() ? u"Format:" : u"Show:"));
  type_popup_ = AddPopup([this] { NoteTypeChosen(); });
  SetPopupItems(type_popup_, type_menu_.Titles());
  if (IsSaving()) SelectType(type_menu_.Find(request_.file_type, request_.file_creator));
  for (const ControlRef control : {type_label_, type_popup_}) {
    SetControlVisibility(control, type_menu_.IsWanted(), /*draw=*/false);
  }
  SetDialogItemText(dialog_.get(), kActionItem, ActionTitle());
  SetDialogItemText(dialog_.get(), kCancelItem,
                    TextOr(request_.options.cancel_button_label, Localized(u"Cancel")));
  SetDialogDefaultItem(dialog_.get(), kActionItem);
  SetDialogCancelItem(dialog_.get(), kCancelItem);
}

void FileDialog::AddCustomItems(const DialogItemList& items) {
  if (!window()) return;
  AppendDialogItemsAt(*dialog_, items, custom_rect_.TopLeft());
  LetItemsTakeFocus(dialog_.get());
  // Tab goes down the window: the host's items lie between the name and the type popup, and the
  // buttons come last.
  const ControlRef root = GetRootControl(window());
  // Embedding these in the root again puts them behind the items just added. The order of the
  // calls is thus the Tab order: type, Cancel, action.
  for (const ControlRef control : {type_label_, type_popup_}) EmbedControl(control, root);
  for (const DialogItemIndex button : {kCancelItem, kActionItem}) {
    EmbedControl(GetDialogItemAsControl(dialog_.get(), button), root);
  }
}

// Geometry

void FileDialog::FitToScreen() {
  constexpr int kScreenMargin = 40;
  const int custom_height = custom_rect_.IsEmpty() ? 0 : custom_rect_.Height() + kMargin;
  const int least_width = std::max<int>(kLeastSize.h, custom_rect_.Width() + 2 * kMargin);
  const int least_height = kLeastSize.v + custom_height;
  const Rect room = InsetRect(GetMainScreen().available, kScreenMargin, kScreenMargin);
  SetWindowResizeLimits(window(), MakePoint(least_width, least_height),
                        MakePoint(INT16_MAX, INT16_MAX));
  SizeWindow(window(), std::max(least_width, std::min<int>(kUsualSize.h, room.Width())),
             std::max(least_height, std::min(kUsualSize.v + custom_height, room.Height())));
  LayOut();
  if (const std::optional<Point>& corner = request_.options.location) {
    MoveWindow(window(), corner->h, corner->v);
  } else {
    CenterWindow(window());
  }
}

// Works from both edges towards the middle: the header answers where it ends, the footer where it
// starts, and the browser gets what is left between the two one-pixel lines.
void FileDialog::LayOut() {
  const Rect content = GetWindowPortBounds(window());
  const Rect old_custom_rect = custom_rect_;
  const int top = LayOutHeader(content.right);
  const int bottom = LayOutFooter(content.right, content.bottom);
  SetControlBounds(upper_line_, MakeRect(0, top, content.right, top + 1));
  SetControlBounds(lower_line_, MakeRect(0, bottom - 1, content.right, bottom));
  LayOutBrowser(MakeRect(0, top + 1, content.right, bottom - 1));
  InvalWindowRect(window(), content);
  // The host hears of its area if this layout really moved it, and not before has_started_ is set.
  // The comparison needs the rectangle from before LayOutFooter, which does the moving.
  if (has_started_ && !custom_rect_.IsEmpty() && custom_rect_ != old_custom_rect) {
    Notify(kNavCBAdjustRect);
  }
}

// Answers its bottom.
int FileDialog::LayOutHeader(int width) {
  int top = kMargin;
  if (message_) {
    const TextDimensions text =
        GetThemeTextDimensions(GetControlTitle(message_), ThemeFont::kSystem, width - 2 * kMargin);
    const int bottom = top + std::min(text.height, kMaxMessageHeight);
    SetControlBounds(message_, MakeRect(kMargin, top, width - kMargin, bottom));
    top = bottom + kMargin;
  }
  Row row(top, width);
  SetControlBounds(up_button_, row.TakeLeft(kUpButtonWidth));
  if (new_folder_button_) {
    SetControlBounds(new_folder_button_,
                     row.TakeRight(DialogButtonWidth(Localized(kNewFolderTitle))));
  }
  // The field takes the whole rest of the row before the popup and the label divide that same
  // space, so it covers both when it shows. Placed after TakeLeft it would cover the label alone.
  SetControlBounds(path_field_, FieldIn(row.Rest()));
  SetControlBounds(path_popup_, row.TakeLeft(kPathPopupWidth));
  SetControlBounds(path_label_, InsetRect(row.Rest(), kGap / 2, 0));
  return top + kRowHeight + kMargin;
}

// From the bottom up: the buttons with the type popup, the custom area, the name. Answers its top.
int FileDialog::LayOutFooter(int width, int height) {
  int top = height - kMargin - kRowHeight;
  Row buttons(top, width);
  const std::u16string usual_action =
      TextOr(request_.options.action_button_label, Localized(WordingOf(request_).action));
  const std::u16string cancel = GetDialogItemText(dialog_.get(), kCancelItem);
  SetDialogItem(dialog_.get(), kActionItem,
                {.enabled = true, .box = buttons.TakeRight(DialogButtonWidth(usual_action))});
  SetDialogItem(dialog_.get(), kCancelItem,
                {.enabled = true, .box = buttons.TakeRight(DialogButtonWidth(cancel))});
  // Both rows take the same label width, so the name field and the type popup line up. A type
  // label that isn't wanted adds nothing to it.
  const int label_width =
      std::max(LabelWidth(name_label_), type_menu_.IsWanted() ? LabelWidth(type_label_) : 0);
  SetControlBounds(type_label_, buttons.TakeLeft(label_width));
  SetControlBounds(type_popup_, buttons.TakeLeft(kTypePopupWidth));

  if (!custom_rect_.IsEmpty()) top -= custom_rect_.Height() + kMargin;
  MoveCustomArea(MakePoint(kMargin, top));
  if (IsSaving()) {
    top -= kRowHeight + kMargin;
    Row name(top, width);
    SetControlBounds(name_label_, name.TakeLeft(label_width));
    SetControlBounds(name_field_, FieldIn(name.Rest()));
  }
  return top - kMargin;
}

void FileDialog::MoveCustomArea(Point corner) {
  // The items keep their places within the area because they and custom_rect_ move by the same
  // shift. If the area already stands at the corner the shift is 0, so repeated layouts don't
  // drift.
  const Point shift = corner - custom_rect_.TopLeft();
  custom_rect_ = OffsetRect(custom_rect_, shift.h, shift.v);
  for (DialogItemIndex index = kLastOwnItem + 1; index <= CountDITL(dialog_.get()); ++index) {
    DialogItem item = *GetDialogItem(dialog_.get(), index);
    item.box = OffsetRect(item.box, shift.h, shift.v);
    SetDialogItem(dialog_.get(), index, item);
  }
}

void FileDialog::LayOutBrowser(const Rect& area) {
  // A caller's own preview matters more than the places; the usual one matters less.
  const int spare = area.Width() - kLeastListWidth;
  const int kept_for_places = request_.preview_proc ? 0 : kPlacesWidth;
  // At 880 wide the spare is 480: the usual preview needs 190 + 160 = 350 and fits, 290 remain for
  // the places, and the list gets 530. At 720 the spare is 320: the usual preview goes and the
  // list gets 560 beside the places, while a host's preview stays, leaves 130 and drives out the
  // places.
  const int preview = preview_pane_ && spare >= kPreviewWidth + kept_for_places ? kPreviewWidth : 0;
  const int places = spare - preview >= kPlacesWidth ? kPlacesWidth : 0;
  const auto place = [&area](ControlRef control, int left, int right, bool visible) {
    SetControlVisibility(control, visible, /*draw=*/false);
    SetControlBounds(control, MakeRect(left, area.top, right, area.bottom));
  };
  place(places_.get(), 0, places - 1, places > 0);
  place(side_line_, places - 1, places, places > 0);
  place(list_.get(), places, area.right - preview, true);
  place(preview_pane_, area.right - preview, area.right, preview > 0);
  // Hidden places must not keep the focus, or the keys would go to a list that nobody sees.
  if (places == 0 && places_->HasFocus()) FocusMainControl();
}

// Drawing and state

void FileDialog::DrawPath(const Rect& box) const {
  std::string path = Location();
  // The slash keeps a home of /home/me from matching /home/media, while /home/me/docs becomes
  // ~/docs. A home of just "/" is left alone, or the root would read as ~.
  if (home_.size() > 1 && (path == home_ || path.starts_with(home_ + '/'))) {
    path = "~" + path.substr(home_.size());
  }
  DrawTextLabel(DisplayText(path), GetThemeFont(ThemeFont::kViews), style::kSecondaryText, box,
                Justification::kFlushLeft, Truncation::kMiddle);
}

void FileDialog::DrawPreview(const Rect& pane) {
  ThemePainter(pane).Fill(pane, style::kBar);
  ThemePainter(pane).Fill(MakeRect(pane.left, pane.top, pane.left + 1, pane.bottom),
                          style::kFaintOutline);
  const Rect area = InsetRect(pane, kMargin, kMargin);
  const ClipScope clip(area);
  const std::vector<int> rows = list_->SelectedRows();
  if (rows.size() != 1) {
    const std::u16string text =
        rows.empty() ? Localized(u"Nothing selected")
                     : DisplayText(std::to_string(rows.size())) + Localized(u" items selected");
    return DrawTextLabel(text, GetThemeFont(ThemeFont::kViews), style::kSecondaryText, area,
                         Justification::kCenter);
  }
  const std::string path = list_->listing().PathAt(rows.front());
  const FolderEntry entry = list_->listing().At(rows.front());
  // The host's preview is asked first, and for files only; if it answers false, the built-in one
  // draws instead. The record points at file, which has to live until the call returns.
  if (request_.preview_proc && !entry.is_folder) {
    const AEDesc file = Describe(path);
    NavCBRec record = {.preview_rect = area, .descriptor = &file};
    Complete(record);
    RGBBackColor(style::kBar);
    if (request_.preview_proc(record)) return;
  }
  if (!preview_ || preview_->path() != path) preview_.emplace(path, entry);
  preview_->Draw(area);
}

std::u16string FileDialog::ActionTitle() const {
  // A selected folder turns the title to Open even over the host's own label, except where a
  // folder is what the dialog asks for.
  if (!Is(Kind::kChooseFolder) && SelectedFolder()) return Localized(kOpenTitle);
  return TextOr(request_.options.action_button_label, Localized(WordingOf(request_).action));
}

// Works everything out from the current folder and selection, so it can run after any change to
// them. The path and the preview paint themselves from that state, so they just need a redraw, and
// none while hidden.
void FileDialog::UpdateControls() {
  const auto enable = [](ControlRef control, bool enabled) {
    (enabled ? ActivateControl : DeactivateControl)(control);
  };
  enable(up_button_, Location() != "/");
  enable(new_folder_button_, list_->listing().error() == kNoErr);
  enable(GetDialogItemAsControl(dialog_.get(), kActionItem), CanAct());
  SetDialogItemText(dialog_.get(), kActionItem, ActionTitle());
  for (const ControlRef control : {path_label_, preview_pane_}) {
    if (IsControlVisible(control)) InvalWindowRect(window(), GetControlBounds(control));
  }
}

void FileDialog::FocusMainControl() {
  SetKeyboardFocus(window(), IsSaving() ? name_field_ : list_.get(), kControlLabelPart);
}

}  // namespace platform::internal
