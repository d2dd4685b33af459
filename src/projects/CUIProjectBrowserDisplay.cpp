// What the project browser shows of a row: its texts, font and icons, the columns and display
// mode that each kind of dialog keeps, and the view menus of the context menu.
#include <array>
#include <memory>
#include <vector>

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "client/core/QAsset.h"
#include "client/core/QImage.h"
#include "client/core/QProject.h"
#include "client/core/QServer.h"
#include "client/core/QString.h"
#include "client/strings/UIStrings.h"
#include "controls/helpers/MenuHelpers.h"
#include "controls/menus/SCLMenuItem.h"
#include "dialogs/CUIFileDialogModule.h"
#include "dialogs/IconSets.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLPixMap.h"
#include "platform/system/Global.h"
#include "projects/CUICommandCodes.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"
#include "projects/CUIQSettings.h"

using ostrel::q::CoreObjectCast;
using ostrel::q::QAsset;
using ostrel::q::QImage;
using ostrel::q::QNode;
using ostrel::q::QProject;
using ostrel::q::QServer;
using ostrel::q::QString;

using namespace CUICommandCodes;

namespace {

// Node properties.
constexpr int32_t kPropertyName = 0;
constexpr int32_t kPropertyState = 1;
constexpr int32_t kPropertyComment = 4;
constexpr int32_t kPropertyIcon = 13;
constexpr int32_t kPropertyAssetState = 17;

// The contact hint of a project that is online but cannot be reached now.
constexpr int32_t kContactHintUnreachable = 4;

// QuickDraw style bits.
constexpr int16_t kStyleBold = 1;
constexpr int16_t kStyleItalic = 2;

constexpr char16_t kMenuMark = SCLFinderView::kModeMark;

// The settings record: divider, mode, eight columns of three values, sort column and direction.
constexpr int32_t kNoDivider = 1111;
constexpr int32_t kMaxDivider = 1000;
constexpr size_t kColumnCount = 8;
constexpr size_t kFirstColumnValue = 2;
constexpr size_t kSortColumnValue = 26;
constexpr size_t kSortDirectionValue = 27;
constexpr size_t kSettingsCount = 28;

// The name fonts that every browser of the process shares.
struct StyledFonts {
  std::unique_ptr<SCLFont> bold;
  std::unique_ptr<SCLFont> italic;
};

StyledFonts& Fonts() { return platform::Global<StyledFonts, platform::kKeptForEver>(); }

void MakeStyledFont(const SCLFont* view_font, std::unique_ptr<SCLFont>& slot, int16_t style) {
  auto font = std::make_unique<SCLFont>();
  font->Init();
  if (view_font) view_font->CopyTo(*font);
  font->SetFace(static_cast<int16_t>(font->GetFace() | style));
  slot = std::move(font);
}

SCLWString TextOf(const QString& text) {
  const char16_t* chars = text ? text.GetUniString() : nullptr;
  return chars ? SCLWString(std::u16string_view(chars)) : SCLWString();
}

bool ReadProperty(const QNode& node, const QNode& context, int32_t property, SCLWString& text) {
  QString value = QString::New();
  if (!node.GetPropertyString(context, property, value)) return false;
  text = TextOf(value);
  return true;
}

int32_t DisplayModeOf(SCLFinderView* view) {
  return view ? static_cast<int32_t>(view->GetDisplayMode()) : CUIProjectBrowserHandler::kModeList;
}

// Sizes of the name icon by display mode: thumbnails, icons and tiles, list.
int32_t SizeForMode(int32_t mode, int32_t thumbnails, int32_t list) {
  if (mode == CUIProjectBrowserHandler::kModeThumbnails) return thumbnails;
  if (mode == CUIProjectBrowserHandler::kModeIcons ||
      mode == CUIProjectBrowserHandler::kModeTiles) {
    return 32;
  }
  return list;
}

SCLIcon* PNGIconOf(const QNode& node, SCLFinderObject* item, int32_t size) {
  CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(item);
  QImage image;
  if (!data || !node.GetPropertyIconData(kPropertyIcon, size, image) || !image) return nullptr;
  return data->GetPictures().GetPNGIcon(image, size);
}

SCLIcon* CodeIcon(int32_t code, int32_t mode) {
  switch (mode) {
    case CUIProjectBrowserHandler::kModeThumbnails:
      return GetIconForCode48(code);
    case CUIProjectBrowserHandler::kModeIcons:
    case CUIProjectBrowserHandler::kModeTiles:
      return GetIconForCode32(code);
    case CUIProjectBrowserHandler::kModeList:
      return GetIconForCode(code);
    default:
      return nullptr;
  }
}

}  // namespace

