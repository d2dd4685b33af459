/*
 * Exercises a list of object pointers and the sorted list that keeps such pointers in order, first
 * in memory and then through a stream. Order comes from a function passed to the call, from a
 * comparator the sorted list holds, or from the items themselves, which answer a compare message
 * by handing their result back to the list. The shared fixture supplies three numbers and an empty
 * list of either kind. The stream tests spell out records byte by byte to pin down the stored form
 * and what happens to older, newer or damaged ones.
 */
#include <gmock/gmock.h>

#include "foundation/containers/SCLComparator.h"
#include "foundation/containers/SCLList.h"
#include "foundation/containers/SCLSortedList.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "support/foundation/StreamBytes.h"

namespace {

using test::Byte;
using test::Long;
using test::NewObject;
using test::NullObject;
using test::Short;
using testing::ElementsAre;

// Compares itself when a sorted list asks.
class Number : public SCLObject {
 public:
  Number(int number) : value(number) {}

  // The message carries neither key nor result: the sending list holds the key, and the difference
  // goes back to it through SetCompareResult, negative when this item belongs before the key. When
  // the flag is set, true is the whole answer and the list is left alone.
  bool HandleMessage(SCLMessage& message) override {
    if (message.GetWhat() != kCommandCompare) return false;
    if (SCLCast<SCLControlMsg>(&message)->GetFlag()) return true;
    auto* list = SCLCast<SCLSortedList>(message.GetSender());
    list->SetCompareResult(value - SCLCast<Number>(list->GetCompareKey())->value);
    return true;
  }

  int value = 0;
};

// Orders by the remainder that the sort key leaves.
class RemainderComparator : public SCLComparator {
 public:
  // The sort key is the divisor and so must not be 0.
  int Compare(SCLObject* first, SCLObject* second, uint16_t sort_key) override {
    return SCLCast<Number>(first)->value % sort_key - SCLCast<Number>(second)->value % sort_key;
  }
};

int ByValue(SCLObject* a, SCLObject* b) {
  return SCLCast<Number>(a)->value - SCLCast<Number>(b)->value;
}

std::vector<int> Values(const SCLList& list) {
  std::vector<int> values;
  for (const Number* number : list.Items<Number>()) values.push_back(number->value);
  return values;
}

class SCLListTest : public testing::Test {
 protected:
  // The lists hold plain pointers to these members, so DeleteItems must not run while one of them
  // is in a list. Members are destroyed in reverse order, so the lists go before the numbers.
  Number ten = 10;
  Number twenty = 20;
  Number thirty = 30;
  SCLListOf<Number> list;
  SCLSortedList sorted;
};

TEST_F(SCLListTest, IndexesOutOfRangeAreClampedOrIgnored) {
  // Here the item comes before the index. 7 in an empty list means the end and -5 the front,
  // whereas SetAt at 3, one past the last of three items, is ignored instead of appending.
  list.Insert(&twenty, 7);
  list.Insert(&ten, -5);
  list.Insert(&thirty, 7);
  list.SetAt(&ten, 3);
  EXPECT_EQ(list.GetItem(-1), nullptr);
  EXPECT_EQ(list.RemoveAt(3), nullptr);
  EXPECT_THAT(Values(list), ElementsAre(10, 20, 30));

  EXPECT_EQ(list.Remove(&twenty), &twenty);
  EXPECT_EQ(list.Remove(&twenty), nullptr);
  EXPECT_THAT(Values(list), ElementsAre(10, 30));
}

TEST_F(SCLListTest, TheCapacityDoublesAndHalves) {
  std::vector<int> capacities;
  for (int i = 0; i < 6; ++i) {
    // The third item finds both places taken, and the capacity becomes 6, twice the new count.
    // Removing then halves it, rounding down: 6 to 3 with two items left, 3 to 1 with one, and 1
    // to 0 with none.
    i < 3 ? list.Add(&ten) : list.RemoveAt(0);
    capacities.push_back(list.GetCapacity());
  }
  EXPECT_THAT(capacities, ElementsAre(2, 2, 6, 3, 1, 0));
}

TEST_F(SCLListTest, ATypedLoopSkipsOtherKindsAndSurvivesChanges) {
  SCLObject stranger;
  SCLList mixed;
  for (SCLObject* item : std::vector<SCLObject*>{nullptr, &ten, &stranger, &twenty})
    mixed.Add(item);
  EXPECT_EQ(mixed.GetItem<Number>(2), nullptr);

  std::vector<int> seen;
  for (Number* number : mixed.Items<Number>()) {
    seen.push_back(number->value);
    // The loop must look at the list afresh at each step: 30, appended while 10 is visited, is
    // still met after 20, and emptying the list at 30 ends the loop. The null and the stranger are
    // passed over.
    if (number == &ten) mixed.Add(&thirty);
    if (number == &thirty) mixed.RemoveAll();
  }
  EXPECT_THAT(seen, ElementsAre(10, 20, 30));
}

TEST_F(SCLListTest, DeletingTheItemsKeepsTheCount) {
  const SCLWeakRef<Number> first = list.Add(new Number(1));
  list.Add(nullptr);
  const SCLWeakRef<Number> last = list.Add(new Number(2));
  // The objects are destroyed, which clears the weak references, but their places stay in the list
  // as nulls, so the count is still 3. RemoveAll is what empties a list.
  list.DeleteItems();
  EXPECT_FALSE(first || last);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetLast(), nullptr);
}

