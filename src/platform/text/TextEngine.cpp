/*
 * Turns the public calls on text objects into calls on TextObject. A table of live objects owns
 * them, and a TXNObject is the address that serves as its key, so calls look it up there before
 * they use it. Commands that change the text or the selection pass through Edit, which settles
 * composed text first and shows the result last. Settings change the object directly, and most of
 * them redraw it when the value is new.
 */
#include "platform/text/TextEngine.h"

#include <unordered_map>
#include <utility>

#include "platform/draw/Ports.h"
#include "platform/text/TextObject.h"
#include "platform/windows/Scrap.h"
#include "platform/windows/Support.h"
#include "platform/windows/Windows.h"

namespace platform {
namespace {

// Holds the reference that keeps an object alive between calls; taking the entry out gives that
// reference up.
struct LiveObjects : std::unordered_map<TXNObject, std::shared_ptr<TextObject>> {};

// Null for an object that has been deleted.
std::shared_ptr<TextObject> Lock(TXNObject object) {
  const LiveObjects& live = Global<LiveObjects, kKeptForEver>();
  const auto found = live.find(object);
  return found == live.end() ? nullptr : found->second;
}

// Makes a change, which answers whether it could be made, and shows it.
template <typename Change>
OSStatus Edit(TXNObject ref, Change change) {
  // This reference lasts until the function returns, so the object outlives a deletion by a
  // handler that runs meanwhile.
  const auto object = Lock(ref);
  if (!object) return kParamErr;
  // Comes before the change, which resolves its range inside the callback and so against the text
  // as confirmed. The composition stays confirmed even if the change then fails.
  object->ConfirmComposition();
  // Takes member functions such as Cut as well as lambdas. A failed change skips the refresh.
  if (!std::invoke(change, *object)) return kParamErr;
  object->RefreshChanges();
  return kNoErr;
}

}  // namespace

TXNObject TXNNewObject(TXNFrameOptions options) {
  const auto object = std::make_shared<TextObject>(options);
  Global<LiveObjects, kKeptForEver>().emplace(object.get(), object);
  return object.get();
}

void TXNDeleteObject(TXNObject ref) {
  const auto object = Lock(ref);
  if (!object) return;
  // Detaches while the object is still in the table. The local reference keeps it alive past the
  // erase, and a caller further up that holds another one can finish with it.
  object->Attach(nullptr);
  Global<LiveObjects, kKeptForEver>().erase(ref);
}

OSStatus TXNAttachObjectToWindow(TXNObject object, WindowRef window) {
  if (!Lock(object)) return kParamErr;
  object->Attach(window);
  // Attach reports nothing, so its success is read back from the object. Detaching with a null
  // window succeeds when the object ends up without one.
  return object->window() == window ? kNoErr : kInvalidWindowRefErr;
}

bool TXNIsObjectAttachedToWindow(TXNObject object) { return Lock(object) && object->window(); }

bool TXNIsObjectAttachedToSpecificWindow(TXNObject object, WindowRef window) {
  // A null window gives false even for a detached object, as the first test needs a window.
  return TXNIsObjectAttachedToWindow(object) && object->window() == window;
}

void TXNSetTXNObjectControls(TXNObject object, TXNControlTag tag, bool on) {
  // Setting the value that is already there ends here and causes no redraw.
  if (!Lock(object) || TXNGetTXNObjectControls(object, tag) == on) return;
  if (tag == TXNControlTag::kVisibility) {
    object->visible = on;
    return;
  }
  (tag == TXNControlTag::kNoUserIO ? object->read_only : object->selectable) = on;
  object->Refresh();
}

bool TXNGetTXNObjectControls(TXNObject object, TXNControlTag tag) {
  if (!Lock(object)) return false;
  if (tag == TXNControlTag::kVisibility) return object->visible;
  return tag == TXNControlTag::kNoUserIO ? object->read_only : object->selectable;
}

void TXNEchoMode(TXNObject object, bool on) {
  if (!Lock(object) || object->IsEchoing() == on) return;
  object->SetEchoMode(on);
  object->Refresh();
}

void TXNSetBackground(TXNObject object, const RGBColor& color) {
  // Stores the colour in any case, and redraws if it differs from the old one.
  if (Lock(object) && std::exchange(object->background, color) != color) object->Refresh();
}

void TXNSetChangeHandler(TXNObject object, std::function<void()> handler) {
  if (Lock(object)) object->change_handler = std::move(handler);
}

void TXNSetRectBounds(TXNObject object, const Rect& view, TXNMargins margins) {
  if (Lock(object)) object->SetBounds(view, margins);
}

Rect TXNGetRectBounds(TXNObject object) { return Lock(object) ? object->view() : Rect{}; }

void TXNSetClipRegion(TXNObject object, const Region* region) {
  if (!Lock(object)) return;
  // Clearing first lets a null region lift the limit.
  object->clip.reset();
  if (region) object->clip.emplace(region);
}

void TXNDraw(TXNObject object) {
  if (Lock(object)) object->Draw();
}

void TXNFocus(TXNObject ref, bool focus) {
  const auto object = Lock(ref);
  if (!object) return;
  // Composed text is confirmed while the object still has the focus.
  if (!focus) object->ConfirmComposition();
  object->SetFocus(focus);
  object->Refresh();
}

bool TXNIsComposing(TXNObject object) { return Lock(object) && object->IsComposing(); }

void TXNClick(TXNObject object, const EventRecord& mouse_down) {
  if (!TXNIsObjectAttachedToWindow(object)) return;
  // GlobalToLocal takes no port, so the window's port has to be current before the point is
  // converted.
  const PortScope port(GetWindowPort(object->window()));
  object->TrackClick(GlobalToLocal(mouse_down.where), mouse_down.modifiers, mouse_down.when);
}

OSStatus TXNSetData(TXNObject ref, std::u16string_view text, TXNRange range) {
  return Edit(ref, [&](TextObject& object) {
    object.SetData(text, object.Resolve(range));
    return true;
  });
}

std::u16string TXNGetData(TXNObject object, TXNRange range) {
  // Copies the units, since a view would point into the object's own buffer and go stale with the
  // next edit.
  return Lock(object) ? std::u16string(object->text().View(object->Resolve(range))) : u"";
}

size_t TXNDataSize(TXNObject object) {
  return Lock(object) ? static_cast<size_t>(object->text().size()) * sizeof(char16_t) : 0;
}

void TXNSetSelection(TXNObject ref, TXNRange range) {
  // Goes through Edit to confirm composed text before the range is resolved. The status is
  // dropped, so a deleted object is passed over silently.
  Edit(ref, [&](TextObject& object) {
    object.Select(object.Resolve(range));
    return true;
  });
}

TXNRange TXNGetSelection(TXNObject object) {
  return Lock(object) ? object->Selection() : TXNRange{};
}

void TXNSelectAll(TXNObject object) { TXNSetSelection(object, kTXNWholeText); }

void TXNShowSelection(TXNObject object, bool show_end) {
  if (!Lock(object)) return;
  // Scrolls first, so that the refresh shows the new position.
  object->Reveal(show_end ? object->Selection().end : object->Selection().start);
  object->Refresh();
}

OSStatus TXNCut(TXNObject object) { return Edit(object, &TextObject::Cut); }
// Copying leaves the text alone, so it bypasses Edit: it neither confirms composed text nor
// redraws.
OSStatus TXNCopy(TXNObject object) { return Lock(object) && object->Copy() ? kNoErr : kParamErr; }
OSStatus TXNPaste(TXNObject object) { return Edit(object, &TextObject::Paste); }
OSStatus TXNClear(TXNObject object) { return Edit(object, &TextObject::Clear); }
bool TXNIsScrapPastable() { return GetScrapText().has_value(); }

void TXNUndo(TXNObject object) { Edit(object, &TextObject::Undo); }
void TXNRedo(TXNObject object) { Edit(object, &TextObject::Redo); }

OSStatus TXNSetTypeAttributes(TXNObject object, const TXNTypeAttributes& attributes,
                              TXNRange range) {
  if (!Lock(object)) return kParamErr;
  // Bypasses Edit too, so a change of style does not confirm text that is being composed.
  object->SetAttributes(attributes, object->Resolve(range));
  object->Refresh();
  return kNoErr;
}

TXNTypeAttributes TXNGetContinuousTypeAttributes(TXNObject object) {
  return Lock(object) ? object->ContinuousAttributes() : TXNTypeAttributes{};
}

int32_t TXNCountRunsInRange(TXNObject object, TXNRange range) {
  return Lock(object) ? object->text().CountRuns(object->Resolve(range)) : 0;
}

std::optional<TXNRunInfo> TXNGetIndexedRunInfoFromRange(TXNObject object, int32_t index,
                                                        TXNRange range) {
  // The count is 0 for a deleted object and for an empty range, so this one test covers both and
  // keeps RunAt within its runs. With 2 runs, indexes 0 and 1 pass.
  if (index < 0 || index >= TXNCountRunsInRange(object, range)) return std::nullopt;
  return object->text().RunAt(index, object->Resolve(range));
}

}  // namespace platform
