/*
 * Holds the shared state of a bake behind one mutex, keeps converted results on disk, and spreads
 * work over threads. Methods that change the state take the lock for themselves, while conversions
 * and parallel work run outside it. Failures end up as texts in one list, by way of Keep, so that
 * one bad item does not stop the others.
 */
#include "bake/oven.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "bake/disk.h"
#include "engine/core/xml.h"
#include "platform/files.h"

namespace tide {

Oven::Oven(std::filesystem::path cacheFolder) : m_cacheFolder(std::move(cacheFolder)) {}

void Oven::AddSource(Source source) {
    const std::scoped_lock lock(m_mutex);
    m_sources.push_back(std::move(source));
}

void Oven::Add(BakedAsset asset) {
    const std::scoped_lock lock(m_mutex);
    // Find and Report lock the mutex again while this thread holds it, which is why it has to be
    // recursive. The first asset at a location stays and the later one is dropped.
    if (const BakedAsset* first = Find(asset.location)) {
        Report(asset.origin, fmt::format("\"{}\" is already made by {}", asset.location, first->origin.Text()));
        return;
    }
    std::string location = asset.location;
    m_assets.emplace(std::move(location), std::move(asset));
}

// The pointer outlives the lock: a map's elements keep their address when others are added.
const BakedAsset* Oven::Find(std::string_view location) const {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_assets.find(location);
    return found == m_assets.end() ? nullptr : &found->second;
}

void Oven::AddReference(std::string_view from, AssetReference reference) {
    const std::scoped_lock lock(m_mutex);
    // Throws std::out_of_range if no asset has been added at that location.
    m_assets.at(std::string(from)).references.push_back(std::move(reference));
}

void Oven::Require(AssetReference reference) {
    const std::scoped_lock lock(m_mutex);
    m_required.push_back(std::move(reference));
}

void Oven::AddPicture(std::string location, Picture picture) {
    const std::scoped_lock lock(m_mutex);
    m_pictures.emplace(std::move(location), std::move(picture));
}

const Picture* Oven::FindPicture(std::string_view location) const {
    const std::scoped_lock lock(m_mutex);
    // "crab" is looked up as "Sprites/crab", while "Art/crab" is taken as it stands.
    const bool bare = location.find('/') == location.npos;
    const auto found = m_pictures.find(fmt::format("{}{}", bare ? "Sprites/" : "", location));
    return found == m_pictures.end() ? nullptr : &found->second;
}

void Oven::AddText(std::string text, Place place) {
    const std::scoped_lock lock(m_mutex);
    m_texts.push_back({std::move(text), std::move(place)});
}

void Oven::RequireLanguageKey(std::string key, Place place) {
    const std::scoped_lock lock(m_mutex);
    m_languageKeys.push_back({std::move(key), std::move(place)});
}

void Oven::AddLooseFile(std::string name, const Source& source) {
    const std::scoped_lock lock(m_mutex);
    // The map keeps the address of the source, so the source must outlive it. Those in the deque
    // do, as growing at the end does not move its elements. The message reads the name from the
    // entry, because the argument may have been moved from.
    const auto [entry, added] = m_looseFiles.emplace(std::move(name), &source);
    if (!added) Report(source.At(), fmt::format("\"{}\" is already made by {}", entry->first, entry->second->path));
}

std::string Oven::Cached(std::initializer_list<std::string_view> inputs,
                         const std::function<std::string()>& convert) const {
    const std::filesystem::path file = m_cacheFolder / Fingerprint(inputs);
    // No conversion gives nothing, but a power cut can leave an empty file.
    if (std::optional<std::string> kept = Files::Read(file); kept && !kept->empty()) return std::move(*kept);
    // Outside the try block, so an exception from the conversion reaches the caller and nothing is
    // stored. No lock is held here: two threads with the same inputs may both convert.
    std::string result = convert();
    try {
        Files::Write(file, result);
    } catch (const std::runtime_error&) {
        // A cache that cannot be written only costs time.
    }
    return result;
}

void Oven::InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        // The atomic counter hands each index to one thread. Attempt wraps the single item, so
        // after a failure the thread goes on to the next.
        for (std::size_t i = next++; i < count; i = next++) Attempt({"bake"}, [&] { work(i); });
    };
    // hardware_concurrency may return 0 when the number is unknown, and then one worker still
    // runs.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // Declared after the counter and the lambda, so the threads are joined before what they refer
    // to is destroyed. That join also makes the call wait for all the work. With 3 items and 8
    // cores, 3 threads start.
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(count, cores)) workers.emplace_back(drain);
}

bool Oven::Attempt(const Place& fallback, const std::function<void()>& work) {
    // The two specific types also derive from std::exception, so they have to be caught first;
    // otherwise the fallback would be blamed for them as well.
    try {
        work();
        return true;
    } catch (const Mistake& mistake) {
        Keep(mistake);
    } catch (const ContentError& error) {
        Keep(error);
    } catch (const std::exception& error) {
        Report(fallback, error.what());
    }
    return false;
}

void Oven::Report(const Place& place, const std::string& cause) {
    Keep(Mistake(place, cause));
}

void Oven::Keep(const std::exception& mistake) {
    const std::scoped_lock lock(m_mutex);
    if (std::ranges::find(m_mistakes, mistake.what()) == m_mistakes.end()) m_mistakes.emplace_back(mistake.what());
}

}  // namespace tide
