#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "app/application/SCLApplication.h"
#include "app/application/SCLBundleResources.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLPrefSpace.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "graphics/views/SCLPrintMgr.h"
#include "graphics/views/ViewTest.h"
#include "platform/system/Bundles.h"
#include "platform/system/Unicode.h"
#include "platform/widgets/Alerts.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Dialogs.h"
#include "support/TestFiles.h"

namespace {

using testing::HasSubstr;

platform::DialogRef FrontDialog() {
  return platform::GetDialogFromWindow(platform::FrontNonFloatingWindow());
}

test::Place Item(platform::DialogItemIndex item) {
  return [item] {
    const platform::WindowRef window = platform::FrontNonFloatingWindow();
    return platform::WindowToGlobal(window,
                                    platform::GetDialogItem(FrontDialog(), item)->box.Center());
  };
}

// The darkest grey level of the first page, drawn in greys at 100 pixels an inch, within a
// rectangle of those pixels.
int DarkestOnFirstPage(const std::string& pdf,
                       platform::Rect within = platform::MakeRect(0, 0, 10000, 10000)) {
  const std::string look = test::PathTo("look");
  const std::string crop = " -x " + std::to_string(within.left) + " -y " +
                           std::to_string(within.top) + " -W " + std::to_string(within.Width()) +
                           " -H " + std::to_string(within.Height());
  EXPECT_EQ(std::system(("pdftoppm -gray -r 100 -f 1 -l 1 -singlefile" + crop + " '" + pdf + "' '" +
                         look + "'")
                            .c_str()),
            0);
  const std::string bytes = test::ContentOf(look + ".pgm");
  // "P5", width, height and the largest level, each followed by one white space.
  size_t start = 0;
  for (int field = 0; field < 4 && start != std::string::npos; ++field) {
    start = bytes.find_first_of(" \n", start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos || start >= bytes.size()) return 255;
  return *std::ranges::min_element(
             bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(),
             [](char a, char b) { return static_cast<uint8_t>(a) < static_cast<uint8_t>(b); }) &
         0xFF;
}

// The print manager of the gallery's module, with a window that holds a view of several pages
// between two others.
class SCLPrintMgrTest : public test::ToolkitTest {
 protected:
  SCLPrintMgrTest() {
    // Its descriptors are read from the current file while the library starts.
    gallery_scope.emplace(gallery);
    EXPECT_TRUE(Restart(SCLNew<SCLApplication>()));
    window = std::make_unique<SCLWindow>();
    window->Create({100, 100, 300, 200}, "Ledger", true, kWindowKindStandard);
    manager = SCLPrintMgr::GetPrintMgr();
    before = test::AddView(root(), {0, 0, 10, 10});
    ledger = test::AddView(root(), {20, 30, 100, 100});
    after = test::AddView(root(), {0, 0, 10, 10});
  }
  ~SCLPrintMgrTest() override {
    window.reset();
    Shutdown();
    gallery_scope.reset();
  }

  SCLView& root() { return *window->GetRootView(); }

  // Puts a label at the top left corner of each page of a grid.
  void FillPages(int columns, int rows) {
    const SCLSize page = manager->GetPageSize();
    ledger->SetSize({page.width * columns, page.height * rows});
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        auto* label = test::AddView<SCLStaticText>(
            *ledger, {column * page.width + 10, row * page.height + 10, 200, 20});
        label->SetText(SCLWString(u"Part " + std::u16string(1, u'1' + row * columns + column)));
      }
    }
  }

  // The user answers the print dialog: the pages, or all, and the file.
  void ChoosesToPrint(const std::string& path, std::u16string from = {}, std::u16string to = {}) {
    const auto fill = [this](platform::DialogItemIndex item, std::u16string text) {
      user.Clicks(Item(item))
          .Does([item] { platform::SelectDialogItemText(FrontDialog(), item, 0, INT16_MAX); })
          .Types(text);
    };
    if (!from.empty()) {
      fill(6, from);
      fill(8, to);
    }
    fill(10, platform::UTF8ToUTF16(path));
    user.Presses(test::Key::kReturn);
  }

