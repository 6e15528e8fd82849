#pragma once

#include "app/window/main_dialog.h"

namespace wendomarix {

/// The whole program, on whichever backend the `Desktop` has. Constructing it opens the settings, which may be fatal.
class CNavApp {
 public:
  CNavApp();
  CNavApp(const CNavApp&) = delete;
  CNavApp& operator=(const CNavApp&) = delete;
  ~CNavApp();

  /// Returns when the main window has closed.
  void InitInstance() { window_.DoModal(); }
  CMainDlg& MainWindow() { return window_; }

 private:
  CMainDlg window_;
};

}  // namespace wendomarix
