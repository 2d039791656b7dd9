#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "data/save/data_base.h"
#include "engine/core/register.h"
#include "framework/module/module_singleton.h"

namespace tide {

class DataPlayer;
class DataRuntime;

/// Owns every save record for the whole run. It reads them all when it is created, which has to be after the config
/// tables have loaded, then calls their `OnCreate`; it updates them in every frame, and writes the dirty ones once more
/// when the game is paused or quits. Records announce themselves with `TIDE_RECORD`.
class DataManager final : public ModuleSingleton<DataManager> {
public:
    /// The places of the two records that all others build on.
    static constexpr int kRuntimePlace = 0;
    static constexpr int kPlayerPlace = 1;

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;

    /// The record of exactly that class; null when there is none.
    template <class T>
    Ref<T> GetData() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    // Templates, so that only their callers need the two classes' headers.
    template <class T = DataPlayer>
    Ref<T> Player() const {
        return GetData<T>();
    }
    template <class T = DataRuntime>
    Ref<T> Runtime() const {
        return GetData<T>();
    }

    /// Tears down and forgets every record, without writing it.
    void ClearAll();

private:
    /// What an update and a look-up read of a record, side by side for all records, so that neither visits a record
    /// that it has no business with.
    struct Entry {
        const std::type_info* type;
        DataBase* record;
        Ref<DataBase> alive;
        /// Its class has an update of its own, which runs in every frame.
        bool updatesItself;
    };

    DataBase* Find(const std::type_info& type) const;
    void SaveDirtyRecords();
    void CallAll(void (DataBase::*operation)());

    /// By their places.
    std::map<int, std::unique_ptr<DataBase>> m_records;
    /// The same, in the same order.
    std::vector<Entry> m_entries;
    /// Changes whenever the records are torn down.
    unsigned m_generation = 0;
};

/// Short for `DataManager::Instance()->GetData<T>()`.
template <class T>
Ref<T> GetData() {
    return DataManager::Instance()->GetData<T>();
}

namespace detail {

bool RegisterRecord(int place, std::unique_ptr<DataBase> (*read)(), bool updatesItself);
/// The places that records claimed, in order.
std::vector<int> RecordPlaces();
/// Reads the record of that place from the store afresh, as at the start, and hands it over: for the readers' tests.
std::unique_ptr<DataBase> ReadRecord(int place);

}  // namespace detail
}  // namespace tide

/// Has `DataManager` keep a record of this class. Records are created and updated in the order of their places, and no
/// two share one.
#define TIDE_RECORD(Class, place)                                                                              \
    TIDE_REGISTER(::tide::detail::RegisterRecord(                                                              \
        place, []() -> std::unique_ptr<::tide::DataBase> { return ::tide::DataBase::ReadFromLocal<Class>(); }, \
        !std::is_same_v<decltype(&Class::OnUpdate), void (::tide::DataBase::*)()>))
