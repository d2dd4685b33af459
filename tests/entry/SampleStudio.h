// The sample Workspaces that the tests of the C interface work in: the studio, whose Catalogue
// project holds the files, and Ann, a user of the studio whose login is remembered.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "client/core/QClient.h"
#include "standins/TestAids.h"
#include "tessaryui/standins.h"

namespace test {

inline constexpr const char* kStudio = "http://studio.example:3703/";

inline std::string CatalogueURL(const std::string& path_in_catalogue) {
  return std::string(kStudio) + "Catalogue/" + path_in_catalogue;
}

// Where the working copy of the file at `url` lies on the disk; empty when it has none.
inline std::string WorkingCopyAt(void* session, const std::string& url) {
  void* path = StandInNewWorkingCopyPath(session, url.c_str());
  std::string text = path ? StandInGetText(path) : "";
  StandInDeleteText(path);
  return text;
}

inline std::string WorkingCopyOf(void* session, const std::string& path_in_catalogue) {
  return WorkingCopyAt(session, CatalogueURL(path_in_catalogue));
}

inline void UseSampleStudio(void* session) {
  EXPECT_EQ(StandInUseSampleWorkspace(session), 1);
  EXPECT_EQ(StandInAddUser(session, kStudio, "ann", "secret", "Ann Lindqvist"), 1);
  EXPECT_TRUE(standins::LogInForTests(static_cast<ostrel::q::QCSession*>(session), kStudio, "ann",
                                      "secret", /*remember=*/true));
}

}  // namespace test
