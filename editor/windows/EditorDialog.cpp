/*
 * Places the editor's small windows by their frame corner and shows dialogs above the stay-on-top
 * tools. The constructor only stores the position; showEvent applies it, once for a window with a
 * fixed place and at each showing by the program for a centred one.
 */
#include "editor/windows/EditorDialog.h"

#include <QShowEvent>

#include "platform/qt/Application.h"

namespace tessary {

namespace {
QMargins FrameMargins(const QWidget& w) {
  const QRect frame = w.frameGeometry(), client = w.geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                  frame.bottom() - client.bottom());
}
}  // namespace

void PlaceFrameAt(QWidget& window, int left, int top) {
  // Framed, Qt places the frame; not yet framed, it places the window's own area.
  if (!FrameMargins(window).isNull()) {
    window.move(left, top);
    return;
  }
  const QWidget* main = plat::Application.MainForm;
  const QMargins frame = main ? FrameMargins(*main) : QMargins();
  window.move(left + frame.left(), top + frame.top());
}

TEditorDialog::TEditorDialog(int width, int height, const std::string& caption, int left, int top)
    : left_(left), top_(top) {
  SetFormSize(width, height);
  SetCaption(caption);
  setAttribute(Qt::WA_QuitOnClose, false);
}

int TEditorDialog::ShowModalAboveTools() {
  // Remembered so that a dialog that was already on top stays so afterwards.
  const bool onTop = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  if (!onTop) SetStayOnTop(true);
  const int result = ShowModal();
  if (!onTop) SetStayOnTop(false);
  return result;
}

void TEditorDialog::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, such as a restore after minimising, and
  // must not move the window.
  if (!event->spontaneous()) {
    if (left_ == kCentred) {
      PlaceCentredOn(plat::Application.MainForm);
    } else if (!placed_) {
      PlaceFrameAt(*this, left_, top_);
      placed_ = true;
    }
  }
  plat::TForm::showEvent(event);
}

}  // namespace tessary
