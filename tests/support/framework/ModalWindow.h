// Looks at the window that is running modally. Call these from a step of the user.
#pragma once

#include <string>
#include <vector>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLButton.h"
#include "support/ScriptedUser.h"

namespace test {

inline SCLWindow& ModalWindow() { return *SCLApplication::Get()->GetModalWindow(); }

template <typename View>
std::vector<View*> ModalViews() {
  SCLList all;
  ModalWindow().GetRootView()->CollectViewsOfClass("SCLView", all);
  std::vector<View*> views;
  for (int32_t i = 0; i < all.GetCount(); ++i) {
    if (auto* view = SCLCast<View>(static_cast<SCLObject*>(all.GetItem(i)))) views.push_back(view);
  }
  return views;
}

// Of the control with that id, in UTF-8.
inline std::string ModalText(OSType id) {
  auto* control = ModalWindow().GetRootView()->FindViewByID<SCLControl>(id);
  return control ? control->GetText().ToUTF8() : "(no such control)";
}

// The middle of the button with that label.
inline Place OnLabel(const char16_t* label) {
  return [label] {
    for (SCLButton* button : ModalViews<SCLButton>()) {
      if (button->GetText() != label) continue;
      const SCLSize size = button->GetSize();
      return SCLPointToQDPoint(button->LocalToGlobal({size.width / 2, size.height / 2}));
    }
    ADD_FAILURE() << "No button is labelled " << SCLWString(label);
    return platform::Point{};
  };
}

}  // namespace test
