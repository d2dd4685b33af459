/*
 * Drives the printing session and its two modal dialogs the way a program would, then checks the
 * page format, the settings and the file that come out. The fixture gives each test a session with
 * its default format and a scripted user. A dialog call does not return until the dialog closes,
 * so a test queues the user's steps first and then opens the dialog. The pages of a document are
 * drawn by PrintPages, and their text is read back from the PDF.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/draw/Ports.h"
#include "platform/draw/Rects.h"
#include "platform/system/Unicode.h"
#include "platform/text/TextDrawing.h"
#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Printing.h"
#include "support/ScriptedUser.h"
#include "support/TestFiles.h"

namespace platform {
namespace {

using test::Key;

// The place is worked out when the step runs, not when it is queued, because the dialog does not
// exist yet while the script is being written. Whatever dialog is then in front is the one
// searched for the item.
test::Place Item(DialogItemIndex item) {
  return [item] {
    const WindowRef window = FrontNonFloatingWindow();
    return WindowToGlobal(window, GetDialogItem(GetDialogFromWindow(window), item)->box.Center());
  };
}

std::u16string ItemText(DialogItemIndex item) {
  return GetDialogItemText(GetDialogFromWindow(FrontNonFloatingWindow()), item);
}

// Prints pages that say which they are.
OSStatus PrintPages(PMPrintSession session, const PMPrintSettings& settings,
                    const PMPageFormat& format, int count) {
  // Any status other than zero ends the function here, before a page is begun.
  if (const OSStatus error = PMSessionBeginDocument(session, settings, format)) return error;
  for (int page = 1; page <= count; ++page) {
    EXPECT_EQ(PMSessionBeginPage(session, format), kNoErr);
    const GrafPtr port = PMSessionGetGraphicsContext(session);
    // The drawing area starts at the inner corner of the margins, so (10, 20) below is measured
    // from there and not from the edge of the paper.
    EXPECT_EQ(GetPortBounds(port), PMGetAdjustedPageRect(format));
    const PortScope on_page(port);
    MoveTo(10, 20);
    // The number is a single character made from '0' + page, so this works for counts up to 9.
    DrawText(u"Sheet " + std::u16string(1, static_cast<char16_t>(u'0' + page)));
    EXPECT_EQ(PMSessionEndPage(session), kNoErr);
  }
  // A page outside the chosen range still begins and ends with kNoErr; a range that matched no
  // page shows up only in this result.
  return PMSessionEndDocument(session);
}

class PrintingTest : public testing::Test {
 protected:
  // The session is a member and so is already made when this body fills in the format.
  PrintingTest() { PMSessionDefaultPageFormat(session.get(), format); }

  const OwnedPrintSession session = PMCreateSession();
  PMPageFormat format;
  test::ScriptedUser user;
};

TEST_F(PrintingTest, PageFormatsKeepTheirByteFormAndAreMended) {
  EXPECT_EQ(format, (PMPageFormat{.paper_width = 595, .paper_height = 842}));
  // The margin of 36 comes off both sides: 595 - 72 = 523 and 842 - 72 = 770. Landscape swaps the
  // two results.
  EXPECT_EQ(PMGetAdjustedPageRect(format), MakeRect(0, 0, 523, 770));
  format.orientation = PMOrientation::kLandscape;
  EXPECT_EQ(PMGetAdjustedPageRect(format), MakeRect(0, 0, 770, 523));
  // The paper is given in the page's coordinates, so it starts at minus the margin and ends one
  // margin beyond the page: 770 + 36 = 806 and 523 + 36 = 559.
  EXPECT_EQ(PMGetAdjustedPaperRect(format), MakeRect(-36, -36, 806, 559));

  const std::vector<uint8_t> bytes = PMFlattenPageFormat(format);
  // Sizes take two bytes with the high one first: 595 is 0x0253 and 842 is 0x034A. Formats
  // flattened earlier can be read only while this layout stays the same.
  EXPECT_EQ(bytes, (std::vector<uint8_t>{'P', 'M', 'p', 'f', 1, 0x02, 0x53, 0x03, 0x4A, 2, 0, 36}));
  EXPECT_EQ(PMUnflattenPageFormat(bytes), format);
  // Each cut-off form, from no bytes up to one byte too few, has to be refused rather than partly
  // read.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(PMUnflattenPageFormat(std::span(bytes).first(size))) << size;
  }
  // One byte is spoilt at a time. At index 5, for example, 0x02 becomes 0x7D, which turns the
  // width into 0x7D53, or 32083.
  for (const size_t at : {0, 4, 5, 9, 10}) {
    std::vector<uint8_t> damaged = bytes;
    damaged[at] ^= 0x7F;
    EXPECT_FALSE(PMUnflattenPageFormat(damaged)) << at;
  }

  // Margins of 36 leave just 28 of the 100 in each direction. Validation replaces such a format
  // with the default one and still returns kNoErr, so the flag is the sign that something was
  // changed.
  PMPageFormat tiny = {.paper_width = 100, .paper_height = 100, .margin = 36};
  bool changed = false;
  EXPECT_EQ(PMSessionValidatePageFormat(session.get(), tiny, &changed), kNoErr);
  EXPECT_TRUE(changed);
  EXPECT_EQ(tiny, (PMPageFormat{.paper_width = 595, .paper_height = 842}));
  // The flag is still true from the call before, so this also shows that validation writes it when
  // nothing needed mending.
  EXPECT_EQ(PMSessionValidatePageFormat(session.get(), format, &changed), kNoErr);
  EXPECT_FALSE(changed);
}

TEST_F(PrintingTest, PrintsTheRangeIntoAPDFAndDropsTheOtherPages) {
  PMPrintSettings settings;
  // The first call sets the range of pages that may be chosen, and the two fields then choose 2 to
  // 3 within it. All four pages are drawn, but sheets 1 and 4 do not reach the file.
  PMSetPageRange(settings, 1, 4);
  settings.first_page = 2;
  settings.last_page = 3;
  settings.destination = test::PathTo("range.pdf");
  ASSERT_EQ(PrintPages(session.get(), settings, format, 4), kNoErr);
  EXPECT_EQ(test::PagesOfPDF(settings.destination),
            (std::vector<std::string>{"Sheet 2", "Sheet 3"}));

  // The status of a shell pipeline is that of its last command, so 0 means grep found the paper
  // size. The test needs pdfinfo on the machine.
  const std::string command = "pdfinfo '" + settings.destination + "' | grep -q '595 x 842'";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(PrintingTest, ADocumentThatFailsLeavesTheOldFile) {
  PMPrintSettings settings;
  settings.destination = test::MakeFile("old.pdf", "old");
  // The document has two pages, so a range that starts at 5 selects none of them and ending the
  // document fails.
  settings.first_page = 5;
  EXPECT_EQ(PrintPages(session.get(), settings, format, 2), kPMGeneralError);
  EXPECT_EQ(PMSessionError(session.get()), kPMGeneralError);
  EXPECT_EQ(test::ContentOf(settings.destination), "old");

  // The failure has also closed the document, so page calls are out of scope and there is no port
  // to draw into.
  EXPECT_EQ(PMSessionBeginPage(session.get(), format), kPMOutOfScope);
  EXPECT_EQ(PMSessionGetGraphicsContext(session.get()), nullptr);
  EXPECT_EQ(PMSessionEndDocument(session.get()), kPMOutOfScope);
}

TEST_F(PrintingTest, PrintDialogAsksForTheRangeAndTheFile) {
  PMPrintSettings settings = {.job_name = u"Report"};
  PMSetPageRange(settings, 1, 5);
  bool accepted = true;

  // Item 2 cancels. The flag starts as true so that the check proves the dialog cleared it.
  user.Clicks(Item(2));
  EXPECT_EQ(PMSessionPrintDialog(session.get(), settings, format, accepted), kNoErr);
  EXPECT_FALSE(accepted);
  EXPECT_EQ(settings.last_page, 5);

  const std::string path = test::PathTo("report.pdf");
  // Clicking gives the field the focus, and selecting all its text makes the typing replace the
  // old value instead of adding to it. The inner step copies the item number because it runs after
  // this helper has returned.
  const auto fill = [this](DialogItemIndex item, std::u16string text) {
    user.Clicks(Item(item))
        .Does([item] {
          SelectDialogItemText(GetDialogFromWindow(FrontNonFloatingWindow()), item, 0, INT16_MAX);
        })
        .Types(text);
  };
  user.Does([&] { EXPECT_NE(ItemText(10).find(u"Report.pdf"), std::u16string::npos); });
  fill(6, u"4");
  fill(8, u"2");
  user.Presses(Key::kReturn);  // "to" comes before "from": nothing happens.
  // The range ends at 5, so the 9 typed here comes back as 5.
  fill(8, u"9");
  fill(10, UTF8ToUTF16(path));
  user.Clicks(Item(1));
  EXPECT_EQ(PMSessionPrintDialog(session.get(), settings, format, accepted), kNoErr);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(settings.first_page, 4);
  EXPECT_EQ(settings.last_page, 5);
  EXPECT_EQ(settings.destination, path);

  // Item 4 gives up the 4 to 5 chosen before and returns the full range of 1 to 5.
  user.Clicks(Item(4)).Presses(Key::kReturn);
  EXPECT_EQ(PMSessionPrintDialog(session.get(), settings, format, accepted), kNoErr);
  EXPECT_EQ(settings.first_page, 1);
  EXPECT_EQ(settings.last_page, 5);
}

TEST_F(PrintingTest, PageSetupKeepsChoicesOnlyOnOKAndItsButtonsStayBelowAppendedItems) {
  bool accepted = true;
  std::vector<ControlRef> hits;
  // This is declared outside the callback because the control's handler still reads it after the
  // callback has returned.
  ControlRef check_box = nullptr;
  const auto append = [&](const PMPageFormat&, DialogRef dialog) {
    // The dialog has six items of its own, so the appended one gets number 7.
    EXPECT_EQ(CountDITL(dialog), 6);
    const DialogItemList more = {
        {.kind = DialogItemKind::kCheckBox, .box = MakeRect(20, 10, 200, 30), .text = u"Extra"}};
    ASSERT_EQ(AppendDITL(dialog, more, kAppendDITLBottom), kNoErr);
    check_box = GetDialogItemAsControl(dialog, 7);
    InstallEventHandler(GetControlEventTarget(check_box), {{kEventClassControl, kEventControlHit}},
                        [&](EventHandlerCallRef, EventRef) {
                          hits.push_back(check_box);
                          return kNoErr;
                        });
  };

  // Item 1 must have moved down to make room: its top lies below the bottom of the appended check
  // box.
  user.Does([&] {
        const DialogRef dialog = GetDialogFromWindow(FrontNonFloatingWindow());
        EXPECT_GT(GetDialogItem(dialog, 1)->box.top, GetDialogItem(dialog, 7)->box.bottom);
      })
      .Clicks(Item(7))
      .Clicks(Item(6))
      .ChoosesFromMenu({u"Landscape"})
      .Clicks(Item(4))
      .ChoosesFromMenu({u"US Letter (8.5 × 11 in)"})
      .Clicks(Item(2));
  EXPECT_EQ(PMSessionPageSetupDialog(session.get(), format, accepted, append), kNoErr);
  EXPECT_FALSE(accepted);
  // Landscape and the other paper were both chosen, but the dialog was cancelled, so the format is
  // as it was.
  EXPECT_EQ(format, (PMPageFormat{.paper_width = 595, .paper_height = 842}));
  EXPECT_EQ(hits.size(), 1U);

  // Without the callback the dialog has just its own items. Return accepts it, and this time the
  // choice is kept.
  user.Clicks(Item(6)).ChoosesFromMenu({u"Landscape"}).Presses(Key::kReturn);
  EXPECT_EQ(PMSessionPageSetupDialog(session.get(), format, accepted), kNoErr);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(format.orientation, PMOrientation::kLandscape);
}

}  // namespace
}  // namespace platform
