/*
 * Builds the controls of the windows on Qt widgets, with handlers that are function objects tested
 * before each call. Captions and list rows come in as CP932 and are decoded for display. The
 * picture controls draw from 32-bit bitmaps in memory, which QImage views without a copy.
 * TPaintBox tells the repaints it asked for itself, which just copy its canvas to the screen, from
 * those Qt asks for, which first run OnPaint to compose the picture again.
 */
#include "platform/qt/Controls.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include "platform/qt/Application.h"
#include "platform/qt/Fonts.h"

namespace plat {

// The image borrows the bitmap's pixels, so bmp must outlive it and keep its size meanwhile. Rows
// are width * 4 bytes apart, without padding.
QImage AsQImage(const TBitmap& bmp) {
  return QImage(reinterpret_cast<const uchar*>(bmp.Bits()), bmp.Width(), bmp.Height(),
                bmp.Width() * 4, QImage::Format_RGB32);
}

// Clips the painting to the part of area inside the bitmap, so the destructor has just those
// pixels to put right. painter_ works on image_, which therefore has to be constructed before it.
TBitmapPainter::TBitmapPainter(TBitmap& bmp, const TRect& area)
    : bmp_(bmp),
      area_(QRect(area.Left, area.Top, area.Width(), area.Height()).intersected(QRect(0, 0, bmp.Width(), bmp.Height()))),
      image_(reinterpret_cast<uchar*>(bmp.Bits()), bmp.Width(), bmp.Height(), bmp.Width() * 4, QImage::Format_RGB32),
      painter_(&image_) {
  painter_.setClipRect(area_);
}

TBitmapPainter::~TBitmapPainter() {
  // The painter must be finished before the pixels are changed directly.
  painter_.end();
  // An area outside the bitmap intersects to an empty rectangle whose bottom is above its top, so
  // no row is visited.
  for (int y = area_.top(); y <= area_.bottom(); ++y) {
    TColor* row = bmp_.Scanline(y);
    // Qt writes 0xFF into the unused top byte of RGB32 pixels; white comes back as 0xFFFFFFFF and
    // is stored as 0x00FFFFFF.
    for (int x = area_.left(); x <= area_.right(); ++x) row[x] &= 0xFFFFFF;
  }
  bmp_.Changed();
}

namespace {
// Buttons other than right and middle count as Left, the side buttons of a mouse included.
TMouseButton ButtonOf(Qt::MouseButton b) {
  if (b == Qt::RightButton) return TMouseButton::Right;
  if (b == Qt::MiddleButton) return TMouseButton::Middle;
  return TMouseButton::Left;
}

// The size that text (lines broken at '\n') takes in a font.
QSize TextExtent(const QFont& font, const QString& text) {
  const QFontMetrics fm(font);
  // Qt's layout of the lines, their advances rounded up; the ink may reach further (italics).
  QSize extent = fm.size(0, text);
  for (const QString& line : text.split('\n')) {
    const QRect ink = fm.boundingRect(line);
    // Widens the extent to the ink's right edge: an advance of 40 with ink 41 wide starting at 2
    // gives 43.
    if (!ink.isEmpty()) extent.setWidth(std::max(extent.width(), ink.x() + ink.width()));
  }
  return extent;
}
}  // namespace

// ---- TPaintBox ----

TPaintBox::TPaintBox(QWidget* parent, int left, int top, int width, int height)
    : QWidget(parent), canvas_(width, height, clWhite) {
  setGeometry(left, top, width, height);
  // Without tracking Qt reports moves only while a button is held.
  setMouseTracking(true);
  // The canvas covers the widget at this size, so Qt need not erase the background before a paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::Invalidate() { Invalidate(Rect(0, 0, width(), height())); }

void TPaintBox::Invalidate(const TRect& r) {
  // While OnPaint runs the request is dropped: paintEvent copies the canvas right after it, and a
  // repaint from inside a paint would recurse.
  if (inPaint_ || !isVisible()) return;
  const QRect area = QRect(r.Left, r.Top, r.Width(), r.Height()).intersected(rect());
  if (area.isEmpty()) return;
  ownPaint_ = true;
  // repaint calls paintEvent before it returns, so the flag around it marks exactly this paint as
  // one that must not run OnPaint.
  repaint(area);
  ownPaint_ = false;
}

// The result tells paintEvent whether a handler ran and the canvas may have changed.
bool TPaintBox::Paint() {
  if (!OnPaint) return false;
  OnPaint();
  return true;
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  const bool own = ownPaint_ || pendingOwnPaint_;
  // Good for one event; the next repaint that Qt asks for composes the picture again.
  pendingOwnPaint_ = false;
  if (!own) {
    inPaint_ = true;
    const bool recomposed = Paint();
    inPaint_ = false;
    // The recomposed picture may differ outside the area asked for: show the rest as well.
    if (recomposed && event->rect() != rect()) {
      // update only queues a paint, so the mark has to last until that event arrives. It then
      // shows the whole canvas without composing it a second time.
      pendingOwnPaint_ = true;
      update();
    }
  }
  QPainter p(this);
  const QRect area = event->rect();
  // Source and target are the same rectangle: the canvas is shown unscaled from the top left
  // corner.
  p.drawImage(area, AsQImage(canvas_), area);
}

void TPaintBox::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) pressedLeft_ = true;
  if (OnMouseDown) OnMouseDown(ButtonOf(e->button()), e->position().toPoint().x(), e->position().toPoint().y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* e) {
  QPoint pt = e->position().toPoint();
  if (OnMouseUp) OnMouseUp(ButtonOf(e->button()), pt.x(), pt.y());
  // A click needs press and release of the left button, the release inside the box; one outside
  // just forgets the press. OnMouseUp has already run by now.
  if (e->button() == Qt::LeftButton && pressedLeft_) {
    // Cleared before OnClick, so a handler that opens a nested event loop leaves no old press
    // behind.
    pressedLeft_ = false;
    if (rect().contains(pt) && OnClick) OnClick();
  }
}

void TPaintBox::mouseMoveEvent(QMouseEvent* e) {
  if (OnMouseMove) OnMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click starts no click of its own.
  if (OnMouseDown) OnMouseDown(ButtonOf(e->button()), e->position().toPoint().x(), e->position().toPoint().y());
}

// ---- TImage ----

TImage::TImage(QWidget* parent, int left, int top, int width, int height) : QWidget(parent) {
  setGeometry(left, top, width, height);
}

// Grows the picture to cover the control and never shrinks it: 80x20 in a control of 50x60 becomes
// 80x60.
void TImage::EnsureCanvas() {
  if (picture_.Width() < width() || picture_.Height() < height())
    picture_.SetSize(std::max(picture_.Width(), width()), std::max(picture_.Height(), height()));
}

void TImage::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // A source_ that is set is shown instead of the control's own picture, and must live as long as
  // it is set.
  const TBitmap& shown = source_ ? *source_ : picture_;
  // Cut to the bitmap's size; whatever the control has beyond it is not drawn here.
  const QRect area = event->rect().intersected(QRect(0, 0, shown.Width(), shown.Height()));
  if (!area.isEmpty()) p.drawImage(area, AsQImage(shown), area);
}

