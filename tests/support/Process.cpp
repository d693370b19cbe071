/*
 * Starts a child through `env` with a pipe to its input and one from its output, and exchanges
 * lines with it. The exit code that `finish` stores marks the child as gone: from then on `signal`
 * does nothing, and `finish` only repeats the code.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

Process::Process(std::vector<std::string> command, const std::vector<std::string>& environment, bool withErrors) {
    constexpr int kCouldNotRun = 127;
    // Writing to a child that has ended then fails, instead of ending this process too.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");

    // env sets the variables, since the child of a threaded program may not allocate.
    command.insert(command.begin(), environment.begin(), environment.end());
    command.insert(command.begin(), "env");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start a process");
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        if (withErrors) dup2(fromChild[1], STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(kCouldNotRun);
    }
    // While a write end stayed open here, `readLine` would never see the output end.
    close(toChild[0]);
    close(fromChild[1]);
    input_ = fdopen(toChild[1], "w");
    output_ = fdopen(fromChild[0], "r");
}

Process::~Process() {
    // The kill comes first because `finish` waits without a limit.
    signal(SIGKILL);
    finish();
    std::fclose(output_);
}

void Process::writeLine(const std::string& line) {
    std::fprintf(input_, "%s\n", line.c_str());
    std::fflush(input_);
}

std::optional<std::string> Process::readLine() {
    std::string line;
    for (int character = 0; (character = std::fgetc(output_)) != EOF; line += static_cast<char>(character))
        if (character == '\n') return line;
    // A last line without a newline still counts; the call after it gives none.
    return line.empty() ? std::nullopt : std::optional(line);
}

std::string Process::readAll() {
    std::string all;
    while (const auto line = readLine()) all += *line + '\n';
    return all;
}

void Process::signal(int number) const {
    // After the wait, the system may give the same id to another process.
    if (!exitCode_) kill(id_, number);
}

int Process::finish() {
    if (exitCode_) return *exitCode_;
    std::fclose(input_);
    int status = 0;
    waitpid(id_, &status, 0);
    // A child ended by SIGKILL, signal 9, gives 137.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *exitCode_;
}
