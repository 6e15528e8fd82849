#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace wendomarix::mapbuild {

/// The whole program `wendomarix-mapbuild`, given the arguments after its name. Returns its exit status.
int RunMapBuild(std::span<const std::string> arguments, std::ostream& out, std::ostream& errors);

}  // namespace wendomarix::mapbuild
