/*
 * Finds the home window by name and exposes its counters only once it is created.
 */
#include "hub/home/home_counters.h"

#include "ui/ui_tools.h"

namespace tide {

HomeCounters::Found HomeCounters::Find() {
    const Ref<UIWindow> home = UITools::GetWindow("UIHome");
    return {home, home && home->IsCreate() ? dynamic_cast<HomeCounters*>(home.Get()) : nullptr};
}

}  // namespace tide
