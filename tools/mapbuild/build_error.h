#pragma once

#include <stdexcept>

namespace wendomarix::mapbuild {

/// Ends a build. Its text tells the user what is wrong with the input or the output folder.
class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace wendomarix::mapbuild
