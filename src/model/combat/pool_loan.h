#pragma once

#include "engine/scene/component.h"

/// One user's hold on a pooled copy. It lapses when the copy is deactivated, so that it never reaches a copy that
/// somebody else has taken since.
class PoolLoan {
public:
    PoolLoan() = default;
    /// An empty `copy` gives an empty loan.
    explicit PoolLoan(const Ref<SceneObject>& copy);

    /// Empty once the loan has lapsed.
    Ref<SceneObject> Copy() const;
    /// Deactivates the copy, if it is still this user's.
    void GiveBack() const;

private:
    class Returns;
    Ref<Returns> returns;
    int returnsAtStart = 0;
};
