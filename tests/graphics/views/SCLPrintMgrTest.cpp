#include <gmock/gmock.h>

#include <cstdlib>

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

// The text of each page.
std::vector<std::string> PagesOf(const std::string& pdf) {
  const std::string text = test::PathTo("pages.txt");
  EXPECT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + text + "'").c_str()), 0);
  std::vector<std::string> pages;
  std::string all = test::ContentOf(text);
  for (size_t end; (end = all.find('\f')) != std::string::npos; all.erase(0, end + 1)) {
    pages.push_back(all.substr(0, end));
  }
  return pages;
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
              SCLRect(20, 30, ledger->GetSize().width, ledger->GetSize().height));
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
  EXPECT_EQ(manager->GetPageSize(), SCLSize(523, 710));
  FillPages(2, 2);
  window->SetKeyFocus(ledger);
  const std::string path = test::PathTo("ledger.pdf");
  ChoosesToPrint(path);
  manager->Print(ledger, false);
  ExpectInPlace();
  EXPECT_EQ(window->GetKeyFocus(), ledger);

  const std::vector<std::string> pages = PagesOf(path);
  ASSERT_EQ(pages.size(), 4U);
  for (int page = 0; page < 4; ++page) {
    EXPECT_THAT(pages[page], HasSubstr("Ledger")) << page;
    EXPECT_THAT(pages[page], HasSubstr("Part " + std::to_string(page + 1))) << page;
    EXPECT_THAT(pages[page], HasSubstr("Page " + std::to_string(page + 1) + "/4")) << page;
  }
  EXPECT_THAT(pages[0], testing::Not(HasSubstr("Part 2")));
  const std::string look = test::PathTo("look");
  EXPECT_EQ(std::system(("pdftoppm -png -r 50 -f 1 -l 1 '" + path + "' '" + look + "'").c_str()),
            0);
}

TEST_F(SCLPrintMgrTest, PrintsOnlyTheChosenPagesAndSnapsTheViewWhileItPrints) {
  ASSERT_TRUE(manager);
  FillPages(2, 2);
  const SCLSize page = manager->GetPageSize();
  ledger->SetSize({page.width + 1, page.height * 2});
  const std::string path = test::PathTo("range.pdf");
  ChoosesToPrint(path, u"2", u"3");
  manager->Print(ledger, true);
  EXPECT_EQ(ledger->GetSize(), SCLSize(page.width + 1, page.height * 2));
  ExpectInPlace();

  const std::vector<std::string> pages = PagesOf(path);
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

TEST_F(SCLPrintMgrTest, PageSetupKeepsTheChoicesOnOKButNotOnCancel) {
  ASSERT_TRUE(manager);
  SCLPrefSpace& prefs = *app().GetPrefSpace();
  // The appended items come after the six of the dialog: position 8 is item 14.
  user.Does([] { EXPECT_EQ(platform::CountDITL(FrontDialog()), 20); })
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

TEST_F(SCLPrintMgrTest, AFailedDocumentPrintsNothingAndRestoresTheView) {
  ASSERT_TRUE(manager);
  platform::PMPageFormat* format = nullptr;
  ASSERT_EQ(app().GetPageFormat(format), platform::kNoErr);
  format->margin = 1000;  // Nothing is left to print on.
  const std::string path = test::PathTo("none.pdf");
  ChoosesToPrint(path);
  manager->Print(ledger, true);
  ExpectInPlace();
  EXPECT_FALSE(std::filesystem::exists(path));

  // A view without a parent cannot go on the page, and stays where it is.
  manager->Print(&root(), false);
  EXPECT_EQ(window->GetRootView(), &root());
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
