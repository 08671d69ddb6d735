#pragma once

#include <string>

/// Small values that outlive a run, kept in "preferences.json" in the data folder. Every change is written
/// at once and atomically; a failed write is logged. Main thread only.
namespace quorix::Preferences {

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

/// The fallback serves for a missing key and for a value of another type.
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);

}  // namespace quorix::Preferences
