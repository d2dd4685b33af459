#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLTitleBar.h"
#include "controls/cells/SCLFinderCountText.h"
#include "foundation/containers/SCLList.h"
#include "platform/widgets/Alerts.h"
#include "platform/widgets/Dialogs.h"
#include "platform/windows/Windows.h"
#include "support/toolkit/ControlsTest.h"

namespace test {

// What an item stands for: its name, and whether the disk would refuse to let it go.
struct ItemData : SCLObject {
  explicit ItemData(std::u16string name) : name(std::move(name)) {}
  SCLWString name;
  bool refuses_deletion = false;
};

// A handler over items in memory that names them by their data, sorts them by name without regard
// to case, and notes what it is asked.
struct ItemsHandler : SCLFinderViewHandler {
  using SCLFinderViewHandler::GetCellData;
  using SCLFinderViewHandler::GetObjectName;

  static ItemData* Data(SCLFinderObject* row) {
    return row ? SCLCast<ItemData>(row->GetData()) : nullptr;
  }
  SCLWString GetObjectName(SCLFinderView*, SCLFinderObject* row) override {
    const ItemData* data = Data(row);
    return data ? data->name : SCLWString();
  }
  bool GetCellData(SCLFinderView*, SCLFinderObject* row, int32_t, SCLWString& text, SCLFont*&,
                   SCLIcon*&) override {
    const ItemData* data = Data(row);
    if (!data) return false;
    text = data->name;
    asked.insert(std::u16string(data->name.View()));
    return true;
  }
  int32_t CompareObjects(SCLFinderView*, SCLFinderObject* a, SCLFinderObject* b, int32_t) override {
    const ItemData* x = Data(a);
    const ItemData* y = Data(b);
    if (!x || !y) {
      ++compared_without_data;
      return 0;
    }
    const int32_t order = x->name.CompareIgnoringCase(y->name.View());
    return order < 0 ? -1 : order > 0 ? 1 : 0;
  }
  int16_t DeleteObject(SCLFinderView*, SCLFinderObject* row, bool) override {
    const ItemData* data = Data(row);
    deleted.emplace_back(data ? data->name.View() : u"");
    return data && data->refuses_deletion ? -1 : 0;
  }
  bool RenameObject(SCLFinderView*, SCLFinderObject* row, const SCLWString& name) override {
    ++renames;
    if (ItemData* data = Data(row)) data->name = name;
    return true;
  }
  bool LoadChildren(SCLFinderView*, SCLFinderObject*) override {
    ++loads;
    return true;
  }
  bool UnloadChildren(SCLFinderView*, SCLFinderObject*) override { return unloads; }
  struct Expansion {
    std::u16string name;
    bool expanding;
    bool was_expanded;
    bool operator==(const Expansion&) const = default;
  };
  // Notes the row's name, whether it is to expand and whether it already was expanded.
  bool ObjectExpansionChanged(SCLFinderView*, SCLFinderObject* row, bool expanding) override {
    const ItemData* named = Data(row);
    expansions.push_back(
        Expansion{std::u16string(named ? named->name.View() : std::u16string_view()), expanding,
                  row->IsExpanded()});
    return false;
  }

  std::vector<Expansion> expansions;
  std::vector<std::u16string> deleted;
  std::set<std::u16string> asked;  // The rows whose cells were asked for.
  int compared_without_data = 0;
  int loads = 0;
  int renames = 0;
  bool unloads = false;
};

// A browser view under a bar with the column Name, in a finder scroll view, with a count text, in
// an active window; its root is a folder "Disk".
class FinderItemsTest : public ControlsTest {
 protected:
  FinderItemsTest() {
    window = NewWindow({100, 100, 320, 280});
    SCLView* root_view = window->GetRootView();
    bar = root_view->AddSubview(SCLNewView<SCLTitleBar>({0, 0, 300, 18}));
    bar->AddTitle(u"Name", 260, -2, 0);
    scroll = root_view->AddSubview(SCLNewView<SCLFinderScrollView>({0, 18, 300, 220}));
    scroll->SetDocumentView(SCLNewView<SCLFinderView>(scroll->GetContentView()->GetBounds()));
    view = static_cast<SCLFinderView*>(scroll->GetDocumentView());
    count = root_view->AddSubview(SCLNewView<SCLFinderCountText>({0, 240, 300, 16}));
    view->SetHandler(&handler);
    view->SetTitleBar(bar);
    view->SetCountText(count);
    view->SetOption(SCLFinderView::kOptionDragOutlines, true);
    disk = Row(nullptr, u"Disk", true);
    view->AttachRootObject(disk);
  }

  ~FinderItemsTest() override {
    if (view) view->SetHandler(nullptr);
  }

  // A row under the parent; a container starts expanded.
  SCLFinderObject* Row(SCLFinderObject* parent, std::u16string name, bool container = false) {
    auto* row = new SCLFinderObject;
    row->InitItem(new ItemData(std::move(name)), parent, container, nullptr, false, container,
                  false, 0, false, false);
    return row;
  }

  static std::vector<std::u16string> Names(SCLFinderObject* row) {
    std::vector<std::u16string> names;
    for (int32_t i = 0; i < row->CountChildren(); ++i) {
      names.emplace_back(row->GetChild(i)->GetName().View());
    }
    return names;
  }

  static SCLList& Fill(SCLList& list, std::initializer_list<SCLFinderObject*> rows) {
    for (SCLFinderObject* row : rows) list.Add(row);
    return list;
  }

  // Has the user read the alert that is up, and answer it with the key.
  ScriptedUser& ReadsAlert(const std::u16string& message, Key key) {
    return user
        .Does([message] {
          const platform::DialogRef alert =
              platform::GetDialogFromWindow(platform::FrontNonFloatingWindow());
          EXPECT_EQ(platform::GetDialogItemText(alert, platform::kAlertStdAlertMessage), message);
        })
        .Presses(key);
  }

  ItemsHandler handler;
  SCLTitleBar* bar = nullptr;
  SCLFinderScrollView* scroll = nullptr;
  SCLFinderView* view = nullptr;
  SCLFinderCountText* count = nullptr;
  SCLFinderObject* disk = nullptr;
};

}  // namespace test
