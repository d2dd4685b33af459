// Finds, starts and fronts the application behind a target, through the launch tree. What has been
// found once is remembered for the life of the process.
#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// An empty part is not given.
struct LaunchKey {
  std::u16string name;
  std::u16string version;
  std::u16string locale;

  friend auto operator<=>(const LaunchKey&, const LaunchKey&) = default;
};

// Honours the caller's override alias, if it has one for the target. The results are terminated;
// one that does not fit fails the lookup, and an empty buffer means that it is not wanted. The
// alias name is empty when an override leads straight to the application.
bool LaunchLocateApplication(const LaunchKey& target, const LaunchKey& caller,
                             std::span<char16_t> application_path, std::span<char16_t> target_name,
                             std::span<char16_t> alias_name);

int32_t LaunchCountTargets();
bool LaunchGetTarget(int32_t index, std::span<char16_t> name);

// Forgets the installed targets and all lookups. For tests, which change the tree.
void LaunchForgetTargets();

// The empty path counts as running.
bool IsApplicationRunning(std::u16string_view path);
// Starts the application unless it runs.
bool LaunchApplication(std::u16string_view path, bool stay_behind);
bool LaunchOpenWithDocuments(std::u16string_view path, std::span<const std::u16string> documents);
// Does nothing for an application that does not run.
void ReopenAndFront(std::u16string_view path);
