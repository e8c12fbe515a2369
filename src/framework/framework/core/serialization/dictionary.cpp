/*
 * Renders a dictionary as one line of text, in insertion order.
 */
#include "framework/core/serialization/dictionary.h"

namespace Lattice::Networking {

std::string ToReadableString(const StringDictionary& dictionary) {
    std::string text;
    // After the first entry the text is never empty, since each adds at least " : ".
    for (const auto& [key, value] : dictionary) text += (text.empty() ? "" : "; ") + key + " : " + value;
    return "[" + (dictionary.empty() ? "none" : text) + "]";
}

}  // namespace Lattice::Networking
