#pragma once

#include "platform/gui/screen.h"
#include "ui/button_bar.h"
#include "ui/dyn_dialog.h"

namespace wendomarix {

enum class PanelLock { kNone, kDown, kUp };

inline bool IsSipVisible() { return IsInputPanelUp(); }

/// A full-screen page with a command bar and an optional caption strip, which lives beside the input panel: it sets the
/// panel as it opens, ends where the panel begins, and puts the panel back as it closes.
class CTitledDlg : public CJdDynDialog {
 public:
  /// Posted by a tap on the caption.
  static constexpr int kCaptionCommand = 21;

  /// Without a font the default one is used.
  CTitledDlg(Window* parent, bool panel_up, int caption_height, const Font* caption_font);

  /// The panel's state once the dialog has opened. Derived dialogs keep it up to date around their own dialogs.
  bool& SipShown() { return sip_shown_; }
  bool& InitialSipState() { return initial_sip_state_; }
  /// A derived `CreateControls` sets it when it is done; only then is `LayoutControls` called.
  bool& LaidOut() { return laid_out_; }
  /// Undoes every change of the panel that goes against it.
  PanelLock& SipLock() { return sip_lock_; }
  /// Empty for no caption strip. It is read by `CreateControls`.
  Text& CaptionText() { return caption_text_; }
  int CaptionHeight() const { return caption_height_; }

  /// Drop what the user did during a long operation.
  static void FlushKeyMessages() { FlushKeys(); }
  static void FlushMouseMessages() { FlushStylus(); }
  void FlushCommandMessages() { FlushCommands(); }

 protected:
  /// Gives the height used from the top. An override calls this first and places its controls below.
  virtual int CreateControls(const Rect& rect);
  virtual void DestroyControls() { laid_out_ = false; }
  /// Gives the height used from the top, or nothing when the dialog is not laid out.
  virtual std::optional<int> LayoutControls(const Rect& rect);
  virtual void SetupCommandBar() {}
  virtual void UpdateCommandBarButtons() {}

  void OnInit() override;
  void OnDestroy() override;
  void OnSize() override;
  void OnInputPanelChanged() override;

 private:
  Rect CaptionRect(const Rect& client) const { return {client.left, 0, client.right, caption_height_}; }

  CButtonBar caption_strip_;
  Text caption_text_;
  Font caption_font_;
  int caption_height_;
  bool sip_shown_;
  bool initial_sip_state_ = false;
  bool laid_out_ = false;
  PanelLock sip_lock_ = PanelLock::kNone;
};

}  // namespace wendomarix
