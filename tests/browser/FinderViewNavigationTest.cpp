/*
 * Drives a finder view through changes of its root object, through scrolling, and through the
 * drawing of its header and rows. Each fixture builds its tree with the base fixture's Add before
 * a test acts on it, and the tests then read back the view's root, its content offset, its
 * registered rows and the pixels of the window. The path popup and the parent button are real
 * controls wired to the view, so a command sent from them takes the same way into the view as a
 * user's choice.
 */
#include "browser/FinderViewFixture.h"
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLPopup.h"
#include "controls/menus/SCLMenu.h"

namespace {

// The tree is Top > Docs > Inner > Deep, with Notes beside Docs. Inner lies two levels below the
// root, so a climb of one level and a jump to the top end in different places.
class FinderViewNavigationTest : public test::FinderViewTest {
 protected:
  void SetUp() override {
    FinderViewTest::SetUp();
    docs = Add(u"Docs", nullptr, true);
    inner = Add(u"Inner", docs, true);
    Add(u"Deep", inner);
    Add(u"Notes");
    popup = window->GetRootView()->AddSubview(SCLNewView<SCLPopup>({0, 0, 150, 22}));
    view->SetPathPopup(popup);
    button = window->GetRootView()->AddSubview(SCLNewView<SCLButton>({160, 0, 40, 22}));
    view->SetParentButton(button);
  }

  // Reads the popup from its first item to its last. The path runs from the current root upwards,
  // so the deepest folder comes first.
  std::vector<std::u16string> PathItems() {
    std::vector<std::u16string> items;
    for (int32_t i = 0; i < popup->CountItems(); ++i)
      items.emplace_back(popup->GetItemText(i).View());
    return items;
  }

  SCLFinderObject* docs = nullptr;
  SCLFinderObject* inner = nullptr;
  SCLPopup* popup = nullptr;
  SCLButton* button = nullptr;
};

TEST_F(FinderViewNavigationTest, EnteringAFolderAndClimbingBackByThePath) {
  ASSERT_TRUE(view->SetRootObject(inner));
  EXPECT_EQ(view->GetRootObject(), inner);
  // The object that serves as root is disabled while it is shown as such, and it is enabled again
  // once the view leaves it, as the end of this test checks.
  EXPECT_TRUE(inner->IsDisabled());
  EXPECT_FALSE(root->IsDisabled());
  EXPECT_EQ(PathItems(), (std::vector<std::u16string>{u"Inner", u"Docs", u"Top"}));
  // Deep is the only child of Inner, so one row is registered.
  EXPECT_EQ(view->GetRegisteredObjects().GetCount(), 1);
  EXPECT_TRUE(button->IsEnabled());

  // The first item is the root itself.
  popup->SetSelectedIndex(0);
  popup->SendCommand();
  EXPECT_EQ(view->GetRootObject(), inner);
  // Item 2 of Inner, Docs, Top is the topmost object, so the view climbs two levels at once and
  // the path shrinks to a single item.
  popup->SetSelectedIndex(2);
  popup->SendCommand();
  EXPECT_EQ(view->GetRootObject(), root);
  EXPECT_FALSE(inner->IsDisabled());
  EXPECT_EQ(PathItems(), (std::vector<std::u16string>{u"Top"}));
}

TEST_F(FinderViewNavigationTest, ParentAndTop) {
  // The view starts at the topmost object, where there is nothing to climb to, so both calls
  // answer false.
  EXPECT_FALSE(view->GoToParent(true));
  EXPECT_FALSE(view->GoToTop(false));
  view->SetRootObject(inner);
  // With true the call only asks whether a climb is possible: it answers true and Inner stays the
  // root. With false it climbs.
  EXPECT_TRUE(view->GoToParent(true));
  EXPECT_EQ(view->GetRootObject(), inner);
  EXPECT_EQ(view->GetTopmostObject(), root);
  EXPECT_TRUE(view->GoToParent(false));
  EXPECT_EQ(view->GetRootObject(), docs);
  view->SetRootObject(inner);
  EXPECT_TRUE(view->GoToTop(false));
  EXPECT_EQ(view->GetRootObject(), root);

  // The parent button climbs one level.
  view->SetRootObject(inner);
  button->SimulateClick();
  EXPECT_EQ(view->GetRootObject(), docs);
}

TEST_F(FinderViewNavigationTest, WithoutRootChangesTheRootStays) {
  // The ban covers direct calls, climbing and the popup alike, and the refused calls report false.
  view->SetRootChangeAllowed(false);
  EXPECT_FALSE(view->SetRootObject(docs));
  EXPECT_FALSE(view->GoToParent(false));
  popup->SetSelectedIndex(0);
  popup->SendCommand();
  EXPECT_EQ(view->GetRootObject(), root);
}

TEST_F(FinderViewNavigationTest, AMenuOfThePathLeadsUp) {
  view->SetRootObject(inner);
  auto* holder = window->GetRootView()->AddSubview(SCLNewView<SCLPopup>({0, 30, 100, 22}));
  // The popup that is to be filled travels as the sender of the message, and the view that
  // receives it writes its path there. This popup was never given to SetPathPopup.
  SCLControlMsg fill(holder, kCommandFinderFillPathPopup);
  EXPECT_TRUE(fill.Send(view));
  ASSERT_EQ(holder->CountItems(), 3);
  EXPECT_EQ(holder->GetItemText(1), SCLWString(u"Docs"));
  // Item 1 of Inner, Docs, Top is Docs, so running the menu's item moves the view up by one level.
  EXPECT_TRUE(holder->GetMenu()->ExecuteItem(1));
  EXPECT_EQ(view->GetRootObject(), docs);
}

class FinderViewScrollingTest : public test::FinderViewTest {
 protected:
  void SetUp() override {
    FinderViewTest::SetUp();
    // Two digits in each name, as in Row 07 and Row 42, make the order by name the same as the
    // order of creation, so rows[i] is also the row displayed at place i.
    for (int i = 0; i < 100; ++i) {
      rows.push_back(Add(u"Row " + std::u16string(1, static_cast<char16_t>(u'0' + i / 10)) +
                         std::u16string(1, static_cast<char16_t>(u'0' + i % 10))));
    }
    Show();
  }