  void ExpectInPlace() {
    const auto& views = root().GetSubviews();
    ASSERT_EQ(views.GetCount(), 3);
    EXPECT_EQ(views.GetItem(1), ledger);
    EXPECT_EQ(ledger->GetFrame(),
              (SCLRect{20, 30, ledger->GetSize().width, ledger->GetSize().height}));
    EXPECT_EQ(ledger->GetWindow(), window.get());
  }

  SCLBundleResources gallery{platform::CFBundleGetBundleWithIdentifier(u"org.tessary.gallery")};
  std::optional<SCLBundleResources::Scope> gallery_scope;
  std::unique_ptr<SCLWindow> window;
  SCLPrintMgr* manager = nullptr;
  SCLView* before = nullptr;
  SCLView* ledger = nullptr;
  SCLView* after = nullptr;
};

TEST_F(SCLPrintMgrTest, PrintsPagesWithHeaderAndFooterAndPutsTheViewBack) {
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->GetPageSize(), (SCLSize{523, 710}));
  FillPages(2, 2);
  window->SetKeyFocus(ledger);
  const std::string path = test::PathTo("ledger.pdf");
  ChoosesToPrint(path);
  EXPECT_TRUE(manager->Print(ledger, false));
  ExpectInPlace();
  EXPECT_EQ(window->GetKeyFocus(), ledger);

  const std::vector<std::string> pages = test::PagesOfPDF(path);
  ASSERT_EQ(pages.size(), 4U);
  for (int page = 0; page < 4; ++page) {
    EXPECT_THAT(pages[page], HasSubstr("Ledger")) << page;
    EXPECT_THAT(pages[page], HasSubstr("Part " + std::to_string(page + 1))) << page;
    EXPECT_THAT(pages[page], HasSubstr("Page " + std::to_string(page + 1) + "/4")) << page;
  }
  EXPECT_THAT(pages[0], testing::Not(HasSubstr("Part 2")));
  // The page is printed as if its window were active: the text is black, not dimmed.
  EXPECT_LT(DarkestOnFirstPage(path), 64);
}

TEST_F(SCLPrintMgrTest, APageFileThatCannotBeWrittenIsReportedToTheUserAndTheCaller) {
  ASSERT_TRUE(manager);
  FillPages(1, 1);
  // A folder where nobody, not even the superuser, can make a file.
  ChoosesToPrint("/proc/ledger.pdf");
  std::function<void()> reads_the_alert = [&] {
    const platform::DialogRef alert =
        platform::GetDialogFromWindow(platform::FrontNonFloatingWindow());
    if (!alert) return void(user.Does(reads_the_alert));  // the pages are still printing
    EXPECT_THAT(
        platform::UTF16ToUTF8(platform::GetDialogItemText(alert, platform::kAlertStdAlertMessage)),
        HasSubstr("Could not print the document. OS Error (-"));
    user.Presses(test::Key::kReturn);
  };
  user.Does(reads_the_alert);
  EXPECT_FALSE(manager->Print(ledger, false));
  ExpectInPlace();
}

TEST_F(SCLPrintMgrTest, StopInTheProgressWindowEndsTheJobAfterThePageThatPrints) {
  ASSERT_TRUE(manager);
  FillPages(1, 4);
  const std::string path = test::PathTo("stopped.pdf");
  ChoosesToPrint(path);
  user.Does([this] {
        SCLWindow* progress = manager->GetProgressWindow();
        ASSERT_TRUE(progress);
        EXPECT_TRUE(progress->IsVisible());
        EXPECT_EQ(progress->GetTitle(), u"Ledger");
      })
      .Clicks([this] {
        SCLView* stop = manager->GetProgressWindow()->GetRootView()->FindViewByID(FourCC("STOP"));
        return SCLPointToQDPoint(stop->LocalToGlobal({10, 10}));
      });
  manager->Print(ledger, false);
  ExpectInPlace();
  EXPECT_FALSE(manager->GetProgressWindow()->IsVisible());
  const std::vector<std::string> pages = test::PagesOfPDF(path);
  ASSERT_EQ(pages.size(), 2U);
  EXPECT_THAT(pages[1], HasSubstr("Part 2"));

  // Escape does the same.
  ChoosesToPrint(path);
  user.Presses(test::Key::kEscape);
  manager->Print(ledger, false);
  ExpectInPlace();
  EXPECT_EQ(test::PagesOfPDF(path).size(), 1U);
}

