/*
 * Holds the saved values as a map in memory, beside a set of the keys touched since the last good
 * commit. Setters and removals change the map, note the key and raise the change count; reads look
 * at the map alone. Commit passes map and set to the file, where a noted key that is no longer in
 * the map means a deletion.
 */
#include "platform/preferences.h"

#include <memory>
#include <utility>

#include "platform/log.h"
#include "platform/preference_file.h"
#include "platform/slot.h"

namespace tide::Preferences {
namespace {

struct Store {
    PreferenceMap values;
    std::set<std::string> changed;
    std::unique_ptr<PreferenceFile> file;
    bool failing = false;
};

Slot<Store> g_store;
/// Not a slot: a count kept beside a value read from the store must never match again after a restart.
std::uint64_t g_changes = 0;

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = g_store->values.find(key);
    // Nothing is converted: an int read as a float gives the fallback.
    const T* value = found == g_store->values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, PreferenceValue value) {
    // A new entry starts as the int 0, the variant's first type. Without the test of `added`,
    // setting a new key to 0 would look like no change and never reach the file.
    const auto [entry, added] = g_store->values.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    g_store->changed.emplace(key);
    ++g_changes;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Has(std::string_view key) {
    return g_store->values.contains(key);
}

std::uint64_t Changes() {
    return g_changes;
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : g_store->values) keys.push_back(key);
    return keys;
}

void Remove(std::string_view key) {
    if (!g_store->values.erase(std::string(key))) return;
    g_store->changed.emplace(key);
    ++g_changes;
}

void RemoveAll() {
    // Keys gives a copy, so erasing does not upset the loop.
    for (const std::string& key : Keys()) Remove(key);
}

void Open(const std::filesystem::path& folder) {
    *g_store = {};
    ++g_changes;
    // A throw from here on leaves the store empty and without a file, since the new file is handed
    // over only once it has loaded.
    auto file = std::make_unique<PreferenceFile>(folder);
    g_store->values = file->Load();
    g_store->file = std::move(file);
    if (const auto damaged = SetAsideFile()) {
        Log::Warning("The save was damaged, so the game starts anew. The old one is kept as {}", damaged->string());
    }
}

std::optional<std::filesystem::path> SetAsideFile() {
    return g_store->file ? g_store->file->SetAsideFile() : std::nullopt;
}

bool Commit() {
    Store& store = *g_store;
    try {
        if (store.file && !store.changed.empty()) store.file->Store(store.values, store.changed);
    } catch (const std::exception& error) {
        if (!std::exchange(store.failing, true)) Log::Error("Cannot save, and will try again: {}", error.what());
        return false;
    }
    // After a throw the set stays as it was, so the next try writes the same keys and any newer
    // ones.
    store.changed.clear();
    store.failing = false;
    return true;
}

bool IsFailing() {
    return g_store->failing;
}

}  // namespace tide::Preferences
