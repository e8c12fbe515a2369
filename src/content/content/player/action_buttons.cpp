/*
 * Makes the buttons with which a player acts in a match, and the editor that moves them on the
 * screen. The tables of actions describe each button once, and Buttons turns an entry into a round
 * thumb button on a phone or a captioned chip with its key on the desktop. AddActionButtons wires
 * them to PlayerControl and stores them in its fields, so that it can show those that fit the
 * moment. AddLayoutEditor finds the same buttons again by name, so it has to run after that.
 */
#include "content/player/sections.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "frontend/line.h"
#include "player/camera_collider.h"
#include "player/control/player_control.h"
#include "player/cooling.h"
#include "player/customize_hud.h"
#include "player/gun_select.h"
#include "player/hud_effects.h"
#include "player/soldier_status.h"

namespace content {
namespace {

using ui::Icon;

// Describes a button for both platforms. The desktop uses the caption and the input, the phone
// uses the place and the diameter, and both use the icon. The name must be unique among the
// movable ones, because the layout editor looks them up by it.
struct Action {
    const char* name;
    Icon icon;
    Line caption;
    /// The named input whose key the desktop shows.
    const char* input;
    /// On a phone: the centre, counted from the bottom right corner or, with a positive x, the bottom left one.
    Vector2 place;
    float diameter;
};

// The first eight are those of the layout file, in its order.
const Action kFire{"Fire1", Icon::Fire, Line::Fire, "Fire1", {-200, 180}, 128};
// A second trigger for the other thumb: x is positive, so it sits at the left, and it shares the
// input of the first.
const Action kSecondFire{"Fire2", Icon::Fire, Line::Fire, "Fire1", {90, 330}, 88};
const Action kAim{"Aim", Icon::Aim, Line::Aim, "Aim", {-76, 282}, 92};
const Action kReload{"Reload", Icon::Reload, Line::Reload, "Reload", {-76, 76}, 80};
const Action kGrenade{"Grenade", Icon::Grenade, Line::Grenade, "Item01", {-190, 330}, 72};
const Action kObstacle{"Obstacle", Icon::Turret, Line::Obstacle, "Replace", {-296, 296}, 72};
const Action kSwitch{"SwitchGun", Icon::Switch, Line::SwitchWeapon, "Switch", {-316, 70}, 72};
const Action kPickUp{"ReplaceGun", Icon::PickUp, Line::PickUp, "PickUp", {-356, 190}, 80};
// The position in this array is also the index under which the editor stores a button, so a new
// entry in the middle would shift those after it.
const Action* const kMovable[] = {&kFire, &kSecondFire, &kAim, &kReload, &kGrenade, &kObstacle, &kSwitch, &kPickUp};

const Action kFlashlight{"Flashlight", Icon::Flashlight, Line::Flashlight, "FlashLight", {-60, 400}, 60};
// Bite and spit take the places of fire and aim, so they must not be shown together with them.
// They copy from entries defined above, which are initialised first.
const Action kBite{"ZombieAttack", Icon::Claw, Line::Bite, "Fire1", kFire.place, kFire.diameter};
const Action kSpit{"ZombieSpit", Icon::Spit, Line::Spit, "Aim", kAim.place, kAim.diameter};

/// Room for a caption's longest word in any language, and for two lines of it.
constexpr float kChipSide = 40, kPhoneChipSide = 58, kChipPitch = 113, kCaptionWidth = kChipPitch - 4;
constexpr float kCaptionHeight = 44;
/// On the desktop a caption's top clears the key cap, which sits on the chip's lower edge.
constexpr float kDesktopCaptionDrop = 12;
constexpr Seconds kObstacleCooling = 120s;

// The sign of x picks the corner: {-200, 180} lies 200 left of the bottom right corner, {90, 330}
// lies 90 right of the bottom left one. With the pivot in the centre, a change of size leaves the
// place as it is.
ui::Node ThumbButton(ui::Node parent, const Action& action) {
    return parent.RoundButton(action.icon, action.diameter)
        .Named(action.name)
        .At(action.place.x < 0 ? ui::kBottomRight : ui::kBottomLeft, action.place)
        .Pivot(ui::kCenter);
}

/// A small round button with its key and, below it, what it does.
ui::Node Chip(ui::Node row, const char* name, Icon icon, Line caption, Key key) {
    const bool phone = Application::IsPhone();
    // The key is passed as a hint; no hotkey is set here. A caller that needs the key to press the
    // button sets it, as is done for the rules.
    const auto chip = row.RoundButton(icon, phone ? kPhoneChipSide : kChipSide).Named(name).Hint(key).Hidden();
    const float top = phone ? -2 : -kDesktopCaptionDrop;
    // The offset is that of the caption's lower edge, so its height is subtracted from the wanted
    // top. On the desktop that gives -12 - 44 = -56, on a phone -2 - 44 = -46.
    const auto text = chip.HudText(caption, ui::kSmallestSize)
                          .Size(kCaptionWidth, kCaptionHeight)
                          .At(ui::kBottom, {0, top - kCaptionHeight});
    text.Aligned(Align::Center, Align::Start).Get<Label>().wraps = true;
    return chip;
}

/// Makes the buttons of one player in the way of the platform. All start hidden.
class Buttons {
public:
    // The gap is the pitch less the chip, 113 - 40 = 73, so chips follow one another at 113.
    // Captions are 109 wide, which leaves 4 between neighbours.
    explicit Buttons(ui::Node layer)
        : layer(layer),
          row(layer
                  .AddRow("Keys", kChipPitch - kChipSide)
                  // A caption's second line keeps the margin of the panels beside the row.
                  .At(ui::kBottom, {0, ui::kMargin + kCaptionHeight + kDesktopCaptionDrop})) {}

