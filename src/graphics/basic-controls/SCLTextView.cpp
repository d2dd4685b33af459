/*
 * Wraps a text object of the toolbox's TXN engine in a view with a frame and a scroll bar. The
 * object holds the text, selection and styles, while the view keeps the font, colours and flags
 * from which CreateTextObject sets up a new object. SetWindow, Draw and a gain of focus go through
 * AttachToWindow, which binds the object to the window and replaces it when it belongs to another.
 * Changes of place reach the object through AdjustTextFrame, and most changes to the text or its
 * layout end in TextChanged.
 */
#include "graphics/basic-controls/SCLTextView.h"

#include <algorithm>

#include "app/windows/SCLWindow.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/basic-controls/SCLSlider.h"
#include "graphics/draw/SCLCoord.h"
#include "graphics/draw/SCLCursor.h"
#include "platform/draw/Theme.h"
#include "platform/windows/Windows.h"

SCL_DEFINE_CLASS(SCLTextView);

namespace {

using platform::TXNControlTag;

constexpr int16_t kDefaultFontSize = 12;
constexpr platform::RGBColor kDisabledTextColor = {0x8888, 0x8888, 0x8888};

constexpr float kFrameInset = 1;
constexpr float kTextInset = 3;
constexpr int kScrollBarWidth = 16;
// The right margin of 17 keeps the lines clear of the scroll bar, which is 16 wide.
constexpr platform::TXNMargins kTextMargins = {.left = 1, .right = kScrollBarWidth + 1};

constexpr OSType kCommandScrollText = FourCC("SCTX");

constexpr uint32_t kEmptyStreamVersion = 2;

// A size of 200 by 100 with an inset of 3 gives a rectangle at 3, 3 that is 194 wide and 94 high.
SCLRect Inside(SCLSize size, float inset) {
  return {inset, inset, size.width - 2 * inset, size.height - 2 * inset};
}

SCLWString Decoded(const char* bytes, int32_t length) {
  // The test on the length also keeps a negative one from becoming a huge size_t in the cast
  // below.
  if (!bytes || length <= 0) return {};
  return SCLWString(SCLString(std::string_view(bytes, static_cast<size_t>(length))));
}

std::unique_ptr<SCLObjStream> NewEmptyStream() {
  auto stream = std::make_unique<SCLObjStream>();
  stream->OpenNew(kEmptyStreamVersion);
  return stream;
}

// Turns the two numbers that stand for the system and application fonts into the family really in
// use; any other family is returned unchanged.
int16_t ActualFamily(int16_t family) {
  if (family == platform::kSystemFont) return platform::GetSysFont();
  return family == platform::kApplicationFont ? platform::GetAppFont() : family;
}

}  // namespace

// Life

std::unique_ptr<SCLFont> SCLTextView::NewDefaultFont() {
  auto font = std::make_unique<SCLFont>();
  font->Init(platform::kSystemFont, platform::kFacePlain, kDefaultFontSize, platform::kSrcCopy);
  return font;
}

void SCLTextView::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  AddScrollBar();
  SetRedrawWholeOnResize(true);
  SetFlag(kFlagOption, true);
  CreateTextObject();
}

void SCLTextView::Finalize() {
  // The object goes before the inherited clean-up, during which the methods that test text_object_
  // then do nothing.
  text_object_.reset();
  Inherited::Finalize();
}

void SCLTextView::AddScrollBar() {
  const SCLSize size = GetSize();
  // The bar takes the right edge over the full height: in a view 200 wide it starts at 184. The
  // resize modes below keep it at that edge and let it grow in height.
  auto bar = SCLNewView<SCLSlider>({size.width - kScrollBarWidth, 0, kScrollBarWidth, size.height});
  bar->SetEnabled(false);
  bar->SetResizeModes(SCLResizeMode::kMove, SCLResizeMode::kGrow);
  bar->SetTarget(this);
  bar->SetCommand(kCommandScrollText);
  // The flag is added to those the bar already has, which a plain assignment would drop.
  bar->SetFlags(bar->GetFlags() | kFlagTextScrollBar);
  scroll_bar_ = AddSubview(std::move(bar));
  ShowScrollBar(false);
}

void SCLTextView::ShowScrollBar(bool shown) {
  if (scroll_bar_) scroll_bar_->SetVisible(shown);
}

void SCLTextView::CreateTextObject() {
  // The reset releases any earlier object along with its text, so a caller that wants to keep the
  // text must fetch it first. A new object knows nothing of the view, which is why every setting
  // is given again below.
  text_object_.reset(platform::TXNNewObject(platform::kTXNWantVScrollBarMask |
                                            platform::kTXNDontDrawSelectionWhenInactiveMask));
  platform::TXNSetClipRegion(GetTXNObject(), GetVisibleRegion());
  AdjustTextFrame();
  const platform::RGBColor color = GetForeColor();
  SetTypeAttributes(font_.get(), &color, 0, kEnd);
  SetBackColor(GetBackColor());
  // The order matters: SetEditable(true) also sets selectable_, so the next line then passes true.
  // A view that is not editable keeps its own selectable setting.
  SetEditable(editable_);
  SetSelectable(selectable_);
}