  std::vector<SCLFinderObject*> rows;
};

TEST_F(FinderViewScrollingTest, TheFirstRowOfARootMadeBeforeTheViewIsInView) {
  EXPECT_GE(rows[0]->GetItemRect().y, 0);
  SCLRect name;
  ASSERT_TRUE(rows[0]->GetNameRect(name));
  EXPECT_EQ(view->FindObjectAt({name.x + 2, name.y + name.height / 2}), rows[0]);
}

TEST_F(FinderViewScrollingTest, ARowIsBroughtIntoViewFromEitherSide) {
  const float row = view->GetRowHeight();
  const float height = view->GetSize().height;
  // Row 2 is in view already, so nothing may move.
  view->ScrollObjectIntoView(rows[2]);
  EXPECT_EQ(view->GetContentOffset(), (SCLPoint{}));

  view->ScrollObjectIntoView(rows[50]);
  // The offset is zero or negative, and adding it to a row's content position gives its place in
  // the view. The row's lower edge must land within one pixel of the view's bottom, which shows
  // that the list scrolls no further than needed. If rows were 18 high and the view 200, row 50
  // would start at 900 and the offset would be -718.
  const float bottom = view->GetContentOffset().y + rows[50]->GetItemRect().y + row;
  EXPECT_LE(bottom, height);
  EXPECT_GT(bottom, height - 1);

  // Row 10 now lies above the visible part, so it is aligned with the top edge instead of the
  // bottom.
  view->ScrollObjectIntoView(rows[10]);
  EXPECT_EQ(view->GetContentOffset().y + rows[10]->GetItemRect().y, 0);
  view->ScrollToTopLeft();
  EXPECT_EQ(view->GetContentOffset(), (SCLPoint{}));
}

TEST_F(FinderViewScrollingTest, AOneRowScrollPaintsOnlyWhatComesIntoView) {
  const int32_t row = Truncate(view->GetRowHeight());
  // A negative amount moves the content up and brings in rows from below.
  int32_t amount = -row;
  EXPECT_TRUE(SCLControlMsg(SCLSender::Data(&amount), kCommandScrollByY).Send(scroll));
  EXPECT_EQ(view->GetContentOffset(), (SCLPoint{0, static_cast<float>(-row)}));
  // A scroll by one row height uncovers one row, or parts of two when the view's height is no
  // multiple of the row height.
  EXPECT_GE(view->GetRowsDrawnCount(), 1);
  EXPECT_LE(view->GetRowsDrawnCount(), 2);
}

TEST_F(FinderViewScrollingTest, ARenamedRowMovesToItsPlace) {
  // The new name comes from the handler, so the view learns of it only through RefreshObject,
  // which also moves the row. Row 999 sorts after Row 99 and becomes the last of 100, at index 99.
  handler.names[rows[0]] = SCLWString(u"Row 999");
  view->RefreshObject(rows[0], false, true);
  EXPECT_EQ(root->GetChild(root->CountChildren() - 1), rows[0]);
  EXPECT_EQ(view->GetRegisteredObjects().GetItem(99), rows[0]);
  // It was scrolled into view at the bottom.
  EXPECT_LT(view->GetContentOffset().y, 0);
}

}  // namespace

