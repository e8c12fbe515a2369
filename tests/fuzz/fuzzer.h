#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

using FuzzInput = std::vector<std::uint8_t>;

/// Feeds `target` the inputs kept in tests/fuzz/cases/`name`/, the seeds, and mutations of them, until the test fails.
///
/// Ordinarily that is a few hundred mutations, the same each time. With CORDON_FUZZ_SECONDS set it goes on for so long,
/// breeds from the inputs that reached new code (in the "fuzz" preset), and keeps the current input in the file
/// `name`.input, so that the one that brought the process down can be added to the cases. The inputs that reached new
/// code are left in the folder `name`.found/ at the end. scripts/fuzz does this.
void Fuzz(const std::string& name, std::vector<FuzzInput> seeds, const std::function<void(const FuzzInput&)>& target);

inline FuzzInput InputOf(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string TextOf(std::span<const std::uint8_t> input) { return {input.begin(), input.end()}; }
