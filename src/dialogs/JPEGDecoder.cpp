#include "dialogs/JPEGDecoder.h"

#include <csetjmp>
#include <cstdio>  // Before the library's header, which needs FILE.

#include "foundation/streams/SCLStream.h"
#include "jpeglib.h"

namespace {

// More than any preview has, and few enough to be allocated.
constexpr uint64_t kMaxPixels = 100'000'000;

// The library reports an error by a jump, so the functions that set its target hold no object that
// has a destructor.
class Decompressor {
 public:
  Decompressor() {
    info_.err = jpeg_std_error(&errors_);
    info_.client_data = &jump_;
    errors_.error_exit = [](j_common_ptr info) {
      std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1);
    };
    errors_.output_message = [](j_common_ptr) {};
  }
  ~Decompressor() { jpeg_destroy_decompress(&info_); }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  // The library's memory source raises "empty input" and ends cut data with a marker of its own.
  bool ReadHeader(std::string_view bytes) {
    if (setjmp(jump_)) return false;
    jpeg_create_decompress(&info_);
    jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info_, TRUE);
    if (!IsGray()) info_.out_color_space = JCS_EXT_XRGB;
    return (IsGray() || info_.num_components == 3) && info_.image_width <= INT16_MAX &&
           info_.image_height <= INT16_MAX &&
           uint64_t{info_.image_width} * info_.image_height <= kMaxPixels;
  }

  bool ReadRows(uint8_t* pixels, size_t row_bytes) {
    if (setjmp(jump_)) return false;
    jpeg_start_decompress(&info_);
    while (info_.output_scanline < info_.output_height) {
      JSAMPROW row = pixels + info_.output_scanline * row_bytes;
      jpeg_read_scanlines(&info_, &row, 1);
    }
    jpeg_finish_decompress(&info_);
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
