#pragma once

#include "guidance/navigation_request.h"
#include "places/common/map_preview.h"
#include "places/common/place_strips.h"
#include "platform/gui/controls/menu.h"
#include "ui/titled_dialog.h"

namespace wendomarix {

/// Opened from the main window, or by another place dialog that wants a place chosen.
enum class PlaceMode { kMain, kPicker };

/// With the last two, the place is the request's destination.
enum class PlaceResult { kClosed, kNavigate, kPicked };

/// What the dialogs that choose a place share: the strips, the map view, the command bar with its tools, and the
/// commands that act on the selected place.
class PlaceDialog : public CTitledDlg {
 public:
  enum Command {
    kNavigate = 1890,
    kShow,
    kTools,
    kAddToFavorites,
    kSetAsOrigin,
    kSet,
    kCancel,
    kInfo,
    kFirstOwnCommand,  ///< A derived dialog numbers its commands from here.
  };

  /// Which of the usual buttons are enabled. A picker's Set goes by `navigate`.
  struct UsableButtons {
    bool navigate = true;
    bool show = true;
    bool tools = true;
  };

  /// Navigate, Show and Tools.
  static std::vector<CommandButton> MainButtons(const UsableButtons& usable);

  int DoModal() override;
  PlaceResult Result() const { return result_; }
  NavigationRequest& Request() const { return request_; }

  /// Runs a dialog above this one. A request to close reaches it too, and the input panel is put back afterwards.
  int RunChild(Dialog& child);

 protected:
  struct Setup {
    PlaceMode mode = PlaceMode::kMain;
    TextView bar_images;  ///< The key of the command bar's strip.
    bool panel_up = false;
  };

  /// The request must outlive the dialog.
  PlaceDialog(Window* parent, NavigationRequest& request, const Setup& setup);

  /// Creates the dialog's own controls, once. The strips and the preview exist by then.
  virtual void CreateViews() = 0;
  /// Places them, and shows and hides them and the strips as the current view has it.
  virtual void LayoutViews(const Rect& client) = 0;
  /// A view of the dialog's own may have the preview in it.
  virtual bool ShowsPreview() const { return map_shown_; }
  /// Where the focus goes after each command, unless the map is shown.
  virtual Window& VisibleView() = 0;
  virtual std::vector<CommandButton> BarButtons() const { return UsualButtons({.show = !map_shown_}); }
  virtual std::vector<MenuItem> ToolsMenu() const = 0;
  /// An override passes on the commands that are not its own.
  virtual void HandleCommand(int command);
  /// The dialog has left the screen, by whatever way: the time to save.
  virtual void OnClosed() {}

  /// Fills the destination's texts from the selected place and locates it. False when there is no such place.
  virtual bool ApplyDestination() { return false; }
  virtual std::optional<GeoPoint> SelectedPoint() { return std::nullopt; }

  /// The commands. Navigate stays open, and tells why, when the place is on no road.
  virtual void Navigate();
  virtual void ShowOnMap();
  virtual void AddToFavorites();
  virtual void SetAsOrigin();
  virtual void Pick();
  virtual void ShowInfo();

  /// `ApplyDestination`, but in the map view, which has applied it already, the map only returns to the place.
  bool UseSelection();
  /// The same, and false after the information popup when the place is not located.
  bool UseLocatedSelection();
  void ShowDestinationInfo();
  /// Opens the favourites on the destination, and closes with their result. It stays open when nothing was stored.
  void AddDestinationToFavorites();
  void Close(PlaceResult result);

  bool IsPicker() const { return setup_.mode == PlaceMode::kPicker; }
  bool HasChild() const { return child_ != nullptr; }
  bool IsMapShown() const { return map_shown_; }
  /// Lays the dialog out.
  void SetMapShown(bool shown);
  void Relayout() { LayoutControls(ClientRect()); }
  void FocusView();

  /// Strips overlap by their borders. The tabs are row 0 and the info strip is row 1.
  Rect StripRect(int row) const;
  /// The rest of the dialog under that many strips.
  Rect BelowStrips(int rows) const;
  /// The main buttons, or a picker's Set and Cancel.
  std::vector<CommandButton> UsualButtons(const UsableButtons& usable) const;
  static CommandButton ShowButton(bool enabled);
  static CommandButton ToolsButton(int image);

  TabStrip& Tabs() { return tabs_; }
  InfoStrip& Info() { return info_; }
  CMapPreviewWnd& Preview() { return preview_; }

  int CreateControls(const Rect& rect) final;
  std::optional<int> LayoutControls(const Rect& rect) final;
  void SetupCommandBar() final;
  void UpdateCommandBarButtons() final { Bar().SetButtons(BarButtons()); }
  void OnCommand(int command) final;
  /// A picker's OK is its Set.
  void OnOk() override;
  void OnClose() override;

 private:
  NavigationRequest& request_;
  Setup setup_;
  PlaceResult result_ = PlaceResult::kClosed;
  Dialog* child_ = nullptr;
  bool map_shown_ = false;
  TabStrip tabs_;
  InfoStrip info_;
  CMapPreviewWnd preview_;
};

}  // namespace wendomarix
