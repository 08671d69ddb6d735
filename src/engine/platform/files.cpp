/*
 * Reads whole files, and replaces a file by way of a draft beside it. The draft is written, forced
 * to the disk and only then renamed over the target, and this order keeps the old content whole
 * until the new is complete.
 */
#include "engine/platform/files.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/platform/owned.h"

namespace quorix {

namespace {

using OwnedFile = Owned<std::FILE, std::fclose>;

// Takes over the descriptor once fdopen succeeds: the stream closes it on return.
bool WriteDurably(int descriptor, std::string_view content) {
    const OwnedFile file(fdopen(descriptor, "wb"));
    if (!file) return false;
    // fwrite returns 0 for an item of size 0, which would look like a failure, so empty content
    // skips it.
    const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
    // The flush must come first: fsync only covers what has already left the stream's own buffer.
    return written && std::fflush(file.get()) == 0 && fsync(descriptor) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const OwnedFile file(std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;
    std::string content;
    char block[BUFSIZ];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        content.append(block, count);
    // fread returns 0 at the end and on an error alike. This test keeps a half-read file from
    // passing as a whole one.
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    // A bare name such as "a.txt" has an empty parent. Made absolute first, its parent is the
    // working directory, which can be opened below.
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);

    // The draft lies in the target's folder because a rename cannot cross file systems. mkstemp
    // replaces the six X's in place, so afterwards this string names the real draft.
    std::string draft = path + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0 || !WriteDurably(descriptor, content) ||
        std::rename(draft.c_str(), path.c_str()) != 0) {
        // Saved first, since removing the draft may change errno.
        const int reason = errno;
        if (descriptor >= 0) std::remove(draft.c_str());
        throw std::system_error(reason, std::generic_category(), "cannot write " + path);
    }
    // The new name is only safe from a power cut once the folder has reached the disk too.
    if (const Owned<DIR, closedir> directory{opendir(folder.c_str())}) fsync(dirfd(directory.get()));
}

}  // namespace quorix
