/*
 * Keeps the preferences as one JSON object in memory, backed by a file. Each public function goes
 * through PreferenceFile::Current, which loads the file at first use and again when the data
 * folder has changed. Reads are answered from memory, and each change rewrites the whole file.
 * Memory changes before the file does, so later reads see a value even when saving it failed.
 */
#include "engine/platform/preferences.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace quorix {

namespace {

using Json = nlohmann::json;

constexpr int kIndent = 2;

class PreferenceFile {
public:
    /// The file of the current data folder.
    static PreferenceFile& Current() {
        static PreferenceFile file;
        const std::string path = Application::DataFolder() + "/preferences.json";
        // path_ starts empty, so the first call reads. After a change of folder the old values are
        // dropped from memory and the new folder's file is loaded.
        if (file.path_ != path) file.Read(path);
        return file;
    }

    /// Null for a missing key.
    Json Get(const std::string& key) const { return values_.value(key, Json()); }

    /// Null deletes the key.
    void Set(const std::string& key, const Json& value) {
        // Null is never stored from here, and Get gives null for a missing key, so HasKey needs no
        // test of its own.
        if (value.is_null()) {
            values_.erase(key);
        } else {
            values_[key] = value;
        }
        Write();
    }

    void Clear() {
        values_ = Json::object();
        Write();
    }

private:
    void Write() const {
        // A failed save ends here as a log entry, so setting a preference does not throw because
        // of it.
        try {
            // Invalid UTF-8 in a value is written as the replacement character. By default dump
            // would throw, and then no preference at all would be saved.
            WriteFileAtomically(path_,
                                values_.dump(kIndent, ' ', false, Json::error_handler_t::replace) + "\n");
        } catch (const std::exception& error) {
            Log::Error("The preferences are not saved: {}", error.what());
        }
    }

    void Read(const std::string& path) {
        path_ = path;
        // A file that is there but cannot be read counts as damaged, so that it is not written over.
        std::error_code error;
        // A missing file reads as "{}", an empty object. One that exists but cannot be read gives
        // "", which is not valid JSON and so takes the path for damage below.
        const char* const fallback = std::filesystem::exists(path, error) ? "" : "{}";
        // The last argument turns exceptions off: malformed text yields a discarded value, which
        // is not an object.
        values_ = Json::parse(ReadFile(path).value_or(fallback), nullptr, false);
        // Valid JSON of another kind, such as [1], counts as damaged too, because lookup by key
        // needs an object.
        if (values_.is_object()) return;

        const std::string keptAs = path + ".damaged";
        Log::Error("{} is damaged; it is kept as {}", path, keptAs);
        // Moved aside before any later Write can replace it. A ".damaged" file from an earlier
        // time is overwritten.
        std::rename(path.c_str(), keptAs.c_str());
        values_ = Json::object();
    }

    std::string path_;
    Json values_;
};

}  // namespace

bool Preferences::HasKey(const std::string& key) {
    return !PreferenceFile::Current().Get(key).is_null();
}

void Preferences::DeleteKey(const std::string& key) {
    PreferenceFile::Current().Set(key, nullptr);
}

void Preferences::DeleteAll() {
    PreferenceFile::Current().Clear();
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json value = PreferenceFile::Current().Get(key);
    // The type must match exactly: a stored 2 is returned, while 2.0 or "2" gives the fallback.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json value = PreferenceFile::Current().Get(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    PreferenceFile::Current().Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    PreferenceFile::Current().Set(key, value);
}

}  // namespace quorix
