/*
 * Tells one use of a pooled copy from the next by counting its deactivations in a component that
 * stays on the copy.
 */
#include "combat/pool_loan.h"

class PoolLoan::Returns : public Component {
public:
    int count = 0;

private:
    void OnDisable() override { ++count; }
};

PoolLoan::PoolLoan(const Ref<SceneObject>& copy) {
    if (!copy) return;
    returns = copy->Get<Returns>();
    if (!returns) returns = copy->Add<Returns>();
    // Taken at count 3 and deactivated once, the copy stands at 4, so this loan stays lapsed even
    // when the copy is active again.
    returnsAtStart = returns->count;
}

Ref<SceneObject> PoolLoan::Copy() const {
    return returns && returns->count == returnsAtStart ? &returns->Object() : nullptr;
}

void PoolLoan::GiveBack() const {
    if (const auto copy = Copy()) copy->SetActive(false);
}
