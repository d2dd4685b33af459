#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/application/SCLOwnedObjects.h"
#include "foundation/containers/SCLList.h"
#include "foundation/object/SCLMessageHandler.h"
#include "foundation/system/SCLGeometry.h"
#include "foundation/system/SCLThreads.h"
#include "foundation/text/SCLWString.h"
#include "platform/widgets/Printing.h"
#include "platform/windows/Events.h"

namespace platform {
struct FSSpec;
struct MenuChoice;
}  // namespace platform

class SCLCursor;
class SCLDocument;
class SCLDragMgrMsg;
class SCLFileAcc;
class SCLFileSpec;
class SCLLocStrings;
class SCLMenu;
class SCLMenuBar;
class SCLMessageQueue;
class SCLPrefSpace;
class SCLResourceLayer;
class SCLView;
class SCLWindow;

// An object description: a 16-bit value, the main object, and the lists of windows, menus and other
// objects. The application's own has the value 0.
inline constexpr OSType kObjectDescriptionType = FourCC("OBJD");
inline constexpr int16_t kApplicationDescriptionID = 128;

// The application's own commands.
inline constexpr OSType kCommandBeep = FourCC("BEEP");
inline constexpr OSType kCommandPreferences = FourCC("PREF");
inline constexpr OSType kCommandDoNothing = FourCC("YSHT");

// The commands that it passes on to the colour picker.
inline constexpr OSType kCommandChooseColor = FourCC("CCHO");
inline constexpr OSType kCommandColorPickerInterface = FourCC("CCUI");
inline constexpr OSType kCommandColorPickerColors = FourCC("COLs");
inline constexpr OSType kCommandColorPickerRegister = FourCC("CREG");
inline constexpr OSType kCommandColorPickerSet = FourCC("CSET");
inline constexpr OSType kCommandColorPickerPreferences = FourCC("CoPR");

// What is broadcast, in this order, with the application as the sender.
inline constexpr OSType kBroadcastAppWillStart = FourCC("AWIN");
inline constexpr OSType kBroadcastAppDidStart = FourCC("ADIN");
inline constexpr OSType kBroadcastAppRunning = FourCC("AWLY");
inline constexpr OSType kBroadcastAppWillTerminate = FourCC("AWTE");
inline constexpr OSType kBroadcastAppDidTerminate = FourCC("ADTE");
inline constexpr OSType kBroadcastAppTearDown = FourCC("ApTR");

enum class SCLRunState : int32_t {
  kNotStarted = 0,
  kRunning = 1,
  kModal = 2,
  kModalEnded = 3,
  kQuitRequested = 4,
};

// A kind of document that the application can create and open.
struct SCLDocumentType {
  OSType file_type = 0;
  OSType new_command = 0;
  int16_t description_id = 0;  // The 'OBJD' whose main object is the document.
  bool new_at_launch = false;
  std::array<uint8_t, 31> further_bytes{};  // Stored, and otherwise unused.

  friend bool operator==(const SCLDocumentType&, const SCLDocumentType&) = default;
};

// Names the class of the message that carries an Apple event. Either code may be the wildcard.
struct SCLAEVTClassEntry {
  OSType event_class = 0;
  OSType event_id = 0;
  std::string class_name;  // At most 255 characters are stored.
  bool install = false;    // Whether the application installs a handler for such events.

  friend bool operator==(const SCLAEVTClassEntry&, const SCLAEVTClassEntry&) = default;
};

// What EndModalSession needs to undo BeginModalSession.
struct SCLModalSession {
  SCLRunState previous_state = SCLRunState::kNotStarted;
  SCLWeakRef<SCLWindow> previous_window;
  int32_t previous_result = 0;
  bool was_visible = false;
};

// The root handler of a user interface. It runs the event loop and modal windows, routes the
// messages that have no receiver, and gets the commands that no window takes. SCLLibrary.h starts
// and stops it, inside a host that has a loop of its own or as a standalone program.
//
// Handlers, targets and windows are borrowed; one that is deleted drops out by itself.
class SCLApplication : public SCLMessageHandler {
  SCL_CLASS(SCLApplication, SCLMessageHandler);

 public:
  static constexpr OSType kID = FourCC("APPL");

  SCLApplication();

  // Null while the library is not initialised.
  static SCLApplication* Get();

  static bool IsStandalone();
  static void SetStandalone(bool standalone);
  // The name of the main bundle's executable.
  static const SCLWString& GetApplicationName();
  // Empty when no module files are looked for.
  static const SCLWString& GetModulesFolderName();
  static SCLResourceLayer* GetMainResourceLayer();
  // Whether RunModal also makes the toolbox block the host's other windows.
  static void SetUseAppModalState(bool use);
  // False without an application.
  static bool IsFrontProcess();
  static SCLWString GetUserName();

