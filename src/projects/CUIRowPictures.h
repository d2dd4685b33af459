// What a browser row keeps of its pictures between paints: its thumbnail, decoded, while the core
// hands the same image, and the icons made of PNG data, one per size. So a row that is drawn again
// decodes nothing. All rows' pictures together form one bounded set for the process: when it is
// full, the pictures drawn least recently go first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "client/core/QImage.h"

class SCLIcon;
class SCLPixMap;

class CUIRowPictures {
 public:
  // At most this many thumbnails and this many icons are kept.
  static constexpr size_t kThumbnailLimit = 200;
  static constexpr size_t kIconLimit = 1000;

  CUIRowPictures() = default;
  CUIRowPictures(const CUIRowPictures&) = delete;
  CUIRowPictures& operator=(const CUIRowPictures&) = delete;
  ~CUIRowPictures();

  // The JPEG image decoded: the map kept for this very image, else a new one. Null for an empty
  // image and for one that does not decode, which is not tried again. The map stays the row's, and
  // lives until the row draws another image, forgets its pictures, or the set lets it go.
  SCLPixMap* GetThumbnail(const ostrel::q::QImage& image);
  // The icon made of the PNG image for drawing at `size` points, kept in the same way.
  SCLIcon* GetPNGIcon(const ostrel::q::QImage& image, int32_t size);
  // When what the row shows has changed.
  void Forget();

  struct Entry;
  using Entries = std::list<Entry>;

 private:
  Entry* Find(int32_t key, const ostrel::q::QImage& image);
  Entry& Add(int32_t key, const ostrel::q::QImage& image);

  std::vector<Entries::iterator> entries_;
};
