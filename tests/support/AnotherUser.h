#pragma once

#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

/// For a test of what the player sees where permissions bar the way. Root passes every one of them, so under root the
/// test becomes another user, which cannot be undone: only in a child of its own, such as EXPECT_EXIT's.
namespace AnotherUser {

constexpr uid_t NOBODY = 65534;

/// Exits with status 2, saying why on standard error.
[[noreturn]] inline void cannot(const std::string& what, int error) {
    std::fprintf(stderr, "cannot %s: %s\n", what.c_str(), std::strerror(error));
    std::_Exit(2);
}

/// Whether the test runs as root and has to become another user.
inline bool needed() {
    return geteuid() == 0;
}

/// A copy of the library in `from`, put in `folder`. The checkout that holds the library may lie where only its owner
/// can enter, as root's home does, and the other user has to read the library all the same.
inline std::string copyOfLibrary(const std::string& from, const std::string& folder) {
    const std::string copy = folder + "/library";
    std::error_code error;
    std::filesystem::copy(from, copy, std::filesystem::copy_options::recursive, error);
    if (error)
        cannot("copy the library from " + from + " to " + copy, error.value());
    return copy;
}

/// Under root, gives `folders` with all that they hold to the user nobody, and becomes that user; otherwise does
/// nothing. Each folder then has to be one that nobody can reach, so one of its own under the system's temporary
/// folder rather than one in the checkout.
inline void become(const std::vector<std::string>& folders) {
    if (!needed())
        return;
    for (const std::string& folder : folders) {
        std::error_code error;
        for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
             !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error))
            if (lchown(entry->path().c_str(), NOBODY, NOBODY) != 0)
                cannot("give " + entry->path().string() + " to the user nobody", errno);
        if (error)
            cannot("list " + folder, error.value());
        if (lchown(folder.c_str(), NOBODY, NOBODY) != 0)
            cannot("give " + folder + " to the user nobody", errno);
    }
    if (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)
        cannot("become the user nobody", errno);
    for (const std::string& folder : folders)
        if (access(folder.c_str(), X_OK) != 0)
            cannot("reach " + folder + " as the user nobody: a folder above it may be closed to others", errno);
}

} // namespace AnotherUser
