#include "data/save/data_manager.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/scene.h"

namespace tide {
namespace {

using RecordReader = std::unique_ptr<DataBase> (*)();

/// Filled before `main` and constant from then on.
std::map<int, RecordReader>& Readers() {
    static std::map<int, RecordReader> readers;
    return readers;
}

}  // namespace

bool detail::RegisterRecord(int place, RecordReader read) {
    if (!Readers().emplace(place, read).second)
        throw std::logic_error(fmt::format("Two records claim place {}", place));
    return true;
}

std::vector<int> detail::RecordPlaces() {
    std::vector<int> places;
    for (const auto& [place, read] : Readers()) places.push_back(place);
    return places;
}

std::unique_ptr<DataBase> detail::ReadRecord(int place) {
    return Readers().at(place)();
}

void DataManager::OnCreate(const std::any&) {
    // The player is read before anything else is made, although the run-time record comes first in the list.
    if (const auto player = Readers().find(kPlayerPlace); player != Readers().end())
        m_records.emplace(kPlayerPlace, player->second());
    for (const auto& [place, read] : Readers()) {
        if (!m_records.contains(place)) m_records.emplace(place, read());
    }
    CallAll(&DataBase::OnCreate);
    Scene::Stopping().Add(Bind(this, &DataManager::SaveDirtyRecords));
}

void DataManager::OnUpdate() {
    CallAll(&DataBase::OnUpdate);
}

void DataManager::ClearAll() {
    for (const auto& [place, record] : m_records) {
        record->OnDestroy();
        record->ClearEventGroup();
    }
    for (auto& [place, record] : m_records) Retire(std::move(record));
    m_records.clear();
}

DataBase* DataManager::Find(const std::type_info& type) const {
    for (const auto& entry : m_records) {
        DataBase& record = *entry.second;
        if (typeid(record) == type) return &record;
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