    ui::Node Add(const Action& action) const {
        if (Application::IsPhone()) return ThumbButton(layer, action).Hidden();
        return Chip(row, action.name, action.icon, action.caption, Input::BoundKey(action.input));
    }

private:
    ui::Node layer, row;
};

/// A ring that closes as the cool-down runs, which a press starts.
ui::Node Cooled(ui::Node button, Seconds time) {
    auto& cooling = button.Add<Cooling>();
    cooling.cdTime = time;
    // Half the button's width as the corner radius makes the fill a circle, for instance 20 for a
    // chip of 40. The fill is clear, so just its border is seen as the ring.
    cooling.image = button.Fill("Cooling", kClear, button.Widget().size.x / 2).Stretch().Border(ui::kAccent, 3);
    // The first child is drawn first, so the ring stays behind the icon.
    cooling.image->Object().SetSiblingIndex(0);
    cooling.image->fill = Picture::Fill::Radial;
    // The cool-down is the first click action; callers add what the button does after it.
    return button.OnClick(cooling, &Cooling::SetCD);
}

// Fire works on press and release and not on click, so that it lasts as long as the button is
// held. The release checks the control first, since it may come when the player is already gone.
ui::Node Trigger(ui::Node button, Ref<PlayerControl> control) {
    return button.OnPress([control] { control->Fire(); },
                          [control] {
                              if (control) control->StopFire();
                          });
}

// On a phone this is an ordinary thumb button. On the desktop it is a prompt near the middle of
// the screen, with a second text for the weapon on offer, so the canvas must already have its
// SoldierStatus.
ui::Node AddPickUp(ui::Node canvas, ui::Node layer, const Buttons& buttons) {
    if (Application::IsPhone()) return buttons.Add(kPickUp);
    const auto prompt =
        layer.Button(Line::PickUp).Named(kPickUp.name).Tint(ui::kHudPanel).At(ui::kCenter, {0, -120}).Hidden();
    canvas.Get<SoldierStatus>().offeredWeapon = prompt.Text("").Bold().Tint(ui::kAccent);
    return prompt.Hotkey(Input::BoundKey(kPickUp.input));
}

// Ring and knob share one centre, so the knob rests in the middle of its limit. Their radii are
// half their sizes, 90 of 180 and 40 of 80, which makes both round.
void AddStick(ui::Node layer, PlayerControl& control) {
    const Vector2 rest{190, 170};
    control.moveLimitUI = layer.Fill("MoveLimit", {0, 0, 0, 0.2f}, 90)
                              .Size(180, 180)
                              .Border({1, 1, 1, 0.4f}, 2)
                              .At(ui::kBottomLeft, rest)
                              .Pivot(ui::kCenter)
                              .Hidden();
    control.moveUI = layer.Fill("Move", {1, 1, 1, 0.3f}, 40)
                         .Size(80, 80)
                         .Border({1, 1, 1, 0.6f}, 2)
                         .At(ui::kBottomLeft, rest)
                         .Pivot(ui::kCenter);
    // The ring starts hidden on both platforms, while the knob shows from the start on a phone and
    // is switched off on the desktop.
    control.moveUI->SetActive(Application::IsPhone());
}

/// Returns the button with which the host gives up its unit.
ui::Node AddEditingButtons(ui::Node layer, PlayerControl& control, ui::Node flashlight) {
    // A phone gets a row at the top right, clear of the thumb buttons below; the desktop gets a
    // column at the right edge, whose gap leaves room for the captions under the chips.
    const auto bar = Application::IsPhone()
                         ? layer.AddRow("Editing", kChipPitch - kPhoneChipSide).At(ui::kTopRight, {-110, -140})
                         : layer.AddColumn("Editing", kCaptionHeight + 24).At(ui::kMidRight, {-48, 20});
    const auto menu = Chip(bar, "SpawnMenu", Icon::Sliders, Line::SpawnMenu, Key::Digit2)
                          .OnClick(control, &PlayerControl::UnitSpawnMenuOnClick);
    const auto place =
        Chip(bar, "Place", Icon::Plus, Line::PlaceUnit, Key::C).OnClick(control, &PlayerControl::SpawnUnit);
    const auto remove =
        Chip(bar, "Delete", Icon::Trash, Line::DeleteUnit, Key::X).OnClick(control, &PlayerControl::DeleteUnit);
    const auto freeze = Chip(bar, "Freeze", Icon::Snowflake, Line::Freeze, Key::Digit1)
                            .OnClick(control, &PlayerControl::FreezeButtonOnClick);
    const auto rules =
        Chip(bar, "Rules", Icon::Settings, Line::Rules, Key::Digit3).OnClick(control, &PlayerControl::RulesMenuOnClick);
    // The controller reads this key only for an observer, but the button is also there in play.
    rules.Get<Button>().hotkey = Key::Digit3;
    // Self-destruct is left out because it belongs to a unit in play: it is returned, and the
    // caller puts it among the soldier's buttons.
    control.observerButtons = {remove, flashlight, place, freeze, rules, menu};
    return Chip(bar, "SelfDestruct", Icon::Skull, Line::SelfDestruct, Key::Z)
        .OnClick(control, &PlayerControl::DeleteSelf);
}

}  // namespace

// The canvas must already hold "SoldierUI/Gun", and the control its camera object, since both are
// looked up here. The layer's name "Controls" is the one by which the layout editor finds the
// buttons.
void AddActionButtons(ui::Node canvas, PlayerControl& control) {
    const auto layer = canvas.Layer("Controls").Fadable();
    layer.Add<ControlUIDisplay>();
    AddStick(layer, control);
    const Buttons buttons(layer);
    // Called twice, because the observer's and the soldier's sets each need a flashlight button of
    // their own; with a shared one, hiding one set would take it from the other.
    const auto flashlight = [&] {
        return buttons.Add(kFlashlight).OnClick(control, &PlayerControl::FlashlightOnClick);
    };

    // Inactive objects are searched too, so the collider is found even if the camera is switched
    // off at this time.
    const auto aim = buttons.Add(kAim).OnClick(control.cameraObj->GetInChildren<CameraCollider>(Inactive::Include),
                                               &CameraCollider::Aim);
    const auto fire = Trigger(buttons.Add(kFire), control);
    const auto reload = buttons.Add(kReload).OnClick(control, &PlayerControl::Reload);
    const auto switchGun = buttons.Add(kSwitch).OnClick(control, &PlayerControl::PlayerSwitchWeapons);
    const auto grenade = Cooled(buttons.Add(kGrenade), 1s).OnClick(control, &PlayerControl::Item01);
    control.mvpObstacleUI =
        Cooled(buttons.Add(kObstacle), kObstacleCooling).OnClick(control, &PlayerControl::MvpPlaceObstacle);
    // The desktop has no second trigger, but an empty group of the same name takes its place, so
    // the field is set and a lookup by that name succeeds.
    control.fire2 = Application::IsPhone() ? Trigger(buttons.Add(kSecondFire), control) : layer.Group(kSecondFire.name);
    control.replaceWeaponUI = AddPickUp(canvas, layer, buttons).OnClick(control, &PlayerControl::ReplaceWeapon);
    control.zombieAtkUI = buttons.Add(kBite).OnClick(control, &PlayerControl::PlayerZombieAttackCommand);
    control.zombieSpitUI = buttons.Add(kSpit).OnClick(control, &PlayerControl::PlayerZombieSpitCommand);

    const auto selfDestruct = AddEditingButtons(layer, control, flashlight());
    control.soldierButtons = {fire,    aim,          reload,      switchGun, canvas["SoldierUI/Gun"],
                              grenade, flashlight(), selfDestruct};
    control.gunSelect = layer.Add<GunSelect>();
    // The gun selection gets the very button that the soldier's set holds, so both act on one
    // node.
    control.gunSelect->item01 = grenade;

    control.controlZombieUI = layer.Button(Line::PlayAsZombie, control, &PlayerControl::RequestZombieControl)
                                  .Named("ControlZombie")
                                  .WithIcon(Icon::Biohazard)
                                  .Hotkey(Input::BoundKey("Zombie"))
                                  .Primary()
                                  .At(ui::kBottom, {0, 160})
                                  .Hidden();
}

// Needs a "Canvas" under the control, with the buttons of AddActionButtons already in it. The
// component lives on that canvas, while the editor it opens is a layer of the exit window.
void AddLayoutEditor(const ui::Modal& exitWindow, PlayerControl& control) {
    const ui::Node canvas(*control.Object().Find("Canvas"));
    auto& layout = canvas.Add<CustomizeHUD>();
    const auto editor = exitWindow.root.Layer("LayoutEditor").Hidden();
    layout.menuUI = exitWindow.body;
    layout.customizableUI = editor;
    exitWindow.body.Button(Line::ButtonLayout, layout, &CustomizeHUD::OpenCustomizableUI)
        .Named("Layout")
        .WithIcon(Icon::Move);

    // For each movable action, a copy to drag is made at its default place and paired with the
    // button in play. The arrays in the layout are indexed with at(), so one with fewer places
    // than kMovable would throw here.
    for (std::size_t i = 0; i < std::size(kMovable); ++i) {
        const auto copy = ThumbButton(editor, *kMovable[i]);
        copy.Fill("HighLight", kClear, kMovable[i]->diameter / 2).Stretch().Border(ui::kAccent, 4).Hidden();
        // The copy's widget is handed over, so a drag works on the copy and not on the button in
        // play. The release checks its target, since it may come after the layout is gone.
        copy.OnPress([&layout, &widget = copy.Widget()] { layout.StartMoveButton(widget); },
                     [target = Ref<CustomizeHUD>(layout)] {
                         if (target) target->StopMoveButton();
                     });
        layout.copies.at(i) = copy;
        layout.buttons.at(i) = canvas["Controls"][kMovable[i]->name];
    }

    // Below the middle, clear of the banners that a wave's start and end show above it.
    const auto panel = ui::Panel(editor, "Panel").Width(520).At(ui::kCenter, {0, -25}).Column();
    panel.Paragraph(Line::ButtonLayoutHint);
    // One slider serves all the copies. It starts hidden, as none of them has been picked yet.
    layout.slider = panel.Slider().OnChange(layout, &CustomizeHUD::ChangeButtonScale).Hidden();
    const auto row = panel.AddRow();
    row.Button(Line::Reset, layout, &CustomizeHUD::SetAsDefault).Named("Reset").Grow();
    row.Button(Line::Save, layout, &CustomizeHUD::Save).Named("Save").Primary().Grow();
}

}  // namespace content
