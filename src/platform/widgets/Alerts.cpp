/*
 * Builds and runs modal alerts. CreateStandardAlert measures its texts and button titles, derives
 * every box from them and returns a dialog that is not yet run; RunStandardAlert then centres it,
 * runs it and disposes of it, so the reference is good for one run. Alert goes the same way in a
 * single call, but takes bounds and items from resources instead of measuring.
 */
#include "platform/widgets/Alerts.h"

#include <algorithm>

#include "platform/system/Memory.h"
#include "platform/system/Resources.h"
#include "platform/text/TextDrawing.h"
#include "platform/text/Wording.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/DialogData.h"

namespace platform {
namespace {

using internal::kDialogButtonGap;
using internal::kDialogButtonHeight;

constexpr int kMargin = 20;
constexpr int kIconSize = 48;
constexpr int kIconGap = 16;
constexpr int kParagraphGap = 6;
constexpr int kTextWidth = 336;
constexpr int kWideTextWidth = 560;
constexpr int kTallText = 200;       // A taller text is set wide.
constexpr int kScreenReserve = 200;  // The height that the texts leave for everything else.

struct AlertLook {
  std::u16string_view title;
  std::optional<int16_t> icon;
};

AlertLook LookOf(AlertType type) {
  switch (type) {
    case kAlertStopAlert:
      return {u"Error", kStopIcon};
    case kAlertNoteAlert:
      return {u"Information", kNoteIcon};
    case kAlertCautionAlert:
      return {u"Warning", kCautionIcon};
    default:
      return {u"Message", std::nullopt};
  }
}

// Empty for a button that is not wanted.
std::u16string ButtonTitle(const std::optional<std::u16string>& text, std::u16string_view usual) {
  // No text means no button, an empty text the usual title, and other text is the title itself.
  if (!text) return {};
  return text->empty() ? std::u16string(usual) : *text;
}

int RoomFor(const std::u16string& title) {
  // The gap is included, so a button that is not wanted takes no room at all.
  return title.empty() ? 0 : internal::DialogButtonWidth(title) + kDialogButtonGap;
}

int TextHeight(std::u16string_view text, ThemeFont font, int width) {
  return text.empty() ? 0 : GetThemeTextDimensions(text, font, width).height;
}

struct TextBoxes {
  Rect message;
  Rect explanation;
};

// What would push the buttons off the screen is cut off.
TextBoxes LayOutTexts(std::u16string_view message, std::u16string_view explanation, int left,
                      int width) {
  // The message is served first and the explanation gets the rest. With 768 available the room is
  // 568; a message of 500 then leaves 68 for an explanation that wants 100.
  const int room = GetMainScreen().available.Height() - kScreenReserve;
  const int first = std::min(TextHeight(message, ThemeFont::kEmphasizedSystem, width), room);
  const int second = std::min(TextHeight(explanation, ThemeFont::kSystem, width), room - first);
  // Without an explanation there is no gap either. A lone message 16 high starts at 20 + (48 - 16)
  // / 2 = 36; texts higher than the icon start at the margin.
  const int gap = second > 0 ? kParagraphGap : 0;
  // A short text stands level with the icon's middle.
  const int top = kMargin + std::max(0, (kIconSize - first - gap - second) / 2);
  return {MakeRect(left, top, left + width, top + first),
          MakeRect(left, top + first + gap, left + width, top + first + gap + second)};
}

Rect ButtonBox(const std::u16string& title, int right, int top) {
  return MakeRect(right - internal::DialogButtonWidth(title), top, right,
                  top + kDialogButtonHeight);
}

// The texts are set afterwards, so that a "^0" in them stays as it is.
void SetUpItems(DialogRef alert, std::initializer_list<std::u16string_view> texts) {
  for (DialogItemIndex item = 1; const std::u16string_view text : texts) {
    SetDialogItemText(alert, item, text);
    // Hidden rather than left out, so that the items after it keep their numbers.
    if (text.empty()) HideDialogItem(alert, item);
    ++item;
  }
  SetControlFontStyle(GetDialogItemAsControl(alert, kAlertStdAlertMessage),
                      GetThemeFont(ThemeFont::kEmphasizedSystem));
  // Tab goes from left to right.
  for (const DialogItemIndex button : {kAlertStdAlertCancelButton, kAlertStdAlertOKButton}) {
    // This counts on EmbedControl putting a control behind its siblings: with Cancel and then OK
    // moved there, the third button comes before both.
    EmbedControl(GetDialogItemAsControl(alert, button), GetRootControl(GetDialogWindow(alert)));
  }
}

DialogItemIndex CancelItemFor(const StandardAlertParams& params) {
  // With OK as the only button, a cancel item that is set is redirected to it, since the Cancel
  // button is hidden. A cancel item of 0 stays 0.
  const bool has_one_button = !params.cancel_text && !params.other_text;
  return has_one_button && params.cancel_button != 0 ? kAlertStdAlertOKButton
                                                     : params.cancel_button;
}

DialogItemIndex RunAndDispose(DialogRef alert, const ModalFilter& filter) {
  const OwnedDialog owned(alert);
  CenterWindow(GetDialogWindow(alert));
  return ModalDialog(alert, filter);
}

}  // namespace

DialogRef CreateStandardAlert(AlertType type, std::u16string_view message,
                              std::u16string_view explanation, const StandardAlertParams& params) {
  const AlertLook look = LookOf(type);
  const std::u16string ok = ButtonTitle(params.default_text, Localized(u"OK"));
  const std::u16string cancel = ButtonTitle(params.cancel_text, Localized(u"Cancel"));
  const std::u16string other = ButtonTitle(params.other_text, Localized(u"Don’t Save"));

  const int left = kMargin + (look.icon ? kIconSize + kIconGap : 0);
  // The button row may need more than the usual text width: rooms of 100, 110 and 140 with the
  // margin make 370, which wins over 336.
  const int width = std::max(kTextWidth, RoomFor(ok) + RoomFor(cancel) + RoomFor(other) + kMargin);
  TextBoxes texts = LayOutTexts(message, explanation, left, width);
  // The bottom edge is compared, so the top margin counts as well. The second layout is final,
  // even if it is still taller than the limit.
  if (texts.explanation.bottom > kTallText) {
    texts = LayOutTexts(message, explanation, left, std::max(width, kWideTextWidth));
  }
  const int right = texts.message.right;
  // The buttons go below the text or the icon's place, whichever reaches lower. A text that ends
  // at 52 gives max(52, 68) + 20 = 88, with or without an icon.
  const int row = std::max<int>(texts.explanation.bottom, kMargin + kIconSize) + kMargin;

  // The order fixes the item numbers, counted from 1, and has to match both the texts given to
  // SetUpItems and the kAlertStdAlert constants. OK and Cancel are set from the right edge, the
  // third button from the left.
  DialogItemList items = {
      {.kind = DialogItemKind::kButton, .box = ButtonBox(ok, right, row)},
      {.kind = DialogItemKind::kButton, .box = ButtonBox(cancel, right - RoomFor(ok), row)},
      {.kind = DialogItemKind::kButton,
       .box = ButtonBox(other, left + internal::DialogButtonWidth(other), row)},
      {.kind = DialogItemKind::kStaticText, .box = texts.message, .enabled = false},
      {.kind = DialogItemKind::kStaticText, .box = texts.explanation, .enabled = false}};
  // The icon comes last, so the five items before it have the same numbers when there is none.
  if (look.icon) {
    items.push_back({.kind = DialogItemKind::kIcon,
                     .box = MakeRect(kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize),
                     .resource_id = *look.icon,
                     .enabled = false});
  }
  const DialogRef alert =
      NewFeaturesDialog(MakeRect(0, 0, right + kMargin, row + kDialogButtonHeight + kMargin),
                        params.title.empty() ? Localized(look.title) : params.title, false, items,
                        params.movable ? kMovableModalWindowClass : kAlertWindowClass);
  SetUpItems(alert, {ok, cancel, other, message, explanation});
  SetDialogDefaultItem(alert, params.default_button);
  SetDialogCancelItem(alert, CancelItemFor(params));
  return alert;
}

DialogItemIndex RunStandardAlert(DialogRef alert, const ModalFilter& filter) {
  const DialogItemIndex item = RunAndDispose(alert, filter);
  // A run that ends without an item is reported as Cancel, so callers need no case for it.
  return item == kNoDialogItem ? kAlertStdAlertCancelButton : item;
}

DialogItemIndex Alert(int16_t id, const ModalFilter& filter) {
  const std::optional<AlertTemplate> stored =
      DecodeAlertTemplate(GetHandleBytes(GetResource(kAlertResourceType, id)));
  const auto items = stored ? GetItemList(stored->item_list_id) : std::nullopt;
  // Without a template or its item list no dialog is shown, and the caller gets kNoDialogItem.
  if (!items) return kNoDialogItem;
  const DialogRef alert =
      NewFeaturesDialog(stored->bounds, LookOf(kAlertPlainAlert).title, false, *items);
  SetDialogDefaultItem(alert, kAlertStdAlertOKButton);
  // A single button also serves as the cancel item; with several, none is chosen here.
  if (std::ranges::count(*items, DialogItemKind::kButton, &DialogItemTemplate::kind) == 1) {
    SetDialogCancelItem(alert, kAlertStdAlertOKButton);
  }
  return RunAndDispose(alert, filter);
}

}  // namespace platform
