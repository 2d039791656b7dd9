#include "publisher/notices/ui_new_version.h"

namespace tide {

TIDE_WINDOW(UINewVersion, .WindowLayer = EWindowLayer::Max);

}  // namespace tide
