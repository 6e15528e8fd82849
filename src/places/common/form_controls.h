#pragma once

#include "ui/color_controls.h"

// What the forms of the place dialogs are made of. All of it is in the small font, and is placed by the form.

namespace wendomarix {

/// The button posts its command to the parent.
void CreateFormButton(CColorButton& button, Window& parent, TextView text, int command);
void CreateFormLabel(CColorStatic& label, Window& parent, TextView text, const TextFormat& format = {});

/// The two buttons in a form's bottom corners.
struct SaveAndCancel {
  void Create(Window& parent, int save_command, int cancel_command);
  void Layout(const Rect& client, int button_width);

  CColorButton save;
  CColorButton cancel;
};

}  // namespace wendomarix