void SCLTextView::AttachToWindow(bool visible) {
  const platform::WindowRef window = GetWindow() ? GetWindow()->GetCarbonWindow() : nullptr;
  // True when the object is bound to a window other than the view's present one. It is then
  // replaced by a new object rather than moved.
  const bool is_elsewhere = platform::TXNIsObjectAttachedToWindow(GetTXNObject()) &&
                            !platform::TXNIsObjectAttachedToSpecificWindow(GetTXNObject(), window);
  // A missing object is made only if there is a window to attach it to.
  if (is_elsewhere || (window && !text_object_)) {
    // Only the text as a string is carried over to the new object; font and colours come from the
    // view.
    const SCLWString text = GetAllText();
    CreateTextObject();
    SetText(text);
  }
  if (!window) return;
  platform::TXNAttachObjectToWindow(GetTXNObject(), window);
  platform::TXNSetTXNObjectControls(GetTXNObject(), TXNControlTag::kVisibility, visible);
}

// Text and selection

SCLWString SCLTextView::GetData(int32_t start, int32_t end) const {
  return platform::TXNGetData(GetTXNObject(), {start, end});
}

int32_t SCLTextView::GetTextLength() const {
  // The engine counts bytes and the view UTF-16 units, so 10 bytes are a length of 5. A character
  // outside the basic plane counts as two.
  return static_cast<int32_t>(platform::TXNDataSize(GetTXNObject()) / sizeof(char16_t));
}

void SCLTextView::SetData(const SCLWString& text, int32_t start, int32_t end) {
  // Without an object the text is dropped, not kept for later.
  if (!text_object_) return;
  platform::TXNSetData(GetTXNObject(), text.View(), {start, end});
  TextChanged();
}

void SCLTextView::Clear() {
  if (!text_object_) return;
  platform::TXNClear(GetTXNObject());
  TextChanged();
}

void SCLTextView::SetTextBytes(const char* bytes, int32_t length) {
  SetText(Decoded(bytes, length));
}

void SCLTextView::SetTextBytesWithStream(const char* bytes, int32_t length) {
  SetTextWithStream(Decoded(bytes, length), *NewEmptyStream());
}

void SCLTextView::InsertTextBytes(const char* bytes, int32_t length) {
  // With kSelection at both ends the new text replaces the selection, or goes in at the caret when
  // nothing is selected.
  SetData(Decoded(bytes, length), kSelection, kSelection);
}

void SCLTextView::InsertTextBytesWithStream(const char* bytes, int32_t length) {
  SetDataWithStream(Decoded(bytes, length), *NewEmptyStream(), kSelection, kSelection);
}

void SCLTextView::SetSelection(int32_t start, int32_t end) {
  if (!text_object_) return;
  platform::TXNSetSelection(GetTXNObject(), {start, end});
  TextChanged();
}

platform::TXNRange SCLTextView::GetSelection() const {
  return platform::TXNGetSelection(GetTXNObject());
}

void SCLTextView::ShowSelection() { platform::TXNShowSelection(GetTXNObject()); }

// Styles

void SCLTextView::SetTypeAttributes(const SCLFont* font, const platform::RGBColor* color,
                                    int32_t start, int32_t end) {
  if (!font && !color) return;
  platform::TXNTypeAttributes attributes;
  // This assignment replaces the whole structure, so the colour has to be put in after it. With no
  // font given, only the colour is set and the text keeps its fonts.
  if (font) attributes = platform::TXNAttributesOf(font->GetATSUStyle());
  if (color) attributes.color = *color;
  platform::TXNSetTypeAttributes(GetTXNObject(), attributes, {start, end});
}

void SCLTextView::SetATSUIStyle(const platform::FontSpec& style, int32_t start, int32_t end) {
  platform::TXNSetTypeAttributes(GetTXNObject(), platform::TXNAttributesOf(style), {start, end});
}

int32_t SCLTextView::CountStyleRuns() const {
  return platform::TXNCountRunsInRange(GetTXNObject());
}

void SCLTextView::GetStyleRun(int32_t index, SCLWString* text, SCLFont* font) const {
  const auto run = platform::TXNGetIndexedRunInfoFromRange(GetTXNObject(), index);
  // When there is no such run, text and font are left as the caller passed them.
  if (!run) return;
  if (font) {
    // Resolved so that the caller gets a real family, not the number that stands for the system or
    // application font.
    font->SetFontID(ActualFamily(run->font.family));
    font->SetSize(run->font.size);
    font->SetStyle(run->font.face);
  }
  if (text) *text = GetData(run->range.start, run->range.end);
}

