#include "hub/fox/ui_fox_activity_guo_qing_task_list.h"

namespace tide {

TIDE_WINDOW(UIFoxActivityGuoQingTaskList);

}  // namespace tide
