/*
 * Measures what frames of the game cost and how busy the machine is meanwhile. MeasureFrames steps
 * and draws a live game, while MeasureReplays draws calls recorded earlier; both time the drawing
 * through MeasureDrawing and mix in frames of Fill to compare against. Wall time, the processor
 * time of the process and that of the calling thread are read around the same work. The samples
 * are kept one by one, and medians are worked out when asked for.
 */
#include "bench/frames.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "platform/display.h"

namespace tide {
namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    // With an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3. The
    // search reorders the values, so they are taken as a copy.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// A picture of noise, as large as the screen, so that every pixel reads texels of its own.
Asset<Texture> NoisePicture() {
    const glm::ivec2 size = Display::Size();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * size.y * 4);
    std::uint32_t state = 12345;
    for (std::uint8_t& value : rgba) {
        // The fixed start gives the same noise in each run. The sum wraps at 32 bits, and the top
        // byte is used because the low bits of such a generator soon repeat.
        state = state * 1664525u + 1013904223u;
        value = static_cast<std::uint8_t>(state >> 24);
    }
    return Texture::FromPixels(size.x, size.y, rgba);
}

}  // namespace

double FrameCosts::Logic() const {
    std::vector<double> values;
    for (const FrameCost& cost : m_costs) values.push_back(cost.logic);
    return Median(values);
}

double FrameCosts::Draw() const {
    std::vector<double> values;
    for (const FrameCost& cost : m_costs) values.push_back(cost.draw);
    return Median(values);
}

double FrameCosts::DrawCpu() const {
    std::vector<double> values;
    for (const FrameCost& cost : m_costs) values.push_back(cost.drawCpu);
    return Median(values);
}

double FrameCosts::DrawMain() const {
    std::vector<double> values;
    for (const FrameCost& cost : m_costs) values.push_back(cost.drawMain);
    return Median(values);
}

double FrameCosts::HandedOver() const {
    std::vector<double> values;
    for (const FrameCost& cost : m_costs) values.push_back(cost.handedOver);
    return Median(values);
}

int FrameCosts::MedianDrawCalls() const {
    std::vector<double> values;
    for (const FrameCost& cost : m_costs) values.push_back(cost.drawCalls);
    return static_cast<int>(Median(values));
}

int FrameCosts::MostDrawCalls() const {
    int most = 0;
    for (const FrameCost& cost : m_costs) most = std::max(most, cost.drawCalls);
    return most;
}

// The median of the sums, not the sum of the medians: frames of 1 + 9, 5 + 1 and 2 + 2 ms give 6,
// while Logic and Draw give 2 each.
double FrameCosts::Whole() const {
    std::vector<double> values;
    for (const FrameCost& cost : m_costs) values.push_back(cost.Whole());
    return Median(values);
}

double FrameCosts::Worst() const {
    double worst = 0;
    for (const FrameCost& cost : m_costs) worst = std::max(worst, cost.Whole());
    return worst;
}

double TimeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

