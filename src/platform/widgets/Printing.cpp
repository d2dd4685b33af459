/*
 * Lets the user choose paper and pages, then collects the drawn pages in a PDF file. PMPageFormat
 * describes the sheet, PMPrintSettings the page range and the destination, and the two dialogs
 * edit them, changing the caller's choices only on OK. Printing follows a fixed order: begin the
 * document, then begin, draw and end each page, then end the document, which writes the file. The
 * session holds the running job and the last error; calls out of order fail with kPMOutOfScope.
 */
#include "platform/widgets/Printing.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>

#include "platform/draw/PDFDocument.h"
#include "platform/system/BigEndian.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/PosixFiles.h"
#include "platform/system/Unicode.h"
#include "platform/widgets/ControlKinds.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/DialogData.h"
#include "platform/widgets/EditTextControl.h"

namespace platform {

class PrintSession {
 public:
  OSStatus Fail(OSStatus error) {
    // Success passes through without clearing an earlier error, so callers can wrap any result in
    // Fail and still ask for the last failure at the end.
    if (error != kNoErr) error_ = error;
    return error;
  }
  OSStatus error() const { return error_; }

  struct Job {
    PMPrintSettings settings;
    PDFDocument document;
    // While this is set, it is also the sign that drawing goes here and not into document.
    std::unique_ptr<PDFDocument> dropped;  // The page that is open, when it is not printed.
    // Counts the pages begun, dropped ones included, because the page range refers to these
    // numbers. The count of pages that reached document is printed.
    int32_t page = 0;
    int32_t printed = 0;
    bool page_is_open = false;
  };
  std::unique_ptr<Job> job;

