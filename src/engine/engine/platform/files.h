#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where the program's files are, and how they are read and written whole.
namespace Files {

using Path = std::filesystem::path;

Path Executable();
/// A file or folder below assets/, which is found from the executable. Throws when there is no such folder.
Path Asset(std::string_view relative);
/// The player's folder, made on demand: CORDON_DATA_DIR, else "cordon" in the XDG data folder.
Path DataFolder();
/// A file in the player's folder. A leading slash in `name` is ignored.
Path InDataFolder(std::string_view name);

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const Path& file);
/// Writes beside the file, syncs and renames, so that a crash leaves the old content or the new.
/// On failure it logs an error, leaves the old file and returns false. On success it also removes the drafts that
/// processes killed amid a save of this file left behind.
bool Replace(const Path& file, std::string_view content);

}  // namespace Files
