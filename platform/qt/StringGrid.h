#pragma once
// A grid of text cells with fixed rows at the top and fixed columns at the left that stay in view
// while the rest scrolls by whole cells. Its cells are not typed into: a cell is selected by a
// click or by the keys, and the owner acts on the selection (SelectCell).
#include <functional>
#include <string>
#include <vector>
#include <QAbstractScrollArea>
#include <QRect>

namespace plat {

class TStringGrid : public QAbstractScrollArea {
  Q_OBJECT
public:
  // A grid of colCount x rowCount cells, one fixed row and one fixed column, columns 64 pixels
  // wide and rows 24 high (each followed by a one-pixel grid line).
  TStringGrid(QWidget* parent, int left, int top, int width, int height, int colCount = 5, int rowCount = 5);

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  // New counts keep the cells that still fit; new cells are empty.
  void SetColCount(int n);
  void SetRowCount(int n);
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  void SetFixedCols(int n);
  void SetFixedRows(int n);
  int DefaultColWidth() const { return colWidth_; }
  int DefaultRowHeight() const { return rowHeight_; }
  void SetDefaultColWidth(int w);
  void SetDefaultRowHeight(int h);

  // Cell text as CP932 (decoded only for display); empty outside the grid, and a write outside
  // it is ignored.
  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& cp932);

  // The selected cell (at start the first cell that is not fixed).
  int Col() const { return col_; }
  int Row() const { return row_; }
  // Selects a cell that is not fixed and, once the grid is shown, brings it into view; without
  // SelectCell.
  void SetCurrentCell(int col, int row);
  // The first scrolling row and column in view.
  int TopRow() const { return topRow_; }
  int LeftCol() const { return leftCol_; }
  void SetTopRow(int row);

  // Asked before a cell is selected: by a left press on a cell that is not fixed (also the cell
  // already selected) and by a key that moves the selection (arrows, page keys, Home, End).
  // Setting canSelect to false keeps the selection where it was.
  std::function<void(int ACol, int ARow, bool& canSelect)> OnSelectCell;
  // A key that types a one-byte character (Enter, Backspace and Escape too), given as its CP932
  // byte; setting it to 0 drops it. Nothing is typed into the cells either way.
  std::function<void(char& key)> OnKeyPress;
  // Bound for the owner's edited-text handler; never run, as the cells are not typed into.
  std::function<void(int ACol, int ARow, const std::string& value)> OnSetEditText;

  // Where a cell lies on the grid's viewport (empty when it is not in view), and the cell at a
  // viewport point (false between the cells or past the last one).
  QRect CellRect(int col, int row) const;
  bool CellAt(QPoint at, int& col, int& row) const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  // Asks OnSelectCell, then selects the cell and brings it into view.
  void TrySelect(int col, int row);
  void ScrollIntoView(int col, int row);
  void UpdateScrollBars();
  // The first top row (left column) from which the last row (column) shows whole.
  int MaxTopRow() const;
  int MaxLeftCol() const;
  // Whole scrolling rows (columns) that fit below (beside) the fixed ones from the top row.
  int VisibleRows() const;
  int VisibleCols() const;
  void Resize(int cols, int rows);
  std::vector<std::string> cells_;  // row-major
  int colCount_ = 0, rowCount_ = 0;
  int fixedCols_ = 1, fixedRows_ = 1;
  int colWidth_ = 64, rowHeight_ = 24;
  int col_ = 1, row_ = 1;
  int topRow_ = 1, leftCol_ = 1;
  bool syncing_ = false;
};

}  // namespace plat
