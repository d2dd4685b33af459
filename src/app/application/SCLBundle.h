#pragma once

#include <memory>
#include <vector>

#include "foundation/localisation/SCLResourceLayer.h"
#include "foundation/text/SCLWString.h"
#include "platform/system/Bundles.h"

class SCLFileSpec;

// A name that ends in ".framework" is a framework's; any other is an identifier. Null for none.
platform::CFBundleRef FindBundleByName(const SCLWString& name);
// Looks among the program's own frameworks, and then among the user's.
platform::CFBundleRef FindFrameworkBundle(const SCLWString& name);

// A bundle's code, information and resources. Without a bundle every answer is empty or false.
//
// The last wrapper of a bundle unloads its code, unless someone else holds the bundle.
class SCLBundle {
 public:
  explicit SCLBundle(const SCLFileSpec& file);
  explicit SCLBundle(const SCLWString& name) : name_(name), bundle_(FindBundleByName(name)) {}
  explicit SCLBundle(const SCLString& name) : SCLBundle(SCLWString(name)) {}
  explicit SCLBundle(platform::CFBundleRef bundle);
  SCLBundle(const SCLBundle&) = default;
  SCLBundle& operator=(const SCLBundle&) = delete;
  ~SCLBundle() { Unload(); }

  static const SCLBundle& GetMainBundle();

  const SCLWString& GetName() const { return name_; }
  const platform::CFBundleRef& GetBundleRef() const { return bundle_; }

  SCLWString GetInfoString(std::string_view key) const;
  SCLWString GetVersion() const { return GetInfoString(platform::kCFBundleShortVersionStringKey); }
  SCLWString GetBundleName() const { return GetInfoString(platform::kCFBundleNameKey); }
  SCLWString GetIdentifier() const { return platform::CFBundleGetIdentifier(bundle_); }
  SCLWString GetDevelopmentRegion() const {
    return platform::CFBundleGetDevelopmentRegion(bundle_);
  }
  SCLLocalizationInfo GetPreferredLocalization() const {
    return SCLGetPreferredLocalization(bundle_);
  }

  std::unique_ptr<SCLFileSpec> GetResourceURL(const SCLWString& name, const SCLWString& type = {},
                                              const SCLWString& subfolder = {}) const;
  std::vector<std::unique_ptr<SCLFileSpec>> GetResourceURLsOfType(
      const SCLWString& type, const SCLWString& subfolder = {}) const;

  bool IsLoaded() const { return platform::CFBundleIsExecutableLoaded(bundle_); }
  // After a failure the wrapper has no bundle.
  bool Load();
  // False while someone else holds the bundle.
  bool Unload();

 private:
  SCLWString name_;
  platform::CFBundleRef bundle_;
};
