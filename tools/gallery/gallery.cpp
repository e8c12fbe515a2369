/*
 * Runs the gallery program: it collects the shots, filters them by name and takes each in a forked
 * child. Areas register callbacks during static initialization; `Run` calls them once settings and
 * scenes are ready, and they fill the list of shots. The child sets up a hidden display and a
 * fixed random seed, then runs the shot, whose helpers reach the display and the shot's name
 * through two file-level pointers. Success travels back as the child's exit status, and any
 * failure makes the whole program return 1.
 */
#include "gallery/gallery.h"

#include <sys/wait.h>
#include <unistd.h>

#include "content/scenes/catalog.h"
#include "engine/math/random.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/render/atmosphere.h"
#include "engine/render/display.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/label.h"

namespace gallery {
namespace {

constexpr int kGraphicsLevel = 2;

struct Shot {
    std::string name;
    std::function<void()> take;
};

// A local static, because areas in other source files register before `main` in an order that the
// language leaves open; the list is constructed at its first use, whoever comes first. `shots` can
// be a plain global, as it is filled only from `Run`.
std::vector<std::function<void()>>& Areas() {
    static std::vector<std::function<void()>> areas;
    return areas;
}

std::vector<Shot> shots;
// Points into `shots`, which no longer changes once shots are being taken. `Save` reads it for the
// file name, so it works only inside a shot.
const Shot* currentShot = nullptr;
// Refers to a local of `Take`, and is valid only while the shot runs there.
Display* display = nullptr;

/// False when it logged an error.
bool Take(const Shot& shot, const Files::Path& dataFolder) {
    bool faultless = true;
    const Log::Listener listener([&](Log::Level level, std::string_view) { faultless &= level != Log::Level::Error; });
    try {
        setenv("CORDON_DATA_DIR", dataFolder.c_str(), 1);
        Display hidden({.hidden = true});
        display = &hidden;
        currentShot = &shot;
        // A fixed seed, so that a shot starts from the same random sequence whichever shots ran
        // before it.
        Random::Seed(1);
        GraphicsQuality::Current() = GraphicsQuality::ForLevel(kGraphicsLevel);
        shot.take();
        // Comes before `hidden` is destroyed at the end of the block, so the shutdown still has
        // its display.
        FrameLoop::Shutdown();
    } catch (...) {
        // The listener outlives the try block, so errors logged here or during the shutdown are
        // counted too.
        Log::CurrentException(shot.name);
    }
    return faultless;
}

// The game's managers are process-wide, and a shot that crashes should not cost the others.
bool TakeInOwnProcess(const Shot& shot) {
    // Named before the fork, so parent and child agree on the path. Every shot gets the same path,
    // which is why it is deleted after each.
    const Files::Path dataFolder = std::filesystem::temp_directory_path() / fmt::format("cordon-gallery-{}", getpid());
    // Text still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const bool taken = Take(shot, dataFolder);
        std::fflush(nullptr);
        // Leaves without running the static destructors and exit handlers copied from the parent.
        // It does not flush stdio either, hence the explicit flush above.
        _exit(taken ? 0 : 1);
    }
    // If the fork fails, -1 stays and the shot counts as failed. A child that returns 1 "had
    // errors"; one ended by a signal "crashed".
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    std::filesystem::remove_all(dataFolder);
    if (status != 0) Log::Error("{} {}", shot.name, WIFSIGNALED(status) ? "crashed" : "had errors");
    return status == 0;
}

int Run(std::vector<std::string> filters) {
    // The flag is taken out of the list, or it would be used as a name filter below.
    const bool onlyList = std::erase(filters, "--list") > 0;
    Settings::Load();
    content::RegisterScenes();
    for (const auto& addShots : Areas()) addShots();
    // A shot stays if its name contains at least one filter: "fight" keeps "fight/Isolated" and
    // "fight/aftermath". Without filters all stay.
    std::erase_if(shots, [&](const Shot& shot) {
        return !filters.empty() && std::ranges::none_of(filters, [&](const auto& filter) {
            return shot.name.find(filter) != std::string::npos;
        });
    });
    if (shots.empty()) throw std::runtime_error("No shot has such a name; --list shows them");

    bool allTaken = true;
    for (const Shot& shot : shots) {
        if (onlyList)
            fmt::print("{}\n", shot.name);
        else
            allTaken &= TakeInOwnProcess(shot);
    }
    return allTaken ? 0 : 1;
}

}  // namespace

