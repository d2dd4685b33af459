#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "foundation/text/SCLWString.h"
#include "graphics/draw/SCLPicture.h"
#include "platform/draw/Icons.h"
#include "platform/draw/Images.h"
#include "platform/draw/Pictures.h"
#include "platform/system/Memory.h"

class SCLFileSpec;

// An icon from a PNG image, a resource or an icon reference. A name is first looked for among the
// images of the resource layers. One that is a number otherwise stands for a resource: 'cicn' when
// positive, 'PICT' when negative. What cannot be found becomes the library's default icon.
class SCLIcon : public SCLPicture {
  SCL_CLASS(SCLIcon, SCLPicture);

 public:
  static constexpr int16_t kDefaultIconID = 20014;

  // The number that the name spells exactly, or 0.
  static int16_t NameToID(const SCLWString& name);

  SCLIcon() = default;
  explicit SCLIcon(const SCLWString& name) { InitWithName(name); }
  explicit SCLIcon(int16_t id) { InitWithID(id); }
  // The caller keeps its own reference.
  explicit SCLIcon(platform::IconRef icon_ref);
  explicit SCLIcon(const SCLFileSpec& png_file);
  // The bytes of a PNG image, which are decoded at once.
  explicit SCLIcon(std::span<const uint8_t> png);
  SCLIcon(const SCLIcon& other);

  void InitWithName(const SCLWString& name);
  void InitWithID(int16_t id);
  // A reference that is not valid changes nothing.
  void InitWithIconRef(platform::IconRef icon_ref);
  void Finalize() override;

  // These keep the present icon when the new one is missing.
  void LoadName(const SCLWString& name);
  void LoadID(int16_t id) { LoadName(SCLWString(id)); }
  void LoadResource(int16_t id);

  // Keeps the name, so that the icon is stored as what was asked for.
  void LoadDefault();
  void Release();

  // False for an empty icon and for the default one.
  bool IsValid() const;
  int16_t GetResID() const { return resource_id_; }
  const SCLWString& GetName() const { return name_; }

  // At most one of these is not null. Each stays the icon's.
  platform::CIconHandle GetHandle() const { return color_icon_.get(); }
  platform::PicHandle GetPicHandle() const { return picture_.get(); }
  platform::IconRef GetIconRef() const { return icon_ref_; }
  platform::CGImageRef GetCGImage() const { return image_.get(); }

  void DrawInRect(const SCLRect& rect, int16_t transform) override;

  // Only the name is stored.
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

 protected:
  // Colour icons never change, so copies share them.
  using SharedColorIcon = std::shared_ptr<platform::CIcon>;

  // Null when the resource is missing.
  static SharedColorIcon LoadColorIcon(int16_t id);
  static SharedColorIcon LoadDefaultColorIcon();

 private:
  void Reset(const SCLWString& name, int16_t id, SCLSize size);
  bool LoadImageFile(const SCLFileSpec& file, const SCLWString& name);
  bool LoadImage(platform::OwnedCGImage image, const SCLWString& name);
  void LoadNameOrDefault(const SCLWString& name);

  int16_t resource_id_ = 0;
  SCLWString name_;
  SharedColorIcon color_icon_;
  platform::UniqueHandle picture_;
  platform::IconRef icon_ref_ = nullptr;
  platform::OwnedCGImage image_;
};
