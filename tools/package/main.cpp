/*
 * Passes the assets and output folders to BuildPackage and turns an exception into a message on
 * stderr and a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "package/builder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: wendomarix-package ASSETS_FOLDER OUTPUT_FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    wendomarix::package::BuildPackage(argv[1], argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
