#pragma once

/// A soldier's stored healing, which is paid out over the seconds that follow, and its regeneration, which counts in
/// fractions until it makes a whole point.
class Recovery {
public:
    /// What one `Store` adds.
    static constexpr int kHealingDose = 5;

    /// One dose more, up to what the store holds.
    void Store();
    /// One second's payout of the store, up to `hpDefault`. A soldier at full health loses what is stored.
    void PayOut(float& hp, float hpDefault);
    /// Adds one second of regeneration. True when that has made a whole point, which the caller is to give.
    bool Regenerate(float perSecond);

private:
    static constexpr int kMostStoredHealing = 50;

    int healPoint = 0;
    float hpContainer = 0;
};