 private:
  OSStatus error_ = kNoErr;
};

void PrintSessionDeleter::operator()(PMPrintSession session) const { delete session; }

namespace {

using internal::kDialogButtonGap;
using internal::kDialogButtonHeight;

// Sizes are in points, 72 to the inch, for the upright sheet: 8.5 inches are 612, and 210 mm are
// 595 after rounding. The first entry is the default paper, and an entry's index plus one is its
// number in the paper popup.
constexpr PMPaper kPapers[] = {{u"A4 (210 × 297 mm)", 595, 842},
                               {u"A5 (148 × 210 mm)", 420, 595},
                               {u"US Letter (8.5 × 11 in)", 612, 792},
                               {u"US Legal (8.5 × 14 in)", 612, 1008}};

constexpr int16_t kLeastPaper = 144;     // Two inches.
constexpr int16_t kMostPaper = 14400;    // Two hundred.
constexpr int16_t kLeastPrintable = 72;  // What the margins leave, at least.
constexpr OSType kFlatFormatTag = FourCC("PMpf");
constexpr uint8_t kFlatFormatVersion = 1;
// Tag 4, version 1, width 2, height 2, orientation 1 and margin 2 bytes. It has to change together
// with the fields that PMFlattenPageFormat writes.
constexpr size_t kFlatFormatSize = 12;

constexpr int kMargin = 20;
constexpr int kDialogWidth = 472;
constexpr int kLabelWidth = 100;
constexpr int kFieldLeft = kMargin + kLabelWidth + 4;
constexpr int kFieldRight = kDialogWidth - kMargin;

// Gate for formats that come from callers or from stored bytes. The orientation is checked because
// it may have been cast from an arbitrary byte. The margin is measured against the shorter side:
// on A4 a margin of 261 leaves 595 - 522 = 73 and passes, while 262 leaves 71 and fails.
bool IsSane(const PMPageFormat& format) {
  const int shorter = std::min(format.paper_width, format.paper_height);
  return format.paper_width >= kLeastPaper && format.paper_width <= kMostPaper &&
         format.paper_height >= kLeastPaper && format.paper_height <= kMostPaper &&
         (format.orientation == PMOrientation::kPortrait ||
          format.orientation == PMOrientation::kLandscape) &&
         format.margin >= 0 && shorter - 2 * format.margin >= kLeastPrintable;
}

// The sheet as it lies.
std::pair<int, int> PaperSize(const PMPageFormat& format) {
  // Formats store the upright size, so landscape swaps the sides here: A4 becomes 842 by 595.
  if (format.orientation == PMOrientation::kLandscape) {
    return {format.paper_height, format.paper_width};
  }
  return {format.paper_width, format.paper_height};
}

// ---- Dialog items ----

DialogItemTemplate Label(const Rect& box, std::u16string_view text) {
  return {.kind = DialogItemKind::kStaticText,
          .box = box,
          .text = std::u16string(text),
          .enabled = false};
}

DialogItemTemplate Button(std::u16string_view text) {
  return {.kind = DialogItemKind::kButton, .text = std::u16string(text)};
}

// Replaces the empty area that stands for the item with a popup of these texts.
void MakePopup(DialogRef dialog, DialogItemIndex item, std::span<const std::u16string> texts) {
  // Item numbers start at 1, the vector at 0.
  DialogItem& place = dialog->items[static_cast<size_t>(item - 1)];
  const ControlRef popup = NewControl(dialog->window, place.box, u"", true, 1, 1,
                                      static_cast<int32_t>(texts.size()), kControlPopupButtonProc);
  // The old control is disposed of only once the new one exists, so a failure leaves the item with
  // its empty area and a valid control reference.
  if (!popup) return;
  DisposeControl(place.control);
  place.control = popup;
  internal::AddPopupMenu(*dialog, popup);
  internal::SetPopupItems(popup, texts);
}

// Puts the buttons side by side at the bottom right, below every other item, and fits the window
// around them.
void PlaceButtons(DialogRef dialog, DialogItemIndex ok, DialogItemIndex cancel) {
  int bottom = 0;
  for (DialogItemIndex item = 1; item <= CountDITL(dialog); ++item) {
    const DialogItem& found = dialog->items[static_cast<size_t>(item - 1)];
    // The buttons themselves don't count, or a second call would push them further down. Items
    // parked at the hidden offset are ignored as well.
    if (item == ok || item == cancel || found.box.left >= kHiddenDialogItemOffset) continue;
    bottom = std::max<int>(bottom, found.box.bottom);
  }
  const int top = bottom + kMargin;
  int right = std::max<int>(kFieldRight, GetWindowPortBounds(dialog->window).Width() - kMargin);
  // Goes from right to left, so the OK button ends up at the right edge. In the print dialog the
  // lowest item ends at 111, which puts the buttons at 131.
  for (const DialogItemIndex item : {ok, cancel}) {
    DialogItem place = *GetDialogItem(dialog, item);
    const int width = internal::DialogButtonWidth(GetDialogItemText(dialog, item));
    place.box = MakeRect(right - width, top, right, top + kDialogButtonHeight);
    SetDialogItem(dialog, item, place);
    right -= width + kDialogButtonGap;
  }
  SizeWindow(dialog->window, GetWindowPortBounds(dialog->window).Width(),
             top + kDialogButtonHeight + kMargin);
}

// Widens the dialog to the items that were appended on its right, keeping the margin, and stretches
// its own popups to the same edge.
void FitWidthToItems(DialogRef dialog, std::initializer_list<DialogItemIndex> stretched) {
  // Starting from kFieldRight, a dialog without extra items gives 452 + 20 = 472, the width it
  // already has, and nothing changes. An item that reaches 500 widens the window to 520 and the
  // popups to 500.
  int right = kFieldRight;
  for (DialogItemIndex item = 1; item <= CountDITL(dialog); ++item) {
    const Rect& box = dialog->items[static_cast<size_t>(item - 1)].box;
    if (box.left < kHiddenDialogItemOffset) right = std::max<int>(right, box.right);
  }
  const Rect content = GetWindowPortBounds(dialog->window);
  if (right + kMargin <= content.Width()) return;
  SizeWindow(dialog->window, right + kMargin, content.Height());
  for (const DialogItemIndex item : stretched) {
    DialogItem place = *GetDialogItem(dialog, item);
    place.box.right = static_cast<int16_t>(right);
    SetDialogItem(dialog, item, place);
  }
}

OwnedDialog NewPrintingDialog(std::u16string_view title, int height, const DialogItemList& items) {
  return OwnedDialog(NewFeaturesDialog(MakeRect(0, 0, kDialogWidth, height), title, false, items));
}

// ---- Page setup ----

enum PageSetupItem : DialogItemIndex {
  kSetupOK = 1,
  kSetupCancel,
  kPaperLabel,
  kPaperPopup,
  kOrientationLabel,
  kOrientationPopup,
};

// The buttons have no boxes yet. PageSetupDialog places them after its init callback has run,
// because that callback may append items they have to stay below.
OwnedDialog NewPageSetupDialog() {
  const DialogItemList items = {
      Button(u"OK"),
      Button(u"Cancel"),
      Label(MakeRect(kMargin, 22, kFieldLeft - 4, 38), u"Paper Size:"),
      {.kind = DialogItemKind::kUser, .box = MakeRect(kFieldLeft, 18, kFieldRight, 40)},
      Label(MakeRect(kMargin, 54, kFieldLeft - 4, 70), u"Orientation:"),
      {.kind = DialogItemKind::kUser, .box = MakeRect(kFieldLeft, 50, kFieldRight, 72)}};
  OwnedDialog dialog = NewPrintingDialog(u"Page Setup", 84, items);
  if (!dialog) return dialog;
  std::vector<std::u16string> papers;
  for (const PMPaper& paper : kPapers) papers.emplace_back(paper.name);
  MakePopup(dialog.get(), kPaperPopup, papers);
  const std::u16string orientations[] = {u"Portrait", u"Landscape"};
  MakePopup(dialog.get(), kOrientationPopup, orientations);
  SetDialogDefaultItem(dialog.get(), kSetupOK);
  SetDialogCancelItem(dialog.get(), kSetupCancel);
  return dialog;
}

void ShowPageFormat(DialogRef dialog, const PMPageFormat& format) {
  // 0 means that no known paper matches. Otherwise this is the popup's item number, which starts
  // at 1.
  int32_t paper = 0;
  for (size_t index = 0; index < std::size(kPapers); ++index) {
    if (kPapers[index].width == format.paper_width &&
        kPapers[index].height == format.paper_height) {
      paper = static_cast<int32_t>(index) + 1;
    }
  }
  const ControlRef popup = GetDialogItemAsControl(dialog, kPaperPopup);
  if (paper == 0) {
    // A size of its own stays on offer.
    std::vector<std::u16string> texts;
    for (const PMPaper& known : kPapers) texts.emplace_back(known.name);
    // A format of 500 by 700 appears as "500 × 700 pt" in item 5, after the four known papers. The
    // item has to exist before its number is set as the value.
    texts.push_back(UTF8ToUTF16(std::to_string(format.paper_width) + " × " +
                                std::to_string(format.paper_height) + " pt"));
    internal::SetPopupItems(popup, texts);
    paper = static_cast<int32_t>(texts.size());
  }
  SetControlValue(popup, paper);
  SetControlValue(GetDialogItemAsControl(dialog, kOrientationPopup),
                  format.orientation == PMOrientation::kLandscape ? 2 : 1);
}

PMPageFormat ChosenPageFormat(DialogRef dialog, PMPageFormat format) {
  const auto paper =
      static_cast<size_t>(GetControlValue(GetDialogItemAsControl(dialog, kPaperPopup)));
  // The extra item for a custom size lies past the table, so the width and height passed in stay
  // as they are. The margin is kept in either case.
  if (paper >= 1 && paper <= std::size(kPapers)) {
    format.paper_width = kPapers[paper - 1].width;
    format.paper_height = kPapers[paper - 1].height;
  }
  format.orientation = GetControlValue(GetDialogItemAsControl(dialog, kOrientationPopup)) == 2
                           ? PMOrientation::kLandscape
                           : PMOrientation::kPortrait;
  return format;
}

// ---- Print ----

enum PrintItem : DialogItemIndex {
  kPrintOK = 1,
  kPrintCancel,
  kPagesLabel,
  kAllPages,
  kSomePages,
  kFromField,
  kToLabel,
  kToField,
  kFileLabel,
  kFileField,
};

OwnedDialog NewPrintDialog() {
  const DialogItemList items = {
      Button(u"Print"),
      Button(u"Cancel"),
      Label(MakeRect(kMargin, 21, kFieldLeft - 4, 37), u"Pages:"),
      {.kind = DialogItemKind::kRadioButton,
       .box = MakeRect(kFieldLeft, 20, kFieldRight, 38),
       .text = u"All"},
      {.kind = DialogItemKind::kRadioButton,
       .box = MakeRect(kFieldLeft, 49, kFieldLeft + 66, 67),
       .text = u"From:"},
      {.kind = DialogItemKind::kEditText,
       .box = MakeRect(kFieldLeft + 70, 46, kFieldLeft + 130, 70)},
      Label(MakeRect(kFieldLeft + 138, 50, kFieldLeft + 160, 66), u"to"),
      {.kind = DialogItemKind::kEditText,
       .box = MakeRect(kFieldLeft + 166, 46, kFieldLeft + 226, 70)},
      Label(MakeRect(kMargin, 91, kFieldLeft - 4, 107), u"Save as PDF:"),
      {.kind = DialogItemKind::kEditText, .box = MakeRect(kFieldLeft, 87, kFieldRight, 111)}};
  OwnedDialog dialog = NewPrintingDialog(u"Print", 120, items);
  if (!dialog) return dialog;
  PlaceButtons(dialog.get(), kPrintOK, kPrintCancel);
  SetDialogDefaultItem(dialog.get(), kPrintOK);
  SetDialogCancelItem(dialog.get(), kPrintCancel);
  for (const DialogItemIndex field : {kFromField, kToField, kFileField}) {
    SetEditTextSingleLine(GetDialogItemAsControl(dialog.get(), field), true);
  }
  return dialog;
}

// Sets both radio buttons together, so exactly one of them is on.
void ChooseAllPages(DialogRef dialog, bool all) {
  SetControlValue(GetDialogItemAsControl(dialog, kAllPages), all ? 1 : 0);
  SetControlValue(GetDialogItemAsControl(dialog, kSomePages), all ? 0 : 1);
}

std::u16string PageText(int32_t page) { return UTF8ToUTF16(std::to_string(page)); }

// Digits with spaces around them; nothing for anything else.
std::optional<int32_t> ReadPage(std::u16string_view text) {
  const size_t start = text.find_first_not_of(u' ');
  if (start == std::u16string_view::npos) return std::nullopt;
  const size_t end = text.find_last_not_of(u' ') + 1;
  int64_t value = 0;
  for (const char16_t unit : text.substr(start, end - start)) {
    if (unit < u'0' || unit > u'9') return std::nullopt;
    // Capping at each digit keeps the 64-bit value from overflowing, however long the text is. "
    // 12 " reads as 12, while "1 2", "-3" and an empty field give nothing.
    value = std::min<int64_t>(value * 10 + (unit - u'0'), INT32_MAX);
  }
  return static_cast<int32_t>(value);
}

std::string ExpandHome(std::string path) {
  const char* home = std::getenv("HOME");
  // With HOME set to "/home/u", "~/a.pdf" becomes "/home/u/a.pdf". A name such as "~a.pdf" stays
  // as it is, and so does every path when HOME is not set.
  if (home && (path == "~" || path.starts_with("~/"))) path = home + path.substr(1);
  return path;
}

// Answers the item that holds what cannot be printed, or none and the settings.
DialogItemIndex ReadChoices(DialogRef dialog, PMPrintSettings& settings) {
  // The settings may already hold the new page range when the file is refused further down, so the
  // caller passes a copy and keeps it only on kNoDialogItem.
  if (GetControlValue(GetDialogItemAsControl(dialog, kSomePages)) == 1) {
    const auto first = ReadPage(GetDialogItemText(dialog, kFromField));
    const auto last = ReadPage(GetDialogItemText(dialog, kToField));
    if (!first || *first < settings.minimum_page || *first > settings.maximum_page) {
      return kFromField;
    }
    // The first page must lie in the permitted range, but a last page past its end is merely cut
    // back: with pages 1 to 10, "3 to 99" prints 3 to 10.
    if (!last || *last < *first) return kToField;
    settings.first_page = *first;
    settings.last_page = std::min(*last, settings.maximum_page);
  } else {
    settings.first_page = settings.minimum_page;
    settings.last_page = settings.maximum_page;
  }
  const std::filesystem::path path = ExpandHome(UTF16ToUTF8(GetDialogItemText(dialog, kFileField)));
  std::error_code error;
  // Refuses an empty path, one that ends in a slash, an existing folder and a file whose folder
  // does not exist. A bare "a.pdf" has no parent path, so the current folder is checked instead.
  // The error argument makes a failed lookup count as "not a folder" instead of throwing.
  if (path.empty() || !path.has_filename() || std::filesystem::is_directory(path, error) ||
      !std::filesystem::is_directory(path.parent_path().empty() ? "." : path.parent_path(),
                                     error)) {
    return kFileField;
  }
  settings.destination = path;
  return kNoDialogItem;
}

std::string DocumentsFolder() {
  FSRef folder;
  std::string path;
  if (FSFindFolder(kOnAppropriateDisk, kDocumentsFolderType, false, folder) == kNoErr &&
      FSRefMakePath(folder, path) == kNoErr) {
    return path;
  }
  // Falls back to the home folder, and without HOME to the current one, so there is always some
  // folder to suggest.
  const char* home = std::getenv("HOME");
  return home ? home : ".";
}

}  // namespace

OwnedPrintSession PMCreateSession() { return OwnedPrintSession(new PrintSession); }

OSStatus PMSessionError(PMPrintSession session) { return session ? session->error() : kParamErr; }

// ---- Page formats ----

OSStatus PMSessionDefaultPageFormat(PMPrintSession session, PMPageFormat& format) {
  if (!session) return kParamErr;
  format = {.paper_width = kPapers[0].width, .paper_height = kPapers[0].height};
  return kNoErr;
}

OSStatus PMSessionValidatePageFormat(PMPrintSession session, PMPageFormat& format, bool* changed) {
  if (!session) return kParamErr;
  const bool is_sane = IsSane(format);
  if (!is_sane) {
    const PMOrientation orientation = format.orientation;
    PMSessionDefaultPageFormat(session, format);
    // A rejected format is replaced as a whole, except that landscape is carried over. A
    // meaningless orientation gives way to the default.
    if (orientation == PMOrientation::kLandscape) format.orientation = orientation;
  }
  if (changed) *changed = !is_sane;
  return kNoErr;
}

// The origin is the corner of the printable area, not of the sheet. Upright A4 with a margin of 18
// gives a page of 559 by 806 from (0, 0), inside a paper rectangle from (-18, -18) to (577, 824).
// An invalid format gives an empty rectangle.
Rect PMGetAdjustedPageRect(const PMPageFormat& format) {
  if (!IsSane(format)) return {};
  const auto [width, height] = PaperSize(format);
  return MakeRect(0, 0, width - 2 * format.margin, height - 2 * format.margin);
}

Rect PMGetAdjustedPaperRect(const PMPageFormat& format) {
  if (!IsSane(format)) return {};
  const auto [width, height] = PaperSize(format);
  return MakeRect(-format.margin, -format.margin, width - format.margin, height - format.margin);
}

// PMUnflattenPageFormat reads the fields back in this same order. A change of layout needs a new
// kFlatFormatVersion, so that older data is refused and not misread.
std::vector<uint8_t> PMFlattenPageFormat(const PMPageFormat& format) {
  internal::BigEndianWriter out;
  out.Write(kFlatFormatTag);
  out.Write(kFlatFormatVersion);
  out.Write(format.paper_width);
  out.Write(format.paper_height);
  out.Write(static_cast<uint8_t>(format.orientation));
  out.Write(format.margin);
  return out.bytes();
}

std::optional<PMPageFormat> PMUnflattenPageFormat(std::span<const uint8_t> bytes) {
  // Requiring the exact size up front means none of the reads below can run past the end.
  if (bytes.size() != kFlatFormatSize) return std::nullopt;
  internal::BigEndianReader in(bytes);
  if (in.Read<OSType>() != kFlatFormatTag || in.Read<uint8_t>() != kFlatFormatVersion) {
    return std::nullopt;
  }
  // The reads depend on their order, which holds because the initializers in a braced list are
  // evaluated from left to right.
  const PMPageFormat format = {.paper_width = in.Read<int16_t>(),
                               .paper_height = in.Read<int16_t>(),
                               .orientation = static_cast<PMOrientation>(in.Read<uint8_t>()),
                               .margin = in.Read<int16_t>()};
  if (!IsSane(format)) return std::nullopt;
  return format;
}

// ---- Print settings ----

OSStatus PMSessionDefaultPrintSettings(PMPrintSession session, PMPrintSettings& settings) {
  if (!session) return kParamErr;
  settings = {};
  return kNoErr;
}

OSStatus PMSessionValidatePrintSettings(PMPrintSession session, PMPrintSettings& settings,
                                        bool* changed) {
  if (!session) return kParamErr;
  const PMPrintSettings before = settings;
  // Each bound is corrected before it limits the next, so both clamps get a lower bound that does
  // not exceed the upper. For example, minimum 0, maximum 5, first 9 and last 2 become 1, 5, 5 and
  // 5.
  settings.minimum_page = std::max(settings.minimum_page, 1);
  settings.maximum_page = std::max(settings.maximum_page, settings.minimum_page);
  settings.first_page =
      std::clamp(settings.first_page, settings.minimum_page, settings.maximum_page);
  settings.last_page = std::clamp(settings.last_page, settings.first_page, settings.maximum_page);
  if (changed) {
    *changed = before.minimum_page != settings.minimum_page ||
               before.maximum_page != settings.maximum_page ||
               before.first_page != settings.first_page || before.last_page != settings.last_page;
  }
  return kNoErr;
}

// Also resets the chosen pages to the whole range. A maximum below the minimum is raised to it, so
// 3 and 2 give page 3 alone.
void PMSetPageRange(PMPrintSettings& settings, int32_t minimum, int32_t maximum) {
  settings.minimum_page = std::max(minimum, 1);
  settings.maximum_page = std::max(maximum, settings.minimum_page);
  settings.first_page = settings.minimum_page;
  settings.last_page = settings.maximum_page;
}

std::string PMGetDestinationPath(const PMPrintSettings& settings) {
  // A destination the user or the caller has set wins over the name made from the job.
  if (!settings.destination.empty()) return settings.destination;
  std::u16string name = settings.job_name.empty() ? u"untitled" : settings.job_name;
  // A slash in the job name would be taken for a folder, and a leading dot would hide the file:
  // "a/b" becomes "a-b.pdf" and ".x" becomes "_.x.pdf".
  std::ranges::replace(name, u'/', u'-');
  if (name.starts_with(u'.')) name.insert(name.begin(), u'_');
  name.append(u".pdf");
  return internal::JoinPath(DocumentsFolder(), UTF16ToUTF8(name));
}

// ---- Dialogs ----

OSStatus PMSessionPageSetupDialog(PMPrintSession session, PMPageFormat& format, bool& accepted,
                                  const PMPageSetupDialogInitProc& init) {
  accepted = false;
  if (!session) return kParamErr;
  // Corrects the caller's format in place, which remains so even if the user cancels.
  PMSessionValidatePageFormat(session, format);
  const OwnedDialog dialog = NewPageSetupDialog();
  if (!dialog) return session->Fail(kNoDisplayErr);
  ShowPageFormat(dialog.get(), format);
  if (init) init(format, dialog.get());
  // The init callback has the dialog in its hands, so its window is checked again before it is
  // used.
  if (!GetDialogWindow(dialog.get())) return session->Fail(kNoDisplayErr);
  // The width has to be settled first, since PlaceButtons aligns the buttons to the window's right
  // edge.
  FitWidthToItems(dialog.get(), {kPaperPopup, kOrientationPopup});
  PlaceButtons(dialog.get(), kSetupOK, kSetupCancel);
  CenterWindow(GetDialogWindow(dialog.get()));
  // Hits on other items need no answer here: the popups keep their own values, which are read once
  // after OK.
  for (;;) {
    const DialogItemIndex item = ModalDialog(dialog.get());
    if (item == kNoDialogItem) return session->Fail(kNoDisplayErr);
    if (item == kSetupCancel) return kNoErr;
    if (item == kSetupOK) break;
  }
  format = ChosenPageFormat(dialog.get(), format);
  accepted = true;
  return kNoErr;
}

OSStatus PMSessionPrintDialog(PMPrintSession session, PMPrintSettings& settings,
                              const PMPageFormat& /*format*/, bool& accepted) {
  accepted = false;
  if (!session) return kParamErr;
  PMSessionValidatePrintSettings(session, settings);
  const OwnedDialog dialog = NewPrintDialog();
  if (!dialog) return session->Fail(kNoDisplayErr);
  const DialogRef shown = dialog.get();
  const bool is_all =
      settings.first_page == settings.minimum_page && settings.last_page == settings.maximum_page;
  ChooseAllPages(shown, is_all);
  SetDialogItemText(shown, kFromField, PageText(settings.first_page));
  // An open end has no page number worth showing, so the field stays empty.
  if (settings.last_page != kPMPrintAllPages) {
    SetDialogItemText(shown, kToField, PageText(settings.last_page));
  }
  SetDialogItemText(shown, kFileField, UTF8ToUTF16(PMGetDestinationPath(settings)));
  if (!settings.job_name.empty()) {
    SetWindowTitle(GetDialogWindow(shown), u"Print “" + settings.job_name + u"”");
  }
  CenterWindow(GetDialogWindow(shown));
  SelectDialogItemText(shown, kFileField, 0, INT16_MAX);
  for (;;) {
    const DialogItemIndex item = ModalDialog(shown);
    switch (item) {
      case kNoDialogItem:
        return session->Fail(kNoDisplayErr);
      case kPrintCancel:
        return kNoErr;
      case kAllPages:
        ChooseAllPages(shown, true);
        break;
      case kSomePages:
        ChooseAllPages(shown, false);
        // Moves the user straight to the first number, ready to be typed over.
        SelectDialogItemText(shown, kFromField, 0, INT16_MAX);
        break;
      // Working in either number field implies a range, so the radio buttons follow.
      case kFromField:
      case kToField:
        ChooseAllPages(shown, false);
        break;
      case kPrintOK: {
        // Tries the choices on a copy. If one is refused, the caller's settings are untouched, and
        // the dialog stays open with the offending field selected.
        PMPrintSettings chosen = settings;
        const DialogItemIndex wrong = ReadChoices(shown, chosen);
        if (wrong == kNoDialogItem) {
          settings = chosen;
          accepted = true;
          return kNoErr;
        }
        SysBeep();
        SelectDialogItemText(shown, wrong, 0, INT16_MAX);
        break;
      }
      default:
        break;
    }
  }
}

// ---- Documents ----

OSStatus PMSessionBeginDocument(PMPrintSession session, const PMPrintSettings& settings,
                                const PMPageFormat& format) {
  if (!session) return kParamErr;
  // A session runs one document at a time; PMSessionEndDocument makes room for the next.
  if (session->job) return session->Fail(kPMOutOfScope);
  if (!IsSane(format)) return session->Fail(kParamErr);
  session->job = std::make_unique<PrintSession::Job>();
  session->job->settings = settings;
  return kNoErr;
}

OSStatus PMSessionBeginPage(PMPrintSession session, const PMPageFormat& format) {
  if (!session) return kParamErr;
  PrintSession::Job* job = session->job.get();
  if (!job || job->page_is_open) return session->Fail(kPMOutOfScope);
  // Checked before the count goes up, so a refused page does not use up a number.
  if (!IsSane(format)) return session->Fail(kParamErr);
  ++job->page;
  const Rect paper = PMGetAdjustedPaperRect(format);
  const Rect page = PMGetAdjustedPageRect(format);
  if (job->page >= job->settings.first_page && job->page <= job->settings.last_page) {
    job->document.BeginPage(paper, page);
    ++job->printed;
  } else {
    // A page outside the range still gets a document of its own, so the caller can draw it like
    // any other and need not know the range. For pages 3 to 4 of five, pages 1, 2 and 5 go this
    // way and printed ends at 2.
    job->dropped = std::make_unique<PDFDocument>();
    job->dropped->BeginPage(paper, page);
  }
  job->page_is_open = true;
  return kNoErr;
}

// The port belongs to the open page, so callers have to ask again for each one; between pages the
// answer is null.
GrafPtr PMSessionGetGraphicsContext(PMPrintSession session) {
  const PrintSession::Job* job = session ? session->job.get() : nullptr;
  if (!job || !job->page_is_open) return nullptr;
  return job->dropped ? job->dropped->GetPort() : job->document.GetPort();
}

OSStatus PMSessionEndPage(PMPrintSession session) {
  if (!session) return kParamErr;
  PrintSession::Job* job = session->job.get();
  if (!job || !job->page_is_open) return session->Fail(kPMOutOfScope);
  if (job->dropped) {
    // Throws the drawing away and, by clearing the pointer, sends the next page back to the main
    // document unless it is dropped too.
    job->dropped.reset();
  } else {
    job->document.EndPage();
  }
  job->page_is_open = false;
  return kNoErr;
}

OSStatus PMSessionEndDocument(PMPrintSession session) {
  if (!session) return kParamErr;
  // Taking the job out of the session first means that each way out below, failures included,
  // leaves the session ready for a new document.
  std::unique_ptr<PrintSession::Job> job = std::move(session->job);
  if (!job) return session->Fail(kPMOutOfScope);
  job->dropped.reset();
  const std::vector<uint8_t> bytes = job->document.Finish();
  // If the range matched none of the pages drawn, this is an error and no file is written.
  if (job->printed == 0 || bytes.empty()) return session->Fail(kPMGeneralError);
  // The home folder is expanded here as well, because a destination set by the caller may begin
  // with "~/" without having passed through the dialog.
  return session->Fail(
      internal::WriteAtomically(ExpandHome(PMGetDestinationPath(job->settings)), bytes, nullptr));
}

}  // namespace platform
