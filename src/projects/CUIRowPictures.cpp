/*
 * Keeps decoded pictures in two lists shared by all rows, the most recently drawn first, while
 * each row holds iterators to its own entries. A lookup goes through the row's iterators, moves a
 * hit to the front and drops an entry whose image has changed. A miss evicts from the back if the
 * list is full, adds an entry at the front and decodes into it. An entry must leave the shared
 * list and its row's vector together, since a list iterator dies with its element.
 */
#include "projects/CUIRowPictures.h"

#include <algorithm>

#include "dialogs/IconSets.h"
#include "dialogs/JPEGDecoder.h"
#include "foundation/streams/SCLStream.h"
#include "graphics/draw/SCLIcon.h"
#include "graphics/draw/SCLPixMap.h"
#include "platform/system/Global.h"

struct CUIRowPictures::Entry {
  // Lets an addition by one row evict an entry of another and remove the iterator held there.
  CUIRowPictures* owner = nullptr;
  int32_t key = 0;  // kThumbnailKey, or the icon's size.
  ostrel::q::QImage image;
  std::unique_ptr<SCLPixMap> map;
  std::unique_ptr<SCLIcon> icon;
};

namespace {

constexpr int32_t kThumbnailKey = 0;

// The most recently drawn first.
struct PictureSet {
  CUIRowPictures::Entries thumbnails;
  CUIRowPictures::Entries icons;

  CUIRowPictures::Entries& ListFor(int32_t key) {
    return key == kThumbnailKey ? thumbnails : icons;
  }
};

// Kept for ever: rows that a host never deletes hold core images to the end of the process, which
// must not be released while it exits.
PictureSet& Pictures() { return platform::Global<PictureSet, platform::kKeptForEver>(); }

}  // namespace

// The shared lists outlive the row, so entries left behind would point to an owner that is gone.
CUIRowPictures::~CUIRowPictures() { Forget(); }

void CUIRowPictures::Forget() {
  for (const Entries::iterator entry : entries_) Pictures().ListFor(entry->key).erase(entry);
  entries_.clear();
}

CUIRowPictures::Entry* CUIRowPictures::Find(int32_t key, const ostrel::q::QImage& image) {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [key](auto entry) { return entry->key == key; });
  if (found == entries_.end()) return nullptr;
  Entries& list = Pictures().ListFor(key);
  if (!((*found)->image == image)) {
    list.erase(*found);
    entries_.erase(found);
    return nullptr;
  }
  // Splicing relinks the element without copying it, so the row's iterator stays valid.
  list.splice(list.begin(), list, *found);
  return &**found;
}

CUIRowPictures::Entry& CUIRowPictures::Add(int32_t key, const ostrel::q::QImage& image) {
  Entries& list = Pictures().ListFor(key);
  const size_t limit = key == kThumbnailKey ? kThumbnailLimit : kIconLimit;
  // Makes room before adding: with 200 thumbnails kept, one goes and the new one brings the list
  // back to 200.
  while (list.size() >= limit) {
    const Entries::iterator last = std::prev(list.end());
    // The owner is read from the element, so the row's iterator must go before the element does.
    std::erase(last->owner->entries_, last);
    list.erase(last);
  }
  list.push_front({.owner = this, .key = key, .image = image});
  entries_.push_back(list.begin());
  return list.front();
}

SCLPixMap* CUIRowPictures::GetThumbnail(const ostrel::q::QImage& image) {
  if (!image) return nullptr;
  if (const Entry* kept = Find(kThumbnailKey, image)) return kept->map.get();
  const std::span<const uint8_t> bytes = image.GetBytes();
  if (bytes.empty()) return nullptr;
  // Added before decoding, so that a failure is kept as a null map and found by the next paint.
  Entry& entry = Add(kThumbnailKey, image);
  SCLStream stream;
  stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  entry.map = DecodeJPEGToPixMap(stream);
  return entry.map.get();
}

SCLIcon* CUIRowPictures::GetPNGIcon(const ostrel::q::QImage& image, int32_t size) {
  // Zero is the thumbnail's key, so sizes start above it and icons stay out of the thumbnails'
  // list.
  if (!image || size <= kThumbnailKey) return nullptr;
  if (const Entry* kept = Find(size, image)) return kept->icon.get();
  Entry& entry = Add(size, image);
  entry.icon = CreateIconFromPNGData(image);
  if (entry.icon) entry.icon->SetSize({static_cast<float>(size), static_cast<float>(size)});
  return entry.icon.get();
}
