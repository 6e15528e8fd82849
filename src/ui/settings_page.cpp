/*
 * Opens a settings page by loading its icon and then calling the derived page's BuildPage, whose
 * captions are kept and drawn beside the icon at every later paint.
 */
#include "ui/settings_page.h"

#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

constexpr Rect kIconArea{0, 0, 32, 32};
constexpr TextFormat kCaptionFormat{.lines = Lines::kWrapped, .centre_vertically = true};

}  // namespace

void SettingsPage::OnInit() {
  icon_ = LoadStdBitmapPiece(heading_.icon_key);
  BuildPage();
  SetFocus();
}

void SettingsPage::AddCaption(TextView text_key, int top, int height) {
  captions_.push_back({GetStdMsgParms(text_key), {heading_.column_left, top, ClientRect().right, top + height}});
}

// Stops short of the right edge by the icon's x, the same margin the heading uses, while captions
// run to the edge.
Rect SettingsPage::Row(int top, int height) const {
  return {heading_.column_left, top, ClientRect().right - heading_.icon.x, top + height};
}

void SettingsPage::OnPaint(DrawContext& context) {
  const Rect client = ClientRect();
  context.FillRect(client, kWhite);
  // The icon's own top left pixel serves as the key colour, so that corner must show background.
  context.Blit(heading_.icon, icon_, kIconArea, icon_.GetPixel({}));
  DrawPageHeading(context, GetStdMsgParms(heading_.title_key), heading_.icon.x, client.right);
  context.SetBackgroundMode(BackgroundMode::kTransparent);

  const ScopedDrawState saved(context);
  context.SetFont(GetSmallBoldFont());
  for (const Caption& caption : captions_) context.DrawText(caption.text, caption.rect, kCaptionFormat);
}

}  // namespace wendomarix
