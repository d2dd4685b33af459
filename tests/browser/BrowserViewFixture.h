#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "controls/cells/SCLFinderCountText.h"
#include "foundation/containers/SCLArray.h"
#include "foundation/containers/SCLList.h"
#include "foundation/containers/SCLSortedList.h"
#include "support/toolkit/ControlsTest.h"

namespace test {

// What a test row stands for: a name and a size.
struct RowData : SCLObject {
  RowData(std::u16string name, int32_t size) : name(std::move(name)), size(size) {}
  SCLWString name;
  int32_t size = 0;
};

// A handler that names rows by their data, sorts by name (column 0) or size (column 1), and notes
// what the view tells it.
struct RecordingHandler : SCLFinderViewHandler {
  using SCLFinderViewHandler::GetCellData;
  using SCLFinderViewHandler::GetObjectName;

  SCLWString GetObjectName(SCLFinderView*, SCLFinderObject* row) override {
    ++names_asked;
    const auto* data = row ? SCLCast<RowData>(row->GetData()) : nullptr;
    return data ? data->name : SCLWString();
  }
  bool GetCellData(SCLFinderView* view, SCLFinderObject* row, int32_t column, SCLWString& text,
                   SCLFont*&, SCLIcon*&) override {
    const auto* data = row ? SCLCast<RowData>(row->GetData()) : nullptr;
    if (!data) return false;
    ++cells_asked;
    text = column == 1 ? SCLWString(data->size) : data->name;
    (void)view;
    return true;
  }
  int32_t CompareObjects(SCLFinderView*, SCLFinderObject* a, SCLFinderObject* b,
                         int32_t column) override {
    const auto* x = SCLCast<RowData>(a->GetData());
    const auto* y = SCLCast<RowData>(b->GetData());
    if (!x || !y) return 0;
    if (column == 1) return x->size < y->size ? -1 : x->size > y->size ? 1 : 0;
    return x->name.CompareIgnoringCase(y->name.View());
  }
  void SelectionChanged(SCLFinderView*, SCLList& selection) override {
    std::vector<SCLFinderObject*> rows;
    for (SCLFinderObject* row : selection.Items<SCLFinderObject>()) rows.push_back(row);
    selections.push_back(rows);
  }
  bool RequestDeleteObjects(SCLFinderView*, SCLList& rows, bool) override {
    for (SCLFinderObject* row : rows.Items<SCLFinderObject>()) asked_to_delete.push_back(row);
    return allow_delete;
  }
  void ObjectsDeleted(SCLFinderView*) override { ++deletions; }

  std::vector<std::vector<SCLFinderObject*>> selections;
  std::vector<SCLFinderObject*> asked_to_delete;
  bool allow_delete = true;
  int cells_asked = 0;
  int names_asked = 0;
  int deletions = 0;
};

// The view, with its state open to the tests.
struct TestFinderView : SCLFinderView {
  using SCLFinderView::counter_update_posted_;
  using SCLFinderView::idle_end_posted_;
  using SCLFinderView::relayout_posted_;
  using SCLFinderView::rename_tick_;
  using SCLFinderView::type_select_tick_;

  void Relayout() override {
    ++relayouts;
    SCLFinderView::Relayout();
  }

  int relayouts = 0;
};

// A browser view in a finder scroll view under a bar with the columns Name (0) and Size (1), with
// a count text below, in an active window.
class BrowserViewTest : public ControlsTest {
 protected:
  BrowserViewTest() {
    window = NewWindow({100, 100, 320, 260});
    SCLView* root_view = window->GetRootView();
    bar = root_view->AddSubview(SCLNewView<SCLTitleBar>({0, 0, 300, 18}));
    bar->AddTitle(u"Name", 180, -2, 0);
    bar->AddTitle(u"Size", 80, -1, 0);
    scroll = root_view->AddSubview(SCLNewView<SCLFinderScrollView>({0, 18, 300, 200}));
    scroll->SetDocumentView(SCLNewView<TestFinderView>(scroll->GetContentView()->GetBounds()));
    view = static_cast<TestFinderView*>(scroll->GetDocumentView());
    count = root_view->AddSubview(SCLNewView<SCLFinderCountText>({0, 222, 300, 16}));
    view->SetHandler(&handler);
    view->SetTitleBar(bar);
    view->SetCountText(count);
  }

  ~BrowserViewTest() override {
    if (view) view->SetHandler(nullptr);
  }

  // A row under the parent, or a new root when there is none.
  SCLFinderObject* Row(SCLFinderObject* parent, std::u16string name, int32_t size = 0,
                       bool container = false) {
    auto* row = new SCLFinderObject;
    // Rows made before their root is shown take the view's size as they would in it. Only a root
    // starts expanded.
    const SCLSize row_size = view->GetDefaultItemSize();
    row->InitItem(new RowData(std::move(name), size), parent, container, &row_size, false,
                  container && !parent, false, 0, false, false);
    return row;
  }

  // A root with these children, attached and laid out.
  SCLFinderObject* Attach(const std::vector<std::u16string>& names) {
    SCLFinderObject* root = Row(nullptr, u"Root", 0, true);
    for (size_t i = 0; i < names.size(); ++i) Row(root, names[i], static_cast<int32_t>(i));
    view->AttachRootObject(root);
    view->Relayout();
    return root;
  }

  std::vector<std::u16string> Registered() const {
    std::vector<std::u16string> names;
    const SCLFinderRegistry& rows = view->GetRegisteredObjects();
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
      names.emplace_back(SCLCast<RowData>(rows.GetItem(i)->GetData())->name.View());
    }
    return names;
  }

  std::vector<std::u16string> Children(SCLFinderObject* row) const {
    std::vector<std::u16string> names;
    for (int32_t i = 0; i < row->CountChildren(); ++i) {
      auto* child = SCLCast<SCLFinderObject>(row->GetChild(i));
      names.emplace_back(SCLCast<RowData>(child->GetData())->name.View());
    }
    return names;
  }

  static SCLFinderObject* Child(SCLFinderObject* row, int32_t index) {
    return SCLCast<SCLFinderObject>(row->GetChild(index));
  }

  RecordingHandler handler;
  SCLTitleBar* bar = nullptr;
  SCLFinderScrollView* scroll = nullptr;
  TestFinderView* view = nullptr;
  SCLFinderCountText* count = nullptr;
};

}  // namespace test
