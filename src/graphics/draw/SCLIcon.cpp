/*
 * Holds an icon as an image, an icon reference, a picture or a colour icon, and draws whichever it
 * has. Each loader first obtains its new source, then calls Reset to clear the old one and set
 * name, id and size, and only then stores the new one, so two sources are never held together. A
 * load that finds nothing returns before Reset and leaves the icon as it was. Callers that must
 * end up with something to draw test IsValid afterwards and turn to LoadDefault.
 */
#include "graphics/draw/SCLIcon.h"

#include <utility>

#include "app/application/SCLBundleResources.h"
#include "foundation/localisation/SCLResourceLayer.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLPict.h"

SCL_DEFINE_CLASS(SCLIcon);

namespace {

constexpr SCLSize kSmallIconSize{16, 16};
constexpr float kDisabledAlpha = 0.5F;
constexpr uint32_t kFirstVersionWithName = 26;

// The names of icons that have none to be found by.
constexpr char16_t kIconRefName[] = u"<IconRef>";
constexpr char16_t kFileName[] = u"<PNG file>";
constexpr char16_t kDataName[] = u"<PNG data>";

SCLSize SizeOf(const platform::Rect& bounds) { return QDRectToSCLRect(bounds).Size(); }

}  // namespace

// The number is turned back into text and compared with the name, which rejects near misses. "007"
// gives 0 because 7 is spelt "7", and "70000" gives 0 because it narrows to 4464.
int16_t SCLIcon::NameToID(const SCLWString& name) {
  const auto id = static_cast<int16_t>(name.ToLong());
  return SCLWString(id) == name ? id : int16_t{0};
}

SCLIcon::SCLIcon(platform::IconRef icon_ref) {
  Inherited::Init();
  InitWithIconRef(icon_ref);
  // Set after InitWithIconRef, whose Reset empties the name, and before LoadDefault, which keeps
  // the name it finds.
  name_ = kIconRefName;
  if (!IsValid()) LoadDefault();
}

SCLIcon::SCLIcon(const SCLFileSpec& png_file) {
  Inherited::Init();
  name_ = kFileName;
  if (!LoadImageFile(png_file, name_)) LoadDefault();
}

SCLIcon::SCLIcon(std::span<const uint8_t> png) {
  Inherited::Init();
  name_ = kDataName;
  if (!LoadImage(platform::OwnedCGImage(platform::CGImageCreateWithPNGData(png)), name_)) {
    LoadDefault();
  }
}

// The copy must be able to release all it holds by itself: the picture is duplicated, the image
// retained and the icon reference acquired, while the colour icon is shared by count.
SCLIcon::SCLIcon(const SCLIcon& other)
    : SCLPicture(),
      resource_id_(other.resource_id_),
      name_(other.name_),
      color_icon_(other.color_icon_),
      picture_(other.picture_ ? platform::HandToHand(other.picture_.get()) : nullptr),
      image_(platform::CGImageRetain(other.image_.get())) {
  Inherited::InitWithSize(other.GetSize());
  // Stored only when it was acquired, because Reset releases whatever reference it finds here.
  if (platform::AcquireIconRef(other.icon_ref_) == platform::kNoErr) icon_ref_ = other.icon_ref_;
}

void SCLIcon::InitWithName(const SCLWString& name) {
  Inherited::Init();
  LoadNameOrDefault(name);
}

void SCLIcon::InitWithID(int16_t id) { InitWithName(SCLWString(id)); }

void SCLIcon::InitWithIconRef(platform::IconRef icon_ref) {
  // Acquired before Reset, so that passing the reference this icon already holds does not lose it
  // when Reset releases the old one.
  if (platform::AcquireIconRef(icon_ref) != platform::kNoErr) return;
  Reset({}, 0, kSmallIconSize);
  icon_ref_ = icon_ref;
}

void SCLIcon::Finalize() {
  Release();
  Inherited::Finalize();
}

void SCLIcon::LoadName(const SCLWString& name) {
  const auto file = SCLResourceLayer::FindImageInAnyLayer(name);
  // An image file that is found but cannot be decoded also falls through to the resource number. A
  // name that is no number gives 0, for which LoadResource does nothing.
  if (!file || !LoadImageFile(*file, name)) LoadResource(NameToID(name));
}

