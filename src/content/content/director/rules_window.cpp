/*
 * Builds the dialog in which the rules of a round are chosen, and hands each dropdown to the menu
 * through `controls`. `RuleColumn` lays out one column: `Choice` makes a row, and `Switch` and
 * `Number` both end in it, the latter with options from a data file. Most starting numbers come
 * from a default-constructed `Rules`, so the file has to contain those values. The player's canvas
 * and the filled weapon registry must exist before `BuildRulesWindow` is called.
 */
#include "content/director/rules_window.h"

#include "combat/weapons_manager.h"
#include "content/ui/ui.h"
#include "director/rules/rules_menu.h"
#include "engine/platform/data_node.h"
#include "engine/scene/scene.h"
#include "engine/ui/dropdown.h"
#include "frontend/languages.h"
#include "frontend/name_lines.h"
#include "player/control/player_control.h"

namespace content {
namespace {

using Options = std::vector<ui::Words>;

// The general column has 17 lines with its heading, which makes 17 * 30 + 16 * 3 = 558; one more
// rule there adds 33 to it.
constexpr float kRowHeight = 30;
constexpr float kRowGap = 3;
/// Room for the longest caption in any language.
constexpr float kCaptionWidth = 168;
/// A total this large never runs out in a round, so the window says so.
constexpr std::string_view kEndless = "9999";

// Both ends are included: `Count(0, 90, 10, "%")` gives ten options from "0%" to "90%". The step
// must be above zero for the loop to end.
Options Count(int first, int last, int step = 1, std::string_view unit = "") {
    Options options;
    for (int number = first; number <= last; number += step) options.emplace_back(fmt::format("{}{}", number, unit));
    return options;
}

// Keeps the order of the registry, so a position in the dropdown is also the weapon's index there.
Options WeaponNames() {
    Options names;
    for (const auto& weapon : Scene::FindComponent<WeaponsManager>()->weapons) names.emplace_back(weapon->name);
    return names;
}

/// One column of the window.
class RuleColumn {
public:
    /// A `share` of the window's breadth, of which each column has about one.
    RuleColumn(ui::Node parent, Line heading, RulesMenu& menu, const DataNode& numbers, float share = 1)
        : column(parent.AddColumn("Rules", kRowGap).Grow(share)), menu(menu), numbers(numbers) {
        Heading(heading);
    }

    void Heading(Line line) const { column.Text(line).Bold().Tint(ui::kAccent).Height(kRowHeight); }

    // `start` is a position in `options`, not a value. The dropdown is named after its control, by
    // the same `NameOf` that `Number` uses to find its list in the file.
    void Choice(RuleControl control, Line caption, const Options& options, int start = 0) const {
        const auto row = column.AddRow().Height(kRowHeight);
        row.Text(caption).FontSize(ui::kCaptionSize).Width(kCaptionWidth);
        menu.controls[control] = row.Dropdown(options, start)
                                     .Named(std::string(NameOf(control)))
                                     .Height(kRowHeight)
                                     .FontSize(ui::kCaptionSize)
                                     .Grow();
    }

    // Off is at position 0 and therefore the start; On is at 1.
    void Switch(RuleControl control, Line caption) const { Choice(control, caption, {Line::Off, Line::On}); }

