/*
 * Writes and reads graphs of objects and checks sharing, ownership and the handling of damaged
 * bytes. An object is stored in full the first time and as a reference to its number after that;
 * numbers count from 0 in the order in which the entries begin. Reading and owning are separate:
 * ReadObject leaves an object unclaimed, while ReadOwnedObject and ReadOwnedList claim it.
 * CallAfterRead comes after the reading and runs the two passes that TstNode records. TstNode also
 * counts its living objects, so a test can tell whether all were finalized.
 */
#include <gmock/gmock.h>

#include "foundation/object/SCLMessageHandler.h"
#include "foundation/streams/SCLObjStream.h"
#include "support/FatalErrors.h"
#include "support/foundation/StreamBytes.h"

namespace {

using test::BackReference;
using test::Long;
using test::NewObject;
using test::NullObject;
using test::Open;
using test::Short;
using testing::ElementsAre;

// The last letter of each node's id, in lower case for AfterRead and upper case for AfterReadAll.
std::string passes;

// Links to one node, and owns others.
class TstNode : public SCLObject {
  SCL_CLASS(TstNode, SCLObject);

 public:
  static inline int live_count = 0;

  TstNode() { ++live_count; }

  void Finalize() override {
    --live_count;
    children.DeleteItems();
    Inherited::Finalize();
  }

  // Link first, children second: Read and NodeEntry use the same order, and the three must change
  // together.
  void Write(SCLObjStream& stream) override {
    Inherited::Write(stream);
    stream.WriteObject(link);
    stream.WriteObject(&children);
  }

  void Read(SCLObjStream& stream) override {
    Inherited::Read(stream);
    // The link is not owned, so it is neither claimed here nor deleted in Finalize.
    link = stream.ReadObject<TstNode>();
    stream.ReadOwnedList(children);
  }

  // Following the link lets the sanitizer find one that dangles.
  void AfterRead() override {
    passes += Letter();
    if (link) link->GetID();
  }
  void AfterReadAll() override { passes += static_cast<char>(Letter() - 'a' + 'A'); }

  TstNode* link = nullptr;
  SCLListOf<TstNode> children;

 private:
  char Letter() const { return static_cast<char>(GetID()); }
};

SCL_DEFINE_CLASS(TstNode);

// Only the start of a list: the caller appends as many entries as count says.
std::string ListEntry(uint32_t count) { return NewObject("SCLList") + "0000" + Long(count); }

std::string NodeEntry(char letter, const std::string& link = NullObject(),
                      const std::string& children = ListEntry(0)) {
  return NewObject("TstNode") + "nod" + letter + link + children;
}

// Node a owns b and c, and links to c before it says so; c links to a, and b to itself. The entries
// are a, c, c's list, a's list, b and b's list.
const std::string kFamily =
    Long(25) + NodeEntry('a', NodeEntry('c', BackReference(0)),
                         ListEntry(2) + NodeEntry('b', BackReference(4)) + BackReference(1));

class SCLObjStreamTest : public testing::Test {
 protected:
  // Both are shared by all the tests and may hold leftovers of the one before.
  SCLObjStreamTest() {
    passes.clear();
    TstNode::live_count = 0;
  }

  std::unique_ptr<TstNode> ReadRoot(const std::string& bytes) {
    Open(stream, bytes);
    auto root = stream.ReadOwnedObject<TstNode>();
    stream.CallAfterRead();
    return root;
  }

