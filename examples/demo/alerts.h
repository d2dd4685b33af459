// The demo's alerts, with sample texts. Each prints its answer.
#pragma once

#include <string>
#include <vector>

inline constexpr char kClientName[] = "Demo";

std::vector<std::string> GetAlertNames();
void ShowAlert(const std::string& name);
void ShowErrorList();
