#pragma once

#include <cstdint>
#include <memory>

#include "browser/SCLFinderViewHandler.h"

class SCLControlMsg;
class SCLIcon;

// Forwarded callbacks of a generic handler: the commands that its delegate answers.
inline constexpr OSType kCommandViewAwoke = FourCC("Awok");
inline constexpr OSType kCommandGetCellData = FourCC("VGCd");
inline constexpr OSType kCommandLoadChildren = FourCC("VRbC");
inline constexpr OSType kCommandDeleteObject = FourCC("VDlO");
inline constexpr OSType kCommandOpenContainer = FourCC("VOPc");
inline constexpr OSType kCommandDropFinished = FourCC("Chg ");
inline constexpr OSType kCommandSelectionChanged = FourCC("VSeC");
inline constexpr OSType kCommandObjectClicked = FourCC("VSlC");
inline constexpr OSType kCommandObjectDoubleClicked = FourCC("VDlC");
inline constexpr OSType kCommandGetViewCursor = FourCC("VGtC");
inline constexpr OSType kCommandCanAcceptDrag = FourCC("VCDr");
inline constexpr OSType kCommandViewDrop = FourCC("VDrD");
inline constexpr OSType kCommandAddDragData = FourCC("VAdD");
inline constexpr OSType kCommandSendDragData = FourCC("VDrS");
inline constexpr OSType kCommandDeleteSelection = FourCC("Dele");
inline constexpr OSType kCommandPreDelete = FourCC("VPDl");

// What a delegate gets, through the sender of 'VGCd', and fills in: the text and the icon.
struct SCLGenericCellRecord {
  SCLFinderViewHandler* handler = nullptr;
  SCLFinderObject* object = nullptr;
  int32_t column = -1;
  const char16_t* text = nullptr;
  SCLIcon* icon = nullptr;
};

// Drives a browser view from any message handler: chosen callbacks become commands to a delegate,
// which reads the details of the call back from this handler while it answers. A query and its
// action share a code; the query's message has its flag set.
class SCLGenericViewHandler : public SCLFinderViewHandler {
  SCL_CLASS(SCLGenericViewHandler, SCLFinderViewHandler);

 public:
  using SCLFinderViewHandler::CanAcceptDrag;
  using SCLFinderViewHandler::GetCellData;

  void Init() override;
  void Finalize() override;

  void ViewAwoke(SCLFinderView* view) override;
  bool HandleViewMessage(SCLFinderView* view, SCLMessage& message) override;
  bool GetCellData(SCLFinderView* view, SCLFinderObject* object, int32_t column, SCLWString& text,
                   SCLFont*& font, SCLIcon*& icon) override;
  bool RenameObject(SCLFinderView* view, SCLFinderObject* object, const SCLWString& name) override;
  bool LoadChildren(SCLFinderView* view, SCLFinderObject* container) override;
  int16_t DeleteObject(SCLFinderView* view, SCLFinderObject* object, bool flag) override;
  bool CanOpenContainer(SCLFinderView* view, SCLFinderObject* object,
                        SCLFinderObject* new_parent) override;
  bool OpenContainer(SCLFinderView* view, SCLFinderObject* object,
                     SCLFinderObject* new_parent) override;
  void ViewDropFinished(SCLFinderView* view) override;
  void SelectionChanged(SCLFinderView* view, SCLList& selection) override;
  void ObjectClicked(SCLFinderView* view, SCLFinderObject* object, SCLEventMessage*) override;
  void ObjectDoubleClicked(SCLFinderView* view, SCLFinderObject* object, SCLEventMessage*) override;
  SCLCursor* GetViewCursor(SCLFinderView* view, SCLFinderObject* object,
                           SCLEventMessage* event) override;
  bool CanAcceptDrag(SCLFinderView* view, SCLDragMessage& message) override;
  bool ViewDrop(SCLFinderView* view, SCLDragMessage& message, SCLFinderObject* target) override;
  bool CanAddDragData(SCLFinderView* view, SCLDragMgrMsg& message) override;
  void AddDragData(SCLFinderView* view, SCLDragMgrMsg& message, SCLFinderObject* object,
                   SCLList& records) override;
  void DragFinished(SCLFinderView* view) override;
  bool CanSendDragData(SCLFinderView* view) override;
  int16_t SendDragData(SCLFinderView* view, SCLObjectToken item, OSType flavor, int16_t volume,
                       int32_t folder, SCLList& records) override;

  // Runs Init, then keeps the delegate, which is not owned.
  virtual void SetDelegate(SCLMessageHandler* delegate);
  virtual bool AskDelegate(OSType code);
  virtual bool SendToDelegate(OSType code, bool query);
  virtual bool SendDeleteCommand(SCLFinderView* view);
  virtual bool CanDeleteObject(SCLFinderView* view, SCLFinderObject* object, bool flag);
  virtual bool SendPreDelete(SCLFinderView* view);

  // What the delegate reads while it answers.
  virtual OSType GetFlavor() const { return flavor_; }
  virtual SCLFinderView* GetView() const { return view_; }
  // The row; for 'VAdD' the drag message; for 'VDrS' the object of the drag item's token.
  virtual SCLObject* GetObject() const { return object_; }
  // The new parent of 'VOPc'.
  virtual SCLFinderObject* GetOpenFlag() const { return open_parent_; }
  virtual void SetResultValue(intptr_t value) { result_value_ = value; }
  virtual int32_t GetColumn() const { return column_; }
  virtual SCLMessage* GetDrag() const { return drag_; }
  virtual void GetDropLocation(int16_t& volume, int32_t& folder) const;
  virtual SCLList* GetList() const { return list_; }
  virtual bool GetDeleteFlag() const { return delete_flag_; }
  virtual void SetResultCode(int16_t code) { result_code_ = code; }

  SCLMessageHandler* GetDelegate() const { return delegate_; }
  intptr_t GetResultValue() const { return result_value_; }

 private:
  void ClearParameters();

  SCLMessageHandler* delegate_ = nullptr;
  std::unique_ptr<SCLControlMsg> command_message_;
  std::unique_ptr<SCLControlMsg> query_message_;
  SCLFinderView* view_ = nullptr;
  SCLObject* object_ = nullptr;
  SCLFinderObject* open_parent_ = nullptr;
  intptr_t result_value_ = 0;
  SCLMessage* drag_ = nullptr;
  int16_t result_code_ = 0;
  int16_t drop_volume_ = -1;
  int32_t drop_folder_ = -1;
  int32_t column_ = -1;
  SCLList* list_ = nullptr;
  bool delete_flag_ = false;
  OSType flavor_ = 0;
};
