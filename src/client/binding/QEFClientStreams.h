// Streams that a client implements, and the method tables of those that the library implements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "client/binding/CQEFClientBase.h"
#include "client/binding/QEFVTabList.h"

namespace QEF_T_NMT {

// Bytes that can be read once, in order.
class QEFClientSimpleStream : public CQEFVirtualClientBase {
 public:
  // Answers the number of bytes read.
  virtual size_t Read(std::span<std::byte> buffer) = 0;
  virtual bool IsAtEnd() const = 0;
};

// Bytes that can be read again.
class QEFClientRewindableStream : public QEFClientSimpleStream {
 public:
  virtual size_t ReadFrom(uint64_t position, std::span<std::byte> buffer) = 0;
  virtual void Rewind() = 0;
};

// Bytes that can be read in any order.
class QEFClientPositionableStream : public QEFClientRewindableStream {
 public:
  enum class Origin { kStart, kMark, kEnd };

  size_t ReadFrom(uint64_t position, std::span<std::byte> buffer) override {
    return ReadAt(position, buffer);
  }
  void Rewind() override { Seek(0, Origin::kStart); }

  // Throws the library's general error unless overridden.
  virtual size_t ReadAt(uint64_t position, std::span<std::byte> buffer);
  virtual void Seek(int64_t offset, Origin origin) = 0;
  virtual uint64_t GetPosition() const = 0;
};

// clang-format off
#define TESSARY_QEF_DATA_STORE_PROCS(PROC, NAMED) \
  NAMED(GetBlock, "QEFDataStoreGetBlockProcV2", Uncalled)
TESSARY_INTERFACE(QEFDataStore, "QEFDataStore", TESSARY_QEF_DATA_STORE_PROCS);

#define TESSARY_QEF_SIZED_DATA_STORE_PROCS(PROC, NAMED) \
  PROC(GetSize, Uncalled)
TESSARY_INTERFACE(QEFSizedDataStore, "QEFSizedDataStore", TESSARY_QEF_SIZED_DATA_STORE_PROCS);

#define TESSARY_QEF_DATA_BLOCK_STREAM_PROCS(PROC, NAMED) \
  PROC(GetNextBlock, Uncalled) \
  PROC(Rewind, Uncalled)
TESSARY_INTERFACE(QEFDataBlockStream, "QEFDataBlockStream", TESSARY_QEF_DATA_BLOCK_STREAM_PROCS);
// clang-format on

struct CQEFSimpleStreamTerminate : DelVTabListGeneric {
  CQEFSimpleStreamTerminate() : DelVTabListGeneric(/*proc_count=*/2) {}
};

struct CQEFRewindableStreamTerminate : DelVTabListGeneric {
  CQEFRewindableStreamTerminate() : DelVTabListGeneric(/*proc_count=*/2) {}
};

struct CQEFPositionableStreamTerminate : DelVTabListGeneric {
  CQEFPositionableStreamTerminate() : DelVTabListGeneric(/*proc_count=*/3) {}
};

// The method tables of the library's stream containers, by kind.
struct QEFStreamTables {
  static QEFStreamTables& Get();

  TDelVTabList<QEFDataStore> data_stores;
  TDelVTabList<QEFSizedDataStore> sized_data_stores;
  TDelVTabList<QEFDataBlockStream> data_block_streams;
  CQEFSimpleStreamTerminate simple_streams;
  CQEFRewindableStreamTerminate rewindable_streams;
  CQEFPositionableStreamTerminate positionable_streams;
};

}  // namespace QEF_T_NMT
