#include "platform/os/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

namespace wendomarix {

Path ProgramPath() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

namespace {

/// A viewer that cannot show a document says so within this time; one that can may stay until the user closes it.
constexpr auto kViewerAnswerTime = std::chrono::milliseconds(1000);
constexpr auto kViewerPollTime = std::chrono::milliseconds(20);

/// Nobody waits for the children that go on running, so those that have ended are collected here.
std::vector<pid_t>& Children() {
  static std::vector<pid_t> children;
  std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
  return children;
}

std::optional<pid_t> Spawn(const Path& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {program.has_parent_path() ? ResolvePath(program) : program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv(words.size() + 1);
  for (std::size_t i = 0; i < words.size(); ++i) argv[i] = words[i].data();

  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
  return child;
}

}  // namespace

bool StartProcess(const Path& program, const std::vector<std::string>& arguments) {
  const std::optional<pid_t> child = Spawn(program, arguments);
  if (child) Children().push_back(*child);
  return child.has_value();
}

bool OpenInViewer(const Path& document) {
  std::error_code error;
  const std::optional<pid_t> child = Spawn("xdg-open", {absolute(ResolvePath(document), error)});
  if (!child) return false;
  for (auto waited = std::chrono::milliseconds(0); waited < kViewerAnswerTime; waited += kViewerPollTime) {
    int status = 0;
    if (waitpid(*child, &status, WNOHANG) == *child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::this_thread::sleep_for(kViewerPollTime);
  }
  Children().push_back(*child);
  return true;
}

void ExitNow(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace wendomarix
