/*
 * Connects the controls of the progress window and runs it, either in the loop of RunModal or step
 * by step from outside. Cancel only clears should_continue_; whoever runs the session has to look
 * at the flag and end it.
 */
#include "entry/ProgressMessageHandler.h"

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLTimeBar.h"
#include "controls/cells/SCLTimeBarCell.h"
#include "foundation/streams/SCLReferences.h"

SCL_DEFINE_CLASS(ProgressMessageHandler);

// The spare places are read and not used.
const SCLReferences<SCLControl, SCLTimeBar, SCLControl, SCLObject, SCLObject, SCLObject, SCLObject,
                    SCLWindow, SCLObject, SCLControl, SCLObject>
    kReferences(ProgressMessageHandler::GetClassInfo(),
                {"message", "bar", "detail", "spare-1", "spare-2", "spare-3", "spare-4", "window",
                 "spare-5", "cancel", "spare-6"});

void ProgressMessageHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SCLObject* spare = nullptr;
  // Variables and names in kReferences match by position, so both lists must change together:
  // second_text_, in third place, takes "detail". One variable serves all the spare places.
  kReferences.Read(stream, message_text_, bar_, second_text_, spare, spare, spare, spare, window_,
                   spare, cancel_button_, spare);
  if (!message_text_ || !bar_ || !second_text_ || !window_ || !cancel_button_) stream.MarkDamaged();
}

bool ProgressMessageHandler::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() != kCommandCancelProgress) return Inherited::HandleCommand(message);
  // A message with its flag set counts as handled but cancels nothing.
  if (!message.GetFlag()) should_continue_ = false;
  return true;
}

int32_t ProgressMessageHandler::RunModal(Callback callback, void* reference_value) {
  const SCLModalSession session = window_->BeginModalSession();
  try {
    // With a callback the step must not sleep, or the work would wait for the next event.
    while (window_->ModalSessionStep(/*may_sleep=*/!callback)) {
      // The flag is tested first, so the callback is not called again after Cancel. Finished work
      // ends with the same modal result; ShouldContinue tells the two apart.
      if (!should_continue_ || (callback && !callback(back_pointer_, reference_value))) {
        window_->EndModal(kModalResultCancel);
      }
    }
  } catch (...) {
    // A callback that throws must not leave the session open.
    window_->EndModalSession(session);
    throw;
  }
  return window_->EndModalSession(session);
}

int32_t ProgressMessageHandler::SetProgress(float value, const Text* text,
                                            const Text* second_text) {
  bar_->SetFloatValue(value);
  bar_->Redraw();
  if (text) message_text_->SetText(text->View());
  if (second_text) second_text_->SetText(second_text->View());
  return 0;
}

void ProgressMessageHandler::EnableCancel(bool enable) {
  if (cancel_button_->IsEnabled() != enable) cancel_button_->SetEnabled(enable);
}

void ProgressMessageHandler::SetStalled(bool stalled) {
  SCLTimeBarCell* cell = bar_->GetCell();
  // The cell itself holds the current mode, so the command is sent only on a change.
  if (cell->IsIndeterminate() != stalled) {
    SendControlMessageNoFlag(nullptr, bar_, stalled ? kCommandIndeterminate : kCommandDeterminate);
  }
  if (stalled) cell->StepAnimation();
}
