/*
 * Shows the current map and the others that could replace it, and carries out a switch or a
 * deletion. FillList reads the installed maps into maps_ and gives the list their indices as ids,
 * so the two must be refilled together. ShowSelected describes the selected map in a box whose
 * text CheckMapAge later judges. A switch leaves the program to start in relauncher_ and closes
 * the dialog.
 */
#include "app/screens/choose_map_dialog.h"

#include <utility>

#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "foundation/settings/folders.h"
#include "platform/gui/message_box.h"
#include "platform/os/file_system.h"
#include "ui/button_bar.h"

namespace wendomarix {
namespace {

constexpr int kSwitchCommand = 1810;
constexpr int kDeleteCommand = 1815;
constexpr int kMostMaps = 128;
constexpr std::size_t kMostMapFolders = 8;
/// When a map of this name fails to load, the first other one takes its place without a question.
constexpr TextView kStarterMapName = u"Your First QTV";

Text Describe(TextView label_key, const InstalledMap& map) {
  return GetStdMsgParms(label_key) + u"   " + (map.title.empty() ? map.name : map.title);
}

// The install folder comes first and at most eight of the configured folders follow; the first
// that holds the name wins.
std::optional<Path> FindMapFolder(TextView name) {
  std::vector<Path> roots = ReadMapFolders();
  roots.resize(std::min(roots.size(), kMostMapFolders));
  roots.insert(roots.begin(), GetInstallFolder());
  for (const Path& root : roots) {
    if (IsFolder(root / ToPath(name))) return root / ToPath(name);
  }
  return std::nullopt;
}

/// Only the files that lie directly in it; of a folder that is a link, only the link.
void DeleteMapFolder(const Path& folder) {
  // Going through a link would delete the files of the folder it points to.
  if (GetFileInfo(folder).value_or(FileInfo{}).is_link) {
    RemoveFile(folder);
    return;
  }
  for (const FileInfo& entry : ListFolder(folder).value_or(std::vector<FileInfo>()))
    RemoveFile(folder / ToPath(entry.name));
  RemoveEmptyFolder(folder);
}

/// The first year from 2000 to 2099 at or after `from`, written with four digits.
std::optional<int> FindYear(TextView text, std::size_t from) {
  const auto is_digit = [&](std::size_t at) { return at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };
  for (std::size_t at = text.find(u"20", from); at != TextView::npos; at = text.find(u"20", at + 1)) {
    // The four digits must stand alone: "12003" fails on the digit before the match, "20031" on
    // the one after it.
    if (is_digit(at + 2) && is_digit(at + 3) && !is_digit(at + 4) && (at == 0 || !is_digit(at - 1)))
      return ParseLeadingInt(text.substr(at, 4));
  }
  return std::nullopt;
}

}  // namespace

bool IsMapOutdated(TextView title, const DateTime& today) {
  const Text text = ToLower(title);
  const std::size_t version = text.find(u"version");
  // Without "version" the search starts at npos and finds no year, so such a title does not count
  // as outdated.
  const std::optional<int> year = FindYear(text, version);
  const std::size_t q = text.find(u'q', version);
  if (!year || q == Text::npos) return false;
  const int years = today.year - *year;
  // For "Version 2003 Q2", June 2004 gives (6 + 2) / 3 = 2, which is not above 2; July gives 3, so
  // the map is outdated from then on. From 2005 the year alone decides.
  return years > 1 || (years == 1 && (today.month + 2) / 3 > ParseLeadingInt(text.substr(q + 1, 1)));
}

void CChooseMapDlg::OnInit() {
  Bar().SetImages(LoadStdBitmapPiece(u"MENU_SWITCH_MAPS"));
  Bar().SetButtons({{kSwitchCommand, GetStdMsgParms(u"BTN_TXT_SWITCH_MAP"), 0},
                    {kDeleteCommand, GetStdMsgParms(u"BTN_TXT_DELETE"), 1}});
  list_.Create(
      *this, {}, [this] { ShowSelected(); }, ListMode::kStrings);
  current_box_.Create(*this, {}, {.border = true});
  current_box_.SetBkColor(Color::FromRgb(0xA69E8E));
  description_box_.Create(*this, {}, {.border = true});
  description_box_.SetBkColor(kWhite);
  FillList();
  OnSize();

  if (explain_ && CurrentName() == kStarterMapName) {
    // With explain_ cleared, OnPaint opens no message before the posted close takes effect.
    explain_ = false;
    relauncher_ = SetCurrentMap(SelectedName());
    PostClose();
  }
}

void CChooseMapDlg::FillList() {
  maps_ = ListInstalledMaps(kMostMaps);
  current_box_.SetText(maps_.empty() ? Text() : Describe(u"IDS_CHOOSEMAPDLG_CAP1", maps_.front()));
  description_box_.SetText({});
  std::vector<ListItem> others;
  for (int i = 1; i < std::ssize(maps_); ++i) others.push_back({i, maps_[i].name});
  list_.AdoptItems(std::move(others));
}

void CChooseMapDlg::ShowSelected() {
  if (const std::optional<int> id = list_.GetSelectedId())
    description_box_.SetText(Describe(u"IDS_COMMONMSG20", maps_[*id]));
}

void CChooseMapDlg::OnSize() {
  if (!list_.Exists()) return;
  const Rect client = ClientRect();
  const int top = GetStdControlHeight() - 1;
  // A client height of 320 and a control height of 20 make this 100: the list spans 19 to 124, the
  // current map's box 123 to 222, and the description starts at 221. Neighbours overlap by one
  // pixel, so their edges share a line.
  const int third = (client.bottom - GetStdControlHeight()) / 3;
  list_.Resize({0, top, client.right, top + third + 5});
  current_box_.Move(Rect::At(0, list_.Bounds().bottom - 1, client.right, third - 1));
  description_box_.Move({0, current_box_.Bounds().bottom - 1, client.right, client.bottom + 1});
}

void CChooseMapDlg::OnPaint(DrawContext& context) {
  context.FillRect(ClientRect(), kWhite);
  context.SetFont(GetSmallBoldFont());
  context.SetTextColor(kCaptionColor);
  context.DrawText(GetStdMsgParms(u"BTN_TXT_SWITCH_MAP"), {10, 0, ClientRect().right, GetStdControlHeight()},
                   {.lines = Lines::kWrapped, .centre_vertically = true});
  // The flag drops before the box opens, so a repaint behind the open box does not open another.
  if (!std::exchange(explain_, false)) return;
  ShowMessageBox(ReplaceAll(GetStdMsgParms(u"IDS_CHOOSEMAP_MSG1"), u"[name]", CurrentName()),
                 GetStdMsgParms(u"IDS_COMMONMSG13"), Buttons::kOk, Icon::kInformation);
}

void CChooseMapDlg::OnCommand(int command) {
  if (command == kDeleteCommand) return DeleteSelected();
  relauncher_ = SetCurrentMap(SelectedName());
  CheckMapAge();
  PostClose();
}

void CChooseMapDlg::CheckMapAge() const {
  if (IsMapOutdated(description_box_.GetText(), LocalNow())) ShowMessageBox(GetStdMsgParms(u"IDS_MAP_WARNING"), {});
}

void CChooseMapDlg::DeleteSelected() {
  const Text name = SelectedName();
  // No selection, the current map and a folder that is not found all give nothing, which ends the
  // deletion before the question is asked.
  const std::optional<Path> folder =
      name.empty() || EqualsNoCase(name, CurrentName()) ? std::nullopt : FindMapFolder(name);
  if (!folder || ShowMessageBox(GetStdMsgParms(u"IDS_CHOOSEMAPDLG_CAP2"), GetStdMsgParms(u"IDS_COMMONMSG13"),
                                Buttons::kYesNo, Icon::kQuestion) != Answer::kYes) {
    return;
  }
  DeleteMapFolder(*folder);
  FillList();
}

}  // namespace wendomarix
