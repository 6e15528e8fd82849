/*
 * Lets the user pick a serial port, baud rate and protocol, and tries them on the live link. The
 * lists are filled from a probe of the ports and start at the link's present parameters. Check
 * takes what the lists show, while Find GPS walks through the port list and sets the lists to what
 * it has found. Both write to the settings through `Store` and report through `ShowResult`. All of
 * this runs on the window's own thread, so the page repaints only where `Update` is called.
 */
#include "guidance/gps/dialogs/gps_settings_page.h"

#include "foundation/interface/fonts.h"
#include "foundation/interface/texts.h"
#include "foundation/settings/ini_settings.h"
#include "platform/gui/screen.h"
#include "platform/os/environment.h"
#include "platform/os/format.h"
#include "platform/os/sound.h"

namespace wendomarix {
namespace {

enum Command { kSave = 1816, kCheck = 1827, kFindGps = 1923, kHotRestart = 1925, kColdRestart = 1926 };
enum ProtocolEntry { kSirfEntry, kNmeaEntry };

constexpr BoxColors kSuccessColors{Color::FromRgb(0x0000C0), kWhite};
constexpr BoxColors kFailureColors{Color::FromRgb(0xFF0000), kBlack};
constexpr int kResultMs = 2400;

constexpr int kMargin = 10;
constexpr int kPortTop = 60;
constexpr int kBaudTop = 85;
constexpr int kProtocolTop = 110;
constexpr int kLabelWidth = 80;
constexpr int kListWidth = 68;

/// Bluetooth receivers usually have these ports, which cannot be opened until the receiver is connected.
bool IsAlwaysOffered(int port_number) { return port_number == 5 || port_number == 8; }

// Opening is not enough: the port must also give its settings. The port is a local object, so the
// probe does not hold it after the return.
bool IsSerialPort(TextView name) {
  const std::optional<SerialPort> port = SerialPort::Open(name);
  return port && port->GetSettings();
}

void Store(const GPSParms& parms) {
  CIniSettings settings;
  settings.SetGpsPort(parms.port_name);
  settings.SetGpsBaudRate(parms.baud_rate);
  settings.SetGpsProtocol(parms.protocol);
  settings.ReloadSettings();
}

}  // namespace

void CGpsSettingsDlg::BuildPage() {
  Bar().ShowPanelToggle(false);
  AddCaption(u"IDS_S_GPS_CONFIG", 35, 25);
  AddList(port_list_, ProbePorts(), kPortTop);
  std::vector<Text> baud_rates;
  for (const int baud_rate : kGpsBaudRates) baud_rates.push_back(FormatText("{}", baud_rate));
  AddList(baud_list_, std::move(baud_rates), kBaudTop);
  AddList(protocol_list_, {u"SiRF", u"NMEA"}, kProtocolTop);
  Select(link_.GetGSPParmsState());

  const Rect row{kMargin, 160, ClientRect().right - kMargin, 185};
  // With a client width of 240, `row.right` is 230: this button spans 10 to 117 and the next one
  // 125 to 230.
  AddButton(kFindGps, u"BTN_TXT_FIND_GPS", {row.left, row.top, row.right / 2 + 2, row.bottom});
  AddButton(kCheck, u"BTN_TXT_CHECK", {row.right / 2 + kMargin, row.top, row.right, row.bottom});
  AddButton(kHotRestart, u"BTN_TXT_HOT_RESTART", {});
  AddButton(kColdRestart, u"BTN_TXT_COLD_RESTART", {});
  AddButton(kSave, u"BTN_TXT_SAVE", {});
}

std::vector<Text> CGpsSettingsDlg::ProbePorts() const {
  std::vector<Text> names;
  for (int number = 1; number <= kLastPortNumber; ++number) {
    Text name = PortName(number);
    // The cheap tests come first, so the link's own port is listed without a probe. The link may
    // be holding it open, and a second opening could then fail and drop the port in use from the
    // list.
    if (EqualsNoCase(name, link_.GetGSPParmsState().port_name) || IsAlwaysOffered(number) || IsSerialPort(name))
      names.push_back(std::move(name));
  }
  return names;
}

void CGpsSettingsDlg::AddList(DropDownList& list, std::vector<Text> items, int top) {
  SetSmallFont(list);
  list.SetItems(std::move(items));
  list.Create(*this, Rect::At(Row(top).right - kListWidth, top, kListWidth, list.BoxHeight()));
}

/// A button without a place is hidden.
void CGpsSettingsDlg::AddButton(int command, TextView text_key, const Rect& rect) {
  // A deque leaves its elements where they are when it grows at the end, so the buttons that were
  // created earlier do not move in memory.
  CColorButton& button = buttons_.emplace_back();
  button.Create(*this, rect, {.visible = !rect.IsEmpty()});
  button.SetText(GetStdMsgParms(text_key));
  button.SetCommand(command);
  SetSmallFont(button);
}

void CGpsSettingsDlg::Select(const GPSParms& parms) {
  // A port or rate that the list does not have falls back to the first entry, so the page may show
  // something other than the link's parameters.
  port_list_.SelectOrFirst(parms.port_name);
  baud_list_.SelectOrFirst(FormatText("{}", parms.baud_rate));
  protocol_list_.Select(parms.protocol == GpsProtocol::kNmea ? kNmeaEntry : kSirfEntry);
}

void CGpsSettingsDlg::OnPaint(DrawContext& context) {
  SettingsPage::OnPaint(context);
  context.SetFont(GetSmallFont());
  const auto draw_label = [&](TextView text_key, const DropDownList& list) {
    // The label takes its top and height from the list itself, so it stays level with the list if
    // the list is moved.
    const Rect rect = Rect::At(Row(0).left, list.Bounds().top, kLabelWidth, list.Bounds().Height());
    context.DrawText(GetStdMsgParms(text_key), rect, {.lines = Lines::kWrapped, .centre_vertically = true});
  };
  draw_label(u"BTN_TXT_COM_PORT", port_list_);
  draw_label(u"BTN_TXT_BAUD_RATE", baud_list_);
  draw_label(u"BTN_TXT_PROTOCOL", protocol_list_);
}

void CGpsSettingsDlg::OnCommand(int command) {
  if (command == kCheck) Check();
  if (command == kFindGps) FindGps();
}

void CGpsSettingsDlg::Check() {
  // Repaints first, as nothing else will while the port is opened and listened to.
  Update();
  const WaitCursor wait_cursor;
  const GPSParms parms{port_list_.GetText(), ParseLeadingInt(baud_list_.GetText()),
                       protocol_list_.Selection() == kSirfEntry ? GpsProtocol::kSirf : GpsProtocol::kNmea};
  // Stored before the test, so the choice is kept even when the receiver does not answer.
  Store(parms);
  // The two failures differ: here the port could not be set up, while below it is open but no data
  // has come.
  if (!link_.OpenGPS(parms, ProtocolCheck::kListen)) return ShowResult(u"IDS_GPSDLG_ERR1", kFailureColors);
  if (link_.GetStatus() == GpsStatus::kNoData) return ShowResult(u"IDS_SETGPS_MSG02", kFailureColors);
  ShowResult(u"IDS_SETGPS_MSG01", kSuccessColors);
}

void CGpsSettingsDlg::FindGps() {
  const std::optional<GPSParms> found = SearchPorts();
  // Unlike `Check`, a failed search leaves the stored settings as they were.
  if (!found) return ShowResult(u"IDS_SETGPS_MSG02", kFailureColors);
  Store(*found);
  Select(*found);
  ShowResult(u"IDS_SETGPS_MSG01", kSuccessColors);
}

std::optional<GPSParms> CGpsSettingsDlg::SearchPorts() {
  const WaitCursor wait_cursor;
  const int first = port_list_.Selection();
  const int count = static_cast<int>(port_list_.Items().size());
  for (int i = 0; i < count; ++i) {
    // Wraps round the end of the list: with 4 ports and the third selected, the indexes are 2, 3,
    // 0, 1. An empty list skips the loop, so there is no division by 0.
    port_list_.Select((first + i) % count);
    Update();  // A port may take 16 s, and the list is all that shows the progress.
    // Only the port is given here; the speed and protocol come back in the result. On success the
    // list stays on the port that answered.
    if (auto found = link_.SearchGPS({.port_name = port_list_.GetText()})) return found;
  }
  // Nothing was found, so the user gets back the port that was selected before.
  port_list_.Select(first);
  return std::nullopt;
}

void CGpsSettingsDlg::ShowResult(TextView text_key, const BoxColors& colors) {
  // Carries out pending painting now, so that it cannot wipe out the message drawn next.
  Update();
  {
    // The painter lives in a block of its own, so that it is not held during the wait below.
    WindowPainter painter = Draw();
    DrawWrappedTextBox(painter, GetStdMsgParms(text_key), {0, 200, ClientRect().right, 225}, Align::kCentre, colors,
                       FontChoice::kMain);
  }
  Beep();
  // Blocks the page while the message can be read. The repaint requested afterwards is what
  // removes it.
  Sleep(kResultMs);
  Invalidate();
}

}  // namespace wendomarix
