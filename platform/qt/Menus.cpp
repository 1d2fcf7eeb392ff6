/*
 * Builds menus by adding entries to whichever widget the caller passes, a bar or a menu, so the
 * result of one call can be the target of the next.
 */
#include "platform/qt/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/Application.h"

namespace plat {

QMenu* AddSubMenu(QWidget* menuOrBar, const std::string& cp932Caption) {
  // QMenuBar and QMenu share only QWidget as a base, so each is tried in turn; a null or other
  // widget yields nullptr.
  if (auto* bar = qobject_cast<QMenuBar*>(menuOrBar)) return bar->addMenu(ToQt(cp932Caption));
  if (auto* menu = qobject_cast<QMenu*>(menuOrBar)) return menu->addMenu(ToQt(cp932Caption));
  return nullptr;
}

QAction* AddMenuItem(QWidget* menuOrBar, const std::string& cp932Caption, std::function<void()> handler) {
  auto* action = new QAction(ToQt(cp932Caption), menuOrBar);
  menuOrBar->addAction(action);
  // An empty std::function would throw when called, so it is left unconnected.
  if (handler) QObject::connect(action, &QAction::triggered, menuOrBar, [h = std::move(handler)] { h(); });
  return action;
}

}  // namespace plat
