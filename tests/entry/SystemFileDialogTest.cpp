#include <cstdlib>
#include <stdexcept>

#include "client/gen/FileDialogCalls.h"
#include "entry/UIDataInternalMac.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/HostValues.h"
#include "tests/entry/SystemDialogFixture.h"

namespace {

using ostrel::ktl::UIDataInternal;
using ostrel::ktl::UIDataInternalMac;
using platform::DialogItemKind;
using platform::kCmdKey;
using platform::kShiftKey;
using platform::Rect;
using test::FileSpec;
using test::Key;
using test::Text;
using testing::ElementsAre;

using SystemFileDialogTest = test::SystemDialogTest;

std::vector<int32_t> Distinct(const std::vector<int32_t>& selectors) {
  std::vector<int32_t> kinds;
  for (const int32_t selector : selectors) {
    if (kinds.empty() || kinds.back() != selector) kinds.push_back(selector);
  }
  return kinds;
}

TEST_F(SystemFileDialogTest, CallbacksComeInOrderAndTheHostsItemsStandBesideTheSwitchButton) {
  AllowManagedDialog();
  const test::HostResources host({{500,
                                   {{.kind = DialogItemKind::kCheckBox,
                                     .box = {.top = 0, .left = 0, .bottom = 20, .right = 180},
                                     .text = u"Keep a copy"}}}});
  UIDataInternal& open = Make(Kind::kOpen);
  EXPECT_EQ(open.AppendDialogItems(500), 0);
  EXPECT_EQ(open.GetFirstControlID(), -1);

  int16_t first = -1;
  Rect told_area;
  Rect host_area;
  Rect event_area;
  on_event = [&](int32_t selector, NavCBRec& record) {
    if (selector == kNavCBEvent && event_area == Rect{}) open.GetCustomRect(event_area);
    if (selector != kNavCBStart) return;
    first = open.GetFirstControlID();
    told_area = {record.customRect.top, record.customRect.left, record.customRect.bottom,
                 record.customRect.right};
    open.GetCustomRect(host_area);
  };
  user.Does([&] {
    const platform::DialogRef items = platform::GetDialogFromWindow(test::DialogWindow());
    const auto check_box = platform::GetDialogItem(items, first + 1);
    const auto button = platform::GetDialogItem(items, first + 2);
    ASSERT_TRUE(check_box && button);
    EXPECT_EQ(platform::GetDialogItemText(items, first + 1), u"Keep a copy");
    EXPECT_EQ(platform::GetDialogItemText(items, first + 2), u"Use Ostrel Dialog");
    // The button comes first, and lines up with the host's first item.
    const int width = UIDataInternalMac::GetButtonWidth();
    EXPECT_EQ(button->box.Width(), width);
    EXPECT_EQ(button->box.left, told_area.left + UIDataInternalMac::kButtonGap);
    EXPECT_EQ(check_box->box.left, button->box.right + UIDataInternalMac::kButtonGap);
    EXPECT_EQ(button->box.top, check_box->box.top + 1);
    // The host's own area begins after the button.
    EXPECT_EQ(host_area.left, button->box.left + width);
    EXPECT_EQ(event_area.left, told_area.left + width);
    if (const char* folder = std::getenv("TESSARY_DIALOG_PICTURES")) {
      user.SavesPNG(std::filesystem::path(folder) / "open-custom-area.png", test::DialogWindow());
    }
  });
  user.Presses(Key::kEscape);
  EXPECT_EQ(open.ExecuteDialog(), 1);
  EXPECT_GT(first, 0);

  const std::vector<int32_t> kinds = Distinct(selectors);
  ASSERT_GE(kinds.size(), 3U);
  EXPECT_EQ(kinds.front(), kNavCBCustomize);
  EXPECT_EQ(kinds[1], kNavCBStart);
  EXPECT_EQ(kinds[2], kNavCBEvent);
  EXPECT_EQ(kinds.back(), kNavCBTerminate);
  EXPECT_EQ(open.GetUserAction(), kNavUserActionCancel);
}

TEST_F(SystemFileDialogTest, TheHostGetsExactlyTheFilesThatWerePicked) {
  UIDataInternal& open = Make(Kind::kOpen);
  user.Types(u"a").Presses(Key::kEnd, kShiftKey).Presses(Key::kReturn);
  EXPECT_EQ(open.ExecuteDialog(), 0);
  EXPECT_EQ(open.GetResultCount(), 3);
  EXPECT_THAT(Results(), ElementsAre("a.txt", "b.txt", "it's \u00FC.txt"));
  EXPECT_FALSE(open.ResultFromManagedDialog());

  UIDataInternal& folder = Make(Kind::kChooseFolder);
  user.Types(u"w\n");
  EXPECT_EQ(folder.ExecuteDialog(), 0);
  EXPECT_THAT(Results(), ElementsAre("Work"));
}

TEST_F(SystemFileDialogTest, ASaveOverAnExistingFileIsConfirmedFirst) {
  UIDataInternal& save = Make(Kind::kSave);
  user.Presses(u'a', kCmdKey).Types(u"b.txt\n").Presses(u'r', kCmdKey);
  EXPECT_EQ(save.ExecuteDialog(), 0);
  FileSpec folder;
  Text name;
  Text comment(u"stale");
  bool replacing = false;
  bool alternate = true;
  EXPECT_EQ(save.GetSaveResult(folder, name, &comment, &replacing, &alternate), 0);
  EXPECT_EQ(test::UTF8(folder), test::PathTo());
  EXPECT_EQ(test::UTF8(name), "b.txt");
  EXPECT_EQ(test::UTF8(comment), "");
  EXPECT_TRUE(replacing);
  EXPECT_FALSE(alternate);

  user.Presses(u'a', kCmdKey).Types(u"fresh.txt\n");
  EXPECT_EQ(save.ExecuteDialog(), 0);
  EXPECT_EQ(save.GetSaveResult(folder, name, nullptr, &replacing, nullptr), 0);
  EXPECT_EQ(test::UTF8(name), "fresh.txt");
  EXPECT_FALSE(replacing);
}

// The forwarders that the framework's own code calls, with wrappers in place of handles.
TEST_F(SystemFileDialogTest, TheForwardersHandTheExportsTheWrappersHandles) {
  namespace gen = ostrel::ktl::gen;
  TessaryFileDialog* offered = nullptr;
  ASSERT_EQ(gen::CreateSaveDialog(&offered, Text(u"Other.txt"), false), 0);
  EXPECT_FALSE(reinterpret_cast<UIDataInternal*>(offered)->IsSystemOnly());
  EXPECT_EQ(KTL_CUI_DeleteDialog_Internal(offered), 0);

  TessaryFileDialog* handle = nullptr;
  ASSERT_EQ(gen::CreateSaveDialog(&handle, Text(u"Draft.txt"), true), 0);
  dialog = reinterpret_cast<UIDataInternal*>(handle);
  EXPECT_TRUE(dialog->IsSystemOnly());
  FileSpec folder;
  Text name(u"stale");
  Text comment(u"stale");
  uint8_t replacing = 1;
  EXPECT_EQ(gen::GetSaveResult(handle, folder, name, comment, &replacing), 3);

  dialog->SetLocation(FileSpec(test::PathTo().c_str()));
  user.Types(u"\n");
  EXPECT_EQ(KTL_CUI_ExecuteDialog_Internal(handle), 0);
  EXPECT_EQ(gen::GetSaveResult(handle, folder, name, comment, &replacing), 0);
  EXPECT_EQ(test::UTF8(folder), test::PathTo());
  EXPECT_EQ(test::UTF8(name), "Draft.txt");
  EXPECT_EQ(test::UTF8(comment), "");
  EXPECT_EQ(replacing, 0);
}

TEST_F(SystemFileDialogTest, CallbacksWorkTheLiveDialog) {
  UIDataInternal& open = Make(Kind::kOpen);
  bool done = false;
  on_event = [&](int32_t selector, NavCBRec&) {
    if (selector != kNavCBEvent || std::exchange(done, true)) return;
    FileSpec folder;
    Text name;
    EXPECT_EQ(open.GetLocation(folder), 0);
    EXPECT_EQ(test::UTF8(folder), test::PathTo());
    EXPECT_EQ(open.GetFirstSelection(folder, name), 2);
    EXPECT_EQ(open.GetSelectionCount(), 0);

    EXPECT_EQ(open.SetSelection(FileSpec(test::PathTo("Work").c_str()), Text(u"plan.txt")), 0);
    EXPECT_EQ(open.GetSelectionCount(), 1);
    EXPECT_EQ(open.GetFirstSelection(folder, name), 0);
    EXPECT_EQ(Relative(folder), "Work");
    EXPECT_EQ(test::UTF8(name), "plan.txt");
    EXPECT_EQ(open.GetNextSelection(folder, name), 2);
    EXPECT_EQ(open.GetLocation(folder), 0);
    EXPECT_EQ(Relative(folder), "Work");

    EXPECT_EQ(open.SetLocation(FileSpec(test::PathTo("gone").c_str())), 4);
    EXPECT_EQ(open.SelectTypeMenu(FourCC("TEXT")), 0);
    EXPECT_EQ(open.GetTypeMenuResult(), FourCC("TEXT"));
    EXPECT_EQ(open.SelectTypeMenu(FourCC("****")), 0);
    EXPECT_EQ(open.GetTypeMenuResult(), FourCC("****"));
    EXPECT_EQ(open.SelectTypeMenu(FourCC("PICT")), 16000);
    EXPECT_EQ(open.GetTypeMenuResult(), FourCC("****"));
    open.Redraw();
  };
  const NavMenuItemArray types = {{{.menu_type = FourCC("TEXT"), .menu_item_name = u"Texts"}}};
  open.SetTypeMenu(true, &types, FourCC("TEXT"), 0, true);
  user.Presses(Key::kReturn);
  EXPECT_EQ(open.ExecuteDialog(), 0);
  EXPECT_THAT(Results(), ElementsAre("Work/plan.txt"));
  Text untouched(u"kept");
  open.GetFileName(untouched);  // A finished dialog leaves the text alone.
  EXPECT_EQ(test::UTF8(untouched), "kept");

  UIDataInternal& save = Make(Kind::kSave);
  done = false;
  on_event = [&](int32_t selector, NavCBRec&) {
    if (selector != kNavCBEvent || std::exchange(done, true)) return;
    Text name;
    save.GetFileName(name);
    EXPECT_EQ(test::UTF8(name), "Untitled.txt");
    save.SetFileName(Text(u"Notes.txt"));
    save.GetFileName(name);
    EXPECT_EQ(test::UTF8(name), "Notes.txt");
    save.SelectFileName(0, 5);
    EXPECT_EQ(save.CancelDialog(), 0);
  };
  EXPECT_EQ(save.ExecuteDialog(), 1);
  EXPECT_EQ(save.CancelDialog(), 3);
}

TEST_F(SystemFileDialogTest, WhatACallbackThrowsEndsTheRunWithFailure) {
  UIDataInternal& open = Make(Kind::kOpen);
  on_event = [](int32_t selector, NavCBRec&) {
    if (selector == kNavCBEvent) throw std::runtime_error("host failure");
  };
  EXPECT_EQ(open.ExecuteDialog(), -1);
  EXPECT_EQ(open.GetResultCount(), 0);
  EXPECT_EQ(platform::FrontNonFloatingWindow(), nullptr);

  on_event = nullptr;
  user.Types(u"b\n");
  EXPECT_EQ(open.ExecuteDialog(), 0);
  EXPECT_THAT(Results(), ElementsAre("b.txt"));
}

TEST_F(SystemFileDialogTest, TheCustomAreaIsAtLeastItsMinimum) {
  struct Case {
    bool may_switch;
    int request_width;  // 0: no request
    int request_height;
    int width;
    int height;
  } cases[] = {{true, 0, 0, 200, 20},
               {false, 0, 0, 0, 0},
               {false, 100, 10, 200, 20},
               {false, 300, 40, 300, 40},
               {true, 100, 30, 200, 30}};
  for (const Case& c : cases) {
    if (c.may_switch) AllowManagedDialog();
    UIDataInternal& open = Make(Kind::kOpen, !c.may_switch);
    Rect area;
    on_event = [&](int32_t selector, NavCBRec& record) {
      const ToolboxRect& offer = record.customRect;
      if (selector == kNavCBCustomize && c.request_width != 0 && offer.right == 0) {
        const Rect wanted = platform::MakeRect(offer.left, offer.top, offer.left + c.request_width,
                                               offer.top + c.request_height);
        open.MakeCustomRectRequest(wanted);
      }
      if (selector == kNavCBStart) area = {offer.top, offer.left, offer.bottom, offer.right};
    };
    user.Presses(Key::kEscape);
    EXPECT_EQ(open.ExecuteDialog(), 1);
    EXPECT_EQ(area.Width(), c.width) << c.request_width;
    EXPECT_EQ(area.Height(), c.height) << c.request_width;
  }
}

// A save dialog whose reply the test writes, as a system dialog might give it.
class RepliedSave : public UIDataInternalMac {
 public:
  RepliedSave() : UIDataInternalMac(/*system_only=*/true) {
    CreateSaveDialog(Text(u"a.txt"), nullptr);
  }
  int32_t Collect(const std::vector<platform::AEDesc>& items) {
    Reply().selection = platform::AECreateList(false);
    for (const platform::AEDesc& item : items) platform::AEPutDesc(Reply().selection, 0, item);
    return PlatformCollectSaveResult();
  }
};

TEST_F(SystemFileDialogTest, OnlyAReplyOfOneFolderGivesASaveResult) {
  platform::FSRef ref;
  ASSERT_EQ(platform::FSPathMakeRef(test::PathTo("Work"), ref), platform::kNoErr);
  const platform::AEDesc folder = platform::AECreateValueDesc(platform::kTypeFSRef, ref);
  const platform::AEDesc other = platform::AECreateValueDesc(FourCC("TEXT"), int32_t{1});
  RepliedSave save;
  EXPECT_EQ(save.Collect({}), -1);
  EXPECT_EQ(save.Collect({folder, folder}), -1);
  EXPECT_EQ(save.Collect({other}), -1);
  EXPECT_EQ(test::UTF8(save.SaveFolder()), "");
  EXPECT_EQ(save.Collect({folder}), 0);
  EXPECT_EQ(test::UTF8(save.SaveFolder()), test::PathTo("Work"));
}

TEST_F(SystemFileDialogTest, ItemsMoveTogetherAndHiddenOnesAreNotMeasured) {
  using platform::MakeRect;
  const platform::DialogItemTemplate items[] = {
      {.kind = DialogItemKind::kStaticText, .box = MakeRect(30, 20, 90, 40), .text = u"One"},
      {.kind = DialogItemKind::kCheckBox, .box = MakeRect(10, 50, 120, 70), .text = u"Two"},
      {.kind = DialogItemKind::kStaticText, .box = MakeRect(6001, 10, 6100, 30), .text = u"Off"}};
  const platform::OwnedDialog owned(
      platform::NewFeaturesDialog(MakeRect(0, 0, 300, 200), u"Items", false, items));
  platform::DialogRef items_dialog = owned.get();
  ASSERT_TRUE(items_dialog);
  EXPECT_EQ(UIDataInternalMac::GetDialogItemsBounds(items_dialog, 1, 3), MakeRect(10, 20, 120, 70));
  EXPECT_EQ(UIDataInternalMac::GetDialogItemsBounds(items_dialog, 3, 3), Rect{});
  UIDataInternalMac::OffsetDialogItems(items_dialog, 1, 2, 5, -10);
  EXPECT_EQ(UIDataInternalMac::GetDialogItemsBounds(items_dialog, 1, 3), MakeRect(15, 10, 125, 60));
}

}  // namespace

