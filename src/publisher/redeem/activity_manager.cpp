/*
 * Stores the service's gift-code switch; an answer that is missing or has no RedeemCode leaves the
 * flag as it was.
 */
#include "publisher/redeem/activity_manager.h"

#include "publisher/web/marlow_web_service_util.h"

namespace tide {

void ActivityManager::OnCreate(const std::any&) {
    MarlowWebServiceUtil::GetActivityData(Bind(this, [this](const ActivityInfoResponse* answer) {
        if (answer && answer->data.RedeemCode) IsRedeemCodeOpen = answer->data.RedeemCode->IsOpen;
    }));
}

}  // namespace tide
