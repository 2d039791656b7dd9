#include "hub/home/ui_home.h"

namespace tide {

TIDE_WINDOW(UIHome);

}  // namespace tide
