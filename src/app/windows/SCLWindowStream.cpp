// A window's stored form.
#include <algorithm>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLButton.h"
#include "foundation/localisation/SCLZStringDict.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLHiddenHost.h"
#include "graphics/views/SCLStoredTitle.h"
#include "graphics/views/SCLView.h"

using namespace platform;

namespace {

// The stream versions from which a window has each of these.
constexpr uint32_t kVersionInitiallyVisible = 1;
// Write and Read test the same constants at the same places, so a stream of version 12 holds a
// localisable title, the key fields and the placement pair but no minimum width. A new field needs
// its own constant and a matching test in both methods.
constexpr uint32_t kVersionName = 2;
constexpr uint32_t kVersionKeys = 3;
constexpr uint32_t kVersionPlainVisibility = 7;
constexpr uint32_t kVersionAutoPlacement = 8;
constexpr uint32_t kVersionLocalizedTitle = 12;
constexpr uint32_t kVersionMinimumWidth = 25;

// An editor of descriptions takes them as they are stored.
bool IsReadForUse() {
  // Without an application object the answer is false: the hidden host's ID then gets no special
  // treatment, and a stored width text is read but not applied.
  SCLApplication* application = SCLApplication::Get();
  return application && !application->KeepsAllModules();
}

}  // namespace

void SCLWindow::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  const uint32_t version = stream.GetVersion();
  stream.WriteQDRect(GetWindowBounds(window_));
  WriteTitle(stream);
  stream.WriteULong(kind_);
  stream.WriteShort(static_cast<int16_t>(GetLayer()));
  stream << limits_.minimum << limits_.maximum;
  stream.WriteBool(hides_on_deactivate_);
  stream.WriteBool(visible_);
  stream.WriteBool(hilited_);
  stream.WriteObject(root_view_.get());
  stream.WriteObject(key_focus_.get());
  stream.WriteObject(cursor_.get());
  stream.WriteObject(handler_.get());

  if (version >= kVersionInitiallyVisible) stream.WriteBool(initially_visible_);
  if (version >= kVersionName) stream.WriteCString(name_);
  if (version >= kVersionKeys) {
    stream.WriteObject(key_target_.get());
    stream << key_command_ << key_options_;
    stream.WriteObject(cancel_button_.get());
    stream.WriteObject(default_button_.get());
  }
  if (version >= kVersionAutoPlacement) {
    stream.WriteBool(auto_placement_);
    stream.WriteBool(upper_third_placement_);
  }
  // Later additions follow the older fields, so the part that an earlier version knows keeps its
  // layout.
  if (version >= kVersionMinimumWidth) WriteMinimumWidth(stream);
}

void SCLWindow::WriteTitle(SCLObjStream& stream) const {
  const SCLString title(GetTitle());
  if (stream.GetVersion() >= kVersionLocalizedTitle) {
    stream << MakeZString(SCLString("window"), title);
  } else {
    stream.WriteCString(title);
  }
}

// As a localisable text, so that a translation can make room for itself.
void SCLWindow::WriteMinimumWidth(SCLObjStream& stream) const {
  const SCLWString& key_start = SCLZStringDict::GetNamespace();
  const SCLWString title = GetTitle();
  SCLWString literal;
  // With no minimum, title or namespace the literal stays empty but is still written, because
  // ReadMinimumWidth takes one string from any stream of this version. Otherwise a namespace App,
  // a title Tools and a width of 240 give "$$$/App/MacMinimumWidth/Tools=240", with the quotation
  // marks as part of the text.
  if (limits_.minimum.width != 0 && !title.IsEmpty() && !key_start.IsEmpty()) {
    literal = SCLFormat(u"\"$$$/%s/MacMinimumWidth/%s=%d\"", key_start, title,
                        Truncate(limits_.minimum.width));
  }
  stream << literal;
}

