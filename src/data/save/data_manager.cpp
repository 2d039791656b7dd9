#include "data/save/data_manager.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/scene.h"

namespace tide {
namespace {

using RecordReader = std::unique_ptr<DataBase> (*)();

struct Reader {
    RecordReader read;
    bool updatesItself;
};

/// Filled before `main` and constant from then on.
std::map<int, Reader>& Readers() {
    static std::map<int, Reader> readers;
    return readers;
}

}  // namespace

bool detail::RegisterRecord(int place, RecordReader read, bool updatesItself) {
    if (!Readers().emplace(place, Reader{read, updatesItself}).second)
        throw std::logic_error(fmt::format("Two records claim place {}", place));
    return true;
}

std::vector<int> detail::RecordPlaces() {
    std::vector<int> places;
    for (const auto& [place, read] : Readers()) places.push_back(place);
    return places;
}

std::unique_ptr<DataBase> detail::ReadRecord(int place) {
    return Readers().at(place).read();
}

void DataManager::OnCreate(const std::any&) {
    // The player is read before anything else is made, although the run-time record comes first in the list.
    if (const auto player = Readers().find(kPlayerPlace); player != Readers().end())
        m_records.emplace(kPlayerPlace, player->second.read());
    for (const auto& [place, reader] : Readers()) {
        if (!m_records.contains(place)) m_records.emplace(place, reader.read());
    }
    for (const auto& [place, record] : m_records) {
        DataBase& saved = *record;
        m_entries.push_back({&typeid(saved), &saved, saved, Readers().at(place).updatesItself});
    }
    CallAll(&DataBase::OnCreate);
    Scene::Stopping().Add(Bind(this, &DataManager::SaveDirtyRecords));
}

void DataManager::OnUpdate() {
    // A record marked dirty before this update is written in it. One marked during it by a record before it in the
    // order is written too; one marked by a record after it stays dirty, and so the next update visits all again.
    const bool someWereDirty = std::exchange(DataBase::s_someDirty, false);
    const unsigned generation = m_generation;
    // By index, and only while no record is torn down, since a record's update may end in `ClearAll`.
    try {
        for (std::size_t i = 0; i < m_entries.size() && m_generation == generation; ++i) {
            const Entry& entry = m_entries[i];
            if (!entry.updatesItself && !someWereDirty && !DataBase::s_someDirty) continue;
            if (DataBase* record = entry.alive.Get()) record->OnUpdate();
        }
    } catch (...) {
        // The records after the one that failed are still to be written, so the next update visits all again.
        if (someWereDirty) DataBase::s_someDirty = true;
        throw;
    }
}

void DataManager::ClearAll() {
    for (const auto& [place, record] : m_records) {
        record->OnDestroy();
        record->ClearEventGroup();
    }
    for (auto& [place, record] : m_records) Retire(std::move(record));
    m_records.clear();
    m_entries.clear();
    ++m_generation;
}

DataBase* DataManager::Find(const std::type_info& type) const {
    // Within one program a class has one type record, so its address is enough, and the names, which each comparison
    // of records that differ would read, are compared only when the address is found nowhere: as when the record's
    // class and the caller lie in different libraries.
    for (const Entry& entry : m_entries) {
        if (entry.type == &type) return entry.record;
    }
    for (const Entry& entry : m_entries) {
        if (*entry.type == type) return entry.record;
    }
    return nullptr;
}

void DataManager::SaveDirtyRecords() {
    CallAll(&DataBase::SaveIfDirty);
}

void DataManager::CallAll(void (DataBase::*operation)()) {
    // By reference, since a record's update may end in `ClearAll`.
    std::vector<Ref<DataBase>> records;
    for (const auto& [place, record] : m_records) records.emplace_back(*record);
    for (const Ref<DataBase>& record : records) {
        if (record) (record.Get()->*operation)();
    }
}

}  // namespace tide
