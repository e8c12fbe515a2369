/*
 * Photographs each map along its evacuation route, from its postcard viewpoint and from above, and
 * makes one sheet of the stored pictures of all maps. A shot builds the map from its plan, and the
 * plan then supplies the route, the viewpoint and the extent for the cameras. The steps share one
 * scene and the global graphics settings, so their order matters: the view from above changes fog,
 * detail and screen size for good and comes last.
 */
#include "content/maps/map_layout.h"
#include "content/maps/map_picture.h"
#include "content/maps/map_plan.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/atmosphere.h"
#include "engine/render/graphics_quality.h"
#include "gallery/gallery.h"
#include "match/layers.h"

namespace {

constexpr float kEyeHeight = 2.4f;
constexpr float kPlayersFieldOfView = 60;
constexpr int kFinestLevel = 3;
constexpr auto kWeatherCatchesUp = 4s;

content::MapPlan Build(std::string_view name) {
    content::MapPlan plan = content::LoadMapPlan(name);
    Scene::Build([&] { content::BuildMap(plan); });
    // Building takes no game time, so the clock has to run before the first picture.
    Advance(kWeatherCatchesUp);
    return plan;
}

// Casts three rays at eye height, straight ahead and 20 degrees to either side, and wants all of
// them free for 6 units. At that range the outer rays are about 2 units off the middle.
bool IsOpenView(Vector3 from, Vector3 to) {
    constexpr float kRoom = 6;
    return std::ranges::none_of(std::array{-20.f, 0.f, 20.f}, [&](float turn) {
        return Physics::Raycast(from + kUp * kEyeHeight, Euler(0, turn, 0) * Flat(to - from), kRoom,
                                MaskOf(Layer::kSightBlocker))
            .has_value();
    });
}

/// The view ahead from six places along the way from the start to the evacuation point.
void WalkTheRoute(const content::MapPlan& plan) {
    constexpr int kViews = 6;
    constexpr int kLongestWait = 30;
    constexpr float kLookAhead = 16;
    // `value()` throws when there is no path, which ends the shot as failed.
    const NavPath route = NavMesh::FindPath(plan.evacuationStart, plan.gatePlaces.back().position).value();
    // Finds the point `distance` along the route by using up one leg after another. With corners
    // at 0, 10 and 25, a distance of 14 leaves 4 after the first leg and ends 4 past the second
    // corner. Beyond the end it gives the last corner.
    const auto after = [&](float distance) {
        Vector3 place = route.corners.front();
        for (const Vector3& corner : route.corners) {
            if (Distance(place, corner) > distance)
                return plan.layout->terrain.Grounded(MoveTowards(place, corner, distance));
            distance -= Distance(std::exchange(place, corner), corner);
        }
        return place;
    };

    std::vector<Image> pictures;
    for (int view = 0; view < kViews; ++view) {
        // Spread evenly, with the last view still having 16 units to look along: a route of 116
        // gives 0, 20, 40, 60, 80 and 100.
        float walked = (route.Length() - kLookAhead) * view / (kViews - 1);
        // The shortest way hugs corners, so the view waits for some room.
        for (int step = 0; step < kLongestWait && view > 0 && view + 1 < kViews; ++step, ++walked) {
            // The first and last views never shift. The others move on 1 unit at a time, and after
            // 30 vain steps the picture is taken where the search stopped.
            if (IsOpenView(after(walked), after(walked + kLookAhead))) break;
        }
        const Vector3 from = after(walked), to = after(walked + kLookAhead);
        // The target is raised to the eye's own height, so the view stays level on slopes.
        gallery::Look(from + kUp * kEyeHeight, Flat(to) + kUp * (from.y + kEyeHeight), kPlayersFieldOfView);
        const Image picture = gallery::Capture();
        if (pictures.empty()) gallery::Save(picture, "eye");
        pictures.push_back(picture.Resized(picture.Width() / 2, picture.Height() / 2));
    }
    gallery::Save(gallery::Sheet(pictures, 3), "route");
}

void LookDown(const content::MapPlan& plan) {
    constexpr float kAltitude = 150;
    Scene::FindComponent<Atmosphere>()->settings.fogOpacity = 0;
    GraphicsQuality::Current().smallestDetail = 0;
    // The offset of -1 keeps the view from being exactly parallel to the up axis, which would
    // leave its heading undefined.
    Camera& camera = gallery::Look(plan.extent.center + Vector3(0, kAltitude, -1), plan.extent.center);
    camera.orthographicSize = plan.extent.size.z / 2;
    // The picture takes the map's proportions: an extent of 200 by 100 gives 1280 by 640.
    gallery::Resize(1280, RoundToInt(1280 * plan.extent.size.z / plan.extent.size.x));
    gallery::Snap("above");
}

const gallery::Area maps([] {
    for (const std::string_view name : content::kMapNames) {
        gallery::Add(fmt::format("maps/{}", name), [name] {
            const content::MapPlan plan = Build(name);
            WalkTheRoute(plan);
            GraphicsQuality::Current() = GraphicsQuality::ForLevel(kFinestLevel);
            gallery::Look(plan.postcard.from, plan.postcard.to);
            // The camera has just jumped to another place, so the weather gets time again.
            Advance(kWeatherCatchesUp);
            const Image postcard = gallery::Capture();
            gallery::Save(postcard);
            postcard.SaveJpeg(Files::Executable().parent_path() / "gallery/maps" /
                              content::MapPictureFile(name).filename());
            LookDown(plan);
        });
    }
    // Builds no map: it only puts together the pictures that `content::MapPicture` supplies.
    gallery::Add("maps/all", [] {
        std::vector<Image> pictures;
        for (const std::string_view name : content::kMapNames)
            pictures.push_back(content::MapPicture(name)->Pixels().Resized(480, 270));
        gallery::Save(gallery::Sheet(pictures, 4));
    });
});

}  // namespace
