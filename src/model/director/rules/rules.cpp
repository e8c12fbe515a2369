/*
 * Looks a trigger up in the round's lists; an empty list gives false.
 */
#include "director/rules/rules.h"

#include <algorithm>

bool Rules::Has(VictoryT trigger) const { return std::ranges::count(victoryTrigger, trigger) > 0; }

bool Rules::Has(DefeatT trigger) const { return std::ranges::count(defeatTrigger, trigger) > 0; }
