#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/save/saved_members.h"
#include "engine/core/object.h"
#include "framework/events/event_group.h"

namespace tide {

/// The base of every save record: one JSON text in the preference store, read once at the start and written whole in
/// the update after a change. Features call a record's methods, and those call `SetDirty`.
///
///     class DataExhibits final : public DataBase {
///     public:
///         std::string_view GetStorageKey() const override { return "STORAGE_DATA_Exhibits"; }
///
///     private:
///         void Members(SavedMembers& saved) override { saved("exhibits", m_exhibits); }
///
///         std::vector<int> m_exhibits;
///     };
///
///     TIDE_RECORD(DataExhibits, 15);  // in its source file; see data_manager.h
class DataBase : public Object {
public:
    /// The stored record of class `T`, or a fresh one. Text that cannot be read is logged as an error and kept under
    /// the key followed by "_BAD", since the fresh record's first write would destroy it.
    template <class T>
    static std::unique_ptr<T> ReadFromLocal() {
        const auto make = []() -> std::unique_ptr<DataBase> { return std::make_unique<T>(); };
        return std::unique_ptr<T>(static_cast<T*>(Read(make).release()));
    }

    /// Called once all records exist: the place to subscribe and to build caches.
    virtual void OnCreate() {}
    /// Called by `DataManager::ClearAll` only, not when the game quits.
    virtual void OnDestroy() {}
    /// Empty for a record that is never stored.
    virtual std::string_view GetStorageKey() const = 0;
    /// Writes the record if it is dirty. An override calls this too.
    virtual void OnUpdate() { SaveIfDirty(); }

    void SetDirty() {
        m_isDirty = true;
        s_someDirty = true;
    }
    void SaveIfDirty();
    /// Writes the record now.
    void SaveLocal();
    std::string ConvertToJson();

    void ClearEventGroup() { m_events.RemoveAllListener(); }

    /// Counts the writes.
    int ArchiveVersion = 1;

protected:
    /// Lists what is saved, besides `ArchiveVersion`.
    virtual void Members(SavedMembers&) {}
    /// Nothing usable was stored: sets the starting values that a stored record must not get, such as the first coins.
    virtual void OnFresh() {}
    /// The stored text has been read.
    virtual void OnRead() {}

    EventGroup& Events() { return m_events; }

private:
    friend class DataManager;
    using Factory = std::unique_ptr<DataBase> (*)();

    static std::unique_ptr<DataBase> Read(Factory make);
    bool TryRead(const std::string& json);
    SavedMembers::List AllMembers();

    EventGroup m_events;
    bool m_isDirty = false;
    /// Set with any record's `m_isDirty`, so that an update can tell that none is dirty without visiting each one.
    static inline bool s_someDirty = false;
};

}  // namespace tide
