/*
 * Opens the SDL backend, puts a Desktop on it and runs the main window until it closes; a
 * StartupError ends the program with exit code 1.
 */
#include <fmt/core.h>

#include "app/nav_app.h"
#include "platform/backend/sdl_backend.h"
#include "platform/gui/desktop.h"
#include "platform/os/environment.h"

int main() {
  using namespace wendomarix;
  try {
    const std::unique_ptr<Backend> backend = OpenSdlBackend(u"Wendomarix");
    const Desktop desktop(*backend);
    CNavApp().InitInstance();
    return 0;
  } catch (const StartupError& error) {
    fmt::print(stderr, "Wendomarix: {}\n", error.what());
    return 1;
  }
}
