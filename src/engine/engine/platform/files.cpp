/*
 * Finds the program's folders and reads and writes whole files through plain descriptors. Replace
 * writes a draft beside the target, syncs it, renames it over the target and syncs the folder, in
 * that order. After a successful save it clears away drafts whose processes no longer exist.
 * Reading and saving report failure by their return value, while a missing assets folder throws.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "engine/platform/log.h"

namespace Files {
namespace {

// Owns an open file and closes it at the end of the scope. A negative number means that opening
// failed, which users must check; copying is barred, as two owners would close the same number
// twice.
class Descriptor {
public:
    Descriptor(const Path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

// An unset variable and an empty one look the same to callers.
Path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

Path FindAssets() {
    // From /opt/game/bin the search goes on to /opt/game and /opt, and ends at the root, which has
    // no relative path.
    for (Path folder = Executable().parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (exists(folder / "assets/settings.toml")) return folder / "assets";
    }
    throw std::runtime_error(fmt::format("There is no assets folder beside or above {}", Executable().string()));
}

bool WriteAndSync(const Path& file, std::string_view content) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (out.number < 0) return false;
    while (!content.empty()) {
        const auto written = write(out.number, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        // A write may take only part of the content, so the rest goes round again, as does a write
        // that a signal interrupted.
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(out.number) == 0;
}

/// Drafts of the file that a process left behind when it was killed amid a save. Those of live processes stay.
void RemoveAbandonedDrafts(const Path& file) {
    const std::string prefix = file.filename().string() + ".";
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(absolute(file).parent_path(), unreadable)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".new")) continue;
        // For "save.toml.4711.new" the prefix takes 10 characters and the ending 4, which leaves
        // "4711".
        const std::string_view number = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
        pid_t owner = 0;
        const auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), owner);
        // The whole middle part must be a positive number: kill takes 0 and negative numbers to
        // mean groups of processes.
        if (fault != std::errc() || end != number.data() + number.size() || owner <= 0 || owner == getpid()) continue;
        // Signal 0 sends nothing and only asks whether the process exists. Any error but ESRCH,
        // such as a lack of permission, leaves the draft alone.
        if (kill(owner, 0) != 0 && errno == ESRCH) unlink(entry.path().c_str());
    }
}

}  // namespace

Path Executable() {
    static const Path executable = std::filesystem::read_symlink("/proc/self/exe");
    return executable;
}

Path Asset(std::string_view relative) {
    // Searched for once. If the search throws, the variable stays unset and the next call searches
    // again.
    static const Path assets = FindAssets();
    return assets / relative;
}

Path DataFolder() {
    Path folder = FromEnvironment("CORDON_DATA_DIR");
    if (folder.empty()) {
        const Path shared = FromEnvironment("XDG_DATA_HOME");
        folder = (shared.empty() ? FromEnvironment("HOME") / ".local/share" : shared) / "cordon";
    }
    std::error_code reportedOnWriting;
    create_directories(folder, reportedOnWriting);
    return folder;
}

// Joining an absolute path would replace the folder altogether, so "/save.toml" is first cut to
// "save.toml".
Path InDataFolder(std::string_view name) { return DataFolder() / Path(name).relative_path(); }

std::optional<std::string> Read(const Path& file) {
    const Descriptor in(file, O_RDONLY);
    if (in.number < 0) return std::nullopt;
    std::string content;
    char block[16384];
    // Only 0, the end of the file, stops the loop; an interrupted read gives -1 and is tried
    // again.
    while (const auto count = read(in.number, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(block, static_cast<std::size_t>(count));
    }
    return content;
}

bool Replace(const Path& file, std::string_view content) {
    // Named after the process, because two copies of the game may share the folder.
    const Path draft = fmt::format("{}.{}.new", file.string(), getpid());
    // The draft lies in the target's own folder, so the rename stays within one file system and
    // swaps the files in a single step.
    if (!WriteAndSync(draft, content) || rename(draft.c_str(), file.c_str()) != 0) {
        Log::Error("Could not write {}: {}", file.string(), std::strerror(errno));
        unlink(draft.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself last through a power cut. The new content is
    // already in place, so a failure here does not fail the save.
    const Descriptor folder(absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.number >= 0) fsync(folder.number);
    RemoveAbandonedDrafts(file);
    return true;
}

}  // namespace Files
