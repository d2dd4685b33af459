#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "browser/BrowserViewFixture.h"
#include "browser/SCLFinderRegistry.h"
#include "browser/SCLGenericViewHandler.h"
#include "graphics/draw/SCLFont.h"
#include "platform/text/Fonts.h"

namespace {

using test::BrowserViewTest;
using test::Restored;
using test::Stored;

// The bytes of a big-endian 32-bit value.
std::string Long(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// A stand-alone view whose name column marks where its own record starts.
constexpr int32_t kMarkedColumn = 0x12345678;

std::unique_ptr<SCLFinderView> MarkedView() {
  auto view = SCLNewView<SCLFinderView>({0, 0, 100, 100});
  view->SetNameColumn(kMarkedColumn);
  return view;
}

// The stored view with its version word and what follows it up to the name column replaced.
std::string WithVersion(const std::string& bytes, uint32_t version, bool keep_aux_flag) {
  // The version, the aux flag's byte and the name column.
  const std::string version_word = Long(SCLFinderView::kStreamVersion);
  const std::string column = Long(kMarkedColumn);
  size_t at = std::string::npos;
  for (const char aux : {'\0', '\1'}) {
    if (at == std::string::npos) at = bytes.find(version_word + aux + column);
  }
  EXPECT_NE(at, std::string::npos);
  std::string changed = bytes;
  const std::string aux(1, bytes[at + version_word.size()]);
  changed.replace(at, version_word.size() + 1 + column.size(),
                  Long(version) + (keep_aux_flag ? aux : "") + column);
  return changed;
}

TEST_F(BrowserViewTest, ANewViewStartsWithItsDocumentedValues) {
  auto fresh = SCLNewView<SCLFinderView>({0, 0, 100, 100});
  EXPECT_EQ(fresh->GetOptions(), SCLFinderView::kDefaultOptions);
  EXPECT_EQ(fresh->GetStyleWord(), SCLFinderView::kDefaultStyleWord);
  EXPECT_EQ(fresh->GetListStyle(), 0);
  EXPECT_EQ(fresh->GetStyleFlags(), 0xAU);
  EXPECT_EQ(fresh->GetDefaultItemSize(), (SCLSize{24, 18}));
  EXPECT_EQ(fresh->GetCellSize(), (SCLSize{16, 16}));
  EXPECT_EQ(fresh->GetListLayoutOrigin(), (SCLPoint{-1, -16}));
  EXPECT_EQ(fresh->GetDragFlavorType(), kFinderDefaultDragFlavor);
  EXPECT_TRUE(fresh->GetAuxFlag());
  ASSERT_NE(fresh->GetFont(), nullptr);
  EXPECT_EQ(fresh->GetFont()->GetSize(), 9);
  EXPECT_EQ(fresh->GetThemeBackgroundBrush(), SCLFinderView::kBrushListBackground);
  EXPECT_TRUE(fresh->CanTakeKeyFocus());
  EXPECT_FALSE(fresh->IsRootChangeAllowed());
  EXPECT_TRUE(fresh->AllowsRenaming());
}

TEST_F(BrowserViewTest, ItsSettingsSurviveTheStream) {
  auto original = MarkedView();
  original->SetOption(SCLFinderView::kOptionRootChange, true);
  original->SetDragFlavorType(FourCC("TeSt"));
  original->SetDefaultItemSize({30, 20});
  original->SetListCellSize({12, 14});
  original->SetAuxFlag(false);
  original->SetStyleWord(SCLFinderView::kDefaultStyleWord | SCLFinderView::kStyleFlagStripes << 16,
                         false);
  original->GetAcceptedTypes()->Add(FourCC("JPEG"));

  const auto read = Restored<SCLFinderView>(Stored(original.get(), 0));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetNameColumn(), kMarkedColumn);
  EXPECT_TRUE(read->IsRootChangeAllowed());
  EXPECT_EQ(read->GetDragFlavorType(), FourCC("TeSt"));
  EXPECT_EQ(read->GetDefaultItemSize(), (SCLSize{30, 20}));
  EXPECT_EQ(read->GetCellSize(), (SCLSize{12, 14}));
  EXPECT_FALSE(read->GetAuxFlag());
  EXPECT_TRUE(read->HasStripes());
  EXPECT_TRUE(read->AcceptsType(FourCC("JPEG")));
  EXPECT_FALSE(read->AcceptsType(FourCC("TIFF")));
}

TEST_F(BrowserViewTest, AStoredViewBringsItsTree) {
  auto original = MarkedView();
  SCLFinderObject* root = Row(nullptr, u"Root", 0, true);
  Row(root, u"a");
  Row(root, u"b");
  original->AttachRootObject(root);
  const auto read = Restored<SCLFinderView>(Stored(original.get(), 0));
  ASSERT_NE(read->GetRootObject(), nullptr);
  EXPECT_EQ(read->GetRootObject()->CountChildren(), 2);
  EXPECT_EQ(read->GetRegisteredObjects().GetCount(), 2);
}

TEST_F(BrowserViewTest, AReadWordWithoutStripesBecomesThePlainBackgroundWord) {
  const auto read = Restored<SCLFinderView>(Stored(MarkedView().get(), 0));
  EXPECT_EQ(read->GetStyleWord(), SCLFinderView::kReadStyleWord);
  EXPECT_EQ(read->GetModeBrush(), 0);
  EXPECT_EQ(read->GetBackColor(), SCLFinderView::kPictureBackColor);
}

TEST_F(BrowserViewTest, AVersionOneStreamHasNoAuxFlagAndLeavesItOn) {
  auto original = MarkedView();
  original->SetAuxFlag(false);
  const auto read =
      Restored<SCLFinderView>(WithVersion(Stored(original.get(), 0), 1, /*keep_aux_flag=*/false));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetNameColumn(), kMarkedColumn);
  EXPECT_TRUE(read->GetAuxFlag());
}

