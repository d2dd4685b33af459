#pragma once

#include <span>
#include <vector>

#include "foundation/localisation/SCLRetained.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"

class SCLFileSpec;

// The string table of an application or a module, which answers for texts that the ZString
// dictionary lacks. A table is known by the path of its "*.ustb" file, but takes no entries from
// it.
class SCLLocStrings : public SCLRetained<SCLLocStrings> {
 public:
  struct Entry {
    SCLWString key;
    SCLWString text;
  };

  static Ref Create();
  // The table that has this HFS path already, emptied first if `reload` is set. Failing that, the
  // application's table (see SCLSetUseApplicationTable) or a new one takes the path.
  static Ref LoadFromPath(const SCLString& path, bool reload);
  // Null when the file does not exist.
  static Ref LoadFromFile(const SCLFileSpec& file, bool reload);
  // The oldest first.
  static std::span<SCLLocStrings* const> GetAllTables();

  const SCLString& GetPath() const { return path_; }

  // Keys are compared as by SCLWString::Compare.
  void SetEntry(const SCLWString& key, const SCLWString& text);
  const Entry* FindEntry(const SCLWString& key) const;
  bool HasEntry(const SCLWString& key) const { return FindEntry(key) != nullptr; }

  // Asks the dictionary for the text as a literal and then as a key, and then this table. Answers
  // the key itself when none of them has it.
  SCLWString Translate(const SCLWString& key) const;
  SCLString Translate(const SCLString& key) const;

 private:
  friend SCLRetained;

  SCLLocStrings();
  ~SCLLocStrings();

  size_t FindPlace(const SCLWString& key) const;
  void ReadFile();

  std::vector<Entry> entries_;  // Sorted by key.
  SCLString path_;
};

// Whether a path that is loaded for the first time goes to the application's table, as it does
// unless this is switched off.
void SCLSetUseApplicationTable(bool use);
bool SCLGetUseApplicationTable();

// Opens each 'USTB' resource of the current resource file. Like "*.ustb" files, they give no
// entries.
void SCLScanUSTBResources();
