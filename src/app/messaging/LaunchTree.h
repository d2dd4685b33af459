// The folders in which applications make themselves findable, below the user's data folder:
//
//   Ostrel/Launch/<name>[/<version>[/<locale>]]/<any name>          an alias of the application
//   Ostrel/Launch/<caller>[/<version>[/<locale>]]/<name> override   what <name> means to <caller>
//
// Names match without regard to case. Paths are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How deep in a target's folders a search starts.
enum class LaunchLevel { kName, kVersion, kLocale };

// An empty field is not given.
struct LaunchQuery {
  std::string override_name;  // The alias to look for; otherwise any that is no override.
  std::string version;        // Otherwise the highest.
  std::string locale;         // Otherwise the user's.
};

std::optional<std::string> FindLaunchRoot();
std::optional<std::string> FindLaunchFolder(const std::string& parent, std::string_view name);

// The path of the alias in the folder, or else in its version and locale folders.
std::optional<std::string> SearchLaunchFolder(const std::string& folder, LaunchLevel level,
                                              const LaunchQuery& query);

// One name, such as "larsk-2.0-en_US", for each alias that is no override.
std::vector<std::string> ScanLaunchFolder();

// Where a chain of aliases ends. Anything else is its own end.
std::optional<std::string> ResolveAliasPath(const std::string& path);
bool IsFolderPath(const std::string& path);