TEST_F(BrowserViewTest, AnUnknownVersionLeavesAWorkingNewView) {
  auto original = MarkedView();
  original->SetDefaultItemSize({40, 40});
  const std::string bytes = WithVersion(Stored(original.get(), 0), 3, /*keep_aux_flag=*/true);
  SCLObjStream stream;
  stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  const auto read = stream.ReadOwnedObject<SCLFinderView>();
  stream.CallAfterRead();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetNameColumn(), 0);
  EXPECT_EQ(read->GetDefaultItemSize(), (SCLSize{24, 18}));
  ASSERT_NE(read->GetFont(), nullptr);
  EXPECT_GT(read->GetLineHeight(), 0);
  read->Relayout();
}

TEST_F(BrowserViewTest, TheIdOfAReadViewChoosesItsFontSize) {
  const int16_t views = platform::GetThemeFont(platform::ThemeFont::kViews).size;
  const int16_t small = platform::GetThemeFont(platform::ThemeFont::kSmallSystem).size;
  for (const auto& [id, size] : {std::pair{kFinderSmallFontID, int16_t{9}},
                                 {kFinderMediumFontID, int16_t{9}},
                                 {kFinderViewsFontID, views},
                                 {FourCC("list"), small}}) {
    auto original = MarkedView();
    original->SetID(id);
    const auto read = Restored<SCLFinderView>(Stored(original.get(), 0));
    EXPECT_EQ(read->GetFont()->GetSize(), size) << FourCCChars(id).data();
  }
}

TEST_F(BrowserViewTest, AHandlerAndADelegateExcludeEachOther) {
  test::RecordingHandler other;
  view->SetHandler(&handler);
  EXPECT_EQ(view->GetHandler(), &handler);
  SCLMessageHandler delegate;
  view->SetDelegate(&delegate);
  EXPECT_EQ(view->GetHandler(), nullptr);
  EXPECT_EQ(view->GetDelegate(), &delegate);
  view->SetHandler(&other);
  EXPECT_EQ(view->GetDelegate(), nullptr);
  EXPECT_EQ(other.GetFinderView(), view);
  view->SetHandler(&handler);
}