void TImage::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) pressedLeft_ = true;
  if (OnMouseDown) OnMouseDown(ButtonOf(e->button()), e->position().toPoint().x(), e->position().toPoint().y());
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
  QPoint pt = e->position().toPoint();
  if (OnMouseUp) OnMouseUp(ButtonOf(e->button()), pt.x(), pt.y());
  if (e->button() == Qt::LeftButton && pressedLeft_) {
    pressedLeft_ = false;
    if (rect().contains(pt) && OnClick) OnClick();
  }
}

void TImage::mouseMoveEvent(QMouseEvent* e) {
  if (OnMouseMove) OnMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
}

// ---- TLabel ----

TLabel::TLabel(QWidget* parent, int left, int top, const std::string& cp932Caption) : QLabel(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  move(left, top);
  SetCaption(cp932Caption);
}

void TLabel::SetCaption(const std::string& cp932) {
  caption_ = cp932;
  QString t = ToQt(cp932);
  // CR LF has to be replaced first, or its CR would become a second line break.
  t.replace("\r\n", "\n").replace('\r', '\n');
  setText(t);
  AdjustBounds();
}

void TLabel::SetRightAligned(int width) {
  setAlignment(Qt::AlignRight | Qt::AlignTop);
  // From now on AdjustBounds keeps the width, and just the height follows the text.
  widthFixed_ = true;
  resize(width, height());
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  const QSize extent = TextExtent(font(), text());
  resize(widthFixed_ ? width() : extent.width(), extent.height());
}

