#include "projects/CUIQSettings.h"

#include <algorithm>

#include "client/core/QLib.h"
#include "projects/CUIQUtilities.h"

namespace CUIQUtilities {
namespace {

using ostrel::q::GlobalSession;
using ostrel::q::QString;

constexpr char kUISection[] = "ui";

// A stored list is a row of decimal fields: the marker, the count, the values and the marker.
constexpr int32_t kListMarker = 9996;
constexpr int32_t kFieldLength = 4;
constexpr int32_t kLowestField = -999;
constexpr int32_t kHighestField = 9999;
constexpr size_t kFramingFields = 3;

SCLWString FormatField(int32_t value) {
  return SCLFormat(u"%04d", std::clamp(value, kLowestField, kHighestField));
}

SCLWString FormatList(std::span<const int32_t> values) {
  if (values.empty()) return {};
  SCLWString text = FormatField(kListMarker) + FormatField(static_cast<int32_t>(values.size()));
  for (const int32_t value : values) text += FormatField(value);
  return text + FormatField(kListMarker);
}

std::optional<std::vector<int32_t>> ParseList(const SCLWString& text, size_t count) {
  if (text.View().size() != (count + kFramingFields) * kFieldLength) return std::nullopt;
  std::vector<int32_t> fields;
  for (int32_t start = 0; start < text.GetLength(); start += kFieldLength) {
    fields.push_back(ParseInt(text, start, kFieldLength));
  }
  if (fields.front() != kListMarker || fields.back() != kListMarker) return std::nullopt;
  if (fields[1] != static_cast<int32_t>(count)) return std::nullopt;
  return std::vector<int32_t>(fields.begin() + 2, fields.end() - 1);
}

}  // namespace

bool SetUISetting(const QString& key, const QString& value) {
  return GlobalSession().SetSettingsValue(QString::NewString(kUISection), key, value);
}

bool GetUIBoolSetting(const QString& key, bool default_value) {
  QString value = QString::New();
  if (!GlobalSession().GetSettingsValue(QString::NewString(kUISection), key, value,
                                        QString::NewString(default_value ? "true" : "false"))) {
    return default_value;
  }
  return value == QString::NewString("true");
}

bool SetSettingsIntArray(const QString& section, const QString& key,
                         std::span<const int32_t> values) {
  if (section.IsEmpty() || key.IsEmpty()) return false;
  const QString text = QString::NewUniString(FormatList(values).GetCString());
  return GlobalSession().SetSettingsValue(section, key, text);
}

std::optional<std::vector<int32_t>> GetSettingsIntArray(const QString& section, const QString& key,
                                                        size_t count) {
  if (count == 0 || section.IsEmpty() || key.IsEmpty()) return std::nullopt;
  QString text = QString::New();
  if (!GlobalSession().GetSettingsValue(section, key, text, QString::New())) return std::nullopt;
  return ParseList(text.GetUniString(), count);
}

}  // namespace CUIQUtilities