TEST_F(SCLPrintMgrTest, PrintsOnlyTheChosenPagesAndSnapsTheViewWhileItPrints) {
  ASSERT_TRUE(manager);
  FillPages(2, 2);
  const SCLSize page = manager->GetPageSize();
  ledger->SetSize({page.width + 1, page.height * 2});
  const std::string path = test::PathTo("range.pdf");
  ChoosesToPrint(path, u"2", u"3");
  manager->Print(ledger, true);
  EXPECT_EQ(ledger->GetSize(), (SCLSize{page.width + 1, page.height * 2}));
  ExpectInPlace();

  const std::vector<std::string> pages = test::PagesOfPDF(path);
  ASSERT_EQ(pages.size(), 2U);
  EXPECT_THAT(pages[0], HasSubstr("Page 2/4"));
  EXPECT_THAT(pages[0], HasSubstr("Part 2"));
  EXPECT_THAT(pages[1], HasSubstr("Page 3/4"));
}

TEST_F(SCLPrintMgrTest, CountsPagesAndPlacesThemRowByRow) {
  ASSERT_TRUE(manager);
  manager->SetHeaderOption(0, kPrintOptionNothing);
  manager->SetHeaderOption(1, kPrintOptionNothing);
  manager->SetHeaderOption(2, kPrintOptionNothing);
  manager->SetHeaderLine(false);
  manager->LayoutPage();
  EXPECT_EQ(manager->GetContentArea().y, 0);
  const SCLSize page = manager->GetPageSize();
  ledger->SetSize({page.width * 2, page.height * 3});
  user.Does([] { EXPECT_EQ(platform::GetDialogItemText(FrontDialog(), 8), u"6"); }).Clicks(Item(2));
  manager->Print(ledger, false);
  ExpectInPlace();
}

TEST_F(SCLPrintMgrTest, AViewTooLargeToCountHasTheLargestCount) {
  ASSERT_TRUE(manager);
  ledger->SetSize({1e30f, 1e30f});
  user.Clicks(Item(2));
  manager->Print(ledger, false);
  EXPECT_EQ(manager->GetPageCount(), INT32_MAX);
  ExpectInPlace();
}

TEST_F(SCLPrintMgrTest, PageSetupKeepsTheChoicesOnOKButNotOnCancel) {
  ASSERT_TRUE(manager);
  SCLPrefSpace& prefs = *app().GetPrefSpace();
  // The appended items come after the six of the dialog: position 8 is item 14.
  // The dialog widens to hold them, and its own popups and buttons keep to the same right edge.
  user.Does([] {
        const platform::DialogRef dialog = FrontDialog();
        EXPECT_EQ(platform::CountDITL(dialog), 20);
        const auto right_of = [dialog](platform::DialogItemIndex item) {
          return platform::GetDialogItem(dialog, item)->box.right;
        };
        EXPECT_EQ(right_of(4), right_of(16));  // the paper, and the header's right-hand choice
        EXPECT_EQ(right_of(1), right_of(16));  // OK
        EXPECT_EQ(platform::GetWindowPortBounds(platform::GetDialogWindow(dialog)).right,
                  right_of(16) + 20);
      })
      .Clicks(Item(14))
      .ChoosesFromMenu({u"Date"})
      .Clicks(Item(12))
      .Clicks(Item(2));
  EXPECT_TRUE(SendControlMessage(nullptr, manager, kCommandPageSetup));  // a query
  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, manager, kCommandPageSetup));
  EXPECT_EQ(manager->GetHeaderOption(0), kPrintOptionNothing);
  EXPECT_TRUE(manager->IsHeaderLine());
  EXPECT_FALSE(prefs.Exists("PrintMgrHeaderLeftOpt"));

  user.Clicks(Item(14))
      .ChoosesFromMenu({u"Page Number"})
      .Clicks(Item(12))
      .Clicks(Item(6))
      .ChoosesFromMenu({u"Landscape"})
      .Clicks(Item(1));
  EXPECT_EQ(manager->PageSetup(), 0);
  EXPECT_EQ(manager->GetHeaderOption(0), kPrintOptionPage);
  EXPECT_FALSE(manager->IsHeaderLine());
  EXPECT_EQ(prefs.GetLong("PrintMgrHeaderLeftOpt", 0), kPrintOptionPage);
  EXPECT_FALSE(prefs.GetBool("PrintMgrHeaderLine", true));
  EXPECT_EQ(manager->GetPageSize().width, 770);

  // Defaults show at once, and Cancel takes them back.
  user.Does([] {
        EXPECT_EQ(platform::GetControlValue(platform::GetDialogItemAsControl(FrontDialog(), 14)),
                  kPrintOptionPage + 1);
      })
      .Clicks(Item(20))
      .Does([] {
        const platform::DialogRef dialog = FrontDialog();
        EXPECT_EQ(platform::GetControlValue(platform::GetDialogItemAsControl(dialog, 12)), 1);
        EXPECT_EQ(platform::GetControlValue(platform::GetDialogItemAsControl(dialog, 14)), 1);
        EXPECT_EQ(platform::GetControlValue(platform::GetDialogItemAsControl(dialog, 15)), 3);
        EXPECT_EQ(platform::GetControlValue(platform::GetDialogItemAsControl(dialog, 19)), 5);
      })
      .Clicks(Item(2));
  EXPECT_EQ(manager->PageSetup(), 128);
  EXPECT_EQ(manager->GetHeaderOption(0), kPrintOptionPage);
}

