// Shortcuts for controls, views, messages and lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "foundation/object/SCLSender.h"
#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"

class SCLControl;
class SCLList;
class SCLMessageHandler;
class SCLObjStream;
class SCLTextField;
class SCLUndoManager;
class SCLUserMessage;
class SCLView;

// Controls and fields

void SetControlTitleIfChanged(SCLControl& control, const SCLWString& title);
void SetControlTitleIfChanged(SCLControl& control, const SCLString& title);
void ClearControlTitle(SCLControl& control);
SCLString GetControlNarrowString(SCLControl& control);

// The text with full-width forms folded to ASCII. With `write_back` the field shows it so.
SCLWString GetFieldText(SCLTextField& field, bool write_back);
SCLString GetFieldNarrowText(SCLTextField& field, bool write_back);

// The field's number, or the fallback when that is out of range. With `correct` the field then
// shows the fallback, and `beep` tells the user.
int32_t ClampFieldValue(int32_t minimum, int32_t maximum, int32_t fallback, SCLTextField& field,
                        bool correct, bool beep);

// Views

bool IsViewWindowVisible(const SCLView& view);
// The view may be null.
void LocalToGlobalIfView(SCLPoint& point, const SCLView* view);
// Answers whether the mouse is over a part of the view that shows. Unless the view has no window,
// `point` becomes the mouse's place in the view's coordinates either way.
bool SCLGetMouseInView(const SCLView& view, SCLPoint& point);

// Asks whether to replace the item of that name or, without a name, several items.
bool AskReplace(const SCLWString& name);
bool AskReplace(const SCLString& name);

// Messages. A target may be kRoutedTarget.

// Queues the command for the event loop.
void PostControlMessage(SCLSender sender, SCLObject* target, OSType command);
// Sends a query, and answers the sender that the target has left in it; none if it is unhandled.
SCLSender QueryControlMessage(SCLSender sender, SCLObject* target, OSType command);
std::unique_ptr<SCLUserMessage> NewUserMessage(OSType command, const SCLWString& text,
                                               intptr_t text_value, SCLMessageHandler* receiver);

// Undo

// The last action of the current undo manager when it can be redone no further and was sent to
// the receiver with that command and text: a new step then joins it. Otherwise a new action,
// which `created` holds. Either way the answer is the action to fill in.
SCLUserMessage* FindOrCreateUndoMessage(SCLMessageHandler* receiver, OSType command,
                                        const SCLWString& text, intptr_t text_value,
                                        std::unique_ptr<SCLUserMessage>& created);
// The same, whatever the last action's text.
SCLUserMessage* FindOrCreateUndoMessageByCommand(SCLMessageHandler* receiver, OSType command,
                                                 const SCLWString& text, intptr_t text_value,
                                                 std::unique_ptr<SCLUserMessage>& created);
// Has the receiver do a new action, recorded by the given undo manager or else by the current
// one. False when there is none.
bool PostUndoableAction(SCLMessageHandler* receiver, OSType command, const SCLWString& text,
                        intptr_t text_value, SCLUndoManager* manager);
// Makes the manager the current one until the matching pop.
void PushUndoManager(SCLUndoManager* manager);
void PopUndoManager();

// Lists and streams

std::unique_ptr<SCLList> NewObjectList();
// Makes the list if there is none. Answers the item's index.
int32_t AppendToList(std::unique_ptr<SCLList>& list, SCLObject* item);

// Whatever holds data of several types, as a drag item does.
class SCLDataSource {
 public:
  virtual ~SCLDataSource() = default;
  virtual int32_t GetDataSize(OSType type) = 0;
  virtual bool GetData(OSType type, std::span<std::byte> buffer) = 0;
};

// A stream over a copy of the data. Null when there is none of that type.
std::unique_ptr<SCLObjStream> NewObjectStreamFromData(SCLDataSource& source, OSType type);