  // The application's own string tables, and those in use, which a module may have replaced.
  static SCLLocStrings* GetAppLocStrings();
  static SCLLocStrings* GetCurrentLocStrings();
  static void SetCurrentLocStrings(SCLLocStrings* tables);

  void Init() override;
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

  // ---- Start and end ----

  virtual bool MayStart() { return true; }
  virtual void OnStart() {}
  virtual void OnTerminate() {}
  // Asked about each module file that is enabled.
  virtual bool ShouldLoadModule(const SCLWString& /*file_name*/) { return true; }
  // True only in an application that edits resource descriptions.
  virtual bool KeepsAllModules() { return false; }

  SCLRunState GetState() const { return state_; }
  OSType GetCreator() const { return creator_; }
  SCLMenuBar* GetMenuBar();
  bool GetOptionFlag() const { return option_flag_; }
  void SetOptionFlag(bool flag) { option_flag_ = flag; }

  // ---- Object descriptions ----

  // Reads the three lists that follow the application in its description, and ends the read pass.
  virtual void ReadContents(SCLObjStream& stream);
  // What was read then, as far as it still lives. The application owns whatever is added.
  SCLOwnedObjects<SCLWindow>& GetWindows() { return windows_; }
  SCLOwnedObjects<SCLMenu>& GetMenus() { return menus_; }
  SCLOwnedObjects<SCLObject>& GetObjects() { return objects_; }

  // The main object of a description; null when that is missing or damaged. Listed objects that
  // nobody owns live until they are deleted, or as long as the application.
  virtual std::unique_ptr<SCLObject> CreateObjectFromResource(int16_t id);
  // Reads a description and shows its visible windows. The caller must delete what it gets in the
  // lists that it passes; the rest lives on as above. False when it is missing or damaged.
  virtual bool LoadObjectsFromResource(int16_t id, SCLList* windows, SCLList* objects = nullptr,
                                       SCLList* menus = nullptr);

  // ---- Preferences ----

  // With an empty name the preferences are not stored.
  virtual void SetPrefsFileName(const SCLWString& name);
  SCLWString GetPrefsFileName() const { return prefs_file_name_; }
  virtual void LoadPreferences();
  virtual platform::OSErr SavePreferences();
  SCLPrefSpace* GetPrefSpace() const { return pref_space_.get(); }

  // ---- Printing ----

  // The page format that every job shares. On first use it is the one kept in the preferences, or
  // else the defaults. The application owns it; whoever changes it calls KeepPageFormat.
  virtual platform::OSStatus GetPageFormat(platform::PMPageFormat*& format);
  // Keeps the page format in the preferences, for the next run.
  void KeepPageFormat();
  // Runs the page-setup dialog on the shared page format.
  virtual void RunPageSetup();

  // ---- The event loop ----

  virtual int32_t Run() { return EventLoop(); }
  // Answers 0 once the application quits, or the display is lost.
  virtual int32_t EventLoop();
  // One pass of that loop: idle time, posted and queued messages, then one event.
  void RunLoopPass();
  // Waits for an event. True when a filter or a contextual menu has consumed it.
  virtual bool GetNextEvent(platform::EventRecord& event);
  // False as soon as one refuses.
  virtual bool CloseAllDocuments();

  // Idle handlers get HandleIdle on every pass; one that is added twice gets it twice.
  virtual void AddIdleHandler(SCLObject* handler);
  virtual void RemoveIdleHandler(SCLObject* handler);
  virtual bool HasIdleHandler(const SCLObject* handler) const;
  virtual void SendIdleMessages();

  // Gives the handler a queue that other threads may fill for as long as the application lives.
  // Every loop delivers its pairs to HandleQueuedMessage.
  bool RegisterMessageQueue(SCLMessageHandler* handler);
  // Null for a handler that has none.
  SCLMessageQueue* GetMessageQueue(const SCLMessageHandler* handler);
  void ServeMessageQueues();

  virtual void AdjustCursor(const platform::EventRecord& event);
  virtual SCLCursor* GetCursorForEvent(const platform::EventRecord& event);
  // The cursor where no window has one; null is the arrow.
  virtual void SetDefaultCursor(SCLCursor* cursor);

  // ---- Modal windows ----
  // Runs and sessions nest. Posted messages wait until the outermost has ended. One that ends by a
  // quit request, the loss of the display or the deletion of its window answers 0.

  // Shows the window, runs it until EndModal, hides it and answers the result.
  virtual int32_t RunModal(SCLWindow* window);
  // Does nothing unless a run or session is going on.
  virtual void EndModal(int32_t result);
  virtual SCLModalSession BeginModalSession(SCLWindow* window);
  // Handles at most one event, and answers whether the session goes on. It does not wait for the
  // event unless `may_sleep`, which is for callers that have nothing else to do.
  virtual bool ModalSessionStep(bool may_sleep = false);
  virtual int32_t EndModalSession(const SCLModalSession& session);
  virtual SCLWindow* GetModalWindow() const;

