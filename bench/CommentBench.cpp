// Taking a check-in comment from the dialog: reading its field and cutting it to what is handed
// back.
#include <memory>
#include <string>

#include "Ranges.h"
#include "app/application/SCLModule.h"
#include "app/windows/SCLWindow.h"
#include "client/gen/String.h"
#include "dialogs/CUIFileInfoHandler.h"
#include "dialogs/CUISaveVersionMessageHandler.h"
#include "dialogs/CUITextView.h"
#include "entry/AlertDataInternal.h"
#include "entry/LoadModule.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/basic-controls/SCLTextView.h"

namespace {

using bench::Count;
using bench::Growth;

void CommentCut(benchmark::State& state) {
  const std::unique_ptr<SCLModule> module = CommonUI_Private::LoadModule("SaveVersion");
  auto* handler = module ? SCLCast<CUISaveVersionMessageHandler>(module->GetMainObject()) : nullptr;
  SCLWindow* window = handler ? handler->GetWindow() : nullptr;
  auto* field = window ? window->GetRootView()->FindViewByID<SCLTextView>(FourCC("TXFL")) : nullptr;
  if (!field) return state.SkipWithError("no comment field");
  // Lines of words with a pair of surrogates now and then, as comments are.
  std::u16string text;
  while (text.size() < static_cast<size_t>(Count(state))) text += u"Warmer colours \U0001F337\n";
  text.resize(Count(state));
  field->SetText(SCLWString(text));
  ostrel::ktl::gen::String<char16_t> comment;
  for (auto _ : state) {
    const SCLWString all = field->GetAllText();
    comment = std::u16string(CutComment(all.View())).c_str();
    benchmark::DoNotOptimize(comment.CStr());
  }
  state.SetComplexityN(Count(state));
}
BENCHMARK(CommentCut)->Apply(Growth);

}  // namespace
