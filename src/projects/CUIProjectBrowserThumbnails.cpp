// The pictures of assets in the thumbnails and tiles modes. Each row keeps its decoded picture
// while the core hands the same thumbnail, so a repaint asks the core but decodes nothing.
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QFlags.h"
#include "client/core/QImage.h"
#include "client/core/QString.h"
#include "graphics/draw/SCLPixMap.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"

using ostrel::q::CoreObjectCast;
using ostrel::q::QAsset;
using ostrel::q::QFlags;
using ostrel::q::QImage;

namespace {

// The priority that puts a drawn asset's thumbnail first in the core's queue.
constexpr int32_t kFlagDrawnFirst = 11;

constexpr std::u16string_view kJPEGType = u"image/jpeg";

// A thumbnail without a type, or with one that yields no text, counts as not JPEG, so
// DrawThumbnailImage refuses it.
bool IsJPEG(const QImage& thumbnail) {
  const ostrel::q::QString type = thumbnail.GetMimeType();
  const char16_t* text = type ? type.GetUniString() : nullptr;
  return text && SCLWString(std::u16string_view(text)).Compare(kJPEGType) == 0;
}

}  // namespace

// Answers true only if a picture was drawn. A row whose node is no asset is refused before the
// core is asked for anything; in a mode other than thumbnails and tiles the asset's priority is
// still raised, but nothing is drawn.
bool CUIProjectBrowserHandler::DrawObjectThumbnail(SCLFinderView* view, SCLFinderObject* object,
                                                   SCLObject* /*picture*/,
                                                   const SCLRect& picture_rect,
                                                   const SCLRect& tile_rect) {
  const QAsset asset = CoreObjectCast<QAsset>(GetItemNode(object));
  if (!view || !asset) return false;
  GetItemNode(object).PriorityInterest(QFlags::New1(kFlagDrawnFirst));
  const QImage thumbnail = asset.GetThumbnail();
  if (view->IsThumbnailMode()) {
    const bool drawn = DrawThumbnailImage(view, object, picture_rect, thumbnail);
    // The badge comes after the picture, so it lies on top, and it is drawn even when there is no
    // picture.
    DrawStatusBadge(view, object, picture_rect);
    return drawn;
  }
  if (view->IsTileMode()) {
    SCLRect rect = tile_rect;
    if (rect.IsEmpty()) {
      // The tile's picture area, as the row lays it out.
      const SCLFinderPictureGrid& grid = view->GetPictureGrid();
      const SCLRect item = object->GetItemRect();
      const SCLPoint offset = view->GetContentOffset();
      const auto margin = static_cast<float>(grid.margin);
      // An item at (10, 20) with margin 4 and a content offset of (0, -100) puts the picture at
      // (14, -76).
      rect = {item.x + margin + offset.x, item.y + margin + offset.y, grid.tile_picture.width,
              grid.tile_picture.height};
    }
    return DrawThumbnailImage(view, object, rect, thumbnail);
  }
  return false;
}

bool CUIProjectBrowserHandler::DrawThumbnailImage(SCLFinderView* view, SCLFinderObject* item,
                                                  const SCLRect& rect, const QImage& thumbnail) {
  CUIQDataObj* data = GetItemData(item);
  if (!view || !data || !thumbnail || thumbnail.GetDataLength() == 0 || !IsJPEG(thumbnail)) {
    return false;
  }
  // The checks above let only non-empty JPEG data get this far.
  SCLPixMap* map = data->GetPictures().GetThumbnail(thumbnail);
  if (!map) return false;
  SCLRect place = rect;
  if (view->IsThumbnailMode()) {
    const SCLFinderPictureGrid& grid = view->GetPictureGrid();
    const auto inset = static_cast<float>(grid.margin);
    // The cell is centred in the rectangle, then shrunk by the margin on each side. With x 0,
    // width 140, a cell 100 wide and margin 5, the picture starts at 25 and is 90 wide.
    place = {rect.x + (rect.width - grid.cell.width) * 0.5F + inset,
             rect.y + (rect.height - grid.cell.height) * 0.5F + inset, grid.cell.width - 2 * inset,
             grid.cell.height - 2 * inset};
  } else if (view->IsTileMode()) {
    // The frame goes first, or it would cover the picture. A tile whose picture is missing has
    // returned by now and gets no frame here.
    view->DrawTilePictureFrame(place, item->IsSelected(), item->IsHighlighted());
  }
  DrawThumbnailPicture(*map, place);
  return true;
}
