/*
 * Lets references outlive their targets. An object and its references share a counted Lifeline;
 * destroying or retiring the object clears the target there, and the last holder deletes it. The
 * count is a plain integer, so sharing holders between threads would need outside locking.
 */
#include "engine/core/object.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <cxxabi.h>

#include "platform/slot.h"

namespace tide {
namespace {

// Not a slot: ids stay unique across a restart.
std::uint64_t g_lastInstanceId = 0;
std::size_t g_liveObjects = 0;

Slot<std::vector<std::unique_ptr<Object>>> g_retired;

void Release(detail::Lifeline* lifeline) {
    if (lifeline && --lifeline->holders == 0) delete lifeline;
}

}  // namespace

void detail::ThrowDeadReference(const std::type_info& referenceType) {
    throw std::logic_error(TypeName(referenceType) + " is empty or its target has been destroyed");
}

std::string TypeName(const std::type_info& type) {
    // The demangler returns a malloc'd buffer, hence free, or null on failure, when the raw name
    // serves.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view scope : {"(anonymous namespace)::", "tide::"}) {
        for (std::size_t at; (at = name.find(scope)) != std::string::npos;) name.erase(at, scope.size());
    }
    return name;
}

// The object is the first holder, so its lifeline exists even without references.
Object::Object() : m_lifeline(new detail::Lifeline{this, 1}), m_instanceId(++g_lastInstanceId) {
    ++g_liveObjects;
}

Object::~Object() {
    --g_liveObjects;
    m_lifeline->target = nullptr;
    Release(m_lifeline);
}

std::size_t Object::LiveCount() {
    return g_liveObjects;
}

RefBase::~RefBase() {
    Release(m_lifeline);
}

void Retire(std::unique_ptr<Object> object) {
    if (!object) return;
    object->m_lifeline->target = nullptr;
    g_retired->push_back(std::move(object));
}

void FreeRetiredObjects() {
    // In the order of retiring, which a component relies on to go before its node. A destructor may retire more.
    while (!g_retired->empty()) {
        // The list is swapped out first, so a destructor that calls Retire adds to a fresh list
        // instead of the one being walked.
        for (std::unique_ptr<Object>& object : std::exchange(*g_retired, {})) object.reset();
    }
}

}  // namespace tide