    /// With the control's numbers from the options file, starting on `initial` or else on the first.
    void Number(RuleControl control, Line caption, std::optional<int> initial = {}) const {
        // The list is found by the control's name, so a control shown through `Number` needs an
        // entry of that name in the file.
        const DataNode& list = numbers[NameOf(control)];
        Options options;
        // -1 stands for a wanted default that has not been found yet. With `initial` 20 and the
        // list 10, 20, 30, `start` ends as 1. Without `initial` no number compares equal, and it
        // stays 0.
        int start = initial ? -1 : 0;
        for (const DataNode& number : list.Items()) {
            if (number.Int() == initial) start = static_cast<int>(options.size());
            options.emplace_back(std::to_string(number.Int(0, 1'000'000)));
        }
        // A default that the file lacks is an error instead of a silent start on another number.
        // `start` can be negative only if `initial` was given, so it has a value to print.
        if (start < 0) list.Fail(fmt::format("the default, {}, is missing", *initial));
        Choice(control, caption, options, start);
        // Has to follow `Choice`, which creates the control. Only the shown text changes: the
        // option itself stays "9999". The wording is fetched when the function runs, not when the
        // window is built.
        menu.controls[control]->shown = [](const std::string& text) {
            return text == kEndless ? TextOf(Line::RuleNoLimit) : text;
        };
    }

private:
    ui::Node column;
    // The column only refers to the menu and the numbers, so both must outlive it.
    // `BuildRulesWindow` creates its columns as temporaries that last for one call each.
    RulesMenu& menu;
    const DataNode& numbers;
};

void AddGeneralRules(const RuleColumn& rules, const Rules& defaults) {
    rules.Choice(presetDD, Line::RulePreset, {kModeLines.begin(), kModeLines.end()});
    // The default is divided by 60 to match the minutes in the list: 600 would start the row on
    // 10.
    rules.Number(timeDD, Line::RuleMinutes, defaults.time / 60);
    rules.Choice(timeoverDD, Line::RuleTimeOver, {Line::RuleNoLimit, Line::Victory, Line::Defeat});
    rules.Choice(victoryTriggerDD, Line::Victory,
                 {Line::None, Line::RuleZombiesDead, Line::RulePointsTaken, Line::RuleEvacuated});
    rules.Choice(defeatTriggerDD, Line::Defeat, {Line::None, Line::RuleSoldiersDead});
    rules.Switch(infectionDD, Line::ModeInfection);
    rules.Choice(spawnLocDD, Line::RuleSpawnPoints, {Line::RuleAllPoints, Line::RuleMapPoints, Line::RulePlacedPoints});
    rules.Number(maxUnitsAmountDD, Line::RuleUnitLimit, defaults.maxUnitsAmount);
    // Not a `Switch`, because the order is reversed: On is at position 0 and is what the row
    // starts on.
    rules.Choice(freeSpawnUnitDD, Line::RuleHostPlaces, {Line::On, Line::Off});
    rules.Choice(weaponSpawnDD, Line::RuleAmmoCases, Count(0, 8));
    rules.Choice(ammoDD, Line::Ammo,
                 {Line::DifficultyNormal, Line::RuleFreeShots, Line::RuleFreeReloads, Line::RuleNoReserve,
                  Line::RuleDoubleReserve});
    rules.Choice(weightGrowDD, Line::RuleWeightGrowth, Count(0, 5));
    rules.Choice(heroAmountDD, Line::RuleHeroes, Count(0, 3));
    // An explicit 0 is looked up like any other default, so the list for this control must contain
    // 0.
    rules.Number(difficultyDD, Line::RuleZombieGrowth, 0);
    rules.Switch(advancedZombieAiDD, Line::RuleCunningZombies);
    rules.Switch(showHpDD, Line::RuleHealthBars);
}

/// The rows that open the zombies' column and the soldiers' alike: when the first come, how many come in all and in
/// each burst, the pause between bursts, and then which of the side's types the rows below it set.
void AddArrivals(const RuleColumn& rules, const std::array<RuleControl, 5>& controls,
                 const std::array<int, 4>& defaults, int types) {
    // Captions, controls and defaults are matched by index: the third caption, the burst, goes
    // with `controls[2]` and `defaults[2]`. The callers' braced lists must keep this order.
    constexpr std::array<Line, 4> kCaptions{Line::RuleFirstDelay, Line::Total, Line::RuleBurst, Line::RuleBurstPause};
    for (std::size_t row = 0; row < kCaptions.size(); ++row) rules.Number(controls[row], kCaptions[row], defaults[row]);
    rules.Heading(Line::RuleTypes);
    // The fifth control is outside the loop because it has no default and no list in the file. Its
    // options count from 1, so position 0 reads "1".
    rules.Choice(controls[4], Line::RuleType, Count(1, types));
}

void AddZombieRules(const RuleColumn& rules, const Rules& defaults) {
    AddArrivals(rules, {zbStartTimeDD, zbTotalAmountDD, zbAmountPerWaveDD, zbSpawnRateDD, zbTypeDD},
                {defaults.zbStartTime, defaults.zbTotalAmount, defaults.zbAmountPerWave, defaults.zbSpawnRate},
                Rules::zbTypeAmount);
    rules.Choice(zbSpecificityDD, Line::RuleKind,
                 {Line::RuleCommon, Line::RuleStealth, Line::RuleSpitter, Line::RuleNightmare, Line::RuleCorroded,
                  Line::RuleCrawler});
    // No default is passed for these rows, so they start on the first number of their list; the
    // order in the file decides what the window opens with.
    rules.Number(zbHpDD, Line::Health);
    rules.Number(zbDamageDD, Line::Damage);
    rules.Choice(zbSpeedDD, Line::RuleSpeed, {Line::RuleWalk, Line::RuleJog, Line::RuleSprint});
    rules.Number(zbStrengthDD, Line::RuleStrength);
    rules.Number(zbRewardDD, Line::RuleReward);
    rules.Choice(zbAggressionDD, Line::RuleBehaviour, {Line::RuleWander, Line::RuleProwl, Line::RuleAttack});
    // Amount and chance start on 0, wherever it stands in their lists.
    rules.Number(zbAmountDD, Line::Amount, 0);
    rules.Number(zbSpawnProbDD, Line::RuleChance, 0);
}

void AddSoldierRules(const RuleColumn& rules, const Rules& defaults) {
    AddArrivals(rules, {huStartTimeDD, huTotalAmountDD, huAmountPerWaveDD, huSpawnRateDD, huTypeDD},
                {defaults.huStartTime, defaults.huTotalAmount, defaults.huAmountPerWave, defaults.huSpawnRate},
                Rules::huTypeAmount);
    rules.Choice(huSpecificityDD, Line::RuleKind, {kClassLines.begin(), kClassLines.end()});
    // Both weapon rows offer the whole registry, without regard to a weapon's `secondary` flag,
    // and start on its first entry.
    rules.Choice(huWeaponDD, Line::Primary, WeaponNames());
    rules.Choice(huWeaponSecDD, Line::Secondary, WeaponNames());
    // Ten options in steps of ten, so the position times 10 is the percentage: position 3 reads
    // "30%".
    rules.Choice(huResistanceDD, Line::Resistance, Count(0, 90, 10, "%"));
    rules.Choice(huAiBehaviourDD, Line::RuleBehaviour, {Line::RulePatrol, Line::RuleFollow, Line::RuleHold});
    rules.Number(huAmountDD, Line::Amount, 0);
    rules.Number(huSpawnProbDD, Line::RuleChance, 0);
}

}  // namespace

void BuildRulesWindow(RulesMenu& menu) {
    const auto control = Scene::Find<PlayerControl>("/Player");
    const auto window = ui::Dialog(*Scene::Find("/Player/Canvas"), "RulesMenu", Line::Rules, 1240);
    window.header.Button(Line::RuleRestart, control, &PlayerControl::RulesMenuReset).Width(250).Primary();
    window.header.Button(Line::Close, control, &PlayerControl::RulesMenuOnClick).Hotkey(Key::Digit3).Width(150);
    // The control gets the window's root, since the buttons above call its methods and not those
    // of `menu`.
    control->rulesMenu = window.root;

    // Has to live until the last column is filled, because each column holds a reference to it.
    const DataNode numbers = DataNode::Load(Files::Asset("rule_options.toml"));
    const Rules defaults;
    // The shares below are 1.1, 1 and 1, so the general column gets about 35% of the breadth that
    // is shared out.
    const auto columns = window.body.AddRow("Columns", 16).Aligned(Align::Start, Align::Start);
    // The general rules have the longest choices.
    AddGeneralRules({columns, Line::RuleGeneral, menu, numbers, 1.1f}, defaults);
    AddZombieRules({columns, Line::Zombies, menu, numbers}, defaults);
    AddSoldierRules({columns, Line::Soldiers, menu, numbers}, defaults);
    window.body.Caption(Line::RuleHint);
}

}  // namespace content