bool CUIProjectBrowserHandler::IsListMode(SCLFinderView* view) {
  return DisplayModeOf(view) == kModeList;
}

bool CUIProjectBrowserHandler::GetCellData(SCLFinderView* view, SCLFinderObject* object,
                                           int32_t column, SCLWString& text, SCLFont*& font,
                                           SCLIcon*& icon) {
  const CUIQDataObj* data = GetItemData(object);
  if (!object || !object->GetParent() || !data || !data->GetNode()) return false;
  return GetItemDisplayData(view, object, data->GetNode(), data->GetAliasTarget(), column, text,
                            font, icon);
}

bool CUIProjectBrowserHandler::GetItemDisplayData(SCLFinderView* view, SCLFinderObject* item,
                                                  const QNode& node, const QNode& /*target*/,
                                                  int32_t column, SCLWString& text, SCLFont*& font,
                                                  SCLIcon*& icon) {
  if (!item || !item->GetParent()) return false;
  StyledFonts& fonts = Fonts();
  SCLFont* view_font = view ? view->GetFont() : nullptr;
  if (!fonts.bold) MakeStyledFont(view_font, fonts.bold, kStyleBold);
  if (!fonts.italic) MakeStyledFont(view_font, fonts.italic, kStyleItalic);
  font = view_font;
  if (column > kLastColumnProperty) return false;
  const int32_t mode = DisplayModeOf(view);

  if (column == 0) {
    node.PriorityInterest(priority_flags_);
    if (const QServer server = CoreObjectCast<QServer>(node); server && server.IsLocal()) {
      font = fonts.bold.get();
    }
    if (const QProject project = node.GetProject()) {
      if (!project.GetOnline() ||
          CoreObjectCast<QNode>(project).GetContactHint() == kContactHintUnreachable) {
        font = fonts.italic.get();
      }
    } else if (const QServer server = node.GetServer(); server && !server.GetOnline()) {
      font = fonts.italic.get();
    }
    const QNode context = GetItemNode(GetParentItem(item));
    const bool supplied = ReadProperty(node, context, kPropertyName, text);

    int32_t code = 0;
    if (!node.GetPropertyIcon(kPropertyIcon, code)) {
      icon = GetNodeIcon(node, item, SizeForMode(mode, 64, 16));
    } else if (code != kIconCodeFile && code != kIconCodeFolder) {
      if (mode <= kModeTiles) icon = PNGIconOf(node, item, SizeForMode(mode, 48, 16));
      if (!icon) icon = CodeIcon(code, mode);
    } else if (const QAsset asset = CoreObjectCast<QAsset>(node)) {
      icon = PNGIconOf(node, item, SizeForMode(mode, 48, 16));
      if (!icon && module_) icon = module_->GetIconForAsset(asset, SizeForMode(mode, 64, 16));
    }
    return supplied;
  }

  if (column == 1) {
    const int32_t property = CoreObjectCast<QAsset>(node) ? kPropertyAssetState : kPropertyState;
    const bool supplied = ReadProperty(node, QNode(), property, text);
    int32_t code = 0;
    if (mode != kModeTiles && node.GetPropertyIcon(property, code)) icon = GetIconForCode(code);
    return supplied;
  }

  if (!ReadProperty(node, QNode(), column, text)) return false;
  if (column == kPropertyComment) {
    const std::u16string_view whole = text.View();
    const size_t end = whole.find_first_of(u"\r\n");
    if (end != std::u16string_view::npos) text = SCLWString(whole.substr(0, end));
  }
  return true;
}

