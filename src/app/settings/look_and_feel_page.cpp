/*
 * Lets the user choose the voice and visual languages from the subfolders of their root folders.
 * The page fills both lists first and shows them only if each root has its default folder;
 * otherwise a notice is painted in their place. The choices are written when the page closes.
 */
#include "app/settings/look_and_feel_page.h"

#include "foundation/interface/fonts.h"
#include "foundation/interface/texts.h"
#include "foundation/settings/folders.h"
#include "foundation/settings/install_layout.h"
#include "foundation/util/files.h"
#include "platform/gui/message_box.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

/// False when the root has no default folder; the list then offers nothing else either.
bool FillLanguages(DropDownList& list, const Path& root, TextView current) {
  auto [names, has_default] = ListSubfolders(root, FromUtf8(kDefaultLanguageName));
  if (!has_default) names.clear();
  // The default goes in front under its translated label. StoreLanguage relies on that place: it
  // takes selection 0 for the default folder, whatever the label says.
  names.insert(names.begin(), GetStdMsgParms(u"BTN_TXT_DEFAULT"));
  SetSmallFont(list);
  list.SetItems(std::move(names));
  list.SelectOrFirst(current);
  return has_default;
}

void StoreLanguage(const DropDownList& list, LanguageKind kind, TextView current) {
  const Text choice = list.Selection() == 0 ? FromUtf8(kDefaultLanguageName) : list.GetText();
  // An unchanged choice, compared without regard to case, is not written again. The message
  // appears only when writing has failed.
  if (!EqualsNoCase(choice, current) && !WriteLanguageFile(choice, kind))
    ShowMessageBox(u"Error accourd while saving information file!", u"Error...", Buttons::kOk, Icon::kError);
}

}  // namespace

void CLookFeelSettingsDlg::BuildPage() {
  AddCaption(u"IDS_S_VOICE", 35);
  AddCaption(u"IDS_S_VISUAL", 100);
  // Both results are taken before they are combined, so the second list is filled even if the
  // first root has no default.
  const bool has_voice = FillLanguages(voice_list_, GetVoiceRootFolder(), GetVoiceLanguage());
  const bool has_visual = FillLanguages(visual_list_, GetVisualRootFolder(), GetVisualLanguage());
  has_defaults_ = has_voice && has_visual;
  if (!has_defaults_) return;
  voice_list_.Create(*this, Row(60, voice_list_.BoxHeight()));
  visual_list_.Create(*this, Row(125, visual_list_.BoxHeight()));
}

void CLookFeelSettingsDlg::OnPaint(DrawContext& context) {
  SettingsPage::OnPaint(context);
  if (has_defaults_) return;
  DrawCenteredText(context, ClientRect(), GetStdMsgParms(u"IDC_NO_DEFAULT_FOLDER"), CentreIn::kFullWidth,
                   FontChoice::kMain);
}

void CLookFeelSettingsDlg::OnDestroy() {
  StoreLanguage(voice_list_, LanguageKind::kVoice, GetVoiceLanguage());
  StoreLanguage(visual_list_, LanguageKind::kVisual, GetVisualLanguage());
}

}  // namespace wendomarix
