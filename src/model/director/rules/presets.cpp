// The presets of the game modes, and a game server's escalation of them. Both only move the window's controls.

#include "director/evacuation/evacuation_manager.h"
#include "director/rules/difficulty.h"
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/platform/data_node.h"
#include "engine/scene/scene.h"
#include "engine/ui/dropdown.h"
#include "match/data_base.h"

namespace {

// The order must match the values of Preset, because ChangePreset casts the index. The names also
// form the table names in rule_presets.toml.
constexpr std::string_view kPresetNames[] = {"CheckPoint", "Survival", "Evacuation", "Infection", "Sandbox"};

bool MapIs(std::string_view one, std::string_view other) {
    return Scene::CurrentName() == one || Scene::CurrentName() == other;
}

/// A preset's entry for a control, which is one index or one for each difficulty.
int OptionIndex(const DataNode& entry, const Dropdown& control) {
    const bool byDifficulty = entry.GetKind() == DataNode::Kind::List;
    // A list needs one entry for each difficulty from 0 to 2, as it is indexed by MatchDifficulty.
    if (byDifficulty && entry.Items().size() != kHardestDifficulty + 1) entry.Fail("expected three indices");
    const DataNode& index = byDifficulty ? entry.Items()[MatchDifficulty()] : entry;
    return index.Int(0, static_cast<int>(control.options.size()) - 1);
}

/// What the map adds to an index of the Evacuation preset.
int EvacuationBonus(RuleControl control) {
    constexpr int kLongRoute = 5;
    // PresetGateCount is one more than the number of gate places, so a long route has four of
    // them.
    if (control == weaponSpawnDD) return EvacuationManager::singleton->PresetGateCount() == kLongRoute ? 1 : 0;
    return control == heroAmountDD && MapIs("Village", "Forest") ? 1 : 0;
}

}  // namespace

void RulesMenu::ChangePreset(int index) {
    // An index past the names changes nothing, not even the current preset.
    if (index >= std::ssize(kPresetNames)) return;
    preset = static_cast<Preset>(index);
    std::string name(kPresetNames[index]);
    // Solo play takes precedence: Infection on "Village" loads "InfectionSolo" when solo and
    // "Infection2" otherwise.
    if (DataBase::dataBaseScript->soloMode && preset != Preset::Sandbox) {
        name += "Solo";
    } else if (preset == Preset::Infection && MapIs("SandStorm", "Village")) {
        name += "2";
    }
    SwitchToPreset(name);
}

void RulesMenu::SwitchToPreset(std::string_view name) {
    const DataNode file = DataNode::Load(Files::Asset("rule_presets.toml"));
    const DataNode& table = file[name];
    // Relies on the controls from timeDD to huSpawnRateDD being numbered without gaps.
    for (int each = timeDD; each <= huSpawnRateDD; ++each) {
        const auto control = static_cast<RuleControl>(each);
        // The full name is compared, so "EvacuationSolo" gets no bonus.
        const int bonus = name == "Evacuation" ? EvacuationBonus(control) : 0;
        // The bonus is added after the entry's range has been given, so that range covers the
        // file's index alone.
        Select(control, OptionIndex(table[NameOf(control)], *controls[control]) + bonus);
    }

    // Each row holds one type, and its entries belong in order to the controls that follow the
    // side's selector. Adding a control between selector and last therefore calls for another
    // entry in every row.
    const auto readTypes = [this](TypeControls& side, const DataNode& rows) {
        if (rows.Items().size() != side.indices.size()) rows.Fail("expected a row for each of the five types");
        for (int type = 0; type < std::ssize(side.indices); ++type) {
            const DataNode& row = rows.Items()[type];
            if (std::ssize(row.Items()) != side.last - side.selector) row.Fail("expected an index for each control");
            int control = side.selector + 1;
            for (const DataNode& entry : row.Items()) {
                side.indices[type][control] = OptionIndex(entry, *controls[control]);
                ++control;
            }
            // The indices must be complete before the type is written.
            WriteType(side, type);
        }
        ShowFirstType(side);
    };
    readTypes(zombieTypes, table["zombies"]);
    readTypes(soldierTypes, table["soldiers"]);
}

void RulesMenu::ExtraDifficulty() {
    const WaveManager& waves = *WaveManager::waveManagerScript;
    if (MatchDifficulty() < kHardestDifficulty || DataBase::dataBaseScript->soloMode || !waves.IsVictoryLastWave())
        return;

    // A winning streak counts as one more victory, so four wins in a streak already reach level 5.
    if (preset == Preset::Evacuation) EscalateEvacuation(waves.wavesVictory + (waves.IsWinStreak() ? 1 : 0));
    // The exchange stands last, so the flag is set only once the other conditions hold, and the
    // change is made a single time.
    if (preset == Preset::CheckPoint && waves.wavesVictory >= 2 && !std::exchange(extraCheckPointEnabled, true)) {
        Log::Info("CheckPoint extra difficulty enabled!");
        zombieTypes.indices[1][zbDamageDD] = 5;
        WriteType(zombieTypes, 1);
    }
    ShowFirstType(zombieTypes);
}

void RulesMenu::EscalateEvacuation(int level) {
    // The three steps are separate tests, not alternatives: a first call at level 14 applies them
    // all, in this order.
    if (level >= 5 && !std::exchange(extraEvac1Enable, true)) {
        Log::Info("Evacuation extra1 difficulty enabled!");
        zombieTypes.indices[3][zbHpDD] = 10;
        zombieTypes.indices[3][zbSpawnProbDD] = 7;
        WriteType(zombieTypes, 3);
    }
    if (level >= 7 && !std::exchange(extraEvac2Enable, true)) {
        Log::Info("Evacuation extra2 difficulty enabled!");
        Select(zbAmountPerWaveDD, 2);
        zombieTypes.indices[0][zbHpDD] = 6;
        zombieTypes.indices[0][zbAmountDD] = 5;
        WriteType(zombieTypes, 0);
    }
    if (level >= 14 && !std::exchange(extraEvac3Enable, true)) {
        Log::Info("Evacuation extra3 difficulty enabled!");
        // Whole-number arithmetic turns index 4 into 6 and 3 into 4, and leaves 0 and 1 as they
        // are. The flag matters here above all, since a repeat would raise the result again.
        Select(weaponSpawnDD, IndexOf(weaponSpawnDD) * 3 / 2);
    }
}
