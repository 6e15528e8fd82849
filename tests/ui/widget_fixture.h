#pragma once

#include <gtest/gtest.h>

#include "support/install_tree.h"
#include "support/ui_driver.h"
#include "ui/dyn_dialog.h"

namespace wendomarix {

/// An empty page with the real interface package, on which a test puts its widget.
class WidgetTest : public ::testing::Test {
 protected:
  struct Page : CJdDynDialog {
    Page() : CJdDynDialog(nullptr) {}
    void OnCommand(int command) override { commands.push_back(command); }

    std::vector<int> commands;
  };

  WidgetTest() {
    user.Start([this] { page.DoModal(); });
  }
  void TearDown() override { user.Quit(); }

  /// For what opens a dialog.
  void Run(std::function<void()> task) {
    page.Post(std::move(task));
    user.Advance(0);
  }

  LoadedInstallTree installation;
  Page page;
  UiDriver user;
};

}  // namespace wendomarix