TEST_F(SCLListTest, SearchesFindAMatchOrItsPlace) {
  list.InsertSorted(&thirty, ByValue);
  list.InsertSorted(&ten, ByValue);
  list.InsertSorted(&twenty, ByValue);
  // Without a match the search gives -1, while the insert index still tells where the key belongs:
  // 25 goes to 2, between 20 and 30, and 35 goes to 3, the end. For a match the insert index is
  // the place of the match itself.
  for (const auto& [value, place, match] :
       {std::tuple{5, 0, -1}, {20, 1, 1}, {25, 2, -1}, {35, 3, -1}}) {
    Number key = value;
    EXPECT_EQ(list.FindInsertIndex(&key, ByValue), place);
    EXPECT_EQ(list.BinarySearch(&key, ByValue), match);
  }

  // The copy has its own order, so sorting the source in reverse afterwards does not disturb it.
  list.CopyTo(sorted);
  list.Sort([](Number* a, Number* b) { return b->value - a->value; });
  EXPECT_THAT(Values(list), ElementsAre(30, 20, 10));
  EXPECT_THAT(Values(sorted), ElementsAre(10, 20, 30));
}

TEST_F(SCLListTest, ASortedListWithoutAComparatorAsksItsItems) {
  for (Number* number : {&twenty, &thirty, &ten}) sorted.AddSorted(number);
  EXPECT_THAT(Values(sorted), ElementsAre(10, 20, 30));

  Number twin = 20;
  // Find and AddSortedUnique go by comparison, so twin counts as twenty. Reinsert goes by identity
  // and gives null for twin, which is not in the list yet.
  EXPECT_FALSE(sorted.AddSortedUnique(&twin));
  EXPECT_EQ(sorted.Find(&twin), &twenty);
  EXPECT_EQ(sorted.Reinsert(&twin), nullptr);
  sorted.AddSorted(&twin);
  // A new item goes in front of those it matches, so twin precedes twenty.
  EXPECT_THAT(sorted.Snapshot(), ElementsAre(&ten, &twin, &twenty, &thirty));

  // The list does not notice that an item's value changes; Reinsert has to move it to its new
  // place.
  ten.value = 25;
  sorted.Reinsert(&ten);
  EXPECT_THAT(Values(sorted), ElementsAre(20, 20, 25, 30));
}

TEST_F(SCLListTest, ItemsThatCannotCompareStayInTheOrderOfAdding) {
  SCLObject a, b, c;
  // Items that do not answer the compare message never count as duplicates, so even the unique
  // variant takes all three.
  for (SCLObject* item : {&b, &c, &a}) EXPECT_TRUE(sorted.AddSortedUnique(item));
  sorted.Resort();
  EXPECT_THAT(sorted.Snapshot(), ElementsAre(&b, &c, &a));
}

TEST_F(SCLListTest, AComparatorGetsTheSortKeyAndTheDirectionReversesIt) {
  sorted.InitWithComparatorAndKey(SCLNew<RemainderComparator>(), 7);
  for (Number* number : {&ten, &twenty, &thirty}) sorted.AddSorted(number);
  // The remainders by 7 are 2 for 30, 3 for 10 and 6 for 20.
  EXPECT_THAT(Values(sorted), ElementsAre(30, 10, 20));

  // Changing the direction leaves the items where they are until Resort applies it.
  sorted.ToggleDescending();
  EXPECT_THAT(Values(sorted), ElementsAre(30, 10, 20));
  sorted.Resort();
  EXPECT_THAT(Values(sorted), ElementsAre(20, 10, 30));
}