Area::Area(std::function<void()> addShots) { Areas().push_back(std::move(addShots)); }

void Add(std::string name, std::function<void()> take) { shots.push_back({std::move(name), std::move(take)}); }

void Stage() {
    constexpr float kSide = 400, kBakedRadius = 30;
    const auto tiles = Texture::Make([] {
        // The darker edge is about 4 of 256 pixels wide, on two sides only; repeated, the tiles
        // form a grid. With 200 repeats over 400 units, a tile measures 2 units.
        return Image::Paint(256, 256,
                            [](float u, float v) { return kWhite.Shaded(std::min(u, v) < 0.015f ? 0.86f : 1); });
    });
    SceneObject& floor = Scene::Create("Stage");
    floor.SetLocalEulerAngles({-90, 0, 0});
    floor.SetLocalScale({kSide, kSide, 1});
    floor
        .Add<MeshRenderer>(
            Mesh::Quad(),
            Material::Make({.color = Color::Hex(0x85837C), .texture = tiles, .uvScale = Vector2(kSide / 2)}))
        .isStatic = true;
    floor.Add<Atmosphere>(AtmosphereSettings{
        .sunAzimuth = 35, .bakedRegion = Bounds{{-kBakedRadius, 0, -kBakedRadius}, {kBakedRadius, 10, kBakedRadius}}});
}

// The camera is reused between calls, and only its pose and field of view are set again. Other
// changes made through the returned reference persist.
Camera& Look(Vector3 from, Vector3 at, float fieldOfView) {
    SceneObject& object = Scene::FindOrCreate("/GalleryCamera");
    if (!object.Get<Camera>()) {
        object.Add<Camera>();
        object.Add<Antialiasing>();
    }
    object.SetActive(false);
    object.SetActive(true);
    object.SetPosition(from);
    object.LookAt(at);
    object.Get<Camera>()->fieldOfView = fieldOfView;
    return *object.Get<Camera>();
}

void Resize(int width, int height) {
    Screen::width = width;
    Screen::height = height;
    StepFrame();
}

Image Capture() {
    return Renderer::Current()->Capture(Camera::Main().Get(), Screen::width, Screen::height, &display->PaintOverlay());
}

void Save(const Image& image, const std::string& suffix) {
    const auto file = Files::Executable().parent_path() / "gallery" /
                      (currentShot->name + (suffix.empty() ? "" : "_") + suffix + ".png");
    image.SavePng(file);
    const FrameStatistics drawn = Renderer::Current()->Statistics();
    fmt::print("{} ({} draw calls, {} triangles)\n", file.string(), drawn.drawCalls, drawn.triangles);
}

void SnapWindow(const std::string& suffix) {
    Snap(suffix);
    for (const auto& label : Scene::FindComponents<Label>())
        if (label->IsCutOff()) Log::Error("In {}, \"{}\" does not fit {}", suffix, label->text, label->Object().Path());
}

Image Sheet(const std::vector<Image>& pictures, int columns) {
    constexpr Color kGround = Color::Hex(0x30343A);
    if (pictures.empty()) return {};
    const int width = pictures[0].Width(), height = pictures[0].Height(), count = static_cast<int>(pictures.size());
    // Rounded up: 5 pictures in 2 columns need (5 + 1) / 2 = 3 rows. `columns` must be above zero.
    const int rows = (count + columns - 1) / columns;
    Image sheet(width * columns, height * rows, kGround);
    for (int i = 0; i < count; ++i) {
        // The first picture sets the cell size and the others are scaled to it. Transparent pixels
        // are then blended into the ground.
        Image tile = pictures[i].Resized(width, height);
        for (Pixel& pixel : std::span(tile.Data(), static_cast<std::size_t>(width) * height))
            pixel = Pixel::From(Lerp(kGround, pixel.ToColor().WithAlpha(1), pixel.ToColor().a));
        // Rows count from the bottom of the image: of 6 pictures in 2 columns, the first goes to y
        // = 2 * height and the last to y = 0.
        sheet.Paste(tile, i % columns * width, (rows - 1 - i / columns) * height);
    }
    return sheet;
}

}  // namespace gallery

int main(int count, char** arguments) {
    // It needs neither a display nor a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The final 0 keeps a value that the environment already has, so another driver can still be
    // chosen from outside.
    setenv("ALSOFT_DRIVERS", "null", 0);
    try {
        return gallery::Run({arguments + 1, arguments + count});
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
