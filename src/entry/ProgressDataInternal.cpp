/*
 * Puts the progress window around work done by a callback: RunModal loads the window and blocks
 * until its loop ends, and Update passes new values on to it meanwhile.
 */
#include "entry/ProgressDataInternal.h"

#include "app/windows/SCLWindow.h"
#include "entry/LoadModule.h"

namespace ostrel::ktl {

ProgressDataInternal::ProgressDataInternal(const Text& title, const Text& message,
                                           const Text* third_text, platform::WindowRef parent)
    : resources_(parent), title_(title), message_(message) {
  if (third_text) third_text_ = *third_text;
}

// Defined here because the header only declares SCLModule, and destroying the unique_ptr needs the
// complete type.
ProgressDataInternal::~ProgressDataInternal() = default;

void ProgressDataInternal::RunModal(ProgressMessageHandler::Callback callback,
                                    void* reference_value, int32_t& result) {
  // A second call returns at once and leaves the result alone.
  if (module_) return;
  module_ = CommonUI_Private::LoadModule("Progress");
  handler_ = module_ ? SCLCast<ProgressMessageHandler>(module_->GetMainObject()) : nullptr;
  if (!handler_) return;
  handler_->GetWindow().SetTitle(SCLWString(title_.View()));
  handler_->SetBackPointer(this);
  result = handler_->RunModal(callback, reference_value);
}

void ProgressDataInternal::Update(int32_t& result, float value, const Text* text,
                                  const Text* second_text) {
  // Without a window the answer is 0, as it is from SetProgress.
  result = handler_ ? handler_->SetProgress(value, text, second_text) : 0;
}

}  // namespace ostrel::ktl
