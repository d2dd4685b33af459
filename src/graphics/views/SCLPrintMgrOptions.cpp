// The print manager's options: what the header and the footer show, kept in the preferences.
#include "app/application/SCLApplication.h"
#include "app/application/SCLPrefStreams.h"
#include "app/windows/SCLWindow.h"
#include "foundation/system/SCLPrefSpace.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/views/SCLPrintMgr.h"
#include "graphics/views/SCLView.h"

namespace {

// The index is the position from 0 to 2, the same as in header_ and footer_, so reordering the
// keys would swap stored choices between places. Under a renamed key, LoadOptions no longer finds
// the stored value and the default stays.
constexpr const char* kHeaderKeys[] = {"PrintMgrHeaderLeftOpt", "PrintMgrHeaderMiddleOpt",
                                       "PrintMgrHeaderRightOpt"};
constexpr const char* kFooterKeys[] = {"PrintMgrFooterLeftOpt", "PrintMgrFooterMiddleOpt",
                                       "PrintMgrFooterRightOpt"};
constexpr const char* kHeaderLineKey = "PrintMgrHeaderLine";
constexpr const char* kFooterLineKey = "PrintMgrFooterLine";

}  // namespace

int32_t SCLPrintMgr::GetHeaderOption(int position) const { return header_[position].option; }
void SCLPrintMgr::SetHeaderOption(int position, int32_t option) {
  header_[position].option = option;
}
int32_t SCLPrintMgr::GetFooterOption(int position) const { return footer_[position].option; }
void SCLPrintMgr::SetFooterOption(int position, int32_t option) {
  footer_[position].option = option;
}

// Changes the members only and writes nothing to the preferences. Reset calls it before
// LoadOptions, so that a missing key leaves its default standing.
void SCLPrintMgr::SetDefaults() {
  SetOptions({{kPrintOptionNothing, kPrintOptionWindowTitle, kPrintOptionDate},
              {kPrintOptionUserName, kPrintOptionNothing, kPrintOptionPage},
              true,
              true});
  // SetOptions does not touch these two flags. LayoutPage derives them again from the options.
  header_shown_ = true;
  footer_shown_ = true;
}

SCLPrintMgr::Options SCLPrintMgr::GetOptions() const {
  Options options{};
  for (int position = 0; position < 3; ++position) {
    options.header[position] = GetHeaderOption(position);
    options.footer[position] = GetFooterOption(position);
  }
  options.header_line = IsHeaderLine();
  options.footer_line = IsFooterLine();
  return options;
}

// Neither saves nor lays out. A change that alters which parts show takes effect on the page at
// the next LayoutPage.
void SCLPrintMgr::SetOptions(const Options& options) {
  for (int position = 0; position < 3; ++position) {
    SetHeaderOption(position, options.header[position]);
    SetFooterOption(position, options.footer[position]);
  }
  SetHeaderLine(options.header_line);
  SetFooterLine(options.footer_line);
}

void SCLPrintMgr::LoadOptions() {
  const SCLPrefSpace* prefs = GetApplicationPrefSpace();
  if (!prefs) return;
  for (int position = 0; position < 3; ++position) {
    // Without this test the fallback 0 would overwrite the value already set: the right header's
    // default, the date, would be lost whenever its key is missing.
    if (prefs->Exists(kHeaderKeys[position])) {
      SetHeaderOption(position, prefs->GetLong(kHeaderKeys[position], 0));
    }
    if (prefs->Exists(kFooterKeys[position])) {
      SetFooterOption(position, prefs->GetLong(kFooterKeys[position], 0));
    }
  }
  if (prefs->Exists(kHeaderLineKey)) SetHeaderLine(prefs->GetBool(kHeaderLineKey, false));
  if (prefs->Exists(kFooterLineKey)) SetFooterLine(prefs->GetBool(kFooterLineKey, false));
}

// Writes all eight keys at once, so after the first save LoadOptions finds each of them and later
// changes to SetDefaults no longer show through.
void SCLPrintMgr::SaveOptions() {
  SCLPrefSpace* prefs = GetApplicationPrefSpace();
  if (!prefs) return;
  for (int position = 0; position < 3; ++position) {
    prefs->SetLong(kHeaderKeys[position], GetHeaderOption(position));
    prefs->SetLong(kFooterKeys[position], GetFooterOption(position));
  }
  prefs->SetBool(kHeaderLineKey, IsHeaderLine());
  prefs->SetBool(kFooterLineKey, IsFooterLine());
}
