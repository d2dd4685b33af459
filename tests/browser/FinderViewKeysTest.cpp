/*
 * Drives the browser view with simulated keys and checks the selection, scroll offset or root that
 * results. The first fixture shows four names, of which two start with the same letter, so that
 * type-select has something to step through; the second has a list long enough to scroll. Keys
 * typed without a pause add to one search text, while a pause ends it, so the waits between keys
 * decide what a test means. Where rows could be deleted, the child count shows whether a key was
 * taken as text or as a command.
 */
#include "browser/FinderViewFixture.h"
#include "browser/SCLTitle.h"
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLFinderCountText.h"
#include "platform/windows/Keys.h"

namespace {

using platform::display::Key;

class FinderViewKeysTest : public test::FinderViewTest {
 protected:
  void SetUp() override {
    FinderViewTest::SetUp();
    for (const char16_t* name : {u"apple", u"banana", u"berry", u"cherry"}) Add(name);
    Show();
  }

  // Types a key now, or after the type-select has ended.
  void Type(std::u16string_view text) { user.Types(text).Acts(); }
  // The wait lets the running type-select end before the next key. Without it a second "b" would
  // make the text "bb" instead of starting a new search.
  void TypeAfterAPause(std::u16string_view text) {
    user.Waits(2).Acts();
    Type(text);
  }
  std::vector<std::u16string> Selected() { return SelectedNames(); }
};

TEST_F(FinderViewKeysTest, TypingSelectsTheFirstNameThatStartsWithTheText) {
  Type(u"b");
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"banana"}));
  Type(u"o");  // "bo": nothing starts so; cherry is the first name after it.
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"cherry"}));
  EXPECT_EQ(view->GetTypeSelectText(), SCLWString(u"bo"));
  // No name starts with "z" and none comes after it, so the selection stays where it was.
  TypeAfterAPause(u"z");
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"cherry"}));
}

TEST_F(FinderViewKeysTest, TheSameLetterAfterAPauseStepsThroughItsNames) {
  Type(u"b");
  TypeAfterAPause(u"b");
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"berry"}));
  // Berry is the last name with this letter, so the step wraps round to banana.
  TypeAfterAPause(u"b");
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"banana"}));
  Type(u"a");  // "ba" still fits banana.
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"banana"}));
  EXPECT_FALSE(view->IsTypeSelecting() && view->GetTypeSelectText().IsEmpty());
}

TEST_F(FinderViewKeysTest, TypingChoosesByNameAlsoInAListShownFromZToA) {
  SCLTitle* name = bar->TitleWithID(0, false);
  bar->SetSortTitle(name, false);
  // Flipping the title's direction alone is not enough; the notice from the bar makes the view
  // sort again. The list then reads cherry, berry, banana, apple.
  name->SetSortDirection(!name->GetSortDirection());
  bar->Notify(kCommandFinderSortOrderReversed);
  Show();
  ASSERT_TRUE(view->GetRegisteredObjects().IsDescending());
  // Berry stands above banana in this list, but banana is first by name and is chosen. For the
  // same reason "bo" leads to cherry, the next name in the alphabet, although it is shown above
  // the others.
  Type(u"b");
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"banana"}));
  TypeAfterAPause(u"b");
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"berry"}));
  TypeAfterAPause(u"b");
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"banana"}));
  TypeAfterAPause(u"bo");
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"cherry"}));
  TypeAfterAPause(u"z");
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"cherry"}));
}

TEST_F(FinderViewKeysTest, NamesMatchUnderCaseFolding) {
  Add(u"Über");
  Add(u"STRASSE");
  Show();
  Type(u"ü");
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"Über"}));
  // Folding turns "ß" into "ss", so "straß" becomes "strass", which begins the folded "strasse".
  // Plain lowercasing would keep the "ß" and find no match.
  TypeAfterAPause(u"straß");
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"STRASSE"}));
  // The whole name comes first and the prefix second, so a name shorter than the prefix can't
  // match.
  EXPECT_FALSE(view->NameStartsWith(SCLWString(u"be"), SCLWString(u"berry")));
  EXPECT_TRUE(view->NameStartsWith(SCLWString(u"BERRY"), SCLWString(u"bE")));
}

TEST_F(FinderViewKeysTest, BackspaceDuringATypeSelectOnlyShortensTheText) {
  // Deleting by key is allowed in both settings, so the four rows that remain show that the
  // running type-select took the backspace, not that deletion was off.
  view->SetDeleteKeyIgnored(false);
  view->SetOption(SCLFinderView::kOptionDeletable, true);
  Type(u"ch");
  ASSERT_EQ(Selected(), (std::vector<std::u16string>{u"cherry"}));
  user.Presses(Key::kBackspace).Acts();
  EXPECT_EQ(view->GetTypeSelectText(), SCLWString(u"c"));
  EXPECT_EQ(root->CountChildren(), 4);
  // Forward delete never deletes rows either.
  user.Presses(Key::kDelete).Acts();
  EXPECT_EQ(view->GetTypeSelectText(), SCLWString());
  EXPECT_EQ(root->CountChildren(), 4);
}

