#include "platform/qt/Forms.h"

#include <QCloseEvent>
#include <QMenuBar>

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

void TForm::SetStayOnTop(bool onTop) { setWindowFlag(Qt::WindowStaysOnTopHint, onTop); }

int TForm::ShowModal() {
  ModalResult = 0;
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  inModal_ = true;
  WaitUntil([this] { return ModalResult != 0 || !isVisible(); });
  inModal_ = false;
  hide();
  setWindowModality(Qt::NonModal);
  return ModalResult;
}

void TForm::PlaceCentredOn(const QWidget* mainWindow, int extraTop) {
  if (!mainWindow) return;
  QRect m = mainWindow->frameGeometry();
  QSize own = frameGeometry().size();
  if (!isVisible()) own = size();
  int left = m.left() + (m.width() - own.width()) / 2;
  int top = m.top() + (m.height() - own.height()) / 2 + extraTop;
  move(left, top);
}

void TForm::PlaceOnBottomLeftOf(const QWidget* mainWindow) {
  if (!mainWindow) return;
  QRect m = mainWindow->frameGeometry();
  QSize own = isVisible() ? frameGeometry().size() : size();
  move(m.left(), m.top() + m.height() - own.height());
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