namespace {

TEST_F(FinderViewScrollingTest, ScrolledSidewaysTheHeadersTitlesStayWithinTheListsFrame) {
  // The list and its header stand 20 pixels in from the window's left edge, and the columns are
  // wider than the list.
  constexpr float kInset = 20;
  // Moving by 20 and narrowing by 20 leaves the right edges where they were.
  for (SCLView* part : {static_cast<SCLView*>(bar), static_cast<SCLView*>(scroll)}) {
    part->MoveBy({kInset, 0});
    part->ResizeBy({-kInset, 0});
  }
  bar->AddTitle(u"Kind", 120, -2, 0);
  view->SetOption(SCLFinderView::kOptionHeaderFollowsScroll, true);
  Show();
  // The strip left of the header, as high as the header itself. It is pictured before the scroll
  // and compared afterwards.
  const SCLRect beside = {0, bar->GetFrame().y, kInset, bar->GetFrame().height};
  const std::vector<uint32_t> left_of_the_list = Picture(beside);
  int32_t amount = -40;
  EXPECT_TRUE(SCLControlMsg(SCLSender::Data(&amount), kCommandScrollByX).Send(scroll));
  ASSERT_EQ(view->GetContentOffset().x, -40);
  // The bar moves from 20 to -20, so its frame now covers the strip, and only clipping keeps the
  // titles out of it.
  ASSERT_LT(bar->GetFrame().x, 0) << "the bar follows the list";
  window->GetRootView()->Redraw();
  EXPECT_EQ(Picture(beside), left_of_the_list);
}

}  // namespace

namespace {

// A row whose cells all stay empty, as a separator, answers no text at all.
struct SeparatorHandler : test::NamingHandler {
  using NamingHandler::GetCellData;
  // Declaring this override hides the functions of the same name in the base class, so the
  // using-declaration above brings them back.
  bool GetCellData(SCLFinderView* view, SCLFinderObject* object, int32_t column, SCLWString& text,
                   SCLFont*& font, SCLIcon*& icon) override {
    if (object == separator) return false;
    return NamingHandler::GetCellData(view, object, column, text, font, icon);
  }
  SCLFinderObject* separator = nullptr;
};

class FinderViewSeparatorTest : public test::FinderViewTest {
 protected:
  void SetUp() override {
    FinderViewTest::SetUp();
    view->SetHandler(&separating);
    Add(u"Above");
    separating.separator = Add(u"");
    Add(u"Below");
    Add(u"Last");
    // The names are copied after the last Add, since the rows are named in the fixture's own
    // handler, which this one replaces.
    separating.names = handler.names;
  }
  void TearDown() override {
    // The handler is a member of this class and is destroyed before the base fixture's members, so
    // the view has to let go of it first.
    view->SetHandler(nullptr);
    FinderViewTest::TearDown();
  }
  SeparatorHandler separating;
};

// Once the empty row has measured its cells, the rows below it still paint, as on a redraw after
// the column widths were fitted or the list grew.
TEST_F(FinderViewSeparatorTest, TheRowsBelowAnEmptyRowPaint) {
  Show();
  // Four rows were added, but the separator draws no text and is not counted.
  EXPECT_EQ(view->GetRowsDrawnCount(), 3);
  view->Redraw();
  user.Acts();
  EXPECT_EQ(view->GetRowsDrawnCount(), 3);
}

}  // namespace