TEST_F(FinderViewKeysTest, AResetTypeSelectStartsAfreshAndShowsTheCountAgain) {
  auto* counter =
      window->GetRootView()->AddSubview(SCLNewView<SCLFinderCountText>({0, 0, 200, 16}));
  view->SetCountText(counter);
  view->TypeSelect('b', SCLWString(u"b"));
  view->TypeSelect('e', SCLWString(u"e"));
  EXPECT_EQ(counter->GetText(), SCLWString(u"be"));
  view->ResetTypeSelect();
  EXPECT_TRUE(view->GetTypeSelectText().IsEmpty());
  EXPECT_FALSE(view->IsTypeSelecting());
  EXPECT_NE(counter->GetText(), SCLWString(u"be"));
  // No pause comes before this key. If the old text had survived it would now be "bea", whose next
  // name is berry; apple shows that the text began anew.
  Type(u"a");
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"apple"}));
}

TEST_F(FinderViewKeysTest, ArrowsFromNothingSelected) {
  user.Presses(Key::kDown).Acts();
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"apple"}));
  view->DeselectAll(false, true);
  user.Presses(Key::kUp).Acts();
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"cherry"}));
}

TEST_F(FinderViewKeysTest, TabStepsByName) {
  user.Presses(Key::kTab).Acts();
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"apple"}));
  user.Presses(Key::kTab).Presses(Key::kTab).Acts();
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"berry"}));
  user.Presses(Key::kTab, platform::kShiftKey).Acts();
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"banana"}));
  // Four steps back over four rows go once round: apple, cherry, berry, and banana again.
  for (int i = 0; i < 4; ++i) user.Presses(Key::kTab, platform::kShiftKey);
  user.Acts();
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"banana"}));
}

TEST_F(FinderViewKeysTest, DeleteIgnoredFallsThroughAndDeletesNothing) {
  view->SetOption(SCLFinderView::kOptionDeletable, true);
  view->SetDeleteKeyIgnored(true);
  Type(u"a");
  // The wait ends the type-select, so the backspace can't be used up on shortening its text. The
  // ignore setting is then what keeps the deletable row.
  user.Waits(2).Presses(Key::kBackspace).Acts();
  EXPECT_EQ(root->CountChildren(), 4);
  EXPECT_EQ(Selected(), (std::vector<std::u16string>{u"apple"}));
}

class FinderViewLongListKeysTest : public test::FinderViewTest {
 protected:
  void SetUp() override {
    FinderViewTest::SetUp();
    // Names repeat after 26 rows, which doesn't matter here: the tests need the height of the
    // list, not distinct names.
    for (int i = 0; i < 200; ++i)
      Add(u"File " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
    Show();
  }
};

TEST_F(FinderViewLongListKeysTest, HomeEndAndPagesScroll) {
  const float visible = view->GetSize().height;
  // Offsets run from 0 at the top down to this negative value. With 165 visible and a content
  // height of 3000 the end would be -2835. The assertion makes sure that there is something to
  // scroll.
  const float end = visible - view->GetContentSize().height;
  ASSERT_LT(end, 0);
  user.Presses(Key::kEnd).Acts();
  EXPECT_EQ(view->GetContentOffset().y, static_cast<float>(Truncate(end)));
  user.Presses(Key::kHome).Acts();
  EXPECT_EQ(view->GetContentOffset().y, 0);
  user.Presses(Key::kPageDown).Acts();
  EXPECT_EQ(view->GetContentOffset().y, -visible);
  user.Presses(Key::kPageUp).Acts();
  EXPECT_EQ(view->GetContentOffset().y, 0);
}

TEST_F(FinderViewLongListKeysTest, CommandDownEntersAFolderAndCommandUpLeavesIt) {
  SCLFinderObject* folder = Add(u"Folder", nullptr, true);
  Add(u"Within", folder);
  auto* parent = window->GetRootView()->AddSubview(SCLNewView<SCLButton>({0, 0, 20, 20}));
  view->SetParentButton(parent);
  Show();
  folder->SetSelected(true, true, true);
  user.Presses(Key::kDown, platform::kCmdKey).Acts();
  EXPECT_EQ(view->GetRootObject(), folder);
  // The way back must lead to the very same root object, so entering the folder may not delete or
  // replace the old root.
  user.Presses(Key::kUp, platform::kCmdKey).Acts();
  EXPECT_EQ(view->GetRootObject(), root);
}

}  // namespace
