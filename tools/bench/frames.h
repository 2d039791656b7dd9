#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/gpu.h"
#include "engine/render/texture.h"
#include "support/player.h"

namespace tide {

/// The cost of one frame, in milliseconds: running the game, and drawing it until the picture is done.
struct FrameCost {
    double logic = 0;
    double draw = 0;
    /// The processor time of drawing, summed over the driver's threads: steadier than `draw` on a busy machine.
    double drawCpu = 0;
    /// The part of that on the game's own thread: walking the scene and filling the buffers.
    double drawMain = 0;
    /// The part of `draw` that waits for the driver to finish a frame: in the game's frames the one before, which it
    /// fills while the game works out this one; in a replay its own.
    double handedOver = 0;
    int drawCalls = 0;

    double Whole() const { return logic + draw; }
};

/// The frames of one measurement.
class FrameCosts {
public:
    void Add(FrameCost cost) { m_costs.push_back(cost); }
    bool Empty() const { return m_costs.empty(); }
    /// Medians: a frame of the machine's other work falls outside them.
    double Logic() const;
    double Draw() const;
    double DrawCpu() const;
    double DrawMain() const;
    double HandedOver() const;
    int MedianDrawCalls() const;
    int MostDrawCalls() const;
    double Whole() const;
    double Worst() const;
    int Count() const { return static_cast<int>(m_costs.size()); }

private:
    std::vector<FrameCost> m_costs;
};

/// The yardstick: frames of four blended, textured quads over the whole screen. The bench draws one after each frame
/// that it measures, in the same context, so that a busy moment of the machine weighs on both alike.
class Fill {
public:
    /// Frames in a game of their own.
    void Measure(int frames);
    /// One frame, drawn over whatever the open display holds.
    void MeasureOne();
    /// Makes its picture anew, as a game of its own needs: the driver has taken the first.
    void Renew() { m_picture.reset(); }
    double Ms() const;
    double CpuMs() const;

private:
    Asset<Texture> m_picture;
    std::vector<double> m_ms;
    std::vector<double> m_cpuMs;
};

/// Milliseconds that `work` takes.
double TimeOf(const std::function<void()>& work);
/// Milliseconds of processor time that the whole process spends during `work`.
double CpuTimeOf(const std::function<void()>& work);

/// Runs one frame of the game and draws it, as the game does: the frame drawn before is finished and shown meanwhile.
FrameCost MeasureFrame(Player& player);
/// So many frames, calling `before` ahead of each, outside the time taken, and a frame of the yardstick after every
/// few.
FrameCosts MeasureFrames(Player& player, int frames, Fill* fill = nullptr, const std::function<void()>& before = {});

/// Draws the present state as the game does after each frame, showing the frame before.
void DrawNow();

/// The calls that drew the present state, drawn once more to record them.
GpuRecording RecordFrame();
/// So many frames that hand the driver the recorded calls alone, with none of the game's work, each timed as
/// `MeasureFrame` times drawing and followed by a frame of the yardstick.
FrameCosts MeasureReplays(const GpuRecording& recording, int frames, Fill& fill);

/// The largest resident size of this process so far, in MiB.
double PeakResidentMb();
/// The load average of the machine and its processors: every figure above is worth as much as the machine is quiet.
std::string MachineLoad();
/// Seconds since this process was started.
double SecondsSinceLaunch();

}  // namespace tide
