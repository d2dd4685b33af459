/*
 * Checks the title bar on its own, without a list view: where titles lie, which IDs they get, and
 * how hiding, moving and sorting change them. Titles are looked up by column ID, which stays put
 * when a title moves or hides, while Order() and HiddenOrder() show the two lists that a title
 * passes between. The later tests write the arrangement to bytes or to the preferences, disturb
 * the bar and read it back. Transient columns have IDs after the fixed ones and a state of their
 * own.
 */
#include <gmock/gmock.h>

#include "TitleBarFixture.h"
#include "app/application/SCLApplication.h"
#include "controls/cells/SCLPopup.h"
#include "foundation/system/SCLPrefSpace.h"
#include "foundation/text/SCLString.h"

namespace test {
namespace {

using testing::ElementsAre;

TEST_F(TitleBarTest, TitlesLieSideBySideWithTheCornerAtTheRight) {
  // With widths of 100, 80, 60 and 50 the titles start at 0, 100, 180 and 240 and end at 290. The
  // corner takes the last 16 of 300, so it overlaps Kind by 6.
  EXPECT_EQ(Title(1)->GetFrame(), (SCLRect{100, 0, 80, 20}));
  EXPECT_EQ(Title(3)->GetFrame(), (SCLRect{240, 0, 50, 20}));
  EXPECT_EQ(bar->GetCornerRect(), (SCLRect{284, 0, 16, 20}));
  EXPECT_EQ(bar->GetTotalWidth(), 290);

  // The corner needs more than its own width: at 16 there is none, at 17 it starts at 1.
  for (const auto& [width, corner] :
       {std::pair{16.0f, SCLRect{}}, {17.0f, SCLRect{1, 0, 16, 20}}}) {
    bar->ResizeTo({width, 20});
    EXPECT_EQ(bar->GetCornerRect(), corner) << width;
  }
}

TEST_F(TitleBarTest, PointsFindTitlesButNotInTheCorner) {
  bar->ResizeTo({400, 20});
  struct Case {
    float x;
    int32_t id;  // -1: none
  };
  // In a bar of 400 the corner starts at 384 and Kind ends at 290. Points just past that end still
  // find Kind, up to 298; from 299 on there is nothing.
  for (const Case& c :
       {Case{0, 0}, {99, 0}, {100, 1}, {289, 3}, {298, 3}, {299, -1}, {383, -1}, {390, -1}}) {
    const SCLTitle* title = bar->TitleAtPoint({c.x, 5});
    EXPECT_EQ(title ? title->GetColumnID() : -1, c.id) << c.x;
  }
  // Where the last title reaches under the corner, the corner wins.
  Title(3)->SetWidth(150, false);
  // Kind now spans 240 to 390, so 385 lies in both and 383 in Kind alone.
  EXPECT_EQ(bar->TitleAtPoint({385, 5}), nullptr);
  EXPECT_EQ(bar->TitleAtPoint({383, 5}), Title(3));
}

TEST_F(TitleBarTest, NewTitlesTakeAnIDThatNoOtherHas) {
  // A hidden title keeps its ID. Counting just the three visible ones would hand out 3 again,
  // which Kind has.
  bar->ToggleTitleHidden(1, false);
  EXPECT_EQ(bar->AddTitle(u"Label", 40, kTitleAlignLeft, 0)->GetColumnID(), 4);
  EXPECT_EQ(bar->AddNewTitle()->GetColumnID(), 5);
  std::unique_ptr<SCLListOf<SCLTitle>> all;
  bar->CollectAllTitles(all);
  ASSERT_EQ(all->GetCount(), 6);
  // The list has the hidden title too and is in order of ID, whatever the order on screen.
  for (int32_t id = 0; id < 6; ++id) EXPECT_EQ(all->GetItem(id)->GetColumnID(), id);
}

TEST_F(TitleBarTest, RemovingTitlesForgetsThem) {
  bar->SetSortTitle(Title(2), false);
  Title(2)->SetShowsInPictureModes(true);
  bar->SnapshotInitialTitles();
  ASSERT_EQ(bar->CountPictureColumns(), 1);
  bar->RemoveAllTitles();
  // Nothing may go on referring to a removed title: not the sort, nor the picture columns.
  EXPECT_EQ(bar->GetSortTitle(), nullptr);
  EXPECT_EQ(bar->GetTitleCount(), 0);
  EXPECT_EQ(bar->CountPictureColumns(), 0);
  EXPECT_EQ(bar->PictureColumnIndex(2), -1);
  EXPECT_FALSE(bar->HasSortableTitles());
  // The bar still draws, without titles.
  Picture({0, 0, 300, 20});
}

TEST_F(TitleBarTest, HidingAndShowingKeepsPlaces) {
  bar->ToggleTitleHidden(1, false);
  bar->ToggleTitleHidden(3, false);
  EXPECT_THAT(Order(), ElementsAre(0, 2));
  EXPECT_THAT(HiddenOrder(), ElementsAre(1, 3));
  EXPECT_EQ(Title(1)->GetHiddenPosition(), 1);
  // A hidden position counts the titles visible at that moment. With Date already gone, Kind was
  // third, at 2 and not at 3.
  EXPECT_EQ(Title(3)->GetHiddenPosition(), 2);
  // Size closes the gap that Date left, from 180 to 100.
  EXPECT_EQ(Title(2)->GetFrame().x, 100);

  bar->ToggleTitleHidden(1, false);
  EXPECT_THAT(Order(), ElementsAre(0, 1, 2));
  // The changed strip is the place of the title that came back, 100 to 180.
  EXPECT_EQ(bar->GetChangedLeft(), 100);
  EXPECT_EQ(bar->GetChangedWidth(), 80);
  EXPECT_FALSE(Title(1)->IsHidden());
  EXPECT_EQ(Title(1)->GetHiddenPosition(), -1);
  // An ID that no title has is ignored.
  bar->ToggleTitleHidden(99, false);
  EXPECT_THAT(Order(), ElementsAre(0, 1, 2));
}

TEST_F(TitleBarTest, ShowAllRestoresTitlesByTheirPositions) {
  bar->ToggleTitleHidden(3, false);
  bar->ToggleTitleHidden(1, false);
  bar->ToggleTitleHidden(0, false);
  EXPECT_THAT(Order(), ElementsAre(2));
  // The hidden positions are 3, 1 and 0, in the order of hiding. Put back from the lowest up, each
  // place exists when its title arrives: 0, 2, then 0, 1, 2, then 0, 1, 2, 3.
  bar->SetAllHidden(false);
  EXPECT_THAT(Order(), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(bar->GetChangedLeft(), 0);
  EXPECT_EQ(bar->GetChangedWidth(), 290);

  // A title that isn't hideable stays when everything is hidden.
  Title(2)->SetHideable(false);
  bar->SetAllHidden(true);
  EXPECT_THAT(Order(), ElementsAre(2));
}

TEST_F(TitleBarTest, HidingTheSortColumnMovesTheSortToTheNameColumn) {
  bar->SetSortTitle(Title(2), false);
  bar->ToggleTitleHidden(2, true);
  EXPECT_EQ(bar->GetSortTitle(), Title(0));
  // The mark on the titles must move along with the bar's own sort title, or two columns would
  // show as sorted.
  EXPECT_TRUE(Title(0)->IsSortColumn());
  EXPECT_FALSE(Title(2)->IsSortColumn());

  // With the name column hidden too, nothing takes the sort.
  bar->ToggleTitleHidden(0, true);
  EXPECT_EQ(bar->GetSortTitle(), nullptr);
}

TEST_F(TitleBarTest, MovingATitleChangesTheStripFromTheLeftmostPlace) {
  bar->MoveTitle(Title(3), 1);
  EXPECT_THAT(Order(), ElementsAre(0, 3, 1, 2));
  // Kind came from 240 and went to 100; the strip starts at the leftmost of the two. On the way
  // back it is again 100, this time the place it left.
  EXPECT_EQ(bar->GetChangedLeft(), 100);
  // An index past the end means the last place.
  bar->MoveTitle(Title(3), 9);
  EXPECT_THAT(Order(), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(bar->GetChangedLeft(), 100);
}

TEST_F(TitleBarTest, ColumnsInARectStopPastIt) {
  SCLTypedArray<int32_t> columns;
  // Must be gone afterwards: the call replaces what the array held.
  columns.Append(7);
  // The rect spans 150 to 210, which touches Date (100 to 180) and Size (180 to 240). Kind starts
  // at 240.
  bar->CollectColumnsInRect(columns, {150, 0, 60, 20});
  ASSERT_EQ(columns.GetCount(), 2);
  EXPECT_EQ(columns[0], 1);
  EXPECT_EQ(columns[1], 2);
}

TEST_F(TitleBarTest, AColumnStateBringsBackOrderWidthsHiddenAndSort) {
  for (const bool tagged : {false, true}) {
    SCLTitleBar* source = bar;
    source->MoveTitle(Title(3), 0);
    source->MoveTitle(Title(2), 1);  // 3, 2, 0, 1
    source->ToggleTitleHidden(0, false);
    Title(1)->SetWidth(111, false);
    source->SetSortTitle(Title(2), false);
    Title(2)->SetSortDirection(false);
    const std::string bytes = BytesOf([&](SCLStream& stream) {
      tagged ? source->WriteTaggedColumnState(stream) : source->WritePlainColumnState(stream);
    });

    // The same four columns but all 50 wide and in their plain order, so whatever differs below
    // came from the bytes.
    auto other = SCLNewView<SCLTitleBar>({0, 0, 300, 20});
    for (const char16_t* text : {u"Name", u"Date", u"Size", u"Kind"}) {
      other->AddTitle(text, 50, kTitleAlignLeft, 0);
    }
    SCLStream stream;
    Open(stream, bytes);
    ASSERT_TRUE(tagged ? other->ReadTaggedColumnState(stream)
                       : other->ReadPlainColumnState(stream));
    // The reader takes exactly what the writer wrote, so other data could follow in the same
    // stream.
    EXPECT_TRUE(stream.IsAtEnd());
    std::vector<int32_t> order;
    for (int32_t index = 0; index < other->GetTitleCount(); ++index) {
      order.push_back(other->TitleAt(index)->GetColumnID());
    }
    // The order was 3, 2, 0, 1 before Name was hidden.
    EXPECT_THAT(order, ElementsAre(3, 2, 1)) << tagged;
    ASSERT_EQ(other->GetHiddenCount(), 1);
    EXPECT_EQ(other->HiddenTitleAt(0)->GetColumnID(), 0);
    EXPECT_EQ(other->TitleWithID(1, false)->GetWidth(), 111);
    EXPECT_EQ(other->GetSortTitle(), other->TitleWithID(2, false));
    EXPECT_FALSE(other->GetSortTitle()->GetSortDirection());
    EXPECT_FALSE(other->DirectionChanged()) << "no sort column before, as if ascending";
    // Kind's 50 and Size's 60 lie before it. With this bar's own widths it would be at 100, so the
    // frames were laid out anew after reading.
    EXPECT_EQ(other->TitleWithID(1, false)->GetFrame().x, 110);

    // Back to the start for the other form.
    bar->ToggleTitleHidden(0, false);
    // Name has to be visible again first, since the next pass toggles it. Filling the places from
    // the left then sorts the titles: 0, 3, 2, 1, then 0, 1, 3, 2, then 0, 1, 2, 3.
    bar->MoveTitle(Title(0), 0);
    bar->MoveTitle(Title(1), 1);
    bar->MoveTitle(Title(2), 2);
  }
}

TEST_F(TitleBarTest, AStoredOrderComesBackWhateverItsShape) {
  // Positions 3, 2, 0, 1 for the IDs 0 .. 3.
  bar->MoveTitle(Title(2), 0);
  // No title ends up in its own place and no two simply trade places: 0 is at 3, 3 at 1, 1 at 2
  // and 2 at 0. Swapping pairs while reading wouldn't be enough.
  bar->MoveTitle(Title(3), 1);
  bar->MoveTitle(Title(1), 2);
  ASSERT_THAT(Order(), ElementsAre(2, 3, 1, 0));
  const std::string bytes = BytesOf([&](SCLStream& stream) { bar->WritePlainColumnState(stream); });
  bar->MoveTitle(Title(0), 0);
  bar->MoveTitle(Title(1), 1);
  ASSERT_THAT(Order(), ElementsAre(0, 1, 2, 3));
  SCLStream stream;
  ASSERT_TRUE(bar->ReadPlainColumnState(Open(stream, bytes)));
  EXPECT_THAT(Order(), ElementsAre(2, 3, 1, 0));
}

TEST_F(TitleBarTest, AStateOfOtherColumnsOrCutShortChangesNothing) {
  // Order and width are changed before writing, so applying these bytes by mistake would show.
  const std::string four = BytesOf([&](SCLStream& stream) {
    bar->MoveTitle(Title(3), 0);
    Title(1)->SetWidth(123, false);
    bar->WritePlainColumnState(stream);
  });
  bar->MoveTitle(Title(3), 3);
  Title(1)->SetWidth(80, false);
  bar->AddTitle(u"Label", 40, kTitleAlignLeft, 0);

  SCLStream stream;
  // A state with another number of columns still counts as read: it is consumed to its end and
  // dropped. That differs from a state cut short, which fails.
  EXPECT_TRUE(bar->ReadPlainColumnState(Open(stream, four)));
  EXPECT_TRUE(stream.IsAtEnd()) << "read to its end";
  EXPECT_THAT(Order(), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(Widths(), ElementsAre(100, 80, 60, 50, 40));

  const std::string five = BytesOf([&](SCLStream& out) {
    Title(1)->SetWidth(99, false);
    bar->MoveTitle(Title(4), 0);
    bar->WritePlainColumnState(out);
  });
  Title(1)->SetWidth(80, false);
  bar->MoveTitle(Title(4), 4);
  // Steps of 3 cut both between and inside the four-byte longs, starting with an empty stream. The
  // full length is never reached.
  for (size_t cut = 0; cut < five.size(); cut += 3) {
    SCLStream partial;
    EXPECT_FALSE(bar->ReadPlainColumnState(Open(partial, five.substr(0, cut)))) << cut;
    // Widths and order read before the data ran out must not have been applied.
    EXPECT_THAT(Order(), ElementsAre(0, 1, 2, 3, 4)) << cut;
    EXPECT_THAT(Widths(), ElementsAre(100, 80, 60, 50, 40)) << cut;
  }
  const std::string tagged = BytesOf([&](SCLStream& out) { bar->WriteTaggedColumnState(out); });
  for (size_t cut = 0; cut < tagged.size(); cut += 5) {
    SCLStream partial;
    EXPECT_FALSE(bar->ReadTaggedColumnState(Open(partial, tagged.substr(0, cut)))) << cut;
  }
  const std::string transient = BytesOf([&](SCLStream& out) { bar->WriteTransientState(out); });
  for (size_t cut = 0; cut < transient.size(); ++cut) {
    SCLStream partial;
    EXPECT_FALSE(bar->ReadTransientState(Open(partial, transient.substr(0, cut)))) << cut;
  }
}

TEST_F(TitleBarTest, APlainStateOfAnotherVersionIsNotRead) {
  for (const int32_t version : {0, 4, -1}) {
    const std::string bytes = BytesOf([&](SCLStream& stream) {
      stream.WriteLong(version);
      stream.WriteLong(2);
      stream.WriteLong(4);
    });
    SCLStream stream;
    EXPECT_FALSE(bar->ReadPlainColumnState(Open(stream, bytes)));
    // Reading stops right after the version's four bytes; the two longs behind it are untouched.
    EXPECT_EQ(stream.GetPosition(), 4) << version;
  }
}

TEST_F(TitleBarTest, TransientColumnsAreNamedOnceAndCloseUpWhenOneGoes) {
  int32_t id = 0;
  EXPECT_FALSE(bar->AddTransientTitle(SCLString("Size"), 40, kTitleAlignLeft, id));
  // A refused title gives back -1 as its ID.
  EXPECT_EQ(id, -1);
  EXPECT_FALSE(bar->AddTransientTitle(SCLString(""), 40, kTitleAlignLeft, id));
  // A hidden column still owns its name, so Date can't be added a second time.
  bar->ToggleTitleHidden(1, false);
  EXPECT_FALSE(bar->AddTransientTitle(SCLString("Date"), 40, kTitleAlignLeft, id)) << "hidden";

  std::vector<int32_t> ids;
  for (const char* name : {"Tags", "Rating", "Owner"}) {
    ASSERT_TRUE(bar->AddTransientTitle(SCLString(name), 40, kTitleAlignLeft, id));
    ids.push_back(id);
  }
  EXPECT_THAT(ids, ElementsAre(4, 5, 6));
  EXPECT_EQ(bar->CountTransient(), 3);
  ASSERT_TRUE(bar->InsertTransientTitle(SCLString("Path"), 0, 40, kTitleAlignLeft, id));
  // The ID depends on how many columns there are, not on the place: the title goes in front but
  // gets the next number.
  EXPECT_EQ(id, 7);
  EXPECT_EQ(bar->TitleAt(0)->GetColumnID(), 7);

  ASSERT_TRUE(bar->RemoveTransientTitleByName(SCLString("Tags")));
  // Tags had 4, so the transient columns after it move down by one: 5, 6 and 7 become 4, 5 and 6.
  EXPECT_EQ(bar->TitleWithText(u"Rating", false)->GetColumnID(), 4);
  EXPECT_EQ(bar->TitleWithText(u"Owner", false)->GetColumnID(), 5);
  EXPECT_EQ(bar->TitleWithText(u"Path", false)->GetColumnID(), 6);
  EXPECT_FALSE(bar->RemoveTransientTitle(0)) << "not transient";
  EXPECT_FALSE(bar->RemoveTransientTitle(42));

  // A hidden transient column goes too.
  bar->ToggleTitleHidden(5, false);
  // Owner is hidden when it goes, and Path still moves down from 6 to 5.
  EXPECT_TRUE(bar->RemoveTransientTitle(5));
  // Looks among the hidden titles as well, so Owner hasn't just stayed out of sight.
  EXPECT_EQ(bar->TitleWithText(u"Owner", true), nullptr);
  EXPECT_EQ(bar->TitleWithText(u"Path", false)->GetColumnID(), 5);
}

TEST_F(TitleBarTest, TransientColumnsKeepAStateOfTheirOwn) {
  int32_t id = 0;
  for (const char* name : {"Tags", "Rating"}) {
    bar->AddTransientTitle(SCLString(name), 40, kTitleAlignLeft, id);
  }
  bar->MoveTitle(Title(5), 0);
  Title(4)->SetWidth(77, false);
  bar->ToggleTitleHidden(4, false);
  const std::string transient =
      BytesOf([&](SCLStream& stream) { bar->WriteTransientState(stream); });
  const std::string plain = BytesOf([&](SCLStream& stream) { bar->WritePlainColumnState(stream); });

  // Undoes place, width and hiding, so that the read below has all three to bring back.
  bar->ToggleTitleHidden(4, false);
  bar->MoveTitle(Title(5), 5);
  Title(4)->SetWidth(40, false);
  SCLStream stream;
  ASSERT_TRUE(bar->ReadTransientState(Open(stream, transient)));
  EXPECT_TRUE(stream.IsAtEnd());
  EXPECT_THAT(Order(), ElementsAre(5, 0, 1, 2, 3));
  EXPECT_THAT(HiddenOrder(), ElementsAre(4));
  EXPECT_EQ(Title(4)->GetWidth(), 77);

  // The plain state counts only the others, so it is taken with transient columns about.
  SCLStream plain_stream;
  EXPECT_TRUE(bar->ReadPlainColumnState(Open(plain_stream, plain)));
  EXPECT_TRUE(plain_stream.IsAtEnd());
  // Reading the plain state neither drops nor doubles the two transient columns.
  EXPECT_EQ(bar->GetTitleCount() + bar->GetHiddenCount(), 6);
}

TEST_F(TitleBarTest, SettingsNamesAreOneToThirteenCharacters) {
  bar->SetSettingsName(SCLString("Gallery"));
  // Lengths 0 and 14 lie just outside the limits. A name that is refused leaves the one before it
  // in place.
  for (const char* name : {"", "Fourteen_chars"}) {
    bar->SetSettingsName(SCLString(name));
    EXPECT_EQ(bar->GetSettingsName(), SCLString("Gallery"));
  }
  bar->SetSettingsName(SCLString("Thirteen_char"));
  EXPECT_EQ(bar->GetSettingsName(), SCLString("Thirteen_char"));
}

TEST_F(TitleBarTest, TheArrangementIsKeptInThePreferences) {
  bar->SetSettingsName(SCLString("Gallery"));
  bar->MoveTitle(Title(3), 0);
  bar->SaveSettings();
  SCLPrefSpace& preferences = *app().GetPrefSpace();
  // Having a name isn't enough; nothing is stored until saving is switched on.
  EXPECT_FALSE(preferences.Exists("HVTitleBarSettings_Gallery")) << "not saving";

  bar->SetSavesSettings(true);
  bar->SaveSettings();
  const std::unique_ptr<SCLStream> stored = preferences.GetStream("HVTitleBarSettings_Gallery");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->ReadLong(), 0) << "the object stream's header";
  EXPECT_EQ(stored->ReadLong(), 1);
  // The arrangement is stored in the plain form, which begins with its version.
  EXPECT_EQ(stored->ReadLong(), SCLTitleBar::kColumnStateVersion);

  // Disturbs the order, so that loading has something to bring back.
  bar->MoveTitle(Title(3), 3);
  bar->LoadSettings();
  EXPECT_THAT(Order(), ElementsAre(3, 0, 1, 2));
}

TEST_F(TitleBarTest, TheColumnsPopupShowsAndHides) {
  auto popup = SCLNewView<SCLPopup>({0, 40, 120, 22});
  Title(2)->SetHideable(false);
  bar->ToggleTitleHidden(1, false);
  bar->FillColumnsMenu(*popup);
  // Size can't be hidden and is left out, while the hidden Date is listed in its usual place. The
  // commands for all columns follow the titles, at 4 and 5.
  ASSERT_EQ(popup->CountItems(), 6);
  EXPECT_EQ(popup->GetItemText(0), u"Name");
  EXPECT_EQ(popup->GetItemText(1), u"Date");
  EXPECT_EQ(popup->GetItemText(2), u"Kind");
  EXPECT_EQ(popup->GetItemText(4), u"Show All");

  // Choosing a title toggles it, so the hidden Date comes back.
  popup->SetSelectedIndex(1);
  bar->HandleColumnsMenu(*popup);
  EXPECT_THAT(Order(), ElementsAre(0, 1, 2, 3));
  // Hides what can be hidden; Size remains. The popup isn't filled again between choices, so the
  // indices keep their meaning.
  popup->SetSelectedIndex(5);
  bar->HandleColumnsMenu(*popup);
  EXPECT_THAT(Order(), ElementsAre(2));
  popup->SetSelectedIndex(4);
  bar->HandleColumnsMenu(*popup);
  EXPECT_THAT(Order(), ElementsAre(0, 1, 2, 3));
}

TEST_F(TitleBarTest, PictureColumnsCountInTheirFirstOrder) {
  Title(1)->SetShowsInPictureModes(true);
  Title(3)->SetShowsInPictureModes(true);
  EXPECT_EQ(bar->CountPictureColumns(), 2);
  // The index counts just the columns marked for picture modes: Date is first, Kind second, and
  // the unmarked Size has none.
  EXPECT_EQ(bar->PictureColumnIndex(1), 0);
  EXPECT_EQ(bar->PictureColumnIndex(3), 1);
  EXPECT_EQ(bar->PictureColumnIndex(2), -1);
  bar->MoveTitle(Title(3), 0);
  // Kind is now leftmost on screen, yet its index follows the first order and not the current one.
  EXPECT_EQ(bar->PictureColumnIndex(3), 1);
}

}  // namespace
}  // namespace test
