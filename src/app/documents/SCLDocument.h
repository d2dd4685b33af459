#pragma once

#include <functional>
#include <memory>

#include "app/windows/SCLWindowOwner.h"
#include "foundation/containers/SCLList.h"
#include "foundation/object/SCLMessageHandler.h"
#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"

class SCLFileSpec;

struct SCLDocumentFileInfo {
  OSType creator = 0;
  OSType file_type = 0;
  SCLWString default_extension = {};  // Without the dot.
};

// The windows that show one file, or something not saved yet. A subclass supplies the content.
//
// A document owns itself and its windows. It is deleted when it is closed, and when it fails to be
// opened or created.
// The number of the next untitled document: a global (platform::Global) that tests start afresh
// with platform::ResetGlobal<SCLUntitledNumbering>().
struct SCLUntitledNumbering {
  int32_t next = 1;
};

class SCLDocument : public SCLMessageHandler, public SCLWindowOwner {
  SCL_CLASS(SCLDocument, SCLMessageHandler);

 public:
  // Every document, from its Init or Read to its Finalize.
  static SCLListOf<SCLDocument>& GetDocumentList();
  // The document whose window was activated last, until it goes.
  static SCLDocument* GetCurrentDocument();

  // "untitled", and later "untitled 2" and so on. The extension may be empty.
  static SCLWString MakeUntitledName(const SCLWString& extension);
  // How far a new document's windows move to keep clear of the floating windows, and out of step
  // with the other documents.
  static SCLPoint PlaceNewWindow(const SCLWindow& window, int32_t& stagger);

  SCLDocument();

  void Init() override;
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  // Takes the window over, until it is removed.
  virtual void AddWindow(SCLWindow* window);
  const SCLListOf<SCLWindow>& GetWindows() const { return windows_; }
  void RemoveWindow(SCLWindow* window) override;
  virtual SCLWindow* GetActiveWindow() const { return active_window_; }
  void SetActiveWindow(SCLWindow* window) override;
  virtual bool IsLastVisibleWindow(const SCLWindow* window) const;
  // Hiding the last visible window closes the document.
  bool WindowWillHide(SCLWindow* window) override;
  // Shows the first window, or brings it to the front.
  virtual void ShowDocument();
  virtual void SetWindowTitle(const SCLWString& title, SCLWindow* window);
  // The 8-bit forms are in the application font's encoding.
  virtual void SetWindowTitle(const SCLString& title, SCLWindow* window);

  virtual SCLWString GetName() const { return name_; }
  SCLString GetNameString() const { return SCLString(GetName()); }
  // Valid until the next call, from any document.
  const char* GetNameCString() const;
  // Also retitles the windows.
  virtual void SetName(const SCLWString& name);
  virtual void SetName(const SCLString& name);
  virtual void SetName(const char* name);
  // Null while the document is untitled.
  virtual SCLFileSpec* GetFileSpec() const { return file_.get(); }
  const SCLDocumentFileInfo& GetFileInfo() const { return info_; }
  void SetFileInfo(const SCLDocumentFileInfo& info) { info_ = info; }
  const SCLWString& GetDefaultExtension() const { return info_.default_extension; }
  void SetDefaultExtension(const SCLWString& extension) { info_.default_extension = extension; }
  // When the file had last been changed as it was opened or saved.
  uint32_t GetFileDate() const { return file_date_; }
  virtual bool IsModified() const { return is_modified_; }
  virtual void SetModified(bool modified);

  // The preferences, the windows' places among them, are kept in the file.
  SCLPrefSpace* GetPrefSpace() override { return pref_space_.get(); }
  virtual void LoadPrefSpace();
  virtual void SavePrefSpace();

  // After a failure these have told the user, and deleted the document.
  virtual void Open(std::unique_ptr<SCLFileSpec> file, const SCLDocumentFileInfo& info,
                    bool as_untitled);
  virtual void Create(const SCLDocumentFileInfo& info);
  virtual void OpenWithType(std::unique_ptr<SCLFileSpec> file, OSType creator, OSType file_type);
  virtual void CreateWithType(OSType creator, OSType file_type);

  // A save that fails leaves whatever file was there as it was.
  virtual void Save();
  virtual void SaveAs();
  // Null when the user cancels, or chooses a file that cannot be saved to.
  virtual std::unique_ptr<SCLFileSpec> RunSaveAsDialog();
  // Tells the user why not.
  virtual bool CanSaveTo(const SCLFileSpec* file);
  // Offers to save changes. True when the document has been closed, and so deleted.
  virtual bool Close();

  // The content. These fail through SCLFail. WriteContent makes the file anew.
  virtual void CreateContent() {}
  virtual void ReadContent() {}
  virtual void WriteContent() {}
  virtual void WillClose() {}

  bool DoSave(SCLControlMsg& message) override;
  bool DoSaveAs(SCLControlMsg& message) override;

  SCLMessageHandler* GetScriptElementByIndex(OSType element_class, int32_t index,
                                             SCLElementPosition position) override;
  SCLMessageHandler* GetScriptElementByName(OSType element_class, std::string_view name) override;
  bool GetScriptProperty(OSType property, SCLASMessage& message) override;
  bool SetScriptProperty(OSType property, SCLASMessage& message) override;
  bool HandleScriptSave(SCLASMessage& message) override;
  bool HandleScriptClose(SCLASMessage& message) override;

 private:
  void UpdateModifiedMark(SCLWindow& window) const;
  void TakeUntitledName(const SCLWString& extension);
  void Start(const char* failure_text, bool restore_placement, const std::function<void()>& fill);
  void WriteFile();
  void SaveTo(std::unique_ptr<SCLFileSpec> file);
  bool AskToSaveChanges();
  void DeleteWindows();

  SCLListOf<SCLWindow> windows_;  // Owned.
  SCLWindow* active_window_ = nullptr;
  std::unique_ptr<SCLFileSpec> file_;
  SCLDocumentFileInfo info_;
  uint32_t file_date_ = 0;
  SCLWString name_;
  std::unique_ptr<SCLPrefSpace> pref_space_;
  bool is_modified_ = false;
  bool is_closing_ = false;
};