// Resorting takes no more than adding each item anew, and gives the same order, also among items
// that match, in either direction and whether the items or a comparator compare.
TEST_F(SCLListTest, ResortingGivesTheOrderOfAddingEachItemAnew) {
  std::vector<std::unique_ptr<Number>> numbers;
  // The values run from 0 to 10 only, so 300 items hold some 27 of each and the order among
  // matches is put to the test.
  for (int i = 0; i < 300; ++i) numbers.push_back(std::make_unique<Number>(i * 37 % 11));
  for (const bool by_comparator : {false, true}) {
    SCLSortedList resorted, readded;
    for (SCLSortedList* each : {&resorted, &readded}) {
      if (by_comparator) each->InitWithComparatorAndKey(SCLNew<RemainderComparator>(), 4);
      for (const auto& number : numbers) each->Add(number.get());
    }
    for (int round = 0; round < 3; ++round) {
      for (SCLSortedList* each : {&resorted, &readded}) each->ToggleDescending();
      resorted.Resort();
      // The snapshot must be taken before RemoveAll, as it is what the items are added again from.
      const std::vector<SCLObject*> items = readded.Snapshot();
      readded.RemoveAll();
      for (SCLObject* item : items) readded.AddSorted(item);
      // Snapshots compare pointers, not values, so two equal numbers that changed places would
      // fail here.
      ASSERT_EQ(resorted.Snapshot(), readded.Snapshot()) << by_comparator << ' ' << round;
    }
  }
}

TEST_F(SCLListTest, ASortedListIsStoredWithItsItemsAndOrder) {
  SCLObject item;
  // The high bit of 0x8001 shows that the sort key keeps its full 16 bits. In the record it comes
  // last, after the comparator and the direction byte.
  sorted.InitWithComparatorAndKey(SCLNew<SCLComparator>(), 0x8001);
  sorted.SetDescending(true);
  sorted.AddSorted(&item);
  SCLObjStream stream;
  stream.OpenNew();
  sorted.Write(stream);

  const std::string comparator =
      NewObject("SCLComparator") + "0000" + NullObject() + NullObject() + Long(1);
  EXPECT_EQ(stream.GetBytes(), Long(0) + "0000" + Long(1) + NewObject("SCLObject") + "0000" +
                                   Long(3) + comparator + Byte(1) + Short(0x8001));

  stream.Rewind();
  SCLSortedList copy;
  copy.Read(stream);
  // Reading creates new objects. Once claimed, they are deleted through the copy at the end,
  // unlike the original item, which lives on the stack.
  stream.ClaimItems<SCLObject>(copy);
  EXPECT_EQ(copy.GetCount(), 1);
  EXPECT_NE(copy.GetComparator(), nullptr);
  EXPECT_TRUE(stream.IsAtEnd() && !stream.IsDamaged());
  copy.DeleteItems();
}

TEST_F(SCLListTest, OtherVersionsOfASortedListHaveFewerFields) {
  const struct {
    std::string record;
    bool descending;
    int sort_key;
  } kCases[] = {
      {Long(0), false, 0},
      {Long(1) + Short(7), false, 7},
      {Long(2) + Byte(1) + Short(7), true, 7},
      {Long(3) + NullObject() + Byte(1) + Short(7), true, 7},
      {Long(4), false, 0},
  };
  // Version 1 has only the key, 2 adds the direction and 3 the comparator; 0 and the unknown 4
  // give defaults. The "!" after the record proves that reading stops exactly at its end.
  for (const auto& [record, descending, sort_key] : kCases) {
    SCLObjStream stream;
    test::Open(stream, Long(20) + "0000" + Long(0) + record + "!");
    // A comparator and a key of 99 are set beforehand so that a field missing from the record must
    // be reset rather than left as it was.
    sorted.InitWithComparatorAndKey(SCLNew<SCLComparator>(), 99);
    sorted.Read(stream);
    EXPECT_EQ(sorted.GetComparator(), nullptr);
    EXPECT_EQ(sorted.IsDescending(), descending);
    EXPECT_EQ(sorted.GetSortKey(), sort_key);
    EXPECT_EQ(stream.ReadByte(), '!');
  }
}

TEST_F(SCLListTest, ACountThatTheDataCannotHoldIsRejected) {
  // Only two items follow. 3 is one too many, 0x40000000 becomes 0 when multiplied by 4 in 32
  // bits, and 0xFFFFFFFF is -1 when taken as signed. The list stays empty rather than keeping the
  // two that could be read.
  for (const uint32_t count : {3u, 0x40000000u, 0xFFFFFFFFu}) {
    SCLObjStream stream;
    test::Open(stream, Long(20) + "0000" + Long(count) + NullObject() + NullObject());
    list.Read(stream);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(stream.IsDamaged());
  }
}

}  // namespace
