#include "dialogs/JPEGDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "foundation/streams/SCLStream.h"
#include "platform/system/JPEGLibrary.h"
// After the library's main header, which it needs.
#include "jerror.h"

namespace {

// More than any preview has, and few enough to be allocated.
constexpr uint64_t kMaxPixels = 100'000'000;

constexpr size_t kSourceBufferSize = 4096;

// Reads the stream's bytes where they are, a buffer at a time. The library reaches it through its
// first member.
struct StreamSource {
  jpeg_source_mgr manager;
  const JOCTET* data;
  size_t size;
  JOCTET* buffer;
  size_t offset;
  boolean is_start_of_file;
};

StreamSource& SourceOf(j_decompress_ptr info) {
  return *reinterpret_cast<StreamSource*>(info->src);
}

void StreamSourceInit(j_decompress_ptr info) {
  StreamSource& source = SourceOf(info);
  source.offset = 0;
  source.is_start_of_file = TRUE;
}

// Data that ends early is ended with a marker of our own, so what has come is still shown.
boolean StreamSourceFill(j_decompress_ptr info) {
  StreamSource& source = SourceOf(info);
  const size_t count = std::min(source.size - source.offset, kSourceBufferSize);
  if (count == 0) {
    if (source.is_start_of_file) ERREXIT(info, JERR_INPUT_EMPTY);
    WARNMS(info, JWRN_JPEG_EOF);
    source.buffer[0] = 0xFF;
    source.buffer[1] = JPEG_EOI;
    source.manager.bytes_in_buffer = 2;
  } else {
    std::memcpy(source.buffer, source.data + source.offset, count);
    source.offset += count;
    source.manager.bytes_in_buffer = count;
  }
  source.manager.next_input_byte = source.buffer;
  source.is_start_of_file = FALSE;
  return TRUE;
}

void StreamSourceSkip(j_decompress_ptr info, long count) {
  if (count <= 0) return;
  jpeg_source_mgr& manager = *info->src;
  auto left = static_cast<size_t>(count);
  while (left > manager.bytes_in_buffer) {
    left -= manager.bytes_in_buffer;
    manager.fill_input_buffer(info);
  }
  manager.next_input_byte += left;
  manager.bytes_in_buffer -= left;
}

void StreamSourceTerm(j_decompress_ptr) {}

// The source and its buffer live in the decompressor's permanent pool, and are made only once.
void SetJPEGStreamSource(j_decompress_ptr info, std::string_view bytes) {
  if (!info->src) {
    const auto common = reinterpret_cast<j_common_ptr>(info);
    auto* source = static_cast<StreamSource*>(
        info->mem->alloc_small(common, JPOOL_PERMANENT, sizeof(StreamSource)));
    source->buffer =
        static_cast<JOCTET*>(info->mem->alloc_small(common, JPOOL_PERMANENT, kSourceBufferSize));
    info->src = &source->manager;
  }
  StreamSource& source = SourceOf(info);
  source.manager.init_source = StreamSourceInit;
  source.manager.fill_input_buffer = StreamSourceFill;
  source.manager.skip_input_data = StreamSourceSkip;
  source.manager.resync_to_restart = JPEG(jpeg_resync_to_restart);
  source.manager.term_source = StreamSourceTerm;
  source.data = reinterpret_cast<const JOCTET*>(bytes.data());
  source.size = bytes.size();
  source.manager.next_input_byte = nullptr;
  source.manager.bytes_in_buffer = 0;
}

// Back to the decoder, which answers null.
[[noreturn]] void JPEGErrorExit(j_common_ptr info) {
  std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1);
}

// Warnings are not the user's concern.
void JPEGSilentOutputMessage(j_common_ptr) {}

// The library reports an error by a jump, so the functions that set its target hold no object that
// has a destructor.
class Decompressor {
 public:
  Decompressor() {
    info_.err = JPEG(jpeg_std_error)(&errors_);
    info_.client_data = &jump_;
    errors_.error_exit = JPEGErrorExit;
    errors_.output_message = JPEGSilentOutputMessage;
  }
  ~Decompressor() { JPEG(jpeg_destroy_decompress)(&info_); }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  bool ReadHeader(std::string_view bytes) {
    if (setjmp(jump_)) return false;
    JPEG(jpeg_CreateDecompress)(&info_, JPEG_LIB_VERSION, sizeof(info_));
    SetJPEGStreamSource(&info_, bytes);
    JPEG(jpeg_read_header)(&info_, TRUE);
    if (!IsGray()) info_.out_color_space = JCS_EXT_XRGB;
    return (IsGray() || info_.num_components == 3) && info_.image_width <= INT16_MAX &&
           info_.image_height <= INT16_MAX &&
           uint64_t{info_.image_width} * info_.image_height <= kMaxPixels;
  }

  bool ReadRows(uint8_t* pixels, size_t row_bytes) {
    if (setjmp(jump_)) return false;
    JPEG(jpeg_start_decompress)(&info_);
    while (info_.output_scanline < info_.output_height) {
      JSAMPROW row = pixels + info_.output_scanline * row_bytes;
      JPEG(jpeg_read_scanlines)(&info_, &row, 1);
    }
    JPEG(jpeg_finish_decompress)(&info_);
    return true;
  }

  bool IsGray() const { return info_.num_components == 1; }
  SCLSize GetSize() const {
    return {static_cast<float>(info_.image_width), static_cast<float>(info_.image_height)};
  }

 private:
  jpeg_decompress_struct info_{};
  jpeg_error_mgr errors_{};
  std::jmp_buf jump_{};
};

}  // namespace

std::unique_ptr<SCLPixMap> DecodeJPEGToPixMap(const SCLStream& stream) {
  Decompressor decompressor;
  if (!decompressor.ReadHeader(stream.GetBytes())) return nullptr;

  const int32_t depth = decompressor.IsGray() ? 8 : 32;
  auto map = std::make_unique<SCLPixMap>();
  map->InitWithDepth(depth, decompressor.GetSize());
  if (map->GetStorageDepth() != depth || map->GetSize() != decompressor.GetSize()) return nullptr;

  map->LockPixels();
  const bool is_decoded = decompressor.ReadRows(map->GetBaseAddr(), map->GetRowBytes());
  map->UnlockPixels();
  return is_decoded ? std::move(map) : nullptr;
}
