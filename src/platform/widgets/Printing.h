// Printing: a page format that says how the pages lie on the paper, print settings that say which
// pages go where, the page-setup and print dialogs, and a session that prints a document into a PDF
// file.
//
// Page coordinates are points with (0, 0) at the top left corner of the printable area. A page's
// port is an ordinary port, a pixel to a point, whose bounds are the printable area.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/Types.h"

namespace platform {

// A call made out of order: a page outside a document, a document inside another.
inline constexpr OSStatus kPMOutOfScope = -30871;
// The document could not be made, or none of its pages was in the range.
inline constexpr OSStatus kPMGeneralError = -30870;

enum class PMOrientation : uint8_t { kPortrait = 1, kLandscape = 2 };

struct PMPaper {
  std::u16string_view name;
  int16_t width;  // In points, upright.
  int16_t height;
};

struct PMPageFormat {
  int16_t paper_width = 0;  // Upright. Zero until the format is set to the defaults.
  int16_t paper_height = 0;
  PMOrientation orientation = PMOrientation::kPortrait;
  int16_t margin = 36;  // On every side.

  friend bool operator==(const PMPageFormat&, const PMPageFormat&) = default;
};

inline constexpr int32_t kPMPrintAllPages = INT32_MAX;

struct PMPrintSettings {
  // What the print dialog lets the user choose from, counted from 1.
  int32_t minimum_page = 1;
  int32_t maximum_page = kPMPrintAllPages;
  // The pages that are printed; the others are drawn but dropped.
  int32_t first_page = 1;
  int32_t last_page = kPMPrintAllPages;
  std::u16string job_name = {};
  std::string destination = {};  // The path of the PDF file. Empty means the Documents folder.
};

class PrintSession;
using PMPrintSession = PrintSession*;
struct PrintSessionDeleter {
  void operator()(PMPrintSession session) const;
};
using OwnedPrintSession = std::unique_ptr<PrintSession, PrintSessionDeleter>;

// Never null.
OwnedPrintSession PMCreateSession();
// The error of the last call that failed, or kNoErr.
OSStatus PMSessionError(PMPrintSession session);

// Page formats

// The first paper size that the page-setup dialog offers, upright.
OSStatus PMSessionDefaultPageFormat(PMPrintSession session, PMPageFormat& format);
// Mends a format that cannot be printed; `changed` tells whether it had to.
OSStatus PMSessionValidatePageFormat(PMPrintSession session, PMPageFormat& format,
                                     bool* changed = nullptr);
// The printable area, with (0, 0) at its top left corner.
Rect PMGetAdjustedPageRect(const PMPageFormat& format);
// The whole sheet, in the same coordinates.
Rect PMGetAdjustedPaperRect(const PMPageFormat& format);

// A byte form that can be kept. The decoder answers nothing for damaged bytes.
std::vector<uint8_t> PMFlattenPageFormat(const PMPageFormat& format);
std::optional<PMPageFormat> PMUnflattenPageFormat(std::span<const uint8_t> bytes);

// Print settings

OSStatus PMSessionDefaultPrintSettings(PMPrintSession session, PMPrintSettings& settings);
// Keeps the pages inside the allowed range, and the first before the last.
OSStatus PMSessionValidatePrintSettings(PMPrintSession session, PMPrintSettings& settings,
                                        bool* changed = nullptr);
// The range that the print dialog allows, and with it that which is printed.
void PMSetPageRange(PMPrintSettings& settings, int32_t minimum, int32_t maximum);

// The dialogs. Each answers kNoErr when the user cancels, with `accepted` false, and changes
// nothing then. Without a display they fail with kNoDisplayErr.

// Called once the dialog and its own items are made, before it is shown. It may append items at the
// bottom (kAppendDITLBottom), whose clicks it hears through kEventControlHit; the buttons stay
// below them.
using PMPageSetupDialogInitProc = std::function<void(const PMPageFormat&, DialogRef)>;
OSStatus PMSessionPageSetupDialog(PMPrintSession session, PMPageFormat& format, bool& accepted,
                                  const PMPageSetupDialogInitProc& init = {});

// Asks for the page range and the file.
OSStatus PMSessionPrintDialog(PMPrintSession session, PMPrintSettings& settings,
                              const PMPageFormat& format, bool& accepted);

// Documents

// Pages are counted from 1 in the order in which they begin.
OSStatus PMSessionBeginDocument(PMPrintSession session, const PMPrintSettings& settings,
                                const PMPageFormat& format);
// A page that lies outside the range is drawn as usual, and dropped.
OSStatus PMSessionBeginPage(PMPrintSession session, const PMPageFormat& format);
// The port of the page that is open, or null.
GrafPtr PMSessionGetGraphicsContext(PMPrintSession session);
OSStatus PMSessionEndPage(PMPrintSession session);
// Writes the file; it fails when no page was printed, and leaves a file that was there as it was.
OSStatus PMSessionEndDocument(PMPrintSession session);

// The file that a document of the settings goes to.
std::string PMGetDestinationPath(const PMPrintSettings& settings);

}  // namespace platform