void SCLWindow::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  const uint32_t version = stream.GetVersion();
  // Bounds, title and stored visibility wait in locals: the first two until ReadWindowRef has run,
  // the last until the handler is known.
  const Rect bounds = stream.ReadQDRect();
  const SCLWString title = SCLReadTitle(stream);
  kind_ = stream.ReadULong();
  layer_ = static_cast<SCLWindowLayer>(stream.ReadShort());
  stream >> limits_.minimum >> limits_.maximum;
  hides_on_deactivate_ = stream.ReadBool();
  const bool stored_visible = stream.ReadBool();
  hilited_ = stream.ReadBool();

  // If this leaves no window, reading still goes on to the end of the record, which keeps the
  // stream in step for whatever follows; the damage is marked last.
  ReadWindowRef(bounds);
  SetTitle(title);
  if (window_) SetPortWindowPort(window_);
  ReadObjects(stream);
  // This has to follow ReadObjects, both for the order of the fields and because it looks at
  // handler_.
  const bool visible = ReadVisibility(stream, stored_visible);
  if (version >= kVersionName) SetName(stream.ReadCString());
  if (version >= kVersionKeys) ReadKeyFields(stream);
  if (version >= kVersionAutoPlacement) {
    auto_placement_ = stream.ReadBool();
    upper_third_placement_ = stream.ReadBool();
  }
  if (version >= kVersionMinimumWidth) ReadMinimumWidth(stream);

  // A record that asks for a visible window is not listed when there is no window to show.
  SetListed(visible && window_);
  FinishBuilding();
  // Whoever loads the description then discards it, with this window.
  if (!window_) stream.MarkDamaged();
}

void SCLWindow::AfterReadAll() {
  Inherited::AfterReadAll();
  NoteStoredMargins();
}

void SCLWindow::ReadWindowRef(const Rect& bounds) {
  const SCLWindowStyle style = SettleStyle();
  // In use, this ID takes the hidden host's window and ignores the stored bounds; borrows_window_
  // records that the window is not this object's own.
  if (GetID() == kHiddenHostID && IsReadForUse()) {
    window_ = SCLGetHiddenHostWindow();
    borrows_window_ = true;
  } else if (style.frameless && SCLIsKindOf(this, "VrToolbarWindow")) {
    window_ = CreateCarbonWindow(kFloatingWindowClass,
                                 kWindowCloseBoxAttribute | kWindowSideTitlebarAttribute, bounds);
  } else {
    window_ = CreateStyledWindow(style, bounds);
  }
}

void SCLWindow::ReadObjects(SCLObjStream& stream) {
  // The root view and the cursor are read as owned objects, the key focus and the handler as mere
  // references. The order is that of Write.
  root_view_ = stream.ReadOwnedObject<SCLView>();
  // A record without a root view gets a fresh one over the content area, since code such as
  // FindWheelSlider uses root_view_ without testing it.
  if (!root_view_) CreateRootView(GetContentRect());
  key_focus_ = stream.ReadObject<SCLMessageHandler>();
  cursor_ = stream.ReadOwnedObject<SCLCursor>();
  handler_ = stream.ReadObject<SCLMessageHandler>();
}

bool SCLWindow::ReadVisibility(SCLObjStream& stream, bool visible) {
  const uint32_t version = stream.GetVersion();
  // Version 0 has no separate flag, so the window's stored visibility stands in for it.
  initially_visible_ = version >= kVersionInitiallyVisible ? stream.ReadBool() : visible;
  // Before version 7 the flag counts the other way round for a window with a handler: in version 6
  // a stored true makes such a window initially hidden, and without a handler it stays visible.
  if (version < kVersionPlainVisibility && handler_) initially_visible_ = !initially_visible_;
  return initially_visible_;
}

void SCLWindow::ReadKeyFields(SCLObjStream& stream) {
  key_target_ = stream.ReadObject<SCLMessageHandler>();
  stream >> key_command_ >> key_options_;
  cancel_button_ = stream.ReadObject<SCLButton>();
  default_button_ = stream.ReadObject<SCLButton>();
}

void SCLWindow::ReadMinimumWidth(SCLObjStream& stream) {
  SCLWString text;
  stream >> text;
  // The text is taken from the stream before this test, so an unused one does not shift what
  // follows.
  if (text.IsEmpty() || !IsReadForUse()) return;
  text.Localize();
  if (const auto width = static_cast<float>(text.ToLong()); width > 0) {
    // The maximum is raised along with the minimum so that the two never cross: a localised 300
    // over limits of 240 and 280 makes both 300. A result of 0 or less leaves the stored limits
    // alone.
    limits_.minimum.width = width;
    limits_.maximum.width = std::max(limits_.maximum.width, width);
  }
}
