#pragma once

#include <deque>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/ordered_map.h"

namespace tide {

/// A plain object that can be kept in a `ReferencePool` between uses.
class IReference {
public:
    virtual ~IReference() = default;
    /// Called as the object goes back to its pool.
    virtual void OnRelease() = 0;
};

/// The free objects of one class, handed out in the order they came back.
class ReferenceCollector {
public:
    using Factory = std::shared_ptr<IReference> (*)();

    explicit ReferenceCollector(const std::type_info& classType) : m_classType(classType) {}

    /// The oldest free object, or a new one from the factory.
    std::shared_ptr<IReference> Spawn(Factory make);
    /// Throws for an object of another class, and for one that is free already.
    void Release(std::shared_ptr<IReference> item);
    void Clear();

    const std::type_info& ClassType() const { return m_classType; }
    /// How many objects are free.
    int Count() const { return static_cast<int>(m_collector.size()); }
    /// Objects handed out minus objects given back.
    int SpawnCount() const { return m_spawnCount; }

private:
    const std::type_info& m_classType;
    std::deque<std::shared_ptr<IReference>> m_collector;
    int m_spawnCount = 0;
};

/// Pools of reusable plain objects, one for each class, made on first use.
namespace ReferencePool {

using Collectors = OrderedMap<std::type_index, std::unique_ptr<ReferenceCollector>>;

ReferenceCollector& GetCollector(const std::type_info& classType);
const Collectors& GetAllCollectors();
int Count();
void ClearAll();

template <class T>
std::shared_ptr<T> Spawn() {
    static_assert(std::is_base_of_v<IReference, T>, "A pooled class must inherit from IReference");
    const auto make = []() -> std::shared_ptr<IReference> { return std::make_shared<T>(); };
    return std::static_pointer_cast<T>(GetCollector(typeid(T)).Spawn(make));
}

/// Into the pool of the object's own class.
void Release(std::shared_ptr<IReference> item);

/// Into the pool of `T`. The list itself stays as it is.
template <class T>
void Release(const std::vector<std::shared_ptr<T>>& items) {
    for (const std::shared_ptr<T>& item : items) GetCollector(typeid(T)).Release(item);
}

}  // namespace ReferencePool
}  // namespace tide
