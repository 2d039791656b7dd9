/*
 * Decodes baked assets on demand, once each, and records who asked for whom. A decoder that loads
 * another asset comes back into Supply, so m_decoding is a stack with the asker on top.
 */
#include "bake/oven_supplier.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/xml.h"

namespace tide {

Asset<AssetBase> OvenSupplier::Supply(std::string_view location) {
    const BakedAsset* baked = m_oven.Find(location);
    if (!baked) return nullptr;
    if (std::ranges::count(m_decoding, baked) > 0) throw std::runtime_error("the references go round in a circle");

    // The reference stays valid while nested loads add entries. If Decode throws, the entry stays
    // null and the next request tries again.
    Asset<AssetBase>& asset = m_loaded[baked];
    if (!asset) asset = Decode(*baked);
    // Also runs for an asset loaded earlier, since each asker needs its own reference.
    if (!m_decoding.empty()) {
        m_oven.AddReference(m_decoding.back()->location, {baked->location, m_decoding.back()->origin});
    }
    return asset;
}

Asset<AssetBase> OvenSupplier::Decode(const BakedAsset& baked) {
    m_decoding.push_back(&baked);
    try {
        Asset<AssetBase> asset = DecodeAsset(baked.location, baked.extension, baked.bytes);
        m_decoding.pop_back();
        return asset;
    } catch (const ContentError& error) {
        m_decoding.pop_back();
        if (m_decoding.empty()) throw;
        // To the asset that asked, a line of the other's expanded text would mean nothing.
        const std::string_view text = error.what();
        // "crab.xml:12: no such tag" becomes "in crab.xml: no such tag" when the origin's file is
        // crab.xml.
        throw std::runtime_error(fmt::format("in {}{}", baked.origin.file, text.substr(text.find(": "))));
    } catch (...) {
        m_decoding.pop_back();
        throw;
    }
}

}  // namespace tide