// A new font changes the space the text takes, so the label is measured again.
void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) AdjustBounds();
}

// ---- TPanel ----

TPanel::TPanel(QWidget* parent, int left, int top, int width, int height) : QFrame(parent) {
  setGeometry(left, top, width, height);
  setFrameStyle(QFrame::NoFrame);
  text_ = new QLabel(this);
  // Leaves 4 pixels free on either side: a panel 100 wide has a text 92 wide.
  text_->setGeometry(4, 0, width - 8, height);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TPanel::SetCaption(const std::string& cp932) {
  caption_ = cp932;
  text_->setText(ToQt(cp932));
}

void TPanel::SetBevels(TBevel outer, TBevel inner) {
  outer_ = outer;
  inner_ = inner;
  update();
}

// Draws the outer bevel, shrinks the rectangle by one pixel and draws the inner one inside it. A
// bevel of None takes no room, so an inner bevel alone lies at the very edge.
void TPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  for (TBevel bevel : {outer_, inner_}) {
    if (bevel == TBevel::None) continue;
    const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
    // Raised has the light above and left; the other bevel swaps the two colours.
    const QColor topLeft = bevel == TBevel::Raised ? light : dark;
    const QColor bottomRight = bevel == TBevel::Raised ? dark : light;
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
  }
}

// ---- TButton ----

TButton::TButton(QWidget* parent, int left, int top, int width, int height, const std::string& cp932Caption)
    : QPushButton(parent) {
  setGeometry(left, top, width, height);
  SetCaption(cp932Caption);
  // OnClick is looked up at each click, so it may be set or replaced after construction.
  connect(this, &QPushButton::clicked, this, [this] { if (OnClick) OnClick(); });
}

void TButton::SetCaption(const std::string& cp932) { setText(ToQt(cp932)); }

void TButton::keyPressEvent(QKeyEvent* event) {
  // Return and Enter click the button when no modifier is held. Qt marks the Enter of the number
  // pad with KeypadModifier, which is therefore masked out.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (isEnabled()) click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

// ---- TScrollBar ----

TScrollBar::TScrollBar(QWidget* parent, Qt::Orientation o, int left, int top, int width, int height)
    : QScrollBar(o, parent) {
  setGeometry(left, top, width, height);
  // Like a windowed scroll bar it takes the focus when clicked, so its keys reach it.
  setFocusPolicy(Qt::StrongFocus);
  // Changes made by code call OnChange as well, even SetParams when the new range forces the value
  // to move. Setting the value it already has does not.
  connect(this, &QScrollBar::valueChanged, this, [this](int) { if (OnChange) OnChange(); });
}

void TScrollBar::SetParams(int min, int max, int smallChange, int largeChange) {
  setRange(min, max);
  setSingleStep(smallChange);
  setPageStep(largeChange);
}

// Asks the style for the thumb, so the result follows the present value, range and size.
QRect TScrollBar::ThumbRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void TScrollBar::paintEvent(QPaintEvent* event) {
  // Qt draws the whole bar first, and the thumb is then painted over in its own rectangle.
  QScrollBar::paintEvent(event);
  const QRect thumb = ThumbRect();
  // Two lines on each side need 4 pixels; a smaller thumb stays as Qt drew it.
  if (thumb.width() < 4 || thumb.height() < 4) return;
  QPainter p(this);
  const QPalette& pal = palette();
  const QRect r = thumb;
  p.fillRect(thumb, pal.color(QPalette::Button));
  // Outer edge: light above and left, the shadow below and right; inside it the same a step softer.
  p.setPen(pal.color(QPalette::Light));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(pal.color(QPalette::Shadow));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  const QRect inner = r.adjusted(1, 1, -1, -1);
  p.setPen(pal.color(QPalette::Midlight));
  p.drawLine(inner.topLeft(), inner.topRight());
  p.drawLine(inner.topLeft(), inner.bottomLeft());
  p.setPen(pal.color(QPalette::Dark));
  p.drawLine(inner.bottomLeft(), inner.bottomRight());
  p.drawLine(inner.topRight(), inner.bottomRight());
}

void TScrollBar::keyPressEvent(QKeyEvent* event) {
  // Runs before the value moves, so a handler that reads value() sees the old position.
  if (OnKeyDown) OnKeyDown(event->key());
  // The keys of a windowed scroll bar, in both orientations: arrows by the small step, the page
  // keys by the large step, Home and End to the ends.
  switch (event->key()) {
    case Qt::Key_Left:
    // setValue keeps the result within the range: value 3 less a step of 5 stops at a minimum of
    // 0.
    case Qt::Key_Up: setValue(value() - singleStep()); break;
    case Qt::Key_Right:
    case Qt::Key_Down: setValue(value() + singleStep()); break;
    case Qt::Key_PageUp: setValue(value() - pageStep()); break;
    case Qt::Key_PageDown: setValue(value() + pageStep()); break;
    case Qt::Key_Home: setValue(minimum()); break;
    case Qt::Key_End: setValue(maximum()); break;
    default: QScrollBar::keyPressEvent(event); return;
  }
  event->accept();
}

// ---- TListBox ----

TListBox::TListBox(QWidget* parent, int left, int top, int width, int height, int rowHeight)
    : QListWidget(parent), rowHeight_(rowHeight) {
  setGeometry(left, top, width, height);
  // Qt may measure one row for all, which holds because AddItem gives each item the same height.
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { if (OnClick) OnClick(); });
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { if (OnDblClick) OnDblClick(); });
}

