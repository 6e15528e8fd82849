/*
 * Builds a dialog with one of each control the tests need, and keeps what happens to it in public
 * members. OnInit creates the controls, the list items and the two bar buttons; after that
 * OnCommand notes each command in order and opens the message box or the menu that belongs to it.
 * Tests drive it from outside and then read the controls, commands and answer directly.
 */
#pragma once

#include "platform/gui/controls/button.h"
#include "platform/gui/controls/drop_down_list.h"
#include "platform/gui/controls/edit.h"
#include "platform/gui/controls/menu.h"
#include "platform/gui/controls/track_bar.h"
#include "platform/gui/dialog.h"
#include "platform/gui/message_box.h"

namespace wendomarix {

/// A page with every stock control.
class ControlsDialog : public Dialog {
 public:
  // The ids start above 65'535, so one cut to 16 bits would not match: 70'000 would arrive as
  // 4'464.
  enum Command { kAsk = 70'000, kTools, kGreyed, kRename, kRemove };

  Label label;
  Button check{ButtonKind::kCheckBox};
  // A first radio button opens a new group and a plain one joins the group before it. So miles and
  // kilometres exclude each other, and quick stands in a group of its own.
  Button miles{ButtonKind::kFirstRadio};
  Button kilometres{ButtonKind::kRadio};
  Button quick{ButtonKind::kFirstRadio};
  Button ask;
  Edit edit{{.upper_case = true}};
  Edit notes{{.multi_line = true, .read_only = true}};
  DropDownList list;
  TrackBar track;
  std::vector<int> commands;
  Answer answer = Answer::kCancel;

 private:
  void Add(Control& control, const Rect& bounds, TextView text, const WindowStyle& style = {}) {
    control.Create(*this, bounds, style);
    control.SetText(text);
  }

  void OnInit() override {
    SetTitle(u"Controls");
    Add(edit, Rect::At(10, 8, 220, 20), u"", {.border = true});
    Add(label, Rect::At(10, 34, 220, 15), u"Distance units & more");
    // These three must be created in this order, as the groups follow it.
    Add(miles, Rect::At(10, 52, 70, 15), u"Miles");
    Add(kilometres, Rect::At(90, 52, 100, 15), u"Kilometres");
    Add(quick, Rect::At(10, 72, 70, 15), u"Quickest");
    Add(check, Rect::At(90, 72, 140, 15), u"Automatic zoom");
    Add(list, Rect::At(10, 94, 140, 20), u"");
    Add(ask, Rect::At(160, 94, 70, 20), u"Ask");
    Add(track, Rect::At(10, 120, 220, 20), u"");
    // Five lines are more than this height shows, so the last is out of sight until the text is
    // scrolled.
    Add(notes, Rect::At(10, 146, 220, 44), u"one\ntwo\nthree\nfour\nfive", {.border = true});
    ask.SetCommand(kAsk);
    list.SetItems({u"COM1", u"COM2", u"COM3", u"COM4", u"COM5", u"COM6", u"COM7", u"COM8", u"COM9"});
    list.Select(0);
    Bar().SetButtons({{.command = kGreyed, .text = u"Navigate", .enabled = false},
                      {.command = kTools, .text = u"Tools", .drop_down = true}});
  }

  void OnCommand(int command) override {
    // Noted before a box or menu opens, so that the command stays ahead of those that follow from
    // it.
    commands.push_back(command);
    if (command == kAsk)
      answer = ShowMessageBox(u"Do you want to delete this favourite for good?", u"Question", Buttons::kYesNo,
                              Icon::kQuestion);
    if (command == kTools) {
      ShowPopupMenu(*this,
                    {{.command = kRename, .text = u"Rename", .checked = true},
                     {.command = kRemove, .text = u"Remove", .enabled = false, .rule_above = true}},
                    Bar().ButtonRect(kTools).TopLeft());
    }
  }
};

}  // namespace wendomarix
