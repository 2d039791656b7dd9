/*
 * Each refresh moves the cursor node to the screen position in the user data and plays its
 * particles there.
 */
#include "ui/touch/ui_cursor.h"

#include "engine/canvas/canvas_space.h"
#include "engine/particles/particles.h"

namespace tide {

TIDE_WINDOW(UICursor, .WindowLayer = 32765);

void UICursor::OnCreate() {
    m_Cursor = Find("Cursor");
    m_Effect = m_Cursor->GetInTree<Particles>();
}

void UICursor::OnRefresh() {
    m_Cursor->SetLocalPosition({ScreenToLocal(*Go(), UserData<Vec3>()), 0});
    m_Effect->Play();
}

}  // namespace tide
