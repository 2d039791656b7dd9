#pragma once

#include "engine/scene/node.h"
#include "publisher/sdk/publisher_sdk.h"

namespace tide {

/// The stand-in for an ad: a full-screen card, plainly labelled, that rewards after three seconds and can be skipped
/// for nothing. While it is up it takes all input and holds game time and sound. There is no stand-in for a banner.
class LocalAd final : public SdkAd {
public:
    explicit LocalAd(AdKind kind) : m_kind(kind) {}
    ~LocalAd() override;

    void Load(const AdRequest& request) override;
    bool IsReady() const override { return m_ready; }
    void Show() override;

private:
    Routine Play();
    void TakeDown();

    AdKind m_kind;
    bool m_ready = false;
    Ref<Node> m_card;
};

}  // namespace tide
