/*
 * Makes a uniquely named folder and sets an environment variable, and undoes each in its
 * destructor.
 */
#include "support/scratch.h"

#include <cerrno>
#include <cstdlib>

namespace wendomarix {

TempFolder::TempFolder() {
  // `mkdtemp` replaces the X's in place, so the string must be writable and then holds the real
  // name.
  std::string name = std::filesystem::temp_directory_path() / "wendomarix-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code error;
  // With an error code the removal does not throw for a file system error, which in a destructor
  // would end the process.
  remove_all(path_, error);
}

ScopedVariable::ScopedVariable(std::string name, const std::string& value) : name_(std::move(name)) {
  // Copied before `setenv`, which may invalidate the pointer.
  if (const char* previous = std::getenv(name_.c_str())) previous_ = previous;
  setenv(name_.c_str(), value.c_str(), 1);
}

ScopedVariable::~ScopedVariable() {
  if (previous_) {
    setenv(name_.c_str(), previous_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

}  // namespace wendomarix