// Lays out four pages of the page size, and spoils the page format while the second is placed, so
// that the printer cannot begin that page. The third page would print again.
class SpoilingDelegate : public SCLMessageHandler {
  SCL_CLASS(SpoilingDelegate, SCLMessageHandler);

 public:
  bool HandleCommand(SCLControlMsg& message) override {
    auto* manager = SCLCast<SCLPrintMgr>(message.GetSender());
    platform::PMPageFormat* format = nullptr;
    if (!manager || SCLApplication::Get()->GetPageFormat(format) != platform::kNoErr) return false;
    if (message.GetWhat() == kCommandCountPages) {
      manager->SetPageCount(4);
      return true;
    }
    if (message.GetWhat() != kCommandComputePageRect) return false;
    const int32_t page = manager->GetCurrentPage();
    const SCLSize size = manager->GetPageSize();
    manager->SetPageRect({0, static_cast<float>(page) * size.height, size.width, size.height});
    placed.push_back(page);
    if (page == 1) format->margin = 1000;
    if (page == 2) format->margin = 36;
    return true;
  }

  std::vector<int32_t> placed;
};
SCL_DEFINE_CLASS(SpoilingDelegate);

TEST_F(SCLPrintMgrTest, AFailedDocumentPrintsNothingAndRestoresTheView) {
  ASSERT_TRUE(manager);
  platform::PMPageFormat* format = nullptr;
  ASSERT_EQ(app().GetPageFormat(format), platform::kNoErr);
  format->margin = 1000;  // Nothing is left to print on.
  const std::unique_ptr<SpoilingDelegate> delegate = SCLNew<SpoilingDelegate>();
  manager->SetPageDelegate(delegate.get());
  const std::string path = test::PathTo("none.pdf");
  ChoosesToPrint(path);
  manager->Print(ledger, true);
  manager->SetPageDelegate(nullptr);
  EXPECT_THAT(delegate->placed, testing::IsEmpty());  // No page was begun.
  ExpectInPlace();
  EXPECT_FALSE(std::filesystem::exists(path));

  // A view without a parent cannot go on the page, and stays where it is.
  manager->Print(&root(), false);
  EXPECT_EQ(window->GetRootView(), &root());
}

TEST_F(SCLPrintMgrTest, APageThatCannotBeginEndsTheJobThere) {
  ASSERT_TRUE(manager);
  FillPages(1, 4);
  window->SetKeyFocus(ledger);
  const std::unique_ptr<SpoilingDelegate> delegate = SCLNew<SpoilingDelegate>();
  manager->SetPageDelegate(delegate.get());
  const std::string path = test::PathTo("spoilt.pdf");
  ChoosesToPrint(path);
  manager->Print(ledger, false);
  manager->SetPageDelegate(nullptr);
  EXPECT_THAT(delegate->placed, testing::ElementsAre(0, 1));
  ExpectInPlace();
  EXPECT_EQ(window->GetKeyFocus(), ledger);
  // What was printed before the failure is ended as a document of its own.
  const std::vector<std::string> pages = test::PagesOfPDF(path);
  ASSERT_EQ(pages.size(), 1U);
  EXPECT_THAT(pages[0], HasSubstr("Part 1"));
}

