#include "platform/qt/Forms.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include "platform/qt/Application.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/MessageLoop.h"

namespace plat {

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  client_ = new QWidget(this);
  setFont(DefaultFont());
}

QMenuBar* TForm::MenuBar() {
  if (!menuBar_) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    Relayout();
  }
  return menuBar_;
}

void TForm::SetFormSize(int width, int height, int clientWidth, int clientHeight) {
  formWidth_ = width;
  formHeight_ = height;
  clientOverrideWidth_ = clientWidth;
  clientOverrideHeight_ = clientHeight;
  Relayout();
}

void TForm::SetClientSize(int width, int height) {
  formWidth_ = formHeight_ = 0;
  clientWidth_ = width;
  clientHeight_ = height;
  Relayout();
}

void TForm::Relayout() {
  const int top = menuBar_ ? menuBar_->sizeHint().height() : 0;
  if (formWidth_ > 0) {
    clientWidth_ = clientOverrideWidth_ > 0 ? clientOverrideWidth_ : formWidth_ - FrameWidth;
    clientHeight_ = clientOverrideHeight_ > 0 ? clientOverrideHeight_ : formHeight_ - FrameHeight - top;
  }
  if (menuBar_) menuBar_->setGeometry(0, 0, clientWidth_, top);
  client_->setGeometry(0, top, clientWidth_, clientHeight_);
  setFixedSize(clientWidth_, clientHeight_ + top);
}

void TForm::SetCaption(const std::string& cp932) {
  caption_ = cp932;
  // A window title is one line: line breaks read as blanks, trailing ones are dropped.
  QString title = ToQt(cp932);
  title.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
  setWindowTitle(title.trimmed());
}

void TForm::SetNoBorderIcons() { setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint); }

void TForm::SetStayOnTop(bool onTop) { setWindowFlag(Qt::WindowStaysOnTopHint, onTop); }

void TForm::ShowOnScreen() {
  show();
  bool late = false;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [&late] { late = true; });
  limit.start(1000);
  WaitUntil([&] { return late || !isVisible() || (windowHandle() && windowHandle()->isExposed()); });
  // The first paint of the exposed window.
  ProcessMessages();
}

int TForm::ShowModal() {
  ModalResult = 0;
  // Nobody is there to answer any more.
  if (Application.Terminated) return ModalResult;
  setWindowModality(Qt::ApplicationModal);
  show();
  FocusFirstControl();
  raise();
  activateWindow();
  inModal_ = true;
  WaitUntil([this] { return ModalResult != 0 || !isVisible(); });
  inModal_ = false;
  hide();
  setWindowModality(Qt::NonModal);
  return ModalResult;
}

void TForm::FocusFirstControl() {
  // The control that had the focus in the last showing keeps it; otherwise the next one in tab
  // order that can take it.
  const QWidget* kept = focusWidget();
  if (kept && kept->isVisible() && kept->isEnabled()) return;
  focusNextPrevChild(true);
}

namespace {
QMargins FrameMargins(const QWidget& w) {
  const QRect frame = w.frameGeometry(), client = w.geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                  frame.bottom() - client.bottom());
}
}  // namespace

void TForm::MoveFrameTo(int left, int top, const QWidget* mainWindow) {
  // Until the window manager has framed the window (its first showing), Qt places the window's
  // own area at the point given: that area goes where it will lie within a frame like the main
  // window's.
  const QMargins own = FrameMargins(*this);
  if (own.isNull()) {
    const QMargins main = FrameMargins(*mainWindow);
    move(left + main.left(), top + main.top());
  } else {
    move(left, top);
  }
}

QSize TForm::FramedSize(const QWidget* mainWindow) const {
  const QMargins own = FrameMargins(*this);
  return size().grownBy(own.isNull() ? FrameMargins(*mainWindow) : own);
}

void TForm::PlaceCentredOn(const QWidget* mainWindow, int extraTop) {
  if (!mainWindow) return;
  const QRect m = mainWindow->frameGeometry();
  const QSize own = FramedSize(mainWindow);
  MoveFrameTo(m.left() + (m.width() - own.width()) / 2, m.top() + (m.height() - own.height()) / 2 + extraTop,
              mainWindow);
}

void TForm::PlaceOnBottomLeftOf(const QWidget* mainWindow) {
  if (!mainWindow) return;
  const QRect m = mainWindow->frameGeometry();
  MoveFrameTo(m.left(), m.top() + m.height() - FramedSize(mainWindow).height(), mainWindow);
}

void TForm::closeEvent(QCloseEvent* event) {
  if (OnCloseQuery && !OnCloseQuery()) {
    event->ignore();
    return;
  }
  event->accept();
  if (OnClose) OnClose();
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (OnShow && !event->spontaneous()) OnShow();
}

void TForm::hideEvent(QHideEvent* event) { QWidget::hideEvent(event); }

}  // namespace plat