void TListBox::DeleteItem(int row) {
  if (row < 0 || row >= count()) return;
  // Read before the removal, during which Qt may move the current row by itself.
  const int selected = currentRow();
  // takeItem hands the item over to the caller, who has to delete it.
  delete takeItem(row);
  // The selection stays on the same item: with row 5 selected, deleting row 2 selects 4. Deleting
  // row 5 itself selects nothing, not a neighbour.
  SetItemIndex(selected == row ? -1 : selected > row ? selected - 1 : selected);
}

void TListBox::SetItemIndex(int row) {
  if (row < 0 || row >= count()) {
    setCurrentRow(-1);
    clearSelection();
    return;
  }
  setCurrentRow(row);
}

// Trims the height to whole rows, at least one. Height 100 with a frame of 1 and rows of 16 holds
// 98 / 16 = 6 rows and becomes 98.
void TListBox::SetIntegralHeight() {
  const int frame = frameWidth();
  const int rows = std::max(1, (height() - 2 * frame) / rowHeight_);
  resize(width(), rows * rowHeight_ + 2 * frame);
}

void TListBox::AddItem(const std::string& cp932) {
  auto* item = new QListWidgetItem(ToQt(cp932));
  // Keeps the original bytes beside the decoded text, as decoding may put U+FFFD for some;
  // ItemText returns these.
  item->setData(Qt::UserRole, QByteArray(cp932.data(), static_cast<qsizetype>(cp932.size())));
  item->setSizeHint(QSize(0, rowHeight_));
  addItem(item);
}

// Choosing a row by key counts as a click. A key that leaves the row as it was, such as Up in the
// first row, calls nothing.
void TListBox::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before && currentRow() >= 0 && OnClick) OnClick();
}

std::string TListBox::ItemText(int row) const {
  const QListWidgetItem* it = item(row);
  // A row outside the list gives an empty string.
  if (!it) return {};
  QByteArray b = it->data(Qt::UserRole).toByteArray();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// ---- TTimer ----

TTimer::TTimer(QObject* parent, int intervalMs) : QObject(parent) {
  // Sets the interval without starting; nothing fires until SetEnabled(true).
  timer_.setInterval(intervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] { if (OnTimer) OnTimer(); });
}

void TTimer::SetInterval(int ms) { timer_.setInterval(ms); }

void TTimer::SetEnabled(bool on) {
  // Enabling a timer that already runs starts its interval afresh.
  if (on) timer_.start();
  else timer_.stop();
}

}  // namespace plat