TEST_F(BrowserViewTest, AViewGoesBeforeItsTreeWithoutTouchingItsOwnHandler) {
  SCLFinderObject* root = Attach({u"a", u"b", u"c"});
  view->DeselectAll(true, false);
  ASSERT_EQ(view->CountSelected(), 3);
  SCLWeakRef<SCLFinderObject> watched(Child(root, 1));
  // The rows leave the selection and the registry as the view deletes them.
  scroll->RemoveFromParent().reset();
  view = nullptr;
  EXPECT_EQ(watched.get(), nullptr);
  // The handler was lent, so it still answers.
  EXPECT_TRUE(handler.GetHandlerFlag());
}

// Found by the fuzzer: a pane whose header bar stands before its view, as layouts have it, goes
// with rows whose cells were never laid out; the rows lay them out as they leave, after the bar.
TEST_F(BrowserViewTest, APaneGoesWithItsBarBeforeTheViewAndRowsNeverDrawn) {
  auto pane = SCLNewView<SCLView>({0, 0, 300, 240});
  auto* pane_bar = pane->AddSubview(SCLNewView<SCLTitleBar>({0, 0, 300, 18}));
  pane_bar->AddTitle(u"Name", 180, kTitleAlignLeft, 0);
  auto* pane_scroll = pane->AddSubview(SCLNewView<SCLFinderScrollView>({0, 18, 300, 200}));
  pane_scroll->SetDocumentView(
      SCLNewView<SCLFinderView>(pane_scroll->GetContentView()->GetBounds()));
  auto* pane_view = static_cast<SCLFinderView*>(pane_scroll->GetDocumentView());
  pane_view->SetTitleBar(pane_bar);
  const SCLSize row_size = pane_view->GetDefaultItemSize();
  auto* root = new SCLFinderObject;
  root->InitItem(nullptr, nullptr, true, &row_size, false, true, false, 0, false, false);
  auto* folder = new SCLFinderObject;
  folder->InitItem(nullptr, root, true, &row_size, false, false, false, 0, false, false);
  for (SCLFinderObject* parent : {root, folder}) {
    auto* row = new SCLFinderObject;
    row->InitItem(nullptr, parent, false, &row_size, false, false, false, 0, false, false);
  }
  pane_view->AttachRootObject(root);
  pane_view->Relayout();
  SCLWeakRef<SCLFinderObject> watched(root);
  pane.reset();
  EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(BrowserViewTest, AttachingARootRegistersTheVisibleRowsInNameOrder) {
  SCLFinderObject* root = Row(nullptr, u"Root", 0, true);
  Row(root, u"delta");
  SCLFinderObject* folder = Row(root, u"Bravo", 0, true);
  Row(folder, u"inside");
  Row(root, u"alpha");
  view->AttachRootObject(root);
  EXPECT_EQ(Registered(), (std::vector<std::u16string>{u"alpha", u"Bravo", u"delta"}));
  EXPECT_FALSE(view->IsRegisteredObject(root));

  folder->Expand();
  view->RegisterObject(Child(folder, 0), true);
  EXPECT_EQ(Registered(), (std::vector<std::u16string>{u"alpha", u"Bravo", u"delta", u"inside"}));
  EXPECT_TRUE(view->UnregisterObject(folder, true));
  EXPECT_EQ(Registered(), (std::vector<std::u16string>{u"alpha", u"delta"}));
  EXPECT_FALSE(view->UnregisterObject(folder, true));
}

// The registry on its own: rows stand for themselves, by address, and their keys are what the
// table below gives them when the registry asks.
std::map<const SCLFinderObject*, std::string>& RegistryKeys() {
  static std::map<const SCLFinderObject*, std::string> keys;
  return keys;
}

std::string RegistryKeyOf(SCLFinderObject* row) { return RegistryKeys().at(row); }

TEST(FinderRegistryTest, KeepsRowsInKeyOrderAndEqualKeysInArrivalOrder) {
  std::vector<SCLFinderObject*> rows;
  for (uintptr_t i = 1; i <= 40; ++i) rows.push_back(reinterpret_cast<SCLFinderObject*>(i * 16));
  RegistryKeys().clear();
  SCLFinderRegistry registry(RegistryKeyOf);
  // Forty rows in bulk, keys from "k39" down to "k00", with two rows sharing "same".
  for (int i = 39; i >= 0; --i) {
    RegistryKeys()[rows[static_cast<size_t>(i)]] =
        i == 7 || i == 3 ? "same" : "k" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    EXPECT_TRUE(registry.Add(rows[static_cast<size_t>(i)]));
  }
  EXPECT_FALSE(registry.Add(rows[0]));
  EXPECT_EQ(registry.GetCount(), 40);
  EXPECT_EQ(registry.GetItem(0), rows[0]);
  EXPECT_EQ(registry.GetItem(37), rows[39]);
  // "same" sorts last; row 7 came before row 3.
  EXPECT_EQ(registry.GetItem(38), rows[7]);
  EXPECT_EQ(registry.GetItem(39), rows[3]);
  EXPECT_EQ(registry.IndexOf(rows[39]), 37);
  EXPECT_EQ(registry.GetItem(40), nullptr);
  EXPECT_EQ(registry.LowerBound("k10"), 8);
  EXPECT_EQ(registry.UpperBound("k10"), 9);
  EXPECT_EQ(registry.LowerBound("same"), 38);
  EXPECT_EQ(registry.UpperBound("same"), 40);
  EXPECT_EQ(registry.UpperBound("k105"), 9) << "no row has it";

  // A few changes go to their places; a removed row and one added again count once.
  EXPECT_TRUE(registry.Remove(rows[0]));
  EXPECT_FALSE(registry.Remove(rows[0]));
  EXPECT_FALSE(registry.Contains(rows[0]));
  RegistryKeys()[rows[0]] = "k99";
  EXPECT_TRUE(registry.Add(rows[0]));
  EXPECT_EQ(registry.GetCount(), 40);
  EXPECT_EQ(registry.IndexOf(rows[0]), 37);
  EXPECT_EQ(registry.GetItem(0), rows[1]);

  registry.SetDescending(true);
  EXPECT_EQ(registry.GetItem(0), rows[7]);
  EXPECT_EQ(registry.GetItem(1), rows[3]);
  EXPECT_EQ(registry.GetItem(2), rows[0]);
  EXPECT_EQ(registry.LowerBound("k10"), 32);
  EXPECT_EQ(registry.UpperBound("k10"), 33);
  EXPECT_EQ(registry.LowerBound("same"), 0);
  EXPECT_EQ(registry.UpperBound("same"), 2);
  registry.RemoveAll();
  EXPECT_TRUE(registry.IsEmpty());
  EXPECT_EQ(registry.GetItem(0), nullptr);
}

// Many rows come and go before anyone asks for the order, and nothing asks for a key until then;
// the membership stays exact through the removals that move rows within the table.
TEST(FinderRegistryTest, KeepsMembershipThroughManyChangesAndMakesKeysOnlyWhenOrdered) {
  static int keys_made = 0;
  keys_made = 0;
  SCLFinderRegistry registry([](SCLFinderObject* row) {
    ++keys_made;
    return std::to_string(100000 + reinterpret_cast<uintptr_t>(row) / 16 % 1000);
  });
  std::vector<SCLFinderObject*> rows;
  for (uintptr_t i = 1; i <= 3000; ++i) rows.push_back(reinterpret_cast<SCLFinderObject*>(i * 16));
  for (SCLFinderObject* row : rows) EXPECT_TRUE(registry.Add(row));
  for (size_t i = 0; i < rows.size(); i += 3) EXPECT_TRUE(registry.Remove(rows[i]));
  EXPECT_EQ(keys_made, 0);
  EXPECT_EQ(registry.GetCount(), 2000);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(registry.Contains(rows[i]), i % 3 != 0) << i;
  int visited = 0;
  registry.ForEach([&](SCLFinderObject* row) {
    EXPECT_TRUE(registry.Contains(row));
    ++visited;
  });
  EXPECT_EQ(visited, 2000);

  // Rows 1000 apart share a key and keep their order of arrival.
  EXPECT_EQ(registry.GetItem(0), rows[1999]);
  EXPECT_EQ(registry.GetItem(1), rows[2999]);
  EXPECT_EQ(registry.GetItem(2), rows[1000]);
  EXPECT_EQ(keys_made, 2000);
  EXPECT_EQ(registry.IndexOf(rows[1000]), 2);
  EXPECT_TRUE(registry.Remove(rows[2999]));
  EXPECT_EQ(registry.GetItem(1), rows[1000]);
  EXPECT_EQ(keys_made, 2000);
}

// A registered row costs a place in the table and one in the order of arrival, and no copy of
// itself; the places stay right when the rows that are left are renumbered, the order included.
TEST(FinderRegistryTest, ARowCostsTwoPlacesAndKeepsItsOrderThroughRenumbering) {
  SCLFinderRegistry registry([](SCLFinderObject* row) {
    return std::to_string(100000 + reinterpret_cast<uintptr_t>(row) / 16);
  });
  std::vector<SCLFinderObject*> rows;
  for (uintptr_t i = 1; i <= 3000; ++i) rows.push_back(reinterpret_cast<SCLFinderObject*>(i * 16));
  for (SCLFinderObject* row : rows) registry.Add(row);
  EXPECT_LT(static_cast<double>(registry.GetFootprint()) / 3000, 20) << "bytes per row";

  // Ordered, then most rows leave, which renumbers the others; one comes back, first by its key
  // and last in arrival.
  EXPECT_EQ(registry.GetItem(0), rows[0]);
  for (size_t i = 0; i < 2500; ++i) EXPECT_TRUE(registry.Remove(rows[i]));
  EXPECT_TRUE(registry.Add(rows[10]));
  EXPECT_EQ(registry.GetCount(), 501);
  EXPECT_EQ(registry.GetItem(0), rows[10]);
  EXPECT_EQ(registry.GetItem(1), rows[2500]);
  EXPECT_EQ(registry.IndexOf(rows[2999]), 500);
  EXPECT_FALSE(registry.Contains(rows[11]));
  registry.SetDescending(true);
  EXPECT_EQ(registry.GetItem(0), rows[2999]);
  EXPECT_EQ(registry.GetItem(500), rows[10]);
  std::vector<SCLFinderObject*> arrival;
  registry.ForEach([&](SCLFinderObject* row) { arrival.push_back(row); });
  EXPECT_EQ(arrival.front(), rows[2500]);
  EXPECT_EQ(arrival.back(), rows[10]);
}

}  // namespace