namespace {

std::string chosen_name;

// A host that keeps the name's extension to the type chosen in the menu.
void ChangeExtension(int32_t selector, NavCBRec* record, void* self) {
  auto& dialog = *static_cast<UIDataInternal*>(self);
  if (selector != kNavCBPopupMenuSelect || !record->menuItem) return;
  chosen_name = record->menuItem->menuItemName;
  Text name;
  dialog.GetFileName(name);
  std::u16string text(name.View());
  text = text.substr(0, text.rfind(u'.')) +
         (record->menuItem->menuType == FourCC("HTML") ? u".html" : u".txt");
  dialog.SetFileName(Text(text));
}

uint8_t HideB(const ToolboxDescriptor* item, const NavFileOrFolderInfo*, void* seen, int16_t) {
  char path[512];
  ToolboxDescriptorGetPath(item, path, sizeof path);
  ++*static_cast<int*>(seen);
  return !std::string_view(path).ends_with("/b.txt");
}

// The host's items lie between the name and the type menu, and Tab takes them in that order.
TEST_F(SystemFileDialogTest, TabGoesDownTheSaveDialogThroughTheHostsItems) {
  const test::HostResources host({{500,
                                   {{.kind = DialogItemKind::kCheckBox,
                                     .box = {.top = 0, .left = 0, .bottom = 20, .right = 180},
                                     .text = u"Keep a copy"}}}});
  UIDataInternal& save = Make(Kind::kSave);
  EXPECT_EQ(save.AppendDialogItems(500), 0);
  NavMenuItemArray* types = NavMenuItemArrayCreate();
  NavMenuItemArrayAppend(types, 0, FourCC("TEXT"), "Plain text");
  NavMenuItemArrayAppend(types, 0, FourCC("HTML"), "Web page");
  save.SetTypeMenu(true, types, FourCC("TEXT"), 0, false);
  NavMenuItemArrayRelease(types);

  std::vector<std::u16string> reached;
  std::vector<int> tops;
  const auto note = [&] {
    const platform::ControlRef focus = platform::GetKeyboardFocus(test::DialogWindow());
    ASSERT_NE(focus, nullptr);
    reached.push_back(platform::GetControlTitle(focus));
    tops.push_back(platform::GetControlBounds(focus).top);
  };
  for (int i = 0; i < 4; ++i) user.Presses(Key::kTab).Does(note);
  user.Presses(Key::kEscape);
  EXPECT_EQ(save.ExecuteDialog(), 1);
  // The type menu shows no title of its own.
  EXPECT_EQ(reached, (std::vector<std::u16string>{u"Keep a copy", u"", u"Cancel", u"Save"}));
  EXPECT_TRUE(std::ranges::is_sorted(tops)) << "down the window";
}

TEST_F(SystemFileDialogTest, TheHostsTypeMenuAndFilterWorkInTheSystemDialog) {
  UIDataInternal& save = Make(Kind::kSave);
  save.SetEventFilter(&ChangeExtension, &save);
  NavMenuItemArray* types = NavMenuItemArrayCreate();
  NavMenuItemArrayAppend(types, 0, FourCC("TEXT"), "Plain text");
  NavMenuItemArrayAppend(types, 0, FourCC("HTML"), "Web page");
  save.SetTypeMenu(true, types, FourCC("TEXT"), 0, false);
  NavMenuItemArrayRelease(types);
  // The type menu follows the name field.
  user.Presses(Key::kTab).Presses(u' ').Presses(Key::kDown);
  user.Presses(Key::kReturn).Presses(Key::kReturn);
  EXPECT_EQ(save.ExecuteDialog(), 0);
  EXPECT_EQ(chosen_name, "Web page");
  EXPECT_EQ(save.GetTypeMenuResult(), FourCC("HTML"));
  FileSpec folder;
  Text name;
  EXPECT_EQ(save.GetSaveResult(folder, name, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(test::UTF8(name), "Untitled.html");
  // A run in which the user leaves the type alone has no type to answer.
  user.Presses(Key::kReturn);
  EXPECT_EQ(save.ExecuteDialog(), 0);
  EXPECT_EQ(save.GetTypeMenuResult(), 0u);

  UIDataInternal& open = Make(Kind::kOpen);
  int seen = 0;
  open.SetEventFilter(nullptr, nullptr);  // The routines share one reference value.
  open.SetObjectFilter(nullptr, &HideB, &seen);
  NavReplyRecord reply = {};
  open.SetReplyRecord_Deprecated(&reply);
  user.Presses(u'a', kCmdKey).Presses(Key::kReturn);
  EXPECT_EQ(open.ExecuteDialog(), 0);
  EXPECT_GT(seen, 0);
  EXPECT_THAT(Results(), ElementsAre("a.txt", "it's \u00FC.txt"));
  EXPECT_TRUE(reply.validRecord);
  EXPECT_EQ(ToolboxDescriptorCount(reply.selection), 2);
  // A cancelled run leaves the record marked empty, and its old selection to the host.
  user.Presses(Key::kEscape);
  EXPECT_EQ(open.ExecuteDialog(), 1);
  EXPECT_FALSE(reply.validRecord);
  NavDisposeReply(&reply);
}

}  // namespace
