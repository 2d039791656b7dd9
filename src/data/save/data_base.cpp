/*
 * Reads a record from its JSON text in the preferences and writes it back. Read ends in exactly
 * one of OnRead or OnFresh, and both directions share the member list from AllMembers, so what is
 * written is also what is read.
 */
#include "data/save/data_base.h"

#include <limits>
#include <stdexcept>

#include "platform/log.h"
#include "platform/preferences.h"

namespace tide {
namespace {

constexpr std::string_view kUnreadableSuffix = "_BAD";

}  // namespace

void DataBase::SaveIfDirty() {
    if (!m_isDirty) return;
    SaveLocal();
    // Cleared only after the write, so a write that throws leaves the record dirty.
    m_isDirty = false;
}

void DataBase::SaveLocal() {
    if (GetStorageKey().empty()) return;
    // Raised before the conversion, so the stored text carries the new count; it stops at the
    // maximum instead of overflowing.
    if (ArchiveVersion < std::numeric_limits<int>::max()) ++ArchiveVersion;
    Preferences::SetString(GetStorageKey(), ConvertToJson());
}

std::string DataBase::ConvertToJson() {
    return SavedMembers::ToJson(AllMembers());
}

std::unique_ptr<DataBase> DataBase::Read(Factory make) {
    std::unique_ptr<DataBase> record = make();
    if (const std::string json = Preferences::GetString(record->GetStorageKey()); !json.empty()) {
        if (record->TryRead(json)) {
            record->OnRead();
            return record;
        }
        // The failed attempt may have set some members.
        record = make();
    }
    record->OnFresh();
    return record;
}

bool DataBase::TryRead(const std::string& json) {
    try {
        SavedMembers::FromJson(json, AllMembers());
        return true;
    } catch (const std::exception& error) {
        const std::string copyKey = std::string(GetStorageKey()).append(kUnreadableSuffix);
        Preferences::SetString(copyKey, json);
        Log::Error("The save record {} cannot be read ({}). It starts afresh; the text is kept as {}.", GetStorageKey(),
                   error.what(), copyKey);
        return false;
    }
}

SavedMembers::List DataBase::AllMembers() {
    return [this](SavedMembers& saved) {
        Members(saved);
        saved("ArchiveVersion", ArchiveVersion);
    };
}

}  // namespace tide
