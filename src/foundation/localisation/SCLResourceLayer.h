#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/localisation/SCLRetained.h"
#include "foundation/system/SCLFileAcc.h"
#include "foundation/system/SCLMemory.h"
#include "foundation/text/SCLWString.h"
#include "platform/system/Bundles.h"
#include "platform/system/Locales.h"

// A localisation of a bundle, with its Script Manager codes.
struct SCLLocalizationInfo {
  SCLWString name;
  int16_t language_code = platform::kUnknownLocaleCode;
  int16_t region_code = platform::kUnknownLocaleCode;
};

// The localisation that suits the user best. One that is named in English, such as "French", is
// answered by its locale. The name is empty when the bundle has none.
SCLLocalizationInfo SCLGetPreferredLocalization(const platform::CFBundleRef& bundle);

// One bundle as a source of localised resources. A bundle has at most one layer, and making it
// adds the bundle's "zstrings" files to the ZString dictionary. Layers that are in use are pushed
// on a stack, which the search for images goes down.
//
// What is missing is answered as null, empty or 0, as is everything when there is no bundle.
class SCLResourceLayer : public SCLBase, public SCLRetained<SCLResourceLayer> {
 public:
  static Ref ForBundle(const platform::CFBundleRef& bundle);
  // Null when the file is no bundle.
  static Ref ForFileSpec(const SCLFileSpec& file);
  // Those that have a bundle, the oldest first.
  static std::span<SCLResourceLayer* const> GetAllLayers();
  // Asks the active layers, the one pushed last first.
  static std::unique_ptr<SCLFileAcc> FindImageInAnyLayer(const SCLWString& name);

  const platform::CFBundleRef& GetBundle() const { return bundle_; }

  // Makes later lookups use this localisation; an empty name returns to the user's choice.
  void SetLocalization(const SCLWString& name) { localization_ = name.ToUTF8(); }
  SCLLocalizationInfo GetPreferredLocalization() const;

  std::unique_ptr<SCLFileAcc> CopyResourceURL(const SCLWString& name, const SCLWString& type = {},
                                              const SCLWString& subfolder = {}) const;
  std::vector<std::unique_ptr<SCLFileSpec>> CopyResourceURLsOfType(
      const SCLWString& type, const SCLWString& subfolder = {}) const;
  // These two take the name with or without ".txt" or ".png". Images lie in the subfolder "PNG",
  // which is listed only once.
  std::unique_ptr<SCLFileAcc> CopyTextResource(const SCLWString& name) const;
  std::unique_ptr<SCLFileAcc> FindImage(const SCLWString& name);

  // From Info.plist.
  SCLWString GetInfoValue(const SCLWString& key) const;
  uint32_t GetVersionNumber() const;
  SCLWString GetShortVersionString() const;
  SCLWString GetIdentifier() const;
  SCLWString GetDevelopmentRegion() const;
  SCLWString GetName() const;

  // A layer may be on the stack more than once; Pop takes off its newest place.
  void Push();
  void Pop();
  bool IsActive() const;

  // Whether the bundle has any such file.
  bool LoadZStrings() const;

 private:
  friend SCLRetained;

  explicit SCLResourceLayer(platform::CFBundleRef bundle);
  ~SCLResourceLayer() override;

  platform::CFBundleRef bundle_;
  std::string localization_;
  // The paths of the images, by file name.
  std::optional<std::unordered_map<std::string, std::string>> images_;
};