void SCLTextView::SetBackColor(const platform::RGBColor& color) {
  Inherited::SetBackColor(color);
  platform::TXNSetBackground(GetTXNObject(), color);
}

void SCLTextView::SetForeColor(const platform::RGBColor& color) {
  Inherited::SetForeColor(color);
  // While the view is disabled the object gets grey, but the view has already stored the real
  // colour. Only the selection is coloured here, whereas CreateTextObject colours the whole text.
  SetTypeAttributes(nullptr, IsEnabled() ? &color : &kDisabledTextColor, kSelection, kSelection);
}

// Editing and the focus

void SCLTextView::SetEditable(bool editable) {
  editable_ = editable;
  // The engine's setting is the reverse of ours: it is on when the user may not edit.
  platform::TXNSetTXNObjectControls(GetTXNObject(), TXNControlTag::kNoUserIO, !editable);
  // Editing needs a selection. Turning editing off leaves the view selectable, so its text can
  // still be selected.
  if (editable) SetSelectable(true);
}

void SCLTextView::SetSelectable(bool selectable) {
  selectable_ = selectable;
  platform::TXNSetTXNObjectControls(GetTXNObject(), TXNControlTag::kSelectionState, selectable);
}

// A view that has stopped being selectable must still be able to give the focus up.
void SCLTextView::SetTextFocus(bool focus) {
  if (focus && !selectable_) return;
  // Recorded even when there is no object, since GetCursorAt also goes by it.
  has_text_focus_ = focus;
  if (!text_object_) return;
  if (focus && GetWindow()) {
    // One that was read from a stream may get the focus before it is first drawn.
    AttachToWindow(true);
    // Directs the user's typing to this window before the text object takes the focus within it.
    platform::SetUserFocusWindow(GetWindow()->GetCarbonWindow());
  }
  platform::TXNFocus(GetTXNObject(), focus);
}

void SCLTextView::ActivateChanged(bool active) {
  // The view stays the window's key focus while the window is inactive. Only the focus of the text
  // is taken away, and it comes back on activation.
  if (GetWindow() && GetWindow()->GetKeyFocus() == this) SetTextFocus(active);
  Inherited::ActivateChanged(active);
}

void SCLTextView::BeginTracking(SCLPoint /*start*/, SCLEventMessage& event) {
  // TXNClick follows the mouse itself until the button is released, selecting and scrolling as it
  // goes.
  platform::TXNClick(GetTXNObject(), event.GetEventRecord());
}

SCLCursor* SCLTextView::GetCursorAt(SCLPoint point) {
  SCLRect text_area = Inside(GetSize(), kTextInset);
  // The I-beam must not show over the scroll bar. In a view 200 wide the area runs from 3 to 181,
  // and the bar begins at 184.
  text_area.width -= kScrollBarWidth;
  if (has_text_focus_ && SCLPointInRect(point, text_area)) return SCLCursor::GetIBeamCursor();
  return Inherited::GetCursorAt(point);
}

// Place and drawing

void SCLTextView::AdjustTextFrame() {
  // The inherited set-up may work out the transform before there is a text object.
  if (!text_object_) return;
  // The object draws straight into the window, so its frame is given in window coordinates and has
  // to be set again whenever the view moves or changes size.
  const platform::Rect view = GetWindowCoord().RectToParentQDRect(Inside(GetSize(), kTextInset));
  platform::TXNSetRectBounds(GetTXNObject(), view, kTextMargins);
  TextChanged();
}

void SCLTextView::ComputeWindowTransform(const SCLCoord* parent_transform) {
  Inherited::ComputeWindowTransform(parent_transform);
  // Comes after the inherited call, because the frame is converted with the transform worked out
  // there.
  AdjustTextFrame();
}

void SCLTextView::ComputeVisibleRegion(const platform::Region* parent_region) {
  Inherited::ComputeVisibleRegion(parent_region);
  platform::TXNSetClipRegion(GetTXNObject(), GetVisibleRegion());
}

void SCLTextView::SetWindow(SCLWindow* window) {
  Inherited::SetWindow(window);
  AttachToWindow(window != nullptr);
}

void SCLTextView::Draw(const SCLRect& area) {
  Inherited::Draw(area);
  // A view read from a stream may have no object until now, and attaching makes one.
  AttachToWindow(true);
  platform::TXNDraw(GetTXNObject());
  // The frame is drawn after the text, 1 in from the edge and so 2 outside the text's own
  // rectangle.
  platform::DrawThemeEditTextFrame(
      GetWindowCoord().RectToParentQDRect(Inside(GetSize(), kFrameInset)),
      platform::ThemeStateFor(IsEnabled()));
  DidDraw();
}
