/*
 * Runs another program inside the scratch folder, waits for it and hands back its output. The
 * output goes through a file there, which also supplies the text of the error when the program
 * fails.
 */
#include "bake/audio/Workbench.h"

#include "bake/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

std::string Workbench::run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These pointers lead into the words of command, which must stay unchanged until the program
    // is started. The first word names the program and has to be there.
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = path("printed");
    posix_spawn_file_actions_t setup;
    posix_spawn_file_actions_init(&setup);
    posix_spawn_file_actions_addchdir_np(&setup, myFolder.path().c_str());
    posix_spawn_file_actions_addopen(&setup, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setup, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    // Errors join the output in the same file. This must come after the open above, since it
    // copies the descriptor that the open has set up.
    posix_spawn_file_actions_adddup2(&setup, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &setup, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&setup);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

    int status = 0;
    // A status other than 0 covers both a failing exit code and an end by a signal.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(command[0] + " failed: " + Files::read(log));
    return Files::read(log);
}
