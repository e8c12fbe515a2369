// A client with a window, in the thick of a fight of 50 units. Each figure is that of the map on which it is worst.

#include "bench/bench.h"
#include "bench/staged_fight.h"
#include "content/maps/map_plan.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "frontend/graphics_switches.h"

namespace {

constexpr int kUnits = 50;
/// Measured over this many of the game server's frames, four and a half seconds of the fight. Over a second and a half
/// the median hung on which moment of the fight it caught: the same map measured from 2.0 to 3.4 ms, by which maps had
/// been fought before it. A client runs at 60 frames a second unless its player chooses otherwise, twice as often as a
/// game server.
constexpr int kServerFrames = 135;
constexpr int kClientFramesEachServerFrame = 2;

struct Cost {
    /// Simulation, widgets, and gathering what is to be drawn.
    float ownMs = 0;
    /// From the frame's start until its picture has been read back from the driver.
    float wallMs = 0;
    float drawCalls = 0;
    auto Fields() { return std::tie(ownMs, wallMs, drawCalls); }
};

// All in the client's process.
std::optional<Display> display;
std::chrono::duration<double, std::milli> frameBegun;
/// Whether each frame is drawn, and what those frames cost.
bool drawing = false;
std::vector<Cost> drawn;

/// What a visible window does at the end of each frame, but with the picture read back.
void Draw() {
    if (!drawing) return;
    static DrawList list;
    const auto begun = bench::CpuTime();
    const auto simulated = begun - frameBegun;
    const Overlay& overlay = display->PaintOverlay();
    const auto painted = bench::CpuTime() - begun;
    list.Begin({*Camera::Main(), Screen::Size().x / Screen::Size().y}, GraphicsQuality::Current().smallestDetail);
    for (Drawable* drawable : Drawable::All()) drawable->Submit(list);
    const auto own = simulated + bench::CpuTime() - begun;

    const auto start = std::chrono::steady_clock::now();
    Renderer::Current()->Capture(Camera::Main().Get(), Screen::width, Screen::height, &overlay);
    const std::chrono::duration<double, std::milli> wall =
        simulated + painted + (std::chrono::steady_clock::now() - start);
    drawn.push_back({static_cast<float>(own.count()), static_cast<float>(wall.count()),
                     static_cast<float>(Renderer::Current()->Statistics().drawCalls)});
}

void OpenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    display.emplace(Window::Options{.width = 960, .height = 540, .hidden = true});
    FrameLoop::EveryFrame(Phase::Input, [] { frameBegun = bench::CpuTime(); });
    FrameLoop::EveryFrame(Phase::Draw, &Draw);
}

void StartDrawing(int level) {
    Store().graphicsLevel = level;
    ApplyGraphicsLevel();
    drawing = true;
}

std::vector<Cost> StopDrawing() {
    drawing = false;
    return std::exchange(drawn, {});
}

class Drawing : public Fight {
protected:
    struct Measured {
        /// Which leaves out the frames that bake the level and compile shaders.
        Cost median;
        /// The worst 1% of frames begin here.
        Cost slow;
    };
    /// Each number's own median and 99th percentile.
    Measured Measure(int level) {
        Client(0).Run(&StartDrawing, level);
        Play(kServerFrame * kServerFrames);
        std::vector<Cost> frames = Client(0).Run(&StopDrawing);
        const auto at = [&](float Cost::*number, std::size_t rank) {
            std::ranges::sort(frames, {}, number);
            return frames[rank].*number;
        };
        const auto percentile = [&](std::size_t percent) {
            const std::size_t rank = frames.size() * percent / 100;
            return Cost{at(&Cost::ownMs, rank), at(&Cost::wallMs, rank), at(&Cost::drawCalls, rank)};
        };
        return {percentile(50), percentile(99)};
    }
};

TEST_F(Drawing, BusiestMap) {
    PrepareClients(1);
    Client(0).framesEachFrame = kClientFramesEachServerFrame;
    Client(0).Run(&OpenWindow);
    Cost worst, worstSlow;
    for (const std::string_view map : content::kMapNames) {
        Open(1, map);
        Stage(kUnits);
        const Measured usual = Measure(1), lowest = Measure(0);
        worst = {std::max(worst.ownMs, usual.median.ownMs), std::max(worst.wallMs, lowest.median.wallMs),
                 std::max(worst.drawCalls, usual.median.drawCalls)};
        worstSlow = {std::max(worstSlow.ownMs, usual.slow.ownMs), std::max(worstSlow.wallMs, lowest.slow.wallMs), 0};
        Client(0).Run([] { LoadScene(Store().offlineScene); });
        Store().gameServer = false;
        LoadScene(Store().offlineScene);
    }
    Client(0).Run([] { display.reset(); });
    bench::Report("client_cpu_ms", worst.ownMs);
    bench::Report("client_cpu_p99_ms", worstSlow.ownMs);
    bench::Report("draw_calls", worst.drawCalls);
    bench::Report("software_fps", 1000 / worst.wallMs);
    bench::Report("software_fps_p1", 1000 / worstSlow.wallMs);
}

}  // namespace
