/*
 * Taps through a two-level tree with check boxes, to show that ticking and selecting are separate.
 */
#include "platform/gui/controls/tree_view.h"

#include "widget_fixture.h"

namespace wendomarix {
namespace {

using Tree = WidgetTest;

TEST_F(Tree, OpensTicksAndTakesAFoldedSelectionUpToItsParent) {
  TreeView tree;
  tree.Create(page, page.ClientRect());
  tree.SetCheckBoxes(true);
  tree.SetItems({{.text = u"Food", .children = {{.text = u"Cafe"}, {.text = u"Pub"}}}, {.text = u"Fuel"}});
  Text ticked;
  tree.on_check = [&](const TreeItem& item) { ticked = item.checked ? item.text : Text(); };
  user.Advance(0);
  EXPECT_FALSE(user.Shows("Pub"));

  const Point expander{8, user.Where("Food").Centre().y};
  user.Tap(expander);
  // The box lies just left of its text; ticking it must leave the selection empty.
  user.Tap(Point{user.Where("Pub").left - 10, user.Where("Pub").Centre().y});
  EXPECT_EQ(ticked, u"Pub");
  EXPECT_EQ(tree.Selected(), nullptr);

  user.Tap("Cafe");
  EXPECT_EQ(tree.SelectedParent(), &tree.Items()[0]);
  // Folding hides the selected Cafe, so Food takes over the selection. Down then goes straight to
  // Fuel.
  user.Tap(expander);
  EXPECT_EQ(tree.Selected(), &tree.Items()[0]);
  user.PressKey(Key::kDown);
  EXPECT_EQ(tree.Selected(), &tree.Items()[1]);
}

}  // namespace
}  // namespace wendomarix
