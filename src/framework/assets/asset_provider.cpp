/*
 * Carries one request from waiting to success or failure, in steps driven by the owning loader's
 * Update. The base class keeps the state, the count of handles and the callbacks, while the
 * derived classes start a load in BeginLoad and look for its end in CheckLoad. Both report the end
 * through InvokeCompletion, after which Update does nothing more. What was loaded stays until
 * Destory.
 */
#include "framework/assets/asset_provider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/scene/template.h"
#include "framework/assets/asset_bundle_loader.h"
#include "framework/module/orvex_log.h"

namespace tide {

AssetProviderBase::AssetProviderBase(AssetBundleLoader& owner, std::string assetName)
    : m_owner(owner), m_assetName(std::move(assetName)) {}

// Counted here and on the loader, so a bundle stays referenced as long as one of its providers is.
void AssetProviderBase::Reference() {
    ++m_refCount;
    m_owner->Reference();
}

void AssetProviderBase::Release() {
    // Thrown before either count changes, which keeps the provider and its loader in step.
    if (m_refCount <= 0)
        throw std::logic_error("Cannot decrement reference count, AssetProvider reference is already zero.");
    --m_refCount;
    m_owner->Release();
}

void AssetProviderBase::Subscribe(AssetOperationHandle::CompletedCallback callback) {
    // A finished load never runs its list again, so a late callback is called before this returns
    // instead of being stored.
    if (IsDone()) {
        callback(AssetOperationHandle(*this));
    } else {
        m_callbacks.push_back(std::move(callback));
    }
}

void AssetProviderBase::Unsubscribe(const AssetOperationHandle::CompletedCallback& callback) {
    // Only one: an owner may be waiting for the same asset through two handles.
    if (const auto found = std::ranges::find(m_callbacks, callback); found != m_callbacks.end())
        m_callbacks.erase(found);
}

void AssetProviderBase::Update() {
    if (IsDone()) return;
    // The loader updates its providers only when it is done, so a null bundle means that it failed
    // to open, not that it is still on its way.
    if (!m_owner->CacheBundle()) return InvokeCompletion(false);

    if (m_states == EAssetStates::None) {
        m_states = EAssetStates::Loading;
        BeginLoad(*m_owner->CacheBundle());
        // BeginLoad may have ended the load itself, as a scene does when it fails; going on to
        // Checking would undo that result.
        if (!IsDone()) m_states = EAssetStates::Checking;
    }
    if (m_states == EAssetStates::Checking) CheckLoad();
}

void AssetProviderBase::InvokeCompletion(bool success) {
    // Set before the callbacks run, so that they see the finished state, and one that subscribes
    // again is answered at once.
    m_states = success ? EAssetStates::Success : EAssetStates::Fail;
    // One at a time, so that a callback can still withdraw a later one; and one that fails must not starve the rest.
    while (!m_callbacks.empty()) {
        const AssetOperationHandle::CompletedCallback callback = std::move(m_callbacks.front());
        m_callbacks.erase(m_callbacks.begin());
        Guarded("Completion of " + m_assetName, [&] { callback(AssetOperationHandle(*this)); });
    }
}

void AssetProviderBase::WarnAssetMissing() const {
    OrvexLog::Warning("Failed to load asset object : " + m_assetName +
                      " from bundle : " + m_owner->BundleInfo().BundleName);
}

void AssetBundleProvider::ForceSyncLoad() {
    // The result is not used here: the request stays filled, and CheckLoad takes it in the next
    // Update.
    if (m_request) m_request->Result();
}

void AssetBundleProvider::Destory() {
    m_assetObject = nullptr;
}

void AssetBundleProvider::BeginLoad(Bundle& bundle) {
    m_request = bundle.LoadLater(AssetName());
}

void AssetBundleProvider::CheckLoad() {
    if (!m_request->IsDone()) return;
    m_assetObject = std::exchange(m_request, std::nullopt)->Result();
    // An empty type accepts any class. An asset of the wrong class is dropped and handled like a
    // missing one.
    if (m_assetObject && m_type && !m_type(*m_assetObject)) m_assetObject = nullptr;
    if (!m_assetObject) WarnAssetMissing();
    InvokeCompletion(m_assetObject != nullptr);
}

void AssetBundleSubProvider::ForceSyncLoad() {
    if (m_request) m_request->Result();
}

void AssetBundleSubProvider::Destory() {
    m_allAssets.clear();
}

void AssetBundleSubProvider::BeginLoad(Bundle& bundle) {
    m_request = bundle.LoadWithSubAssetsLater(AssetName());
}

void AssetBundleSubProvider::CheckLoad() {
    if (!m_request->IsDone()) return;
    m_allAssets = std::exchange(m_request, std::nullopt)->Result();
    // Noted before the filter, so an asset that exists but has no part of the wanted type succeeds
    // with an empty list.
    const bool found = !m_allAssets.empty();
    if (m_type) std::erase_if(m_allAssets, [this](const Asset<AssetBase>& asset) { return !m_type(*asset); });
    if (!found) WarnAssetMissing();
    InvokeCompletion(found);
}

float AssetSceneProvider::Progress() const {
    return m_load ? m_load->Progress() : 0;
}

void AssetSceneProvider::Destory() {
    // Must come before m_load is cleared, which is the way to the scene. A scene opened in Replace
    // mode is left open.
    if (m_param.IsAdditive && m_load && m_load->LoadedScene()) m_load->LoadedScene()->Unload();
    m_instance = nullptr;
    m_load = nullptr;
}

void AssetSceneProvider::BeginLoad(Bundle& bundle) {
    // Given up while its bundle was loading: opening it now could replace the scene that was asked for in its stead.
    if (RefCount() == 0) return InvokeCompletion(false);

    const SceneMode mode = m_param.IsAdditive ? SceneMode::Additive : SceneMode::Replace;
    m_load =
        SceneLoad::Begin(std::dynamic_pointer_cast<Template>(bundle.Load(AssetName())), mode, m_param.ActivateOnLoad);
    if (!m_load) Fail();
}

void AssetSceneProvider::CheckLoad() {
    // A load that is not to activate stops at the held progress, so that point already counts as
    // completion and the handle gets its SceneInstance then.
    const bool isHeld = !m_param.ActivateOnLoad && m_load->Progress() == SceneLoad::kHeldProgress;
    if (!isHeld && !m_load->IsDone()) return;
    // Ending without a scene is a failure only while somebody still wants it; a request that was
    // given up ends without a warning.
    if (!isHeld && !m_load->LoadedScene() && RefCount() > 0) return Fail();
    m_instance = std::make_shared<SceneInstance>(m_load);
    InvokeCompletion(true);
}

void AssetSceneProvider::Fail() {
    // Cleared first, so that callbacks already see a progress of 0 and Destory finds no scene to
    // unload.
    m_load = nullptr;
    OrvexLog::Warning("Failed to load scene : " + AssetName());
    InvokeCompletion(false);
}

}  // namespace tide
