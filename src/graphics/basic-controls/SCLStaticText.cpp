/*
 * Shows a text cell as a label, with the cell keeping the text and its layout while the control
 * decides about the mouse and the background. InitWithText passes its text to CreateCell through
 * initial_text_. A target switches the mouse on, and the end of tracking then sends the command.
 */
#include "graphics/basic-controls/SCLStaticText.h"

#include "controls/cells/SCLTextCell.h"
#include "foundation/streams/SCLObjStream.h"

SCL_DEFINE_CLASS(SCLStaticText);

void SCLStaticText::InitWithText(const SCLRect& frame, const SCLWString& text) {
  // The text is stored before the inherited initialisation, because CreateCell takes it from here.
  initial_text_ = text;
  Inherited::InitWithFrame(frame);
  SetRedrawMark(true);
  // This also undoes what an earlier SetTarget did, so the target has to be set after the
  // initialisation.
  SetAcceptsMouse(false);
}

void SCLStaticText::InitWithText(const SCLRect& frame, const char* text) {
  InitWithText(frame, SCLWString(SCLString(text)));
}

void SCLStaticText::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SetRedrawMark(true);
  if (stream.GetVersion() < kFirstVersionWithMouseFlag) SetAcceptsMouse(false);
  // The target is looked at last, so a label from a version 7 stream is first switched off and
  // then on again if it has one. From version 8 on, a label without a target keeps the flag it was
  // read with.
  if (GetTarget()) SetAcceptsMouse(true);
}

std::unique_ptr<SCLCell> SCLStaticText::ReadCell(SCLObjStream& stream) {
  return stream.ReadOwnedObject<SCLTextCell>();
}

std::unique_ptr<SCLCell> SCLStaticText::CreateCell() {
  auto cell = std::make_unique<SCLTextCell>();
  cell->InitWithText(initial_text_, this);
  return cell;
}

SCLTextCell& SCLStaticText::GetTextCell() const { return static_cast<SCLTextCell&>(*GetCell()); }

void SCLStaticText::SetWraps(bool wraps) { GetTextCell().SetWraps(wraps); }
bool SCLStaticText::Wraps() const { return GetTextCell().Wraps(); }

void SCLStaticText::SetTruncation(SCLTruncation truncation) {
  GetTextCell().SetTruncation(truncation);
}

SCLTruncation SCLStaticText::GetTruncation() const { return GetTextCell().GetTruncation(); }

void SCLStaticText::SetJustification(SCLAlignment alignment) {
  GetTextCell().SetAlignment(alignment);
}

SCLAlignment SCLStaticText::GetJustification() const { return GetTextCell().GetAlignment(); }

void SCLStaticText::SetTarget(SCLMessageHandler* target) {
  Inherited::SetTarget(target);
  // A null target leaves the mouse setting as it is.
  if (target) SetAcceptsMouse(true);
}

void SCLStaticText::Draw(const SCLRect& area) {
  // The parent's background has to come first, or it would cover the text.
  DrawParentBackground();
  Inherited::Draw(area);
}

// Without its background, the new text would land on top of the old one.
void SCLStaticText::DrawNow() { IsNoErase() ? Redraw() : Inherited::DrawNow(); }

void SCLStaticText::EndTracking(SCLPoint /*start*/, SCLPoint /*current*/, SCLPoint /*previous*/,
                                SCLEventMessage&) {
  // The place of the release is not looked at, and the cell is not told. The handler may delete
  // the control, so nothing follows the call.
  SendCommand();
}
