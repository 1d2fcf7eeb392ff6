#pragma once
// Menus of a window's menu bar: entries that open menus of their own, to any depth, and command
// entries.
#include <functional>
#include <string>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace plat {

// An entry of a menu bar or a menu (menuOrBar: a QMenuBar or a QMenu) that opens a menu of its
// own; the menu is returned.
QMenu* AddSubMenu(QWidget* menuOrBar, const std::string& cp932Caption);
// A command entry of a menu bar or a menu; handler runs when it is chosen (none: an entry that
// does nothing when chosen).
QAction* AddMenuItem(QWidget* menuOrBar, const std::string& cp932Caption, std::function<void()> handler);

}  // namespace plat
