/*
 * Turns nested object specifiers into tokens by calling installed accessors, one for each level.
 * Resolve parses a specifier, resolves its container first, and then picks an accessor by the
 * wanted class and the type of the container's token. The accessor table is shared by the whole
 * process and has to be made by AEObjectInit; until then, installing, removing and resolving give
 * kAENotInitializedErr.
 */
#include "platform/system/AEObjects.h"

#include "platform/system/AEDispatchTable.h"
#include "platform/system/Global.h"

namespace platform {
namespace {

// The fields of a specifier.
constexpr AEKeyword kKeyDesiredClass = FourCC("want");
constexpr AEKeyword kKeyContainer = FourCC("from");
constexpr AEKeyword kKeyForm = FourCC("form");
constexpr AEKeyword kKeyData = FourCC("seld");

// Null until AEObjectInit. Never destroyed, as accessors are removed while the process exits.
internal::AEDispatchTable<AEObjectAccessor>*& Accessors() {
  return Global<internal::AEDispatchTable<AEObjectAccessor>*, kKeptForEver, struct AccessorsTag>();
}

struct Specifier {
  DescType desired_class = kTypeNull;
  AEDesc container;
  OSType key_form = 0;
  AEDesc key_data;
};

std::optional<OSType> GetCode(const AEDesc& record, AEKeyword key) {
  AEDesc code;
  // Coercing to kTypeType lets one function read both the class and the key form, which
  // CreateObjSpecifier stores as kTypeEnumerated.
  if (AEGetParamDesc(record, key, kTypeType, code) != kNoErr) return std::nullopt;
  return AEGetDescValue<OSType>(code);
}

// All four fields must be present. Even for the application the container field has to be there,
// holding a null descriptor.
std::optional<Specifier> Parse(const AEDesc& desc) {
  if (desc.type != kTypeObjectSpecifier) return std::nullopt;
  const auto desired_class = GetCode(desc, kKeyDesiredClass);
  const auto key_form = GetCode(desc, kKeyForm);
  if (!desired_class || !key_form) return std::nullopt;
  Specifier specifier{.desired_class = *desired_class, .key_form = *key_form};
  // The wild card keeps the original types: Resolve tells a null container from a nested specifier
  // by its type, and the accessor gets the key data as it was sent.
  if (AEGetParamDesc(desc, kKeyContainer, kTypeWildCard, specifier.container) != kNoErr ||
      AEGetParamDesc(desc, kKeyData, kTypeWildCard, specifier.key_data) != kNoErr) {
    return std::nullopt;
  }
  return specifier;
}

// The defaults, a null token and a null class, stand for the application as the outermost
// container.
struct Resolved {
  AEDesc token;
  DescType object_class = kTypeNull;
};

OSErr Resolve(const AEDesc& desc, const AEDesc& event, Resolved& resolved) {
  const auto specifier = Parse(desc);
  if (!specifier) return kAENotAnObjectSpecErr;
  Resolved container;
  // The recursion ends at a null container. A container that is neither null nor a specifier fails
  // in Parse one level down, and that error ends the whole resolution.
  if (specifier->container.type != kTypeNull) {
    if (const OSErr error = Resolve(specifier->container, event, container)) return error;
  }
  // For a property of a window, the first lookup is (kClassWindow, kTypeNull), and the second is
  // kClassProperty with whatever type the window's accessor gave its token.
  const auto matches = Accessors()->Match(specifier->desired_class, container.token.type);
  if (matches.empty()) return kAEAccessorNotFoundErr;
  resolved.object_class = specifier->desired_class;
  // Only the most exact match is called; its error is final, and no wild card accessor is tried
  // after it. The query refers to locals of this call, so an accessor must copy whatever it wants
  // to keep.
  return matches.front()({.event = event,
                          .desired_class = specifier->desired_class,
                          .container_token = container.token,
                          .container_class = container.object_class,
                          .key_form = specifier->key_form,
                          .key_data = specifier->key_data},
                         resolved.token);
}

}  // namespace

AEDesc CreateObjSpecifier(DescType desired_class, const AEDesc& container, OSType key_form,
                          const AEDesc& key_data) {
  return {.type = kTypeObjectSpecifier,
          .items = {{kKeyDesiredClass, AECreateValueDesc(kTypeType, desired_class)},
                    {kKeyContainer, container},
                    {kKeyForm, AECreateValueDesc(kTypeEnumerated, key_form)},
                    {kKeyData, key_data}}};
}

void AEObjectInit() {
  // An existing table is kept, so a repeated call doesn't lose installed accessors.
  if (!Accessors()) Accessors() = new internal::AEDispatchTable<AEObjectAccessor>;
}

OSErr AEInstallObjectAccessor(DescType desired_class, DescType container_type,
                              AEObjectAccessor accessor) {
  if (!Accessors()) return kAENotInitializedErr;
  Accessors()->Install(desired_class, container_type, std::move(accessor));
  return kNoErr;
}

OSErr AERemoveObjectAccessor(DescType desired_class, DescType container_type) {
  if (!Accessors()) return kAENotInitializedErr;
  // Removes just the exact pair; a wild card here matches only an entry installed with a wild
  // card.
  return Accessors()->Remove(desired_class, container_type) ? kNoErr : kAEAccessorNotFoundErr;
}

OSErr AEResolve(const AEDesc& specifier, const AEDesc& event, AEDesc& token) {
  if (!Accessors()) return kAENotInitializedErr;
  // Resolving into a local leaves `token` untouched on failure.
  Resolved resolved;
  if (const OSErr error = Resolve(specifier, event, resolved)) return error;
  token = std::move(resolved.token);
  return kNoErr;
}

}  // namespace platform
