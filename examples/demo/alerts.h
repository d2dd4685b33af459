// The demo's alerts, with sample texts. Each prints its answer, and answers the exit code:
// kCancelled when the user cancelled, else kChosen.
#pragma once

#include <string>
#include <vector>

inline constexpr char kClientName[] = "Demo";

std::vector<std::string> GetAlertNames();
// The host's own texts in an alert are in German when `in_german` is set.
int ShowAlert(const std::string& name, bool in_german);
int ShowErrorList();
