/*
 * Keeps one collector for each class in a single map and finds it by run-time type. Spawn moves a
 * shared pointer out of the collector, which then holds nothing of that object until Release
 * brings it back. Release looks at the object's real class, so a pointer to the base is enough.
 */
#include "framework/pools/reference_pool.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "platform/slot.h"

namespace tide {
namespace {

Slot<ReferencePool::Collectors> g_collectors;

const std::type_info& ClassOf(const IReference* item) {
    // Without this check, typeid on a null pointer's target would throw std::bad_typeid instead.
    if (!item) throw std::invalid_argument("Nothing to release");
    return typeid(*item);
}

}  // namespace

std::shared_ptr<IReference> ReferenceCollector::Spawn(Factory make) {
    if (m_collector.empty()) m_collector.push_back(make());
    std::shared_ptr<IReference> item = std::move(m_collector.front());
    m_collector.pop_front();
    ++m_spawnCount;
    return item;
}

void ReferenceCollector::Release(std::shared_ptr<IReference> item) {
    const std::type_info& type = ClassOf(item.get());
    if (type != m_classType) throw std::invalid_argument("Invalid type " + TypeName(type));
    // Searches all free objects, so the cost of a release grows with their number.
    if (std::ranges::find(m_collector, item) != m_collector.end()) {
        throw std::invalid_argument(fmt::format("The item {} already exists.", TypeName(type)));
    }
    // The checks come first, so a rejected object changes neither the count nor its own state.
    --m_spawnCount;
    item->OnRelease();
    m_collector.push_back(std::move(item));
}

void ReferenceCollector::Clear() {
    m_collector.clear();
    m_spawnCount = 0;
}

ReferenceCollector& ReferencePool::GetCollector(const std::type_info& classType) {
    // The lookup adds an empty entry for a class seen for the first time, and the next line fills
    // it.
    std::unique_ptr<ReferenceCollector>& collector = (*g_collectors)[classType];
    if (!collector) collector = std::make_unique<ReferenceCollector>(classType);
    return *collector;
}

const ReferencePool::Collectors& ReferencePool::GetAllCollectors() {
    return *g_collectors;
}

int ReferencePool::Count() {
    return static_cast<int>(g_collectors->size());
}

void ReferencePool::ClearAll() {
    // Destroys the collectors themselves, so a reference from GetCollector is no longer valid
    // afterwards.
    g_collectors->clear();
}

void ReferencePool::Release(std::shared_ptr<IReference> item) {
    ReferenceCollector& collector = GetCollector(ClassOf(item.get()));
    collector.Release(std::move(item));
}

}  // namespace tide
