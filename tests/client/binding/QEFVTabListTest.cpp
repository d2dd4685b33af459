#include <gmock/gmock.h>

#include <optional>
#include <utility>
#include <vector>

#include "client/binding/Binder.h"
#include "client/binding/CQEFError.h"
#include "client/binding/QEFClientStreams.h"
#include "client/binding/QEFVTabList.h"
#include "support/client/StandInCore.h"

namespace QEF_T_NMT {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct Container {
  explicit Container(const char* signature) : atom(signature) {
    instance.signature = atom.GetCString();
  }
  operator QEFContainer*() { return reinterpret_cast<QEFContainer*>(&header); }

  void* header = nullptr;
  QEFPrimaryInstance instance{};
  QEFStringAtomHolder atom;
};

class QEFVTabListTest : public testing::Test {
 protected:
  QEFVTabListTest() {
    fills = 0;
    outcome = true;
  }

  // Throws when there is no outcome.
  static bool Bind(QEFContainer* container, bool, std::span<void*> procs) {
    ++fills;
    procs[0] = container;
    return outcome.value();
  }

  static inline int fills;
  static inline std::optional<bool> outcome;
  test::BoundCore core;
  DelVTabListGeneric list{1};
  Container first{"stream"}, twin{"stream"}, other{"store"};
};

TEST_F(QEFVTabListTest, ContainersOfOneSignatureShareATableUntilTheCounterChanges) {
  EXPECT_EQ(list.GetProcs(first, Bind)[0], &first);
  EXPECT_EQ(list.GetProcs(twin, Bind)[0], &first);
  EXPECT_EQ(list.GetProcs(other, Bind)[0], &other);
  standins::ChangeUnregisterCount();
  EXPECT_EQ(list.GetProcs(twin, Bind)[0], &twin);
  EXPECT_EQ(list.GetTableCount(), 2);

  UnregisterFromBinder();
  EXPECT_EQ(list.GetTableCount(), 0);
}

TEST_F(QEFVTabListTest, ARefillThatThrowsLeavesNoStaleProcedures) {
  list.GetProcs(first, Bind);
  standins::ChangeUnregisterCount();
  outcome.reset();
  EXPECT_ANY_THROW(list.FindProcs(first, Bind));

  outcome = false;
  EXPECT_EQ(list.FindProcs(first, Bind), nullptr);
  EXPECT_EQ(fills, 3);
  EXPECT_THAT([&] { list.GetProcs(first, Bind); },
              ThrowsMessage<CQEFError>(StrEq("invalid container")));
}

TEST_F(QEFVTabListTest, ErrorsLeaveNoTableBehind) {
  auto& streams = QEFStreamTables::Get().data_block_streams;
  EXPECT_THAT([&] { streams.FindProcs(first); }, ThrowsMessage<CQEFError>(StrEq("No such method")));
  EXPECT_THAT([&] { streams.FindProcs(nullptr); },
              ThrowsMessage<CQEFError>(StrEq("couldn't get signature")));
  EXPECT_EQ(streams.GetTableCount(), 0);
}

TEST(QEFClientStreamTest, APositionableStreamReadsAtAPositionAndRewindsBySeeking) {
  struct Stream : QEFClientPositionableStream {
    size_t Read(std::span<std::byte> buffer) override { return buffer.size(); }
    bool IsAtEnd() const override { return false; }
    void Seek(int64_t offset, Origin origin) override { seeks.emplace_back(offset, origin); }
    uint64_t GetPosition() const override { return 0; }

    std::vector<std::pair<int64_t, Origin>> seeks;
  };
  struct Bytes : Stream {
    size_t ReadAt(uint64_t position, std::span<std::byte> buffer) override {
      return position + buffer.size();
    }
  };

  const test::BoundCore core;
  std::byte buffer[3];
  Bytes bytes;
  EXPECT_EQ(bytes.ReadFrom(10, buffer), 13u);
  bytes.Rewind();
  EXPECT_THAT(bytes.seeks, testing::ElementsAre(std::pair(0, Stream::Origin::kStart)));

  try {
    Stream().ReadFrom(0, buffer);
    ADD_FAILURE() << "A stream that cannot read at a position did.";
  } catch (const CQEFError& error) {
    EXPECT_EQ(error.GetComponent(), "DSX");
    EXPECT_EQ(error.GetID(), kQEFCoreErrorGeneral);
  }
}

}  // namespace
}  // namespace QEF_T_NMT
