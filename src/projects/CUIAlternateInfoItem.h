#pragma once

#include <memory>

#include "foundation/text/SCLWString.h"

class CUIQDataObj;
class SCLPicture;
class SCLView;

// One row of the alternates dialog: a member's thumbnail, name, dates, pixel size, file size,
// location and kind, and the data object that holds its asset. It owns the picture and the data.
class CUIAlternateInfoItem {
 public:
  struct Texts {
    SCLWString name;
    SCLWString location;
    SCLWString modified;
    SCLWString created;
    SCLWString dimensions;  // May be empty.
    SCLWString size;
    SCLWString kind;
  };

  CUIAlternateInfoItem(std::unique_ptr<SCLPicture> picture, Texts texts,
                       std::unique_ptr<CUIQDataObj> data);
  virtual ~CUIAlternateInfoItem();
  CUIAlternateInfoItem(const CUIAlternateInfoItem&) = delete;
  CUIAlternateInfoItem& operator=(const CUIAlternateInfoItem&) = delete;

  virtual float GetHeight() const;
  // Asks the core whether the member is the primary one each time.
  virtual void Draw(SCLView& view, float top) const;

  SCLPicture* GetPicture() const { return picture_.get(); }
  const Texts& GetTexts() const { return texts_; }
  CUIQDataObj* GetItemData() const { return data_.get(); }
  bool IsPrimary() const;
  // The fourth line: pixel size, file size and location, those that are there.
  SCLWString GetDetailLine() const;

 private:
  std::unique_ptr<SCLPicture> picture_;
  Texts texts_;
  std::unique_ptr<CUIQDataObj> data_;
};
