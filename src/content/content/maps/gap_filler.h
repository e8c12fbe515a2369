#pragma once

#include "engine/scene/component.h"

namespace content {

/// A soldier is slimmer than the navigation mesh's walker, so he could squeeze deep into gaps beside props where no
/// zombie follows, and would be punished for standing there. Once the mesh is baked, this fences such gaps off.
class GapFiller : public Component {
public:
    /// `besideProps` are places on the ground, as close to a prop as a soldier can stand.
    explicit GapFiller(std::vector<Vector3> besideProps) : besideProps(std::move(besideProps)) {}

private:
    void OnStart() override;

    std::vector<Vector3> besideProps;
};

}  // namespace content
