/*
 * Takes the gallery's pictures of soldiers, zombies, outfits, movements, portraits and weapon
 * icons. Small builders put a character into the scene and return its animator, through which the
 * shots set flags and blends before they let time pass and capture. Line-ups go through a view
 * from the front and one from the back, while movements go through a contact sheet with one row
 * for each. The object at the end registers the shots by name, each with a function that sets up
 * its own scene.
 */
#include "content/characters/characters.h"

#include "content/weapons/weapon_models.h"
#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "gallery/gallery.h"

namespace {

using art::SoldierLook;
using art::ZombieLook;

constexpr float kSpacing = 1.35f;

// Centres the row on the origin. With 7 places, index 0 stands at 1.35 * 3 = 4.05 m to the right,
// index 3 in the middle and index 6 at -4.05 m. The division is done in floating point, so an even
// count straddles the middle: 4 places begin at 2.025 m.
Vector3 InRow(int index, int count) {
    return kRight * (kSpacing * (static_cast<float>(count - 1) / 2 - static_cast<float>(index)));
}

// A shield hangs on a mount of its own, and other weapons go into the hand. The body is built at
// the origin and moved afterwards, with its weapon already attached. The scene holds the body, so
// the caller gets a reference to its animator and reaches the body through that.
Animator& Soldier(SoldierLook look, std::string_view weapon, Vector3 place = kZero) {
    SceneObject& body = Scene::Create("Soldier");
    const art::SoldierModel model = art::BuildSoldier(body, look);
    art::BuildWeapon((weapon == "Shield" ? model.shield : model.hand)->AddChild("Weapon"), weapon);
    body.SetPosition(place);
    return *model.animator;
}

Animator& Zombie(ZombieLook look, Vector3 place = kZero) {
    SceneObject& body = Scene::Create("Zombie");
    Animator& animator = *art::BuildZombie(body, look).animator;
    body.SetPosition(place);
    return animator;
}

// Expects the characters to stand in place already. The half second lets them take up their pose,
// and both views are then taken of the same moment, as no time passes between them.
void FrontAndBack() {
    Advance(0.5s);
    gallery::Look({0.8f, 2, 13}, {0, 1.15f, 0}, 27);
    const Image front = gallery::Capture();
    gallery::Look({-0.8f, 2.4f, -13}, {0, 1.15f, 0}, 27);
    // The second capture has to follow the second Look, since it takes whatever the camera sees by
    // then. One column puts the front above the back.
    gallery::Save(gallery::Sheet({front, gallery::Capture()}, 1));
}

/// A row of a contact sheet: a bool that is set or a state that is played, and how long to watch.
struct Move {
    // The blend goes to "lookDirection" for soldiers and to "moveSpeed" for zombies. The weapon
    // matters to soldiers alone.
    const char* name;
    Seconds length;
    float blend = 0;
    const char* weapon = "M4A1";
};

/// One row for each move, seen from `eye`.
void ContactSheet(std::span<const Move> moves, Vector3 eye, const std::function<Animator&(const Move&)>& make) {
    constexpr int kFrames = 8;
    gallery::Stage();
    gallery::Resize(220, 260);
    gallery::Look(eye, {0, 1.05f, 0.1f}, 30);
    std::vector<Image> frames;
    for (const Move& move : moves) {
        // A fresh character for each row, so that no flag or pose is left over from the move
        // before.
        Animator& animator = make(move);
        // The name may stand for a bool or for a state, and a row does not say which, so it is
        // used as both.
        animator.SetBool(move.name, true);
        animator.Play(move.name);
        for (int i = 0; i < kFrames; ++i) {
            // Time passes before each capture, so the row runs from one eighth of the length to
            // its end: a run of 0.6 s is seen every 0.075 s.
            Advance(move.length / kFrames);
            frames.push_back(gallery::Capture());
        }
        // The characters are built on the same spot, so the last one has to vanish before the next
        // appears.
        animator.Object().SetActive(false);
    }
    gallery::Save(gallery::Sheet(frames, kFrames));
}

Animator& SoldierFor(const Move& move) {
    Animator& animator = Soldier(SoldierLook::Ranger, move.weapon);
    // Steps are shown with the weapon raised, other moves without. An empty name leaves it
    // lowered, and the aiming shots then raise it themselves.
    animator.SetBool("aimming", std::string_view(move.name).starts_with("walk"));
    animator.SetFloat("lookDirection", move.blend);
    return animator;
}

void AddSoldierShots() {
    gallery::Add("characters/soldiers", [] {
        gallery::Stage();
        // Indexed by look, so it needs at least as many entries as there are soldier looks.
        const char* weapons[] = {"UMP45", "M4A1", "Shield", "AKM", "PKM", "Scar", "Plasma Rifle"};
        for (int i = 0; i < art::kSoldierLookCount; ++i)
            Soldier(SoldierLook(i), weapons[i], InRow(i, art::kSoldierLookCount)).Object().Rotate({0, -40, 0});
        FrontAndBack();
    });
    gallery::Add("characters/outfits", [] {
        constexpr int kMedics = 4;
        constexpr int kZombies = 9;
        gallery::Stage();
        // Squeezes 13 figures into the view: 1.35 * 0.56 is about 0.76 m between neighbours, so
        // the ends stand some 4.5 m from the middle.
        const auto place = [](int index) { return InRow(index, kMedics + kZombies) * 0.56f; };
        for (int i = 0; i < kMedics; ++i) Soldier(SoldierLook::Normal, "M4A1", place(i));
        // Three of each of the first three looks: i / 3 gives 0, 0, 0, 1, 1, 1, 2, 2, 2. Their
        // places carry on where the medics' end.
        for (int i = 0; i < kZombies; ++i) Zombie(ZombieLook(i / 3), place(kMedics + i));
        FrontAndBack();
    });
    gallery::Add("characters/soldier_steps", [] {
        const Move moves[] = {
            {"run", 0.6s}, {"walk", 0.58s}, {"walkLeft", 0.58s}, {"walkRight", 0.58s}, {"walkBack", 0.58s}};
        ContactSheet(moves, {3.9f, 1.9f, -2.8f}, SoldierFor);
    });
    gallery::Add("characters/soldier_actions", [] {
        const Move moves[] = {
            {"huReload", 1.5s}, {"melee", 0.5s}, {"Hu_Throw", 0.6s}, {"catched", 1.1s}, {"idleCheck", 2.5s}};
        ContactSheet(moves, {2, 1.7f, 4.4f}, SoldierFor);
    });
    gallery::Add("characters/soldier_aims", [] {
        gallery::Stage();
        gallery::Resize(300, 330);
        std::vector<Image> pictures;
        // Three viewpoints with six aims each make 18 pictures, so six columns give one row for
        // each viewpoint.
        for (const Vector3& eye : {Vector3{4.5f, 1.6f, 1}, {1.15f, 2, -4}, {-2.5f, 1.6f, 3.8f}}) {
            gallery::Look(eye, {0, 1.15f, 0.2f}, 30);
            for (const Move& aim : {Move{"", 0s, 1},
                                    {"", 0s, -1, "M107"},
                                    {"", 0s, 0, "M9"},
                                    {"", 0s, 0, "ChainGun"},
                                    {"", 0s, 0, "Destroyer"},
                                    {"", 0s, 0, "Shield"}}) {
                Animator& animator = SoldierFor(aim);
                // The shield has a flag of its own. The string_view makes this a comparison of
                // text, where two plain pointers would be compared by address.
                animator.SetBool(aim.weapon == std::string_view("Shield") ? "shield" : "aimming", true);
                Advance(0.3s);
                pictures.push_back(gallery::Capture());
                animator.Object().SetActive(false);
            }
        }
        gallery::Save(gallery::Sheet(pictures, 6));
    });
}

void AddZombieMoves(const std::string& name, ZombieLook look, std::vector<Move> moves) {
    // Copies the look and the moves, because the shot may run after this function has returned.
    // The inner function can use references, as the contact sheet calls it before the shot ends.
    gallery::Add("characters/moves_" + name, [=] {
        ContactSheet(moves, {5.6f, 1.6f, 2.6f}, [&](const Move& move) -> Animator& {
            Animator& animator = Zombie(look);
            animator.SetFloat("moveSpeed", move.blend);
            return animator;
        });
    });
}

void AddZombieShots() {
    gallery::Add("characters/zombies", [] {
        gallery::Stage();
        for (int i = 0; i < art::kZombieLookCount; ++i) Zombie(ZombieLook(i), InRow(i, art::kZombieLookCount));
        FrontAndBack();
    });
    gallery::Add("characters/horde", [] {
        gallery::Stage();
        for (int i = 0; i < 2 * art::kZombieLookCount; ++i) {
            // The rear row stands 22 m further back and is spread wider to fill the view: the
            // factor is 1.1 in front and 1.1 + 22 / 20 = 2.2 behind.
            const float depth = i < art::kZombieLookCount ? 0 : -22;
            Animator& animator = Zombie(
                ZombieLook(i % art::kZombieLookCount),
                InRow(i % art::kZombieLookCount, art::kZombieLookCount) * (1.1f - depth / 20) + kForward * depth);
            animator.SetBool("zbRun", true);
            // Cycles through the blends 0, 1 and 2, so that neighbours do not run alike.
            animator.SetFloat("moveSpeed", static_cast<float>(i % 3));
        }
        Advance(1s);
        gallery::Look({1, 4.2f, 8}, {0, 1.4f, -2}, 50);
        gallery::Snap();
    });
    AddZombieMoves(
        "common", ZombieLook::Worker,
        {{"zbRun", 1.05s}, {"zbRun", 0.5s, 2}, {"zbAttack", 1s}, {"zbAttacked", 1.5s}, {"zbKnockback", 0.45s}});
    AddZombieMoves("spitter", ZombieLook::Spitter, {{"zbRun", 0.64s, 1}, {"zbSpit", 0.7s}});
    AddZombieMoves("nightmare", ZombieLook::Nightmare, {{"zbRun", 0.62s, 4}, {"zbCatch", 1s}});
    AddZombieMoves("crawler", ZombieLook::Crawler, {{"zbRun", 0.48s, 1}, {"zbAttack", 1s}});
}

// Constructing this object at program start is what puts the shots on the gallery's list.
const gallery::Area characters([] {
    AddSoldierShots();
    AddZombieShots();
    gallery::Add("characters/portraits", [] {
        std::vector<Image> faces;

        for (int i = 0; i < art::kSoldierLookCount; ++i)
            faces.push_back(art::SoldierPortrait(SoldierLook(i))->Pixels());
        gallery::Save(gallery::Sheet(faces, 4));
    });
    gallery::Add("weapons/all", [] {
        std::vector<Image> icons;
        for (const std::string_view key : art::ModelledWeapons()) icons.push_back(art::WeaponIcon(key)->Pixels());
        gallery::Save(gallery::Sheet(icons, 5));
    });
});

}  // namespace