  // ---- Messages ----

  // Offers the message to the modal window, or else to the active floating window and the active
  // window, and then to the application.
  virtual bool RouteMessage(SCLMessage& message);
  // Queues the message for the event loop. The target may be kRoutedTarget.
  virtual void PostMessage(std::unique_ptr<SCLMessage> message, SCLObject* target);
  virtual void DispatchPostedMessages();
  // Drops those to or from the object, and answers whether there were any.
  virtual bool RemovePostedMessages(const SCLObject* handler);

  // Filters see every event record first, in the order in which they were added.
  virtual void AddEventFilter(SCLMessageHandler* filter);
  virtual void RemoveEventFilter(SCLMessageHandler* filter);

  // ---- Events ----

  virtual void DispatchEvent(const platform::EventRecord& event);
  virtual void DoMouseDown(const platform::EventRecord& event);
  virtual void DoMenuCommand(platform::MenuChoice choice, const platform::EventRecord& event);
  virtual void DoUpdateEvent(const platform::EventRecord& event);
  virtual void DoOtherEvent(const platform::EventRecord& event);
  virtual void DoOSEvent(const platform::EventRecord&) {}

  // The handler through which an object gets Carbon events, each in an SCLCarbonEvent. With
  // kRoutedTarget they go to the window that has the user focus.
  //
  //   platform::InstallEventHandler(target, types, SCLApplication::GetEventHandlerUPP(this));
  static platform::EventHandler GetEventHandlerUPP(SCLObject* receiver);
  virtual void InstallEventHandlers();

  bool HandleApplicationEvent(SCLCarbonEvent& event) override;
  bool HandleCommandEvent(SCLCarbonEvent& event) override;
  bool HandleServiceEvent(SCLCarbonEvent& event) override;

  virtual void Resume();
  virtual void OnResume() {}
  virtual void Suspend();

  // Those of the event that is being handled, and of the last that GetNextEvent took.
  virtual platform::EventModifiers GetCurrentKeyModifiers() const;
  platform::EventModifiers GetLastModifiers() const { return last_modifiers_; }

  // ---- Screens ----

  // Where windows belong on the screen that holds the global point; nothing off the screens.
  virtual std::optional<SCLRect> GetScreenBounds(SCLPoint global) const;
  virtual SCLRect GetMainScreenBounds() const;

  // ---- Drags ----

  // Installs or removes the handlers that serve every window that has none of its own.
  static void InstallDragHandlers(bool install);
  // The view, window, window's handler or application that accepts the drag there, or null.
  virtual SCLMessageHandler* FindDropTarget(SCLPoint global, SCLDragMessage& message, OSType kind);
  // Tracks the drag of a view's outline, all in global coordinates. It does so, and answers an
  // object, only in an application that edits resource descriptions.
  virtual SCLObject* NullQueryHook(const platform::Region* /*outline*/, SCLPoint /*start*/,
                                   SCLPoint /*offset*/, SCLView&) {
    return nullptr;
  }
  // Runs an outgoing drag. False when the user cancelled it.
  virtual bool TrackDrag(SCLDragMgrMsg& message);

  // ---- Commands ----

  bool DoNew(SCLControlMsg& message) override;
  bool DoOpen(SCLControlMsg& message) override;
  bool DoQuit(SCLControlMsg& message) override;
  bool DoUndo(SCLControlMsg& message) override;
  bool HandleCommand(SCLControlMsg& message) override;

  // The one action that Undo undoes and redoes by turns. The previous action's target first gets
  // its release command.
  virtual void SetUndoAction(SCLMessageHandler* target, OSType undo_command, OSType redo_command,
                             OSType release_command, const SCLWString& name, intptr_t data);
  intptr_t GetUndoData() const { return undo_.data; }
  void SetUndoData(intptr_t data) { undo_.data = data; }
  // Forgets the action if it is this handler's.
  virtual void ClearUndoTarget(const SCLMessageHandler* handler);

  // ---- Documents ----

  std::vector<SCLDocumentType>& GetDocumentTypes() { return document_types_; }
  virtual std::optional<SCLDocumentType> FindDocumentTypeByFileType(OSType file_type) const;
  virtual std::optional<SCLDocumentType> FindDocumentTypeByCommand(OSType command) const;
  // The open document of that file, or null.
  virtual SCLDocument* FindDocument(const SCLFileSpec& file) const;
  virtual SCLDocument* FindDocument(const platform::FSSpec& file) const;

  virtual void DoOpenCommand();
  // Null when the user cancels.
  virtual std::unique_ptr<SCLFileSpec> ChooseDocumentFile(std::span<const OSType> file_types);
  // These answer null when they fail. A document lives until it is closed.
  virtual SCLDocument* OpenDocumentFile(const SCLFileSpec& file);
  virtual SCLDocument* NewDocument(const SCLDocumentType& type);

