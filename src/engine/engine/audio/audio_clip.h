#pragma once

#include <functional>
#include <memory>
#include <string>

namespace synth {
class Wave;
}

/// A sound as a recipe. Its samples are made when it is first heard, so never without a device.
struct AudioClip {
    std::string name;
    std::function<synth::Wave()> make;
};

using Clip = std::shared_ptr<const AudioClip>;
