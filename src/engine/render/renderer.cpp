/*
 * Draws the cameras, each with its meshes, paintables and filters in that order, and then the
 * overlay and the GUI straight onto the screen. `DrawAndShowLastFrame` records what `DrawFrame`
 * does, shows the previous frame and only then replays the new calls, so the display runs one
 * frame behind. The slots carry the recording, and whether there is a frame to show, from one call
 * to the next.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/guard.h"
#include "engine/gui/gui_pass.h"
#include "engine/render/camera.h"
#include "engine/render/camera_filter.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/paintable.h"
#include "engine/render/painter.h"
#include "platform/display.h"
#include "platform/slot.h"

namespace tide {
namespace {

Slot<int> g_lastDrawCalls;
Slot<double> g_lastFrameWaitMs;
/// The calls of the frame being handed over, kept with their room from frame to frame.
Slot<GpuRecording> g_frame;
/// Whether a frame was handed over that is still to be shown: before the first there is nothing to show.
Slot<bool> g_frameToShow;

void PaintAll(const Camera* camera, const Mat4& worldToClip) {
    Painter painter(worldToClip, Gpu::Get().TargetSize());
    for (const Paintable* paintable : Paintable::SeenBy(camera)) {
        // One painter serves all the paintables, so these are reset before each; otherwise the
        // settings of one would carry over to the next.
        painter.SetMatrix(Mat4(1));
        painter.SetClip(std::nullopt);
        painter.SetHiddenByMeshes(false);
        Guarded("painting", [&] { paintable->Paint(painter, camera); });
    }
    painter.Flush();
}

void DrawCamera(const Camera& camera) {
    MeshPass meshes(camera);
    Gpu& gpu = Gpu::Get();
    gpu.SetTarget(camera.Target().get());
    if (camera.GetClearMode() == ClearMode::Color) gpu.Clear(camera.Background());
    // A mode other than `Color` and `Nothing` keeps the picture so far but starts with fresh
    // depth.
    if (camera.GetClearMode() != ClearMode::Nothing) gpu.ClearDepth();
    meshes.Draw();
    PaintAll(&camera, camera.GetViewpoint().worldToClip);
    ApplyCameraFilters(camera.GetNode());
}

void DrawOverlay() {
    Gpu::Get().SetTarget(nullptr);
    const Vec2 size = Display::Size();
    // On a display of 800 x 600, (0, 0) lands on (-1, -1), (400, 300) on (0, 0) and (800, 600) on
    // (1, 1); depth is flattened to 0.
    const Mat4 pixelsToClip = glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), Vec3(2.0f / size, 0));
    PaintAll(nullptr, pixelsToClip);
    if (!HasGuiToPaint()) return;
    Painter painter(pixelsToClip, size);
    PaintGui(painter);
    painter.Flush();
}

bool WipesTheScreen(const Ref<Camera>& camera) {
    return !camera->Target() && camera->GetClearMode() == ClearMode::Color;
}

}  // namespace

void DrawFrame() {
    if (!Display::CanDraw()) throw std::runtime_error("no display is open to draw into");
    Gpu& gpu = Gpu::Get();
    // Only this frame's calls count, not those of a picture drawn outside it.
    gpu.TakeDrawCalls();
    std::vector<Ref<Camera>> cameras = Camera::All();
    const auto lastWipe = std::find_if(cameras.rbegin(), cameras.rend(), WipesTheScreen);
    // With no camera that wipes the screen, or no camera at all, it is wiped here, or the old
    // picture would show through.
    if (lastWipe == cameras.rend()) {
        gpu.SetTarget(nullptr);
        gpu.Clear(kBlack);
        gpu.ClearDepth();
    } else {
        // Nothing would be left of the screen's earlier cameras.
        const auto firstOnScreen = std::ranges::find_if(cameras, [](const auto& camera) { return !camera->Target(); });
        // The `base()` of a reverse iterator points one past its element, so the range ends just
        // before the wiping camera, which stays.
        cameras.erase(firstOnScreen, std::prev(lastWipe.base()));
    }
    for (const Ref<Camera>& camera : cameras) Guarded("drawing a camera", [&] { DrawCamera(*camera); });
    Guarded("drawing the overlay", DrawOverlay);
    *g_lastDrawCalls = gpu.TakeDrawCalls();
}

void DrawAndShowLastFrame() {
    Gpu& gpu = Gpu::Get();
    gpu.StartRecording(Gpu::Recording::Only, std::move(*g_frame));
    try {
        DrawFrame();
        *g_frame = gpu.TakeRecording();
    } catch (...) {
        *g_frame = gpu.TakeRecording();
        // The recording has been taken back on this path too, so its room is kept; nothing is
        // shown or replayed.
        throw;
    }
    // The frame before is shown ahead of the replay, so that the new calls do not get into it. The
    // time measured is that of `Present` alone, and close to 0 on the first frame.
    const auto waitStart = std::chrono::steady_clock::now();
    if (*g_frameToShow) Display::Present();
    *g_lastFrameWaitMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - waitStart).count();
    gpu.Replay(*g_frame);
    gpu.HandOver();
    *g_frameToShow = true;
}

int LastDrawCallCount() {
    return *g_lastDrawCalls;
}

double LastFrameWaitMs() {
    return *g_lastFrameWaitMs;
}

}  // namespace tide