  test::ExitTrap trap;
  test::LogCapture log;
  SCLObjStream stream;
};

TEST_F(SCLObjStreamTest, ACyclicGraphIsWrittenWithEachObjectOnce) {
  const auto make = [](OSType id) {
    auto node = SCLCast<TstNode>(SCLClassInfo::CreateObject("TstNode"));
    node->Init();
    node->SetID(id);
    return node;
  };
  const auto a = make(FourCC("noda"));
  TstNode* b = a->children.Add(make(FourCC("nodb")).release());
  TstNode* c = a->children.Add(make(FourCC("nodc")).release());
  a->link = c;
  b->link = b;
  c->link = a.get();

  stream.OpenNew();
  stream.WriteObject(a.get());
  // Replaces the version at the front and leaves the position at the end.
  stream.SetVersion(25);
  EXPECT_TRUE(stream.IsAtEnd());
  EXPECT_EQ(stream.GetBytes(), kFamily);
}

TEST_F(SCLObjStreamTest, ACyclicGraphIsReadWithItsSharingAndBothPassesInOrder) {
  auto a = ReadRoot(kFamily);
  EXPECT_EQ(stream.GetVersion(), 25u);
  EXPECT_FALSE(stream.IsDamaged());
  ASSERT_EQ(a->children.GetCount(), 2);
  TstNode* b = a->children.GetFirst();
  TstNode* c = a->children.GetLast();
  EXPECT_EQ(a->link, c);
  EXPECT_EQ(b->link, b);
  EXPECT_EQ(c->link, a.get());
  // AfterRead runs for all three in the order of their numbers, a, c, b, and then AfterReadAll in
  // the same order.
  EXPECT_EQ(passes, "acbACB");

  stream.Rewind();
  auto again = stream.ReadOwnedObject<TstNode>();
  // Numbers start afresh after Rewind: the reference to object 0 leads to the new root, not to the
  // old one, which is still alive.
  EXPECT_EQ(again->link->link, again.get());

  a.reset();
  again.reset();
  EXPECT_EQ(TstNode::live_count, 0);
}

TEST_F(SCLObjStreamTest, EveryTruncationIsNoticedAndHarmless) {
  for (size_t size = 0; size < kFamily.size(); ++size) {
    const auto root = ReadRoot(kFamily.substr(0, size));
    EXPECT_TRUE(stream.IsDamaged()) << size;
  }
}

TEST_F(SCLObjStreamTest, NoChangedByteMakesReadingUnsafe) {
  int fatal_count = 0;
  for (size_t index = 0; index < kFamily.size(); ++index) {
    for (const char value : {'\0', '\1', '\2', '\3', '\4', '\5', '\x11', '\x7F', '\xFF'}) {
      std::string bytes = kFamily;
      bytes[index] = value;
      try {
        ReadRoot(bytes);
        // A change can leave well-formed data with an object that nobody claims.
        stream.MarkDamaged();
      } catch (test::ProcessEnded) {
        EXPECT_THAT(log.messages.back(), testing::StartsWith("Error: Class named"));
        ++fatal_count;
      }
    }
  }
  EXPECT_GT(fatal_count, 0);
}

TEST_F(SCLObjStreamTest, AnObjectMayBeClaimedWhileItIsStillBeingRead) {
  // Here c has number 0 and its link p has number 1. The list of p claims c before the reading of
  // c has finished; the last entry then lets the test claim p.
  Open(stream, Long(25) +
                   NodeEntry('c', NodeEntry('p', NullObject(), ListEntry(1) + BackReference(0))) +
                   BackReference(1));
  const TstNode* child = stream.ReadObject<TstNode>();
  const auto parent = stream.ReadOwnedObject<TstNode>();
  EXPECT_EQ(parent->children.GetFirst(), child);
  EXPECT_FALSE(stream.IsDamaged());
}

TEST_F(SCLObjStreamTest, NothingIsOwnedTwiceOrInACircle) {
  const std::string kChildren[] = {
      ListEntry(2) + NodeEntry('b') + BackReference(2),  // the child again
      ListEntry(2) + NodeEntry('b') + BackReference(0),  // the owner itself
      ListEntry(2) + NodeEntry('b') + BackReference(1),  // the list, which is no node
  };
  for (const std::string& children : kChildren) {
    // Only the first entry, b, gets into the list; the refused one is left out and marks the
    // stream as damaged. The root dies at the end of this statement, before the nodes are counted.
    EXPECT_EQ(ReadRoot(Long(25) + NodeEntry('a', NullObject(), children))->children.GetCount(), 1);
    EXPECT_TRUE(stream.IsDamaged());
    EXPECT_EQ(TstNode::live_count, 0);
  }

  // The child claims its parent first, so the parent's claim on the child is the one refused.
  const std::string child = NodeEntry('b', NullObject(), ListEntry(1) + BackReference(0));
  // The list of b claims a while a is still being read. If a could then own b as well, deleting
  // either would lead back to itself.
  Open(stream, Long(25) + NodeEntry('a', NullObject(), ListEntry(1) + child));
  TstNode* a = stream.ReadObject<TstNode>();
  EXPECT_TRUE(a->children.IsEmpty());
  EXPECT_FALSE(stream.Claim(a));
}

TEST_F(SCLObjStreamTest, AnObjectOfTheWrongKindIsReadPastAndDeleted) {
  Open(stream, Long(25) + NodeEntry('a', NullObject(), ListEntry(1) + NodeEntry('b')) +
                   BackReference(1) + BackReference(2) + Long(77));
  // The node is read to its end, so the stream stands at the next entry. Its children go with it,
  // but the numbers stay in use: references 1 and 2 are null afterwards.
  EXPECT_EQ(stream.ReadObject<SCLList>(), nullptr);
  EXPECT_EQ(TstNode::live_count, 0);
  EXPECT_EQ(stream.ReadObject(), nullptr);
  EXPECT_EQ(stream.ReadObject(), nullptr);
  EXPECT_EQ(stream.ReadLong(), 77);
  stream.CallAfterRead();
  EXPECT_EQ(passes, "");
}

TEST_F(SCLObjStreamTest, TheRoutedTargetHasItsOwnTagAndNoOwner) {
  stream.OpenNew();
  for (int i = 0; i < 3; ++i) stream.WriteObject(kRoutedTarget);
  stream.WriteObject(nullptr);
  EXPECT_EQ(stream.GetBytes(), Long(0) + Long(3) + Long(3) + Long(3) + Long(2));

  stream.Rewind();
  EXPECT_EQ(stream.ReadObject<SCLMessageHandler>(), kRoutedTarget);
  EXPECT_EQ(stream.ReadObject<TstNode>(), nullptr);
  EXPECT_EQ(stream.ReadOwnedObject(), nullptr);
}

TEST_F(SCLObjStreamTest, EntriesThatNameNoObjectAreNull) {
  for (const std::string& entry : {Long(4), Long(5), BackReference(0), BackReference(-1)}) {
    Open(stream, Long(25) + entry + Long(77));
    EXPECT_EQ(stream.ReadObject(), nullptr);
    EXPECT_EQ(stream.ReadLong(), 77);
  }
  EXPECT_THAT(log.messages, ElementsAre("Unknown stream data type"));
}

TEST_F(SCLObjStreamTest, AClassNameIsTakenByItsLengthWhichIsLimited) {
  // The length 9 takes just SCLObject; the character after it is padding, skipped before the id.
  Open(stream, Long(25) + Long(0) + Short(9) + "SCLObject!" + "abcd");
  EXPECT_EQ(stream.ReadOwnedObject()->GetID(), FourCC("abcd"));

  Open(stream, Long(25) + NewObject(std::string(256, 'x')));
  EXPECT_EQ(stream.ReadObject(), nullptr);
}

TEST_F(SCLObjStreamTest, AnUnknownClassEndsTheProcess) {
  EXPECT_THROW(ReadRoot(Long(25) + NodeEntry('a', NewObject("SCLGhost"))), test::ProcessEnded);
  EXPECT_THAT(log.messages,
              ElementsAre("Error: Class named SCLGhost is not linked to Application\r"));
  EXPECT_EQ(passes, "");
}

TEST_F(SCLObjStreamTest, EachOfManyObjectsKeepsItsNumber) {
  constexpr uint32_t kCount = 100'000;
  std::vector<SCLObject> objects(kCount);
  SCLObjStream stream;
  stream.OpenNew();
  for (SCLObject& object : objects) stream.WriteObject(&object);

  const int32_t start = stream.GetPosition();
  std::string references;
  // Objects already written are written again as references alone, and the number has to be right
  // for all 100,000.
  for (uint32_t number = 0; number < kCount; ++number) {
    stream.WriteObject(&objects[number]);
    references += BackReference(number);
  }
  EXPECT_TRUE(stream.GetBytes().substr(start) == references);
}

TEST_F(SCLObjStreamTest, EndlessNestingDoesNotExhaustTheStack) {
  std::string bytes = Long(25);
  const std::string level = NewObject("TstNode") + "noda" + NullObject() + ListEntry(1);
  for (int i = 0; i < 100'000; ++i) bytes += level;
  // Reading must stop at some depth, mark the damage and still return the root. Deleting the root
  // goes down through the levels that were read, so the same limit bounds that recursion too.
  EXPECT_NE(ReadRoot(bytes), nullptr);
  EXPECT_TRUE(stream.IsDamaged());
  EXPECT_EQ(TstNode::live_count, 0);
}

TEST_F(SCLObjStreamTest, ANewObjectAtADeletedOnesAddressIsWrittenAsNew) {
  stream.OpenNew();
  std::optional<SCLObject> object;
  // Both objects lie at one address, but the second is a new object and must not become a
  // reference to number 0.
  for (int i = 0; i < 2; ++i) stream.WriteObject(&object.emplace());
  const std::string entry = NewObject("SCLObject") + "0000";
  EXPECT_EQ(stream.GetBytes(), Long(0) + entry + entry);
}

}  // namespace
