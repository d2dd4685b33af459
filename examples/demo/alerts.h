// The demo's alerts, with sample texts. Each prints its answer, and answers the exit code:
// kCancelled when the user cancelled, else kChosen.
#pragma once

#include <string>
#include <vector>

inline constexpr char kClientName[] = "Demo";

std::vector<std::string> GetAlertNames();
int ShowAlert(const std::string& name);
int ShowErrorList();