namespace {

// The first child of that exact name in the list, as a walk of the children finds it.
SCLFinderObject* FirstNamed(SCLFinderObject* parent, std::u16string_view name) {
  for (int32_t i = 0; i < parent->CountChildren(); ++i) {
    auto* row = SCLCast<SCLFinderObject>(parent->GetChild(i));
    if (row->GetName().View() == name) return row;
  }
  return nullptr;
}

// A name is found unit for unit, among the parent's own children only, in either name order; other
// cases of it and the rows of an open folder below are passed over.
TEST_F(BrowserViewTest, AChildIsFoundByItsExactNameAmongThoseOfItsKey) {
  SCLFinderObject* root = Row(nullptr, u"Root", 0, true);
  for (const char16_t* name : {u"b", u"Report", u"a", u"report", u"REPORT", u"report", u"c"}) {
    Row(root, name);
  }
  SCLFinderObject* folder = Row(root, u"Sub", 0, true);
  SCLFinderObject* inside = Row(folder, u"inside");
  Row(folder, u"Report");
  view->AttachRootObject(root);
  folder->Expand();
  view->Relayout();
  for (const bool descending : {false, true}) {
    for (const char16_t* name : {u"report", u"Report", u"REPORT", u"a", u"c", u"Sub"}) {
      SCLFinderObject* found = view->FindChildNamed(root, name);
      ASSERT_NE(found, nullptr) << SCLWString(name).ToUTF8();
      EXPECT_EQ(found, FirstNamed(root, name)) << SCLWString(name).ToUTF8();
    }
    for (const char16_t* name : {u"rEport", u"inside", u"missing", u""}) {
      EXPECT_EQ(view->FindChildNamed(root, name), nullptr) << SCLWString(name).ToUTF8();
    }
    EXPECT_EQ(view->FindChildNamed(folder, u"inside"), inside);
    // Then the same in the other direction.
    SCLTitle* name_title = bar->TitleWithID(0, false);
    bar->SetSortTitleRaw(name_title);
    name_title->SetSortDirection(!name_title->GetSortDirection());
    view->Resort(true);
    ASSERT_NE(view->GetRegisteredObjects().IsDescending(), descending);
  }
  // A closed folder's children are in no name order, and are found all the same.
  folder->Collapse();
  EXPECT_EQ(view->FindChildNamed(folder, u"inside"), inside);
  EXPECT_EQ(view->FindChildNamed(nullptr, u"a"), nullptr);
}

// A name of the list is found where the user sees it: the root's own row first, then the one that
// stands highest in the open folders; a closed folder's rows are not listed.
TEST_F(BrowserViewTest, AListedRowIsFoundByItsExactName) {
  SCLFinderObject* root = Row(nullptr, u"Root", 0, true);
  SCLFinderObject* first = Row(root, u"A", 0, true);
  SCLFinderObject* deeper = Row(first, u"Deeper", 0, true);
  SCLFinderObject* deep_report = Row(deeper, u"report");
  SCLFinderObject* a_report = Row(first, u"report");
  SCLFinderObject* second = Row(root, u"B", 0, true);
  SCLFinderObject* b_report = Row(second, u"report");
  SCLFinderObject* closed = Row(root, u"C", 0, true);
  Row(closed, u"hidden");
  SCLFinderObject* own = Row(root, u"Report");
  view->AttachRootObject(root);
  for (SCLFinderObject* folder : {first, deeper, second}) folder->Expand();
  view->Relayout();
  // (name, row found)
  const std::pair<const char16_t*, SCLFinderObject*> cases[] = {
      {u"Report", own},     {u"report", deep_report}, {u"REPORT", nullptr},
      {u"hidden", nullptr}, {u"Deeper", deeper},      {u"", nullptr},
  };
  for (const auto& [name, row] : cases) {
    EXPECT_EQ(view->FindListedNamed(name), row) << SCLWString(name).ToUTF8();
  }
  deeper->Collapse();
  EXPECT_EQ(view->FindListedNamed(u"report"), a_report);
  first->Collapse();
  EXPECT_EQ(view->FindListedNamed(u"report"), b_report);
}

// Once the rows are in name order, a lookup names a few rows, however many the folder holds.
TEST_F(BrowserViewTest, FindingAChildByNameNamesOnlyThoseOfItsKey) {
  std::vector<std::u16string> names;
  for (int i = 0; i < 3000; ++i) names.push_back(u"File " + std::u16string(SCLWString(i).View()));
  SCLFinderObject* root = Attach(names);
  std::vector<std::pair<std::u16string, SCLFinderObject*>> wanted;
  for (int i = 0; i < 3000; i += 300) {
    const std::u16string name = u"File " + std::u16string(SCLWString(i).View());
    wanted.emplace_back(name, FirstNamed(root, name));
  }
  ASSERT_NE(view->FindChildNamed(root, u"File 0"), nullptr);
  handler.names_asked = 0;
  for (const auto& [name, row] : wanted) {
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(view->FindChildNamed(root, name), row);
  }
  EXPECT_EQ(view->FindChildNamed(root, u"File"), nullptr);
  EXPECT_LT(handler.names_asked, 3 * 11) << "eleven lookups";
}

}  // namespace
