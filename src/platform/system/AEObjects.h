// Object specifiers, with which an Apple event names an object: "the second window".
#pragma once

#include <functional>

#include "platform/system/AEDescriptors.h"

namespace platform {

inline constexpr DescType kClassProperty = FourCC("prop");
inline constexpr DescType kClassWindow = FourCC("cwin");
inline constexpr DescType kClassDocument = FourCC("docu");

// Key forms.
inline constexpr OSType kFormAbsolutePosition = FourCC("indx");
inline constexpr OSType kFormRelativePosition = FourCC("rele");
inline constexpr OSType kFormName = FourCC("name");
inline constexpr OSType kFormPropertyID = FourCC("prop");

// Key data of the type kTypeAbsoluteOrdinal, and of the type kTypeEnumerated.
inline constexpr DescType kTypeAbsoluteOrdinal = FourCC("abso");
inline constexpr OSType kAEFirst = FourCC("firs");
inline constexpr OSType kAEMiddle = FourCC("midd");
inline constexpr OSType kAELast = FourCC("last");
inline constexpr OSType kAENext = FourCC("next");
inline constexpr OSType kAEPrevious = FourCC("prev");

// `container` is another specifier, or a null descriptor for the application.
AEDesc CreateObjSpecifier(DescType desired_class, const AEDesc& container, OSType key_form,
                          const AEDesc& key_data);

// One step of a resolution: an object is wanted out of a container that is already resolved.
struct AEObjectQuery {
  const AEDesc& event;  // The event in which the specifier came.
  DescType desired_class;
  const AEDesc& container_token;  // Null for the application.
  DescType container_class;
  OSType key_form;
  const AEDesc& key_data;
};

// Finds the object and makes a token for it, in a form of the accessor's own choosing.
using AEObjectAccessor = std::function<OSErr(const AEObjectQuery& query, AEDesc& token)>;

// Must come before the calls below. Calling it again does nothing.
void AEObjectInit();

// `container_type` is the type of the container's token. Either may be kTypeWildCard.
OSErr AEInstallObjectAccessor(DescType desired_class, DescType container_type,
                              AEObjectAccessor accessor);
OSErr AERemoveObjectAccessor(DescType desired_class, DescType container_type);

// Resolves the containers of a specifier from the outside in, and then the specifier.
OSErr AEResolve(const AEDesc& specifier, const AEDesc& event, AEDesc& token);

}  // namespace platform
