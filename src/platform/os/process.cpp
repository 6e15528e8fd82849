#include "platform/os/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace wendomarix {

Path ProgramPath() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

bool StartProcess(const Path& program, const std::vector<std::string>& arguments) {
  // Nobody waits for the children, so those that have ended are collected here.
  static std::vector<pid_t> children;
  std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  std::vector<std::string> words = {program.has_parent_path() ? ResolvePath(program) : program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv(words.size() + 1);
  for (std::size_t i = 0; i < words.size(); ++i) argv[i] = words[i].data();

  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  children.push_back(child);
  return true;
}

bool OpenInViewer(const Path& document) {
  std::error_code error;
  return StartProcess("xdg-open", {absolute(ResolvePath(document), error)});
}

void ExitNow(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace wendomarix
