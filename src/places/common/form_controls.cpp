/*
 * Creates the small-font buttons and labels of a form, each with an empty rectangle, so none has a
 * place until the form lays it out. `Create` must come before `Layout`, which moves the existing
 * pair of buttons.
 */
#include "places/common/form_controls.h"

#include "foundation/interface/fonts.h"
#include "foundation/interface/texts.h"

namespace wendomarix {
namespace {

constexpr int kMargin = 5;
constexpr int kButtonHeight = 25;

}  // namespace

void CreateFormButton(CColorButton& button, Window& parent, TextView text, int command) {
  button.Create(parent, {});
  button.SetText(text);
  button.SetCommand(command);
  SetSmallFont(button);
}

void CreateFormLabel(CColorStatic& label, Window& parent, TextView text, const TextFormat& format) {
  label.Create(parent, {});
  label.SetText(text);
  label.SetFormat(format);
  SetSmallFont(label);
}

void SaveAndCancel::Create(Window& parent, int save_command, int cancel_command) {
  CreateFormButton(save, parent, GetStdMsgParms(u"BTN_TXT_SAVE"), save_command);
  CreateFormButton(cancel, parent, GetStdMsgParms(u"BTN_TXT_CANCEL"), cancel_command);
}

void SaveAndCancel::Layout(const Rect& client, int button_width) {
  // Counted up from the bottom edge: in a client area 200 high, the buttons start at 200 - 5 - 25
  // = 170.
  const int top = client.bottom - kMargin - kButtonHeight;
  save.Move(Rect::At(kMargin, top, button_width, kButtonHeight));
  cancel.Move(Rect::At(client.right - kMargin - button_width, top, button_width, kButtonHeight));
}

}  // namespace wendomarix