void SCLIcon::LoadResource(int16_t id) {
  if (id < 0) {
    // The sign only selects the kind of resource: -128 loads picture 128, but name and id stay
    // -128.
    platform::UniqueHandle picture = SCLPict::LoadPicture(static_cast<int16_t>(-id));
    if (!picture) return;
    Reset(SCLWString(id), id, SizeOf(platform::GetPictureFrame(picture.get())));
    picture_ = std::move(picture);
  } else if (id > 0) {
    SharedColorIcon icon = LoadColorIcon(id);
    if (!icon) return;
    Reset(SCLWString(id), id, SizeOf(platform::GetCIconBounds(icon.get())));
    color_icon_ = std::move(icon);
  }
}

void SCLIcon::LoadDefault() {
  SharedColorIcon icon = LoadDefaultColorIcon();
  // The id of 0 is what makes IsValid tell the default icon from a colour icon that was asked for.
  Reset(name_, 0, icon ? SizeOf(platform::GetCIconBounds(icon.get())) : kSmallIconSize);
  color_icon_ = std::move(icon);
}

void SCLIcon::Release() { Reset({}, 0, {}); }

bool SCLIcon::IsValid() const {
  if (image_ || platform::IsValidIconRef(icon_ref_)) return true;
  // Images and icon references count without an id, but a colour icon with id 0 is the default
  // one.
  return (color_icon_ || picture_) && resource_id_ != 0;
}

void SCLIcon::DrawInRect(const SCLRect& rect, int16_t transform) {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  if (image_) {
    // An image has only one transformed look, half opacity for disabled; other transforms draw it
    // plainly.
    const float alpha = transform == platform::kTransformDisabled ? kDisabledAlpha : 1;
    platform::DrawCGImage(draw.RectToPort(rect), image_.get(), alpha);
  } else if (icon_ref_) {
    platform::PlotIconRef(draw.RectToPort(rect), transform, icon_ref_);
  } else if (picture_) {
    platform::DrawPicture(picture_.get(), draw.RectToPort(rect));
  } else {
    // An empty icon comes here too, with a null handle.
    draw.PlotColorIcon(rect, color_icon_.get(), transform);
  }
}

void SCLIcon::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream << name_;
}

void SCLIcon::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SCLWString name;
  // Older streams hold a number instead of a name. An id of 128 becomes the name "128", which is
  // looked up like any other, images first; 0 leaves the name empty.
  if (stream.GetVersion() >= kFirstVersionWithName) {
    stream >> name;
  } else if (const int16_t id = stream.ReadShort(); id != 0) {
    name.AssignNumber(id);
  }
  LoadNameOrDefault(name);
}

SCLIcon::SharedColorIcon SCLIcon::LoadColorIcon(int16_t id) {
  // The deleter runs when the last icon that shares the handle lets go of it.
  return {platform::GetCIcon(id), &platform::DisposeCIcon};
}

SCLIcon::SharedColorIcon SCLIcon::LoadDefaultColorIcon() {
  // Must stay in scope until the icon has been loaded.
  const SCLLibraryResourcesScope library;
  return LoadColorIcon(kDefaultIconID);
}

void SCLIcon::Reset(const SCLWString& name, int16_t id, SCLSize size) {
  // `name` may be name_ itself, as when LoadDefault calls, so it must not be cleared before this.
  name_ = name;
  resource_id_ = id;
  SetSize(size);
  color_icon_.reset();
  picture_.reset();
  image_.reset();
  // The reference is a plain handle without an owner class, so it is released by hand and set to
  // null to prevent a second release.
  if (icon_ref_) platform::ReleaseIconRef(std::exchange(icon_ref_, nullptr));
}

bool SCLIcon::LoadImageFile(const SCLFileSpec& file, const SCLWString& name) {
  return LoadImage(
      platform::OwnedCGImage(platform::CGImageCreateWithPNGFile(file.GetFileSystemPath())), name);
}

bool SCLIcon::LoadImage(platform::OwnedCGImage image, const SCLWString& name) {
  if (!image) return false;
  // The id comes from the name even though no resource was loaded: an image found as "128" reports
  // id 128, and one named by a word reports 0.
  Reset(name, NameToID(name),
        {static_cast<float>(platform::CGImageGetWidth(image.get())),
         static_cast<float>(platform::CGImageGetHeight(image.get()))});
  image_ = std::move(image);
  return true;
}

void SCLIcon::LoadNameOrDefault(const SCLWString& name) {
  // Clears the old icon first, since LoadName would keep it on failure and IsValid would then
  // accept it. It also records the name that LoadDefault preserves.
  Reset(name, 0, {});
  LoadName(name);
  if (!IsValid()) LoadDefault();
}
