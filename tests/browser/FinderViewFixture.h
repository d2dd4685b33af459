/*
 * Builds a browser view inside a real window and gives tests the means to fill it with rows, show
 * it and read its selection. Names live in the handler's map, not in the rows: NewRow writes them
 * there, and the view gets its texts and its sort order back by asking the handler. SetUp joins
 * the title bar, scroll view, view and root in that order. A test then adds rows and calls Show
 * before it relies on places, scrolling or pixels.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLTitleBar.h"
#include "foundation/containers/SCLArray.h"
#include "foundation/containers/SCLSortedList.h"
#include "foundation/object/SCLControlMsg.h"
#include "support/toolkit/ControlsTest.h"

namespace test {

// Names rows, sorts them by name, and notes what the view tells it.
struct NamingHandler : SCLFinderViewHandler {
  using SCLFinderViewHandler::GetCellData;
  using SCLFinderViewHandler::GetObjectName;
  // An unknown row gets an empty name. The view argument is not used, which is why the methods
  // below can pass nullptr for it.
  SCLWString GetObjectName(SCLFinderView*, SCLFinderObject* object) override {
    const auto found = names.find(object);
    return found == names.end() ? SCLWString() : found->second;
  }
  // The column is ignored, so sorting by Size also goes by name. "Apple" and "apple" compare as
  // equal.
  int32_t CompareObjects(SCLFinderView*, SCLFinderObject* a, SCLFinderObject* b, int32_t) override {
    return GetObjectName(nullptr, a).CompareIgnoringCase(GetObjectName(nullptr, b).View());
  }
  // The font and icon are left as the caller set them; column 0 has the name and other columns a
  // dash.
  bool GetCellData(SCLFinderView*, SCLFinderObject* object, int32_t column, SCLWString& text,
                   SCLFont*&, SCLIcon*&) override {
    text = column == 0 ? GetObjectName(nullptr, object) : SCLWString(u"-");
    return true;
  }
  bool CanSetDisplayMode(SCLFinderView*, int32_t) override { return modes_allowed; }
  void ObjectDoubleClicked(SCLFinderView*, SCLFinderObject* object, SCLEventMessage*) override {
    double_clicked.push_back(object);
  }

  void SelectionChanged(SCLFinderView*, SCLList&) override { ++selection_changes; }
  // Notes how many selection changes came before this key. False leaves the key to the view.
  bool PreviewKeyDown(SCLFinderView*, SCLEventMessage&) override {
    changes_before_keys.push_back(selection_changes);
    return false;
  }

  std::map<const SCLFinderObject*, SCLWString> names;
  std::vector<SCLFinderObject*> double_clicked;
  int selection_changes = 0;
  std::vector<int> changes_before_keys;
  bool modes_allowed = true;
};

// A browser view of 283 x 165 in its scroll view under a bar with the columns Name (0) and Size
// (1), in an active window of 300 x 200, over a root whose rows the test adds.
class FinderViewTest : public ControlsTest {
 protected:
  void SetUp() override {
    bar = window->GetRootView()->AddSubview(SCLNewView<SCLTitleBar>({0, 0, 300, 18}));
    bar->AddTitle(u"Name", 180, -2, 0);
    bar->AddTitle(u"Size", 80, -1, 0);
    scroll = window->GetRootView()->AddSubview(SCLNewView<SCLFinderScrollView>({0, 18, 300, 182}));
    // The view fills the content area: 283 x 165 of the scroll view's 300 x 182, which leaves 17
    // units at the right and at the bottom.
    scroll->SetDocumentView(SCLNewView<SCLFinderView>(scroll->GetContentView()->GetBounds()));
    view = static_cast<SCLFinderView*>(scroll->GetDocumentView());
    view->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kGrow);
    view->SetHandler(&handler);
    view->SetTitleBar(bar);
    view->SetRootChangeAllowed(true);
    root = NewRow(u"Top", nullptr, true);
    root->SetObjectType(kFinderObjectRoot);
    view->AttachRootObject(root);
    window->SetKeyFocus(view);
  }

  // Detached first, so that nothing in the base teardown calls the handler.
  void TearDown() override {
    view->SetHandler(nullptr);
    ControlsTest::TearDown();
  }

  SCLFinderObject* NewRow(std::u16string_view name, SCLFinderObject* parent, bool container) {
    auto* row = new SCLFinderObject;
    handler.names[row] = SCLWString(name);
    row->InitItem(nullptr, parent, container, nullptr, false, container && !parent, false, 0, false,
                  false);
    return row;
  }

  SCLFinderObject* Add(std::u16string_view name, SCLFinderObject* parent = nullptr,
                       bool container = false) {
    // Without a parent the row goes under the view's current root, which may no longer be the
    // fixture's root once a folder was entered.
    SCLFinderObject* row = NewRow(name, parent ? parent : view->GetRootObject(), container);
    // A row given to a collapsed parent is not registered, since the list doesn't show it.
    if (!parent || parent->IsExpanded()) view->RegisterObject(row, false);
    return row;
  }

  // Lays out, fits the bars and paints.
  void Show() {
    // Layout comes first, because the scroll bars are fitted to the size of the content.
    view->LayoutNow();
    scroll->FitScrollBars();
    view->Redraw();
    user.Acts();
  }

  std::vector<std::u16string> SelectedNames() {
    std::vector<std::u16string> selected;
    for (int32_t i = 0; i < view->CountSelected(); ++i) {
      selected.emplace_back(handler.names[view->GetSelectedObject(i)].View());
    }
    return selected;
  }

  // A point of the view in the window.
  Place InView(float x, float y) {
    const platform::Rect place = view->LocalToWindow(SCLRect{x, y, 0, 0});
    return At(place.left, place.top);
  }

  NamingHandler handler;
  SCLTitleBar* bar = nullptr;
  SCLFinderScrollView* scroll = nullptr;
  SCLFinderView* view = nullptr;
  SCLFinderObject* root = nullptr;
};

}  // namespace test
