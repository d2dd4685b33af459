#pragma once

#include <memory>

#include "foundation/text/SCLWString.h"

class CUIQDataObj;
class SCLPicture;
class SCLView;

// One row of the versions dialog: the version's thumbnail, its number, date, user and comment, and
// the data object that holds its asset. It owns the picture and the data object.
class CUIVersionInfoItem {
 public:
  CUIVersionInfoItem(std::unique_ptr<SCLPicture> picture, const SCLWString& version,
                     const SCLWString& date, const SCLWString& user, const SCLWString& comment,
                     std::unique_ptr<CUIQDataObj> data);
  // The picture is the thumbnail of the data object's asset, fetched and decoded when the row is
  // first drawn or asked for it: a file of many versions shows few of them at a time.
  CUIVersionInfoItem(const SCLWString& version, const SCLWString& date, const SCLWString& user,
                     const SCLWString& comment, std::unique_ptr<CUIQDataObj> data);
  virtual ~CUIVersionInfoItem();
  CUIVersionInfoItem(const CUIVersionInfoItem&) = delete;
  CUIVersionInfoItem& operator=(const CUIVersionInfoItem&) = delete;

  virtual float GetHeight() const;
  // Into the view's current drawing, the row's top edge at `top`.
  virtual void Draw(SCLView& view, float top) const;

  SCLPicture* GetPicture() const;
  const SCLWString& GetVersionText() const { return version_; }
  const SCLWString& GetDateText() const { return date_; }
  const SCLWString& GetUserText() const { return user_; }
  const SCLWString& GetCommentText() const { return comment_; }
  CUIQDataObj* GetItemData() const { return data_.get(); }
  // The number of the version text, 0 when it has none.
  int32_t GetVersionNumber() const;

 private:
  mutable std::unique_ptr<SCLPicture> picture_;
  mutable bool picture_made_ = true;
  SCLWString version_;
  SCLWString date_;
  SCLWString user_;
  SCLWString comment_;
  std::unique_ptr<CUIQDataObj> data_;
};
