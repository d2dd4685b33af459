#pragma once

#include <memory>

#include "app/windows/SCLWindowOwner.h"
#include "foundation/containers/SCLList.h"
#include "foundation/object/SCLMessageHandler.h"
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
class SCLDocument : public SCLMessageHandler, public SCLWindowOwner {
  SCL_CLASS(SCLDocument, SCLMessageHandler);

 public:
  // Every document, from its Init or Read to its Finalize.
  static SCLListOf<SCLDocument>& GetDocumentList() {
    static SCLListOf<SCLDocument> documents;
    return documents;
  }

  SCLDocument();

  void Init() override;
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  virtual void AddWindow(SCLWindow* window);
  void RemoveWindow(SCLWindow* window) override;
  virtual SCLWindow* GetActiveWindow() const;
  void SetActiveWindow(SCLWindow* window) override;
  bool WindowWillHide(SCLWindow* window) override;
  SCLPrefSpace* GetPrefSpace() override;
  // Shows the first window, or brings it to the front.
  virtual void ShowDocument();

  virtual SCLWString GetName() const;
  virtual void SetName(const SCLWString& name);
  // Null while the document is untitled.
  virtual SCLFileSpec* GetFileSpec() const;
  virtual bool IsModified() const;
  virtual void SetModified(bool modified);

  // After a failure these have told the user, and deleted the document.
  virtual void Open(std::unique_ptr<SCLFileSpec> file, const SCLDocumentFileInfo& info,
                    bool as_untitled);
  virtual void Create(const SCLDocumentFileInfo& info);
  virtual void OpenWithType(std::unique_ptr<SCLFileSpec> file, OSType creator, OSType file_type);
  virtual void CreateWithType(OSType creator, OSType file_type);

  virtual void Save();
  virtual void SaveAs();
  // Offers to save changes. True when the document has been closed, and so deleted.
  virtual bool Close();

  // The content. These fail through SCLFail.
  virtual void CreateContent() {}
  virtual void ReadContent() {}
  virtual void WriteContent() {}
  virtual void WillClose() {}
};
