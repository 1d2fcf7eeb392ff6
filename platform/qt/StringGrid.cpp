/*
 * Draws a grid of text cells that scrolls by whole rows and columns. Changes of the counts go
 * through Resize, which rebuilds the cells and clamps the fixed counts and the selection;
 * UpdateScrollBars then clamps the scroll origin (topRow_, leftCol_) and copies it to the bars.
 * CellRect and CellAt convert between cells and viewport pixels from that same origin, so a change
 * to the layout must be made in both. Clicks and keys select through TrySelect, which asks the
 * owner first, while SetCurrentCell selects without asking.
 */
#include "platform/qt/StringGrid.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/core/Text.h"
#include "platform/qt/Application.h"

namespace plat {

namespace {
const QColor kFixedLine(0, 0, 0);
const QColor kLine(192, 192, 192);
}  // namespace

TStringGrid::TStringGrid(QWidget* parent, int left, int top, int width, int height, int colCount, int rowCount)
    : QAbstractScrollArea(parent) {
  setGeometry(left, top, width, height);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // paintEvent fills the exposed area itself.
  viewport()->setAutoFillBackground(false);
  Resize(std::max(colCount, 1), std::max(rowCount, 1));
}

// Both counts must be at least 1, which the callers see to: with 0 columns the clamp of col_ would
// get an upper bound of -1 below its lower bound of 0.
void TStringGrid::Resize(int cols, int rows) {
  // A cell's offset depends on the column count, so the cells are moved one by one: column 2 of
  // row 1 is at offset 7 in a grid of 5 columns and at 5 in one of 3.
  std::vector<std::string> next(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
  for (int r = 0; r < std::min(rows, rowCount_); ++r)
    for (int c = 0; c < std::min(cols, colCount_); ++c)
      next[static_cast<std::size_t>(r) * cols + c] = std::move(cells_[static_cast<std::size_t>(r) * colCount_ + c]);
  cells_ = std::move(next);
  colCount_ = cols;
  rowCount_ = rows;
  // At least one column is left to scroll and to select. Shrinking to 1 column turns 1 fixed
  // column into 0, and it stays 0 when the grid grows again.
  fixedCols_ = std::min(fixedCols_, colCount_ - 1);
  fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
  fixedCols_ = std::max(fixedCols_, 0);
  fixedRows_ = std::max(fixedRows_, 0);
  col_ = std::clamp(col_, fixedCols_, colCount_ - 1);
  row_ = std::clamp(row_, fixedRows_, rowCount_ - 1);
  UpdateScrollBars();
  viewport()->update();
}

void TStringGrid::SetColCount(int n) { Resize(std::max(n, 1), rowCount_); }
void TStringGrid::SetRowCount(int n) { Resize(colCount_, std::max(n, 1)); }

void TStringGrid::SetFixedCols(int n) {
  fixedCols_ = std::clamp(n, 0, colCount_ - 1);
  // The counts stay the same; the call is made for its clamps. With the selection in column 1,
  // fixing 3 columns moves it to column 3, without asking OnSelectCell.
  Resize(colCount_, rowCount_);
}

void TStringGrid::SetFixedRows(int n) {
  fixedRows_ = std::clamp(n, 0, rowCount_ - 1);
  Resize(colCount_, rowCount_);
}

void TStringGrid::SetDefaultColWidth(int w) {
  colWidth_ = std::max(w, 1);
  UpdateScrollBars();
  viewport()->update();
}

void TStringGrid::SetDefaultRowHeight(int h) {
  rowHeight_ = std::max(h, 1);
  UpdateScrollBars();
  viewport()->update();
}

std::string TStringGrid::Cells(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return {};
  return cells_[static_cast<std::size_t>(row) * colCount_ + col];
}

void TStringGrid::SetCells(int col, int row, const std::string& cp932) {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return;
  std::string& cell = cells_[static_cast<std::size_t>(row) * colCount_ + col];
  if (cell == cp932) return;
  cell = cp932;
  // A cell that is scrolled out of view has an empty rectangle; its new text is painted once it
  // scrolls back in.
  const QRect r = CellRect(col, row);
  if (!r.isEmpty()) viewport()->update(r);
}

void TStringGrid::SetCurrentCell(int col, int row) {
  if (col < fixedCols_ || row < fixedRows_ || col >= colCount_ || row >= rowCount_) return;
  col_ = col;
  row_ = row;
  ScrollIntoView(col, row);
  viewport()->update();
}

void TStringGrid::SetTopRow(int row) {
  topRow_ = std::clamp(row, fixedRows_, MaxTopRow());
  UpdateScrollBars();
  viewport()->update();
}

int TStringGrid::VisibleRows() const {
  const int free = viewport()->height() - fixedRows_ * (rowHeight_ + 1);
  // The last row needs no grid line below it, hence the + 1: with rows of 24 pixels and a line
  // each, 99 free pixels hold (99 + 1) / 25 = 4 rows. The minimum of 1 keeps the page keys moving
  // in a very low grid.
  return std::max(1, (free + 1) / (rowHeight_ + 1));
}

int TStringGrid::VisibleCols() const {
  const int free = viewport()->width() - fixedCols_ * (colWidth_ + 1);
  return std::max(1, (free + 1) / (colWidth_ + 1));
}

// With 20 rows, 1 of them fixed, and 4 visible, the result is 16, which shows rows 16 to 19. Never
// going below fixedRows_ keeps the bounds in order for the clamps that use it.
int TStringGrid::MaxTopRow() const { return std::max(fixedRows_, rowCount_ - VisibleRows()); }
int TStringGrid::MaxLeftCol() const { return std::max(fixedCols_, colCount_ - VisibleCols()); }

void TStringGrid::UpdateScrollBars() {
  // Setting a bar can call scrollContentsBy at once. While the vertical bar is being set, the
  // horizontal one still holds its old value, which would overwrite leftCol_ without this flag.
  syncing_ = true;
  // Twice: a bar that appears or goes changes the room the other one has.
  for (int pass = 0; pass < 2; ++pass) {
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    leftCol_ = std::clamp(leftCol_, fixedCols_, MaxLeftCol());
    // The bars count from the first scrolling row: with 1 fixed row, topRow_ 1 is value 0.
    verticalScrollBar()->setRange(0, MaxTopRow() - fixedRows_);
    verticalScrollBar()->setPageStep(VisibleRows());
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setValue(topRow_ - fixedRows_);
    horizontalScrollBar()->setRange(0, MaxLeftCol() - fixedCols_);
    horizontalScrollBar()->setPageStep(VisibleCols());
    horizontalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setValue(leftCol_ - fixedCols_);
  }
  syncing_ = false;
}

void TStringGrid::scrollContentsBy(int, int) {
  if (syncing_) return;
  // The origin is read from the bars, not added up from the distances passed in, and the whole
  // viewport is repainted because the fixed cells must not move with the rest.
  topRow_ = verticalScrollBar()->value() + fixedRows_;
  leftCol_ = horizontalScrollBar()->value() + fixedCols_;
  viewport()->update();
}

void TStringGrid::ScrollIntoView(int col, int row) {
  // Until the grid is laid out on the screen its viewport has no size of its own to go by.
  if (!isVisible()) return;
  // Moves the origin no further than needed: with topRow_ 1 and 4 visible rows, row 6 gives 6 - 4
  // + 1 = 3, so rows 3 to 6 show. Fixed rows are in view anyway and leave the origin alone.
  if (row >= fixedRows_) {
    if (row < topRow_) topRow_ = row;
    else if (row >= topRow_ + VisibleRows()) topRow_ = row - VisibleRows() + 1;
  }
  if (col >= fixedCols_) {
    if (col < leftCol_) leftCol_ = col;
    else if (col >= leftCol_ + VisibleCols()) leftCol_ = col - VisibleCols() + 1;
  }
  UpdateScrollBars();
}

// The rectangle leaves out the grid lines to the right and below. With 1 fixed column, leftCol_ 3
// and columns 64 wide, column 5 starts at (1 + 5 - 3) * 65 = 195, while column 2 lies scrolled
// away and gives an empty rectangle.
QRect TStringGrid::CellRect(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return {};
  int x, y;
  if (col < fixedCols_) x = col * (colWidth_ + 1);
  else if (col >= leftCol_) x = (fixedCols_ + col - leftCol_) * (colWidth_ + 1);
  else return {};
  if (row < fixedRows_) y = row * (rowHeight_ + 1);
  else if (row >= topRow_) y = (fixedRows_ + row - topRow_) * (rowHeight_ + 1);
  else return {};
  // A cell cut off by the right or bottom edge still gets its full size; only one that starts past
  // the edge counts as out of view.
  if (x >= viewport()->width() || y >= viewport()->height()) return {};
  return QRect(x, y, colWidth_, rowHeight_);
}

bool TStringGrid::CellAt(QPoint at, int& col, int& row) const {
  // Division rounds toward zero, so without this test a point at -1 would land in cell 0.
  if (at.x() < 0 || at.y() < 0) return false;
  const int fixedWidth = fixedCols_ * (colWidth_ + 1), fixedHeight = fixedRows_ * (rowHeight_ + 1);
  // A grid line belongs to the cell before it.
  const int c = at.x() < fixedWidth ? at.x() / (colWidth_ + 1) : leftCol_ + (at.x() - fixedWidth) / (colWidth_ + 1);
  // The inverse of CellRect: with 1 fixed row, topRow_ 3 and rows 24 high, y 80 gives 3 + (80 -
  // 25) / 25 = 5. On failure col and row keep the caller's values.
  const int r = at.y() < fixedHeight ? at.y() / (rowHeight_ + 1) : topRow_ + (at.y() - fixedHeight) / (rowHeight_ + 1);
  if (c >= colCount_ || r >= rowCount_) return false;
  col = c;
  row = r;
  return true;
}

void TStringGrid::TrySelect(int col, int row) {
  bool canSelect = true;
  if (OnSelectCell) OnSelectCell(col, row, canSelect);
  if (!canSelect) return;
  if (col >= colCount_ || row >= rowCount_) return;  // the handler may have shrunk the grid
  col_ = col;
  row_ = row;
  ScrollIntoView(col, row);
  viewport()->update();
}

void TStringGrid::paintEvent(QPaintEvent* event) {
  QPainter p(viewport());
  const QRect area = event->rect();
  p.fillRect(area, palette().color(QPalette::Base));
  const QColor face = palette().color(QPalette::Button), light = palette().color(QPalette::Light),
               dark = palette().color(QPalette::Dark);
  const bool focused = hasFocus();
  auto paintRow = [&](int r) {
    auto paintCell = [&](int c) {
      const QRect cell = CellRect(c, r);
      // The added pixel takes in the cell's grid lines, so they are drawn again even when only
      // they were exposed.
      if (cell.isEmpty() || !cell.adjusted(0, 0, 1, 1).intersects(area)) return;
      const bool fixed = c < fixedCols_ || r < fixedRows_;
      QColor text = palette().color(QPalette::Text);
      if (fixed) {
        p.fillRect(cell, face);
        p.fillRect(cell.left(), cell.top(), cell.width(), 1, light);
        p.fillRect(cell.left(), cell.top(), 1, cell.height(), light);
        p.fillRect(cell.left(), cell.bottom(), cell.width(), 1, dark);
        p.fillRect(cell.right(), cell.top(), 1, cell.height(), dark);
        text = palette().color(QPalette::ButtonText);
      } else if (c == col_ && r == row_ && !focused) {
        // Without the focus the selected cell is filled; with it, the cell keeps its background
        // and gets the dotted frame below.
        p.fillRect(cell, palette().color(QPalette::Highlight));
        text = palette().color(QPalette::HighlightedText);
      }
      const QColor line = fixed ? kFixedLine : kLine;
      // QRect::right() is the last pixel inside: a cell at 0 that is 64 wide ends at 63, and its
      // line goes to 64.
      p.fillRect(cell.right() + 1, cell.top(), 1, cell.height() + 1, line);
      p.fillRect(cell.left(), cell.bottom() + 1, cell.width() + 1, 1, line);
      const std::string& s = cells_[static_cast<std::size_t>(r) * colCount_ + c];
      if (!s.empty()) {
        p.save();
        // Text longer than its cell would otherwise run over the neighbours.
        p.setClipRect(cell);
        p.setPen(text);
        p.drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ToQt(s));
        p.restore();
      }
      if (c == col_ && r == row_ && focused && !fixed) {
        p.save();
        QPen pen(palette().color(QPalette::Text), 1, Qt::DotLine);
        p.setPen(pen);
        // drawRect with a one-pixel pen reaches one pixel past the rectangle's size, so it is
        // shrunk by one to stay off the grid lines.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        p.restore();
      }
    };
    for (int c = 0; c < fixedCols_; ++c) paintCell(c);
    // The rectangle turns empty at the first column that starts past the right edge, which ends
    // the loop.
    for (int c = leftCol_; c < colCount_ && !CellRect(c, r).isEmpty(); ++c) paintCell(c);
  };
  for (int r = 0; r < fixedRows_; ++r) paintRow(r);
  for (int r = topRow_; r < rowCount_ && !CellRect(0, r).isEmpty(); ++r) paintRow(r);
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
  // Any button takes the focus, also on a fixed cell; only a left press on a scrolling cell goes
  // on to select.
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  int c = 0, r = 0;
  if (!CellAt(event->position().toPoint(), c, r)) return;
  if (c < fixedCols_ || r < fixedRows_) return;
  TrySelect(c, r);
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent*) {
  // The second press of a double click selects nothing again.
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  // The move is worked out on copies and clamped at the end: page down from row 17 of 20 with 4
  // visible gives 21, then 19. A key that leaves the cell unchanged does not ask OnSelectCell.
  int c = col_, r = row_;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= VisibleRows(); break;
    case Qt::Key_PageDown: r += VisibleRows(); break;
    case Qt::Key_Home:
      c = fixedCols_;
      if (ctrl) r = fixedRows_;
      break;
    case Qt::Key_End:
      c = colCount_ - 1;
      if (ctrl) r = rowCount_ - 1;
      break;
    default: {
      const QString typed = event->text();
      if (OnKeyPress && typed.size() == 1) {
        const QByteArray utf8 = typed.toUtf8();
        // Only characters with a one-byte CP932 form are reported: a letter is, a kanji of two
        // bytes is not.
        if (std::optional<std::string> b = EncodeCP932Strict(std::string_view(utf8.constData(), utf8.size()));
            b && b->size() == 1) {
          char key = (*b)[0];
          OnKeyPress(key);
        }
      }
      // Accepted even when no handler is set, so Enter or Escape does not travel on to the parent
      // widget.
      event->accept();
      return;
    }
  }
  event->accept();
  c = std::clamp(c, fixedCols_, colCount_ - 1);
  r = std::clamp(r, fixedRows_, rowCount_ - 1);
  if (c == col_ && r == row_) return;
  TrySelect(c, r);
}

void TStringGrid::wheelEvent(QWheelEvent* event) {
  // The wheel scrolls the rows in view; the selection stays.
  const int notches = event->angleDelta().y() / 120;
  // A delta of 120 moves three rows: from topRow_ 10 it goes to 7, and -240 goes to 16, within the
  // limits of SetTopRow.
  if (notches != 0) SetTopRow(topRow_ - 3 * notches);
  event->accept();
}

void TStringGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // More room can pull the origin back: with 20 rows, growing from 4 visible rows to 8 lowers the
  // last top row from 16 to 12.
  UpdateScrollBars();
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // The selected cell looks different with and without the focus.
  viewport()->update();
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

}  // namespace plat