// Prints each page once more as a picture, in front of the page itself. Of the eight pages that
// the printer gets, the print dialog's range keeps the first four.
class PictureDelegate : public SCLMessageHandler {
  SCL_CLASS(PictureDelegate, SCLMessageHandler);

 public:
  bool HandleCommand(SCLControlMsg& message) override {
    auto* manager = SCLCast<SCLPrintMgr>(message.GetSender());
    if (!manager) return false;
    if (message.GetWhat() == kCommandCountPages) {
      manager->SetPageCount(4);
      return true;
    }
    if (message.GetWhat() != kCommandComputePageRect) return false;
    const SCLSize size = manager->GetPageSize();
    manager->SetPageRect(
        {0, static_cast<float>(manager->GetCurrentPage()) * size.height, size.width, size.height});
    printed += manager->PrintPagePicture() ? 1 : 0;
    return true;
  }

  int printed = 0;
};
SCL_DEFINE_CLASS(PictureDelegate);

TEST_F(SCLPrintMgrTest, APagePrintsAsAPictureOfItself) {
  ASSERT_TRUE(manager);
  FillPages(1, 4);
  const std::unique_ptr<PictureDelegate> delegate = SCLNew<PictureDelegate>();
  manager->SetPageDelegate(delegate.get());
  const std::string path = test::PathTo("pictures.pdf");
  ChoosesToPrint(path);
  manager->Print(ledger, false);
  manager->SetPageDelegate(nullptr);
  EXPECT_EQ(delegate->printed, 4);
  ExpectInPlace();

  const std::vector<std::string> pages = test::PagesOfPDF(path);
  ASSERT_EQ(pages.size(), 4U);
  // A picture has pixels, and no text. Only the content is in it, from the content area's corner:
  // "Part 1" is there, and what the header would show in its middle is not.
  EXPECT_THAT(pages[0], testing::Not(HasSubstr("Part")));
  EXPECT_LT(DarkestOnFirstPage(path, platform::MakeRect(50, 92, 180, 125)), 64);
  EXPECT_GT(DarkestOnFirstPage(path, platform::MakeRect(278, 92, 556, 125)), 240);
  // The direct page after it finds the page as it was.
  EXPECT_THAT(pages[1], HasSubstr("Part 1"));
  EXPECT_THAT(pages[1], HasSubstr("Page 1/4"));
  const SCLView* content = manager->GetPageWindow()->GetRootView()->GetSubviews().GetFirst();
  EXPECT_EQ(content->GetFrame().Origin(), manager->GetContentArea().Origin());
  EXPECT_EQ(content->GetFrame().y, 30);
  EXPECT_THAT(pages[3], HasSubstr("Part 2"));
}

TEST_F(SCLPrintMgrTest, OptionsGoNowhereWhenTheItemsCouldNotBeAppended) {
  ASSERT_TRUE(manager);
  platform::DialogItemList items(14, {.kind = platform::DialogItemKind::kCheckBox});
  const platform::OwnedDialog dialog(
      platform::NewFeaturesDialog(platform::MakeRect(0, 0, 100, 100), u"Other", false, items));
  manager->SetFirstDialogItem(manager->AppendDialogItems(nullptr));
  EXPECT_EQ(manager->GetFirstDialogItem(), 0);
  manager->ResetDialogControls(dialog.get());
  for (platform::DialogItemIndex item = 1; item <= 14; ++item) {
    EXPECT_EQ(platform::GetControlValue(platform::GetDialogItemAsControl(dialog.get(), item)), 0);
  }
}

TEST_F(SCLPrintMgrTest, ADeletedPrintManagerIsNotHandedOut) {
  SCLPrintMgr* made = SCLNew<SCLPrintMgr>().release();
  EXPECT_EQ(SCLPrintMgr::GetPrintMgr(), made);
  delete made;
  // The module's page window shows that this one is new, and not what was deleted.
  const SCLPrintMgr* again = SCLPrintMgr::GetPrintMgr();
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->GetPageWindow());
}

}  // namespace