namespace {

double CpuMs(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

// Threads add up, so this can exceed the wall time: two threads busy for 3 ms each make 6.
double CpuTimeOf(const std::function<void()>& work) {
    const double start = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    work();
    return CpuMs(CLOCK_PROCESS_CPUTIME_ID) - start;
}

namespace {

/// Times `draw`, which gives the milliseconds of its finishing.
FrameCost MeasureDrawing(const std::function<double()>& draw) {
    FrameCost cost;
    // This clock counts the calling thread alone, so the measurement must run on the game's own
    // thread.
    const double mainStart = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    cost.drawCpu = CpuTimeOf([&] { cost.draw = TimeOf([&] { cost.handedOver = draw(); }); });
    cost.drawMain = CpuMs(CLOCK_THREAD_CPUTIME_ID) - mainStart;
    return cost;
}

}  // namespace

FrameCost MeasureFrame(Player& player) {
    // Kept aside, as MeasureDrawing starts a new cost and leaves the logic and the draw calls to
    // its caller.
    const double logic = TimeOf([&] { player.Step(); });
    FrameCost cost = MeasureDrawing([] {
        DrawNow();
        return LastFrameWaitMs();
    });
    cost.logic = logic;
    cost.drawCalls = LastDrawCallCount();
    return cost;
}

void DrawNow() {
    Display::OpenOffscreen();
    DrawAndShowLastFrame();
}

GpuRecording RecordFrame() {
    Display::OpenOffscreen();
    Gpu::Get().StartRecording();
    DrawFrame();
    Display::Finish();
    return Gpu::Get().TakeRecording();
}

FrameCosts MeasureReplays(const GpuRecording& recording, int frames, Fill& fill) {
    FrameCosts costs;
    Gpu& gpu = Gpu::Get();
    for (int frame = 0; frame < frames; ++frame) {
        // Drops the calls counted so far, such as those of the last yardstick, so that the count
        // below is of the replay alone.
        gpu.TakeDrawCalls();
        FrameCost cost = MeasureDrawing([&] {
            gpu.Replay(recording);
            return TimeOf(Display::Finish);
        });
        cost.drawCalls = gpu.TakeDrawCalls();
        costs.Add(cost);
        fill.MeasureOne();
    }
    return costs;
}

FrameCosts MeasureFrames(Player& player, int frames, Fill* fill, const std::function<void()>& before) {
    // A frame of the yardstick waits until the driver is done, so the game's frame after it would find nothing left
    // of the one before to wait for: each run of frames starts with one that is not counted.
    constexpr int kFramesBetweenYardsticks = 8;
    FrameCosts costs;
    if (fill) fill->Renew();
    for (int frame = 0; frame < frames; ++frame) {
        // With 10 frames, uncounted ones run ahead of frames 0 and 8 and the yardstick after 7 and
        // 9, so the player steps 12 times.
        if (frame % kFramesBetweenYardsticks == 0) {
            if (before) before();
            player.Step();
            DrawNow();
        }
        if (before) before();
        costs.Add(MeasureFrame(player));
        if (fill && (frame % kFramesBetweenYardsticks == kFramesBetweenYardsticks - 1 || frame == frames - 1)) {
            fill->MeasureOne();
        }
    }
    return costs;
}

void Fill::Measure(int frames) {
    const Player player({.scene = ""});
    // Only the picture is dropped; earlier samples stay and weigh on the medians. The new picture
    // belongs to this player's game, so a later game needs another Renew.
    Renew();
    for (int frame = 0; frame < frames; ++frame) MeasureOne();
}

void Fill::MeasureOne() {
    Display::OpenOffscreen();
    // The game's last frame is still being filled, and is no part of this one.
    Display::Finish();
    // Made once the display is open, whose size it takes, and before the clock starts.
    if (!m_picture) m_picture = NoisePicture();
    const auto draw = [this] {
        const Vec2 size(Display::Size());
        Painter painter(Mat4(1), size);
        painter.SetScreenMatrix(Mat4(1));
        for (int quad = 0; quad < 4; ++quad) {
            painter.Rectangle({m_picture.get()}, {{0, 0}, size}, {{0, 0}, {1, 1}}, kWhite.WithAlpha(0.5f));
        }
        // Flush comes before Finish, so that the wait covers all four quads.
        painter.Flush();
        Display::Finish();
    };
    // The first frame in each context also sends the picture to the driver, which the median leaves out.
    m_cpuMs.push_back(CpuTimeOf([&] { m_ms.push_back(TimeOf(draw)); }));
}

double Fill::Ms() const {
    return Median(m_ms);
}

double Fill::CpuMs() const {
    return Median(m_cpuMs);
}

double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            // The label is six characters long and the figure is in KiB: 20480 gives 20.
            std::istringstream fields(line.substr(6));
            double kib = 0;
            fields >> kib;
            return kib / 1024;
        }
    }
    return 0;
}

std::string MachineLoad() {
    std::ifstream file("/proc/loadavg");
    double lastMinute = 0;
    file >> lastMinute;
    return fmt::format("machine: load {:.1f} over the last minute, on {} processors", lastMinute,
                       sysconf(_SC_NPROCESSORS_ONLN));
}

double SecondsSinceLaunch() {
    // The 22nd field of the process's status counts clock ticks from the machine's start.
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The second field is the program's name in brackets, which may itself hold spaces and
    // brackets, so reading starts past the last one, at field 3.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index) {
    }
    // At 100 ticks a second, 123456 ticks are 1234.56 s after the machine's start.
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    // This clock also counts the time that the machine was suspended, as the start time of a
    // process does.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
}

}  // namespace tide
