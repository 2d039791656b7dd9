/*
 * Runs a program with both its output streams sent to a file in a temporary folder, which can be
 * read while it runs. An id of 0 means that the child has been waited for, and every method that
 * uses the id checks this first.
 */
#include "support/child_process.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"

namespace tide {

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) words.push_back(argument.data());
    // The spawn call finds the end of the arguments by this null; the other pointers lead into the
    // strings of the parameter, which outlive the call.
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (m_folder / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    // Must follow the opening: stderr copies whatever stdout is at that moment, which before it
    // would be the test's own.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&m_id, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::system_error(error, std::generic_category(), "Cannot start " + arguments[0]);
}

ChildProcess::~ChildProcess() {
    if (!m_id) return;
    kill(m_id, SIGTERM);
    waitpid(m_id, nullptr, 0);
}

std::string ChildProcess::Output() const {
    return Files::Read(m_folder / "output").value_or("");
}

void ChildProcess::WaitForOutput(const std::string& text) const {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (Output().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Got only this output: " + Output());
        std::this_thread::sleep_for(10ms);
    }
}

void ChildProcess::Signal(int signal) const {
    // Sent to id 0, a signal would reach the test's whole process group.
    if (m_id) kill(m_id, signal);
}

int ChildProcess::Wait() {
    if (!m_id) throw std::logic_error("The program has been waited for already");
    int status = 0;
    // The id is cleared because the system may reuse it once the child is reaped; the destructor
    // then does nothing. A child ended by SIGKILL, signal 9, gives 137.
    waitpid(std::exchange(m_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace tide
