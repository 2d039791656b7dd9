/*
 * Each refresh empties the shared navigator and pushes a single starting page, so pages left from
 * an earlier opening do not remain beneath it.
 */
#include "publisher/privacy/ui_pipl.h"

#include <vector>

namespace tide {

TIDE_WINDOW(UIPIPL);

void UIPIPL::OnCreate() {
    OnClick("BtnClose", &UIPIPL::Close);
}

void UIPIPL::OnRefresh() {
    const auto* kinds = std::any_cast<std::vector<PIPLItemType>>(&UserData());
    DefaultPIPLItemType = kinds && !kinds->empty() ? kinds->front() : PIPLItemType::Root;
    const Ref<PIPLNavigator> navigator = PIPLNavigator::Instance();
    navigator->Clear();
    navigator->Push(DefaultPIPLItemType);
}

}  // namespace tide
