/*
 * Passes the arguments after the program name to `RunMapBuild` and returns its result.
 */
#include <iostream>
#include <vector>

#include "mapbuild/command_line.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return wendomarix::mapbuild::RunMapBuild(arguments, std::cout, std::cerr);
}
