#pragma once
// TSerifBox: a paint box that types a CP932 text into a grid of character cells, one character
// at a time with a fixed delay, page by page. At the end of a page it blinks a small wait cursor
// until its owner reports a click (PageChange), then turns to the next or the previous page.
//
// Cells are numbered from 1 across the lines of a page and on over the pages; each holds one
// single-byte character, one double-byte character, or a blank. The line ends of the text blank
// the rest of their line.
//
// All timing comes from its clock: WaitTime after each character, BlinkTime for each phase of
// the cursor. A flow runs inside the call of Flow, which returns when the text is done; the page
// waits dispatch window messages, which is how the owner's click handler reaches PageChange. The
// waits end, and with them the flow, when the box's window is closed (as when the program ends).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include <QFont>

#include "platform/core/Bitmap.h"
#include "platform/core/StringList.h"
#include "platform/qt/Controls.h"
#include "platform/qt/MessageLoop.h"

// The answer of a page change: 0 the next page, 1 the previous one. Any other value types the
// same page again.
enum class TPageDirection : std::uint8_t { NextPage = 0, PreviousPage = 1 };

class TSerifBox : public plat::TPaintBox {
  Q_OBJECT
public:
  static constexpr int MaxCells = 100000;
  static constexpr std::uint32_t BlinkTime = 150;  // milliseconds

  // One cell: up to two CP932 bytes; empty when not laid out.
  struct TCell {
    std::uint8_t Length = 0;
    std::array<char, 2> Bytes{};
    std::string_view Text() const { return std::string_view(Bytes.data(), Length); }
  };
  // A cell's column and row within its page, from 1.
  struct TCellPlace {
    int Column, Row;
  };

  TSerifBox(QWidget* parent, int left, int top, int width, int height);

  // Published properties.
  std::uint8_t TextWidth = 15;        // cell width in pixels
  std::uint8_t TextHeight = 15;       // cell height in pixels
  std::uint16_t HorizontalSpace = 5;  // left and right margin
  std::uint16_t VerticalSpace = 5;    // top and bottom margin
  plat::TStringList Lines;            // the text
  std::uint32_t WaitTime = 50;        // milliseconds after each typed character
  bool ShowWaitCursor = true;
  bool SpaceSkip = true;              // blank cells are passed without a delay
  bool AutoStop = false;              // the end of the text needs no click
  std::function<void()> OnFlowStart;  // the text is laid out, before typing
  std::function<void(TPageDirection&)> OnPageChange;  // a page wait is released: the direction
  std::function<void()> OnFlowText;   // after each typed character
  std::function<void()> OnIdle;       // once per blink of the wait cursor
  std::function<void()> OnFlowEnd;    // the last page is done

  // The font and its colour that the characters are written in. Every paint sets them to the
  // box's own font and text colour before it runs OnPaint, where the owner may change them.
  QFont CanvasFont;
  plat::TColor CanvasFontColor = plat::clBlack;

  // The clock the waits run on (the system's unless another is given).
  plat::TWaitClock* Clock = &plat::SystemClock();

  // Lays out Lines and types it page by page; returns when the last page is done, at once when
  // the text is empty. While characters are typed, window messages are dispatched only when
  // pumpMessages; the page waits always dispatch them.
  void Flow(bool pumpMessages);
  // From the owner's click handler: releases a page wait, with the direction OnPageChange gives
  // (the next page when it gives none). Nothing when no page wait is in progress.
  void PageChange();
  // Empties the cells, puts the page and the typing position back to 0 and repaints the box. A
  // flow in progress goes on.
  void Clear();

  // The grid: characters per line and lines per page (at least 1 each), cells per page.
  int CharsPerLine() const;
  int LinesPerPage() const;
  std::int64_t CharsPerPage() const { return std::int64_t(CharsPerLine()) * LinesPerPage(); }
  // Cell i's column and row within its page, and its top-left pixel.
  TCellPlace CellOf(std::int64_t i) const;
  QPoint CellPos(std::int64_t i) const;
  // The wait cursor's square: TextWidth a side, right of the page's last cell, bottom-aligned
  // with its line.
  plat::TRect WaitCursorRect() const;

  // Whether byte Index (from 1) of S is the trail byte of a double-byte character; throws
  // std::out_of_range("Illegal Index") when Index is outside S.
  static bool IsTrailByte(std::string_view S, int Index);

  // The state of the flow.
  const TCell& Cell(int i) const { return cells_[static_cast<std::size_t>(i)]; }
  int CurrentCell() const { return currentCell_; }
  int PageFirst() const { return pageFirst_; }
  int PageLast() const { return pageLast_; }
  int CellCount() const { return cellCount_; }
  bool Waiting() const { return waiting_; }
  bool Stopped() const { return stopped_; }
  TPageDirection Direction() const { return direction_; }

protected:
  // The box's own paint: the font and colour reset, the owner's OnPaint (the background), then
  // the cells of the page on screen up to the typing position.
  bool Paint() override;

private:
  void LayOut(std::string_view text);
  void FlowPages();
  void WaitForPage();
  void DrawWaitCursor(const plat::TRect& r, bool full);
  // Writes the cells first..last that are not blank; returns the area they cover.
  plat::TRect WriteCells(int first, int last);
  // Recomposes the whole box and shows it.
  void RepaintNow();
  // The delay after a character; the flow ends when the box's window has been closed meanwhile.
  void CharWait();
  // The box is on a window that is shown, and the program is not ending.
  bool Open() const;

  std::vector<TCell> cells_;  // [0] unused
  int currentCell_ = 0;
  int pageFirst_ = 0, pageLast_ = 0;
  int cellCount_ = 0;
  plat::TBitmap saveUnder_;
  bool waiting_ = false;
  bool stopped_ = true;
  bool pumpMessages_ = false;
  TPageDirection direction_ = TPageDirection::NextPage;
};