// View settings

SCLWString CUIProjectBrowserHandler::GetViewSettingsKey() {
  static constexpr std::array<std::u16string_view, 3> kKinds = {u"-open", u"-folder", u"-save"};
  std::u16string key = u"viewr9";
  const int32_t kind = module_ ? module_->GetDialogKind() : -1;
  if (kind >= 0 && kind < static_cast<int32_t>(kKinds.size())) key += kKinds[kind];
  return SCLWString(key);
}

void CUIProjectBrowserHandler::SaveColumnSettings() {
  SCLTitleBar* bar = header_bar_;
  if (!bar || bar->GetTitleCount() + bar->GetHiddenCount() != static_cast<int32_t>(kColumnCount)) {
    return;
  }
  std::vector<int32_t> values(kSettingsCount, 0);
  values[0] = module_ ? module_->GetSplitPosition() : kNoDivider;
  const int32_t mode = module_ ? module_->GetViewMode() : kModeList;
  values[1] = mode >= kModeThumbnails && mode <= kModeTiles ? mode : kModeList;
  for (size_t k = 0; k < kColumnCount; ++k) {
    const SCLTitle* title = bar->TitleAtIndex(static_cast<int32_t>(k), true);
    if (!title) continue;
    const size_t at = kFirstColumnValue + 3 * k;
    values[at] = title->GetColumnID();
    values[at + 1] = title->GetWidth();
    values[at + 2] = title->IsHidden() ? 1 : 0;
    if (title->IsSortColumn()) {
      values[kSortColumnValue] = static_cast<int32_t>(k);
      values[kSortDirectionValue] = title->GetSortDirection() ? 1 : 0;
    }
  }
  const SCLWString section = GetViewSettingsKey();
  CUIQUtilities::SetSettingsIntArray(QString::NewUniString(std::u16string(section.View())),
                                     QString::NewString("config"), values);
}

void CUIProjectBrowserHandler::LoadColumnSettings() {
  const SCLWString key = GetViewSettingsKey();
  const QString section = QString::NewUniString(std::u16string(key.View()));
  const QString config = QString::NewString("config");
  const std::optional<std::vector<int32_t>> read =
      CUIQUtilities::GetSettingsIntArray(section, config, kSettingsCount);
  if (!read) {
    CUIQUtilities::SetSettingsIntArray(section, config, {});
    return;
  }
  const std::vector<int32_t>& values = *read;
  if (module_ && values[0] >= 0 && values[0] <= kMaxDivider) module_->SetSplitPosition(values[0]);

  if (SCLTitleBar* bar = header_bar_) {
    const int32_t count = bar->GetTitleCount() + bar->GetHiddenCount();
    for (int32_t k = 0; k < count && k < static_cast<int32_t>(kColumnCount); ++k) {
      const size_t at = kFirstColumnValue + 3 * static_cast<size_t>(k);
      const int32_t id = values[at];
      SCLTitle* title = bar->TitleWithID(id, true);
      if (!title) continue;
      // The stored state, whatever the layout made of the title; a title that shows again then
      // takes its stored place.
      if (title->IsHidden() != (values[at + 2] != 0)) bar->ToggleTitleHidden(id, false);
      bar->MoveTitle(title, k);
      if (values[at + 1] > 0) title->SetWidth(values[at + 1], true);
      if (k == values[kSortColumnValue]) {
        bar->SetSortTitle(title, false);
        const bool direction = values[kSortDirectionValue] != 0;
        if (direction != title->GetSortDirection()) {
          title->SetSortDirection(direction);
          bar->SetDirectionChanged(false);
          bar->Notify(kCommandFinderSortOrderReversed);
        }
      }
    }
    bar->Notify(kCommandFinderSortColumnChosen);
  }
  if (module_) {
    const int32_t mode = values[1];
    module_->SetViewMode(mode >= kModeThumbnails && mode <= kModeTiles ? mode : kModeList);
  }
}

