/*
 * Sets up, stores and restores a button that borrows a menu, and makes the cell that asks it for
 * the menu and the arrow width.
 */
#include "controls/cells/SCLButtonPopup.h"

#include "app/application/SCLBundleResources.h"
#include "controls/cells/SCLButtonPopupCell.h"
#include "controls/menus/SCLMenu.h"
#include "foundation/streams/SCLObjStream.h"

namespace {

constexpr int16_t kNormalIconID = 4000;
constexpr int16_t kPressedIconID = 4001;
constexpr int16_t kSelectedIconID = 4002;
constexpr int16_t kDisabledIconID = 4003;

}  // namespace

SCL_DEFINE_CLASS(SCLButtonPopup);

void SCLButtonPopup::InitWithFrame(const SCLRect& frame) {
  // The scope has to be open before the icon IDs are used, and it lasts until the function
  // returns.
  const SCLLibraryResourcesScope resources;
  InitIconButton(frame, kNormalIconID, kPressedIconID, kSelectedIconID, kDisabledIconID);
}

void SCLButtonPopup::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(GetMenu());
  stream.WriteLong(arrow_width_);
}

void SCLButtonPopup::Read(SCLObjStream& stream) {
  const SCLLibraryResourcesScope resources;  // for the icons
  Inherited::Read(stream);
  // The order has to match Write: the inherited part, the menu, then the arrow width.
  menu_ = stream.ReadObject<SCLMenu>();
  arrow_width_ = stream.ReadLong();
}

std::unique_ptr<SCLCell> SCLButtonPopup::CreateCell() {
  // The popup cell finds its way back to the menu through the control passed here, so that has to
  // be this button.
  auto cell = std::make_unique<SCLButtonPopupCell>();
  cell->InitButtonCell(GetInitialKind(), this, GetInitialBevel());
  return cell;
}

void SCLButtonPopup::SetMenu(SCLMenu* menu) { menu_ = menu; }
SCLMenu* SCLButtonPopup::GetMenu() const { return menu_.get(); }
