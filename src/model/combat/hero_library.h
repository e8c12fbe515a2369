#pragma once

#include <vector>

#include "combat/hero_item.h"

class HeroLibrary {
public:
    /// Every hero, in `desIndex` order.
    static const std::vector<HeroItem>& Heroes();
    /// At most `amount` different heroes, drawn at random.
    static std::vector<HeroItem> GetHeroItems(int amount);
};