// The view menus

void CUIProjectBrowserHandler::AddViewMenu() {
  struct ModeItem {
    const LocalizedString& text;
    OSType command;
    int32_t mode;
  };
  const ModeItem items[] = {
      {ui_strings::kContextMenuItemListView, kCommandListView, kModeList},
      {ui_strings::kContextMenuItemIconView, kCommandIconView, kModeIcons},
      {ui_strings::kContextMenuItemThumbnailView, kCommandThumbnailView, kModeThumbnails},
      {ui_strings::kContextMenuItemTileView, kCommandTileView, kModeTiles},
  };
  int32_t current = module_ ? module_->GetViewMode() : kModeList;
  if (current < kModeList || current > kModeTiles) current = kModeList;
  SCLMenu* submenu = NewPooledMenu();
  for (const ModeItem& entry : items) {
    SCLMenuItem* item = NewMenuItem(SCLWString(entry.text.GetText()), this, entry.command);
    if (entry.mode == current) item->SetMark(kMenuMark);
    submenu->AddBorrowedItem(*item);
  }
  AddMenuItem(SCLWString(ui_strings::kContextMenuItemView.GetText()), nullptr, kNoMenuCommand,
              submenu);
}

void CUIProjectBrowserHandler::AddArrangeByMenu() {
  SCLFinderView* view = GetFinderView();
  SCLTitleBar* bar = view ? view->GetTitleBar() : nullptr;
  if (!bar) return;
  const int32_t count = bar->GetTitleCount() + bar->GetHiddenCount();
  SCLMenu* submenu = NewPooledMenu();
  for (int32_t id = 0; id < count; ++id) {
    const SCLTitle* title = bar->TitleWithID(id, true);
    if (!title || title->IsHidden()) continue;
    SCLMenuItem* item = NewMenuItem(title->GetTitle(), bar, kCommandSortByColumn);
    item->SetEnabled(title->IsSortable());
    item->SetID(static_cast<OSType>(title->GetColumnID()));
    item->SetMark(title->IsSortColumn() ? kMenuMark : 0);
    submenu->AddBorrowedItem(*item);
  }
  AddMenuItem(SCLWString(ui_strings::kContextMenuItemArrangeBy.GetText()), nullptr, kNoMenuCommand,
              submenu);
}

// Pictures

void CUIProjectBrowserHandler::DrawThumbnailPicture(SCLPixMap& map, const SCLRect& rect) {
  const SCLSize size = map.GetSize();
  if (size.width <= 0 || size.height <= 0) return;
  SCLRect fitted = rect;
  if (size.height > size.width) {
    fitted.width = size.width / size.height * rect.width;
    fitted.x += (rect.width - fitted.width) / 2;
  } else if (size.width > size.height) {
    fitted.height = size.height / size.width * rect.height;
    fitted.y += (rect.height - fitted.height) / 2;
  }
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const platform::RGBColor fore = draw.GetForeColor();
  const platform::RGBColor back = draw.GetBackColor();
  draw.EraseRect(rect);
  draw.SetForeColor(platform::kBlack);
  draw.SetBackColor(platform::kWhite);
  map.CopyToPort({0, 0, size.width, size.height}, fitted, platform::kSrcCopy);
  draw.SetForeColor(fore);
  draw.SetBackColor(back);
}

bool CUIProjectBrowserHandler::DrawStatusBadge(SCLFinderView* view, SCLFinderObject* item,
                                               const SCLRect& rect) {
  constexpr float kBadgeInset = 18;
  const QNode node = GetItemNode(item);
  int32_t code = 0;
  if (!view || !node || !node.GetPropertyIcon(kPropertyState, code)) return true;
  SCLIcon* badge = GetIconForCode(code);
  if (!badge || !view->IsThumbnailMode()) return true;
  const SCLSize picture = view->GetPictureGrid().cell;
  badge->Draw({(rect.width + picture.width) / 2 + rect.x - kBadgeInset,
               (rect.height + picture.height) / 2 + rect.y - kBadgeInset});
  return true;
}