  // ---- Apple events and scripting ----

  std::vector<SCLAEVTClassEntry>& GetAEVTMessageTable() { return aevt_classes_; }
  virtual std::string GetAEVTMessageClass(OSType event_class, OSType event_id) const;

  bool HandleRequiredAppleEvent(AEVTMessage& message) override;
  bool HandleScriptMessage(SCLASMessage& message) override;
  SCLMessageHandler* GetScriptElementByIndex(OSType element_class, int32_t index,
                                             SCLElementPosition position) override;
  SCLMessageHandler* GetScriptElementByName(OSType element_class, std::string_view name) override;
  bool HandleScriptOpenApplication(SCLASMessage& message) override;
  bool HandleScriptOpenDocuments(SCLASMessage& message) override;
  bool HandleScriptPrintDocuments(SCLASMessage&) override { return true; }
  bool HandleScriptQuitApplication(SCLASMessage& message) override;
  bool HandleScriptGetData(SCLASMessage& message) override;
  bool HandleScriptSetData(SCLASMessage& message) override;
  bool HandleScriptOtherEvent(SCLASMessage& message) override;

 private:
  friend bool SCLStartApplication(SCLApplication& application);
  friend void SCLTerminateApplication(SCLApplication& application);

  struct PostedMessage {
    std::unique_ptr<SCLMessage> message;
    SCLWeakRef<SCLObject> target;
  };

  struct HandlerQueue {
    SCLWeakRef<SCLMessageHandler> handler;
    std::unique_ptr<SCLMessageQueue> queue;
  };

  struct UndoAction {
    SCLWeakRef<SCLMessageHandler> target;
    OSType undo_command = 0;
    OSType redo_command = 0;
    OSType release_command = 0;
    SCLWString name;
    intptr_t data = 0;
    bool undo_is_next = true;
  };

  void SetUp();
  bool IsInCharge() const;
  void InstallAppleEventHandlers();
  void RemoveEventHandlers();
  void DeleteWindowsAndDocuments();
  void AdoptUnclaimed(SCLObjStream& stream, const SCLList& objects, SCLList* taker);

  void GiveIdleTime();
  void HandleNextEvent();
  uint32_t GetSleepTicks() const;
  // Whether something waits for the next pass even when nothing happens: then the wait sleeps for
  // GetSleepTicks, else until an event, a timer or a file watcher wakes it.
  bool WantsIdleTime() const;
  bool OfferToEventFilters(SCLMessage& message);
  SCLModalSession EnterModalState(SCLWindow* window);
  bool IsModalStateGoingOn() const;
  int32_t LeaveModalState(const SCLModalSession& session);

  bool MayMakeDocuments();
  bool DoNewDocumentCommand(SCLControlMsg& message, const SCLDocumentType& type);
  SCLDocument* CreateDocument(const SCLDocumentType& type);
  bool NewDocumentForScript(SCLASMessage& message);

  SCLRunState state_ = SCLRunState::kNotStarted;
  OSType creator_ = 0;
  bool option_flag_ = false;
  bool frontmost_ = false;

  SCLOwnedObjects<SCLWindow> windows_;
  SCLOwnedObjects<SCLMenu> menus_;
  SCLOwnedObjects<SCLObject> objects_;
  SCLOwnedObjects<SCLObject> adopted_;  // What other descriptions left without an owner.
  SCLWeakRef<SCLObject> color_picker_;  // Owned, like the next; a module may delete itself.
  SCLWeakRef<SCLObject> pref_manager_;

  SCLWString prefs_file_name_;
  std::unique_ptr<SCLPrefSpace> pref_space_;
  std::optional<platform::PMPageFormat> page_format_;

  SCLWeakRef<SCLCursor> default_cursor_;
  SCLWeakRef<SCLCursor> last_cursor_;
  SCLWeakRef<SCLWindow> modal_window_;
  int32_t modal_result_ = 0;
  int32_t idle_event_count_ = 0;
  bool no_wait_ = false;
  platform::EventModifiers last_modifiers_ = 0;

  std::vector<SCLWeakRef<SCLObject>> idle_handlers_;
  std::vector<SCLWeakRef<SCLMessageHandler>> event_filters_;
  std::deque<PostedMessage> posted_messages_;
  std::vector<HandlerQueue> queues_;
  SCLCriticalSection queue_lock_;

  platform::EventHandlerRef application_handler_ = nullptr;
  platform::EventHandlerRef focus_handler_ = nullptr;
  std::vector<SCLAEVTClassEntry> aevt_classes_;
  std::vector<SCLAEVTClassEntry> installed_aevt_classes_;

  UndoAction undo_;
  std::vector<SCLDocumentType> document_types_;
};
