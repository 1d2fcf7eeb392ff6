#include "game/windows/controls/SerifBoxs.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include "platform/core/Text.h"
#include "platform/qt/Application.h"

namespace {

constexpr TSerifBox::TCell kBlank{1, {' ', 0}};

bool IsBlank(const TSerifBox::TCell& cell) { return cell.Text() == " " || cell.Text() == "  "; }

// A cell's characters for display; the control bytes that a lone lead byte can take as its
// trail byte show nothing.
QString CellText(const TSerifBox::TCell& cell) {
  QString text = plat::ToQt(cell.Text());
  text.removeIf([](QChar c) { return c.unicode() < 0x20; });
  return text;
}

QColor ToQColor(plat::TColor c) { return QColor(plat::GetR(c), plat::GetG(c), plat::GetB(c)); }

}  // namespace

TSerifBox::TSerifBox(QWidget* parent, int left, int top, int width, int height)
    : plat::TPaintBox(parent, left, top, width, height), cells_(MaxCells + 1) {}

// ---- Geometry ----

int TSerifBox::CharsPerLine() const {
  return std::max(1, (width() - 2 * HorizontalSpace) / std::max<int>(1, TextWidth));
}

int TSerifBox::LinesPerPage() const {
  return std::max(1, (height() - 2 * VerticalSpace) / std::max<int>(1, TextHeight));
}

TSerifBox::TCellPlace TSerifBox::CellOf(std::int64_t i) const {
  const std::int64_t perLine = CharsPerLine(), perPage = LinesPerPage();
  const std::int64_t line = i / perLine + (i % perLine > 0 ? 1 : 0);
  const std::int64_t row = line % perPage == 0 ? perPage : line % perPage;
  const std::int64_t column = i % perLine == 0 ? perLine : i % perLine;
  return {static_cast<int>(column), static_cast<int>(row)};
}

QPoint TSerifBox::CellPos(std::int64_t i) const {
  const TCellPlace place = CellOf(i);
  return QPoint((place.Column - 1) * TextWidth + HorizontalSpace, (place.Row - 1) * TextHeight + VerticalSpace);
}

plat::TRect TSerifBox::WaitCursorRect() const {
  const QPoint p = CellPos(CharsPerPage());
  return plat::Rect(p.x() + TextWidth, p.y() + TextHeight - TextWidth, p.x() + 2 * TextWidth, p.y() + TextHeight);
}

bool TSerifBox::IsTrailByte(std::string_view S, int Index) {
  if (Index < 1 || static_cast<std::size_t>(Index) > S.size()) throw std::out_of_range("Illegal Index");
  if (Index == 1) return false;
  // The run of lead bytes just before Index: a trail byte ends a pair, so the run and the byte
  // hold an even count.
  int first = Index - 1;
  while (first >= 1 && plat::IsDBCSLeadByte(static_cast<unsigned char>(S[first - 1]))) --first;
  return (Index - first) % 2 == 0;
}

// ---- Flow ----

void TSerifBox::LayOut(std::string_view text) {
  std::fill(cells_.begin(), cells_.end(), TCell{});
  const int perLine = CharsPerLine();
  std::size_t pos = 0;
  int i = 1;
  do {
    const auto c = static_cast<unsigned char>(text[pos]);
    const char next = pos + 1 < text.size() ? text[pos + 1] : '\0';
    if (c == 13) {
      // The rest of the line is blank; on the last column, that cell and the whole next line.
      int k = perLine - CellOf(i).Column;
      if (k == 0) k = perLine;
      for (int j = i; j <= i + k && j <= MaxCells; ++j) cells_[j] = kBlank;
      i += k + 1;
    } else if (plat::IsDBCSLeadByte(c)) {
      // Its pair takes one cell, whatever byte follows.
      cells_[i] = TCell{2, {static_cast<char>(c), next}};
      ++pos;
      ++i;
    } else if (c != 0 && c != 10) {
      cells_[i] = TCell{1, {static_cast<char>(c), 0}};
      ++i;
    }
    ++pos;
  } while (pos < text.size() && i <= MaxCells);
  cellCount_ = std::min(i - 1, MaxCells);
  currentCell_ = 1;
  pageFirst_ = 1;
  pageLast_ = static_cast<int>(std::min<std::int64_t>(CharsPerPage(), cellCount_));
}

void TSerifBox::Flow(bool pumpMessages) {
  const std::string text = Lines.Text();
  if (text.empty()) return;
  LayOut(text);
  stopped_ = false;
  pumpMessages_ = pumpMessages;
  if (OnFlowStart) OnFlowStart();
  FlowPages();
}

void TSerifBox::FlowPages() {
  for (;;) {
    // The repaint shows the page up to the cell about to be typed: that letter is on it already,
    // and writing it once more would ink its smoothed edges twice.
    int shown = 0;
    if (!stopped_) {
      RepaintNow();
      shown = currentCell_;
    }
    // Type the page.
    while (!stopped_) {
      const TCell& cell = cells_[currentCell_];
      if (!IsBlank(cell)) {
        if (currentCell_ != shown) {
          Invalidate(WriteCells(currentCell_, currentCell_));
        }
        if (OnFlowText) OnFlowText();
        CharWait();
      } else if (!SpaceSkip) {
        CharWait();
      }
      ++currentCell_;
      if (currentCell_ > pageLast_ || currentCell_ > cellCount_) break;
    }
    if (stopped_) return;

    if (currentCell_ > cellCount_) {
      // The end of the text.
      if (!AutoStop) WaitForPage();
      currentCell_ = cellCount_;
      pageLast_ = cellCount_;
      const plat::TRect cursor = WaitCursorRect();
      Paint();
      Invalidate(cursor);
      stopped_ = true;
      if (OnFlowEnd) OnFlowEnd();
      return;
    }

    // The page is full: turn it as the owner answers.
    WaitForPage();
    if (stopped_) return;
    const std::int64_t perPage = CharsPerPage();
    if (direction_ == TPageDirection::NextPage)
      pageFirst_ = pageLast_ + 1;
    else if (direction_ == TPageDirection::PreviousPage)
      pageFirst_ = static_cast<int>(std::max<std::int64_t>(1, pageFirst_ - perPage));
    currentCell_ = pageFirst_;
    pageLast_ = static_cast<int>(std::min<std::int64_t>(pageFirst_ + perPage - 1, cellCount_));
  }
}

void TSerifBox::WaitForPage() {
  const plat::TRect r = WaitCursorRect();
  const plat::TRect whole = plat::Rect(0, 0, r.Width(), r.Height());
  saveUnder_ = plat::TBitmap(r.Width(), r.Height());
  saveUnder_.CopyRect(whole, Canvas(), r);
  bool blink = true;
  waiting_ = true;
  do {
    if (ShowWaitCursor) {
      DrawWaitCursor(r, blink);
      Invalidate(r);
    }
    blink = !blink;
    Clock->Wait(BlinkTime, true);
    Canvas().CopyRect(r, saveUnder_, whole);
    Invalidate(r);
    if (OnIdle) OnIdle();
  } while (waiting_ && Open());
  if (!Open()) {
    waiting_ = false;
    stopped_ = true;
  }
}

void TSerifBox::PageChange() {
  if (!waiting_) return;
  TPageDirection direction = TPageDirection::NextPage;
  if (OnPageChange) OnPageChange(direction);
  direction_ = direction;
  waiting_ = false;
}

void TSerifBox::Clear() {
  std::fill(cells_.begin(), cells_.end(), TCell{});
  currentCell_ = pageFirst_ = pageLast_ = cellCount_ = 0;
  RepaintNow();
}

void TSerifBox::CharWait() {
  Clock->Wait(WaitTime, pumpMessages_);
  if (!Open()) stopped_ = true;
}

bool TSerifBox::Open() const { return isVisible() && !QCoreApplication::closingDown(); }

// ---- Drawing ----

bool TSerifBox::Paint() {
  CanvasFont = font();
  CanvasFontColor = palette().color(QPalette::WindowText).rgb() & 0xFFFFFF;
  plat::TPaintBox::Paint();
  if (pageFirst_ > 0) WriteCells(pageFirst_, std::min({pageLast_, currentCell_, cellCount_}));
  return true;
}

void TSerifBox::RepaintNow() {
  Paint();
  Invalidate();
}

plat::TRect TSerifBox::WriteCells(int first, int last) {
  // The cells' squares, and the letters' ink where it reaches beyond them.
  const QFontMetrics metrics(CanvasFont);
  std::vector<std::pair<QPoint, QString>> letters;
  QRect area;
  for (int i = first; i <= last; ++i) {
    if (cells_[i].Length == 0 || IsBlank(cells_[i])) continue;
    // The cell's top-left corner is the top of the characters' line, as GDI writes text.
    const QPoint at = CellPos(i), baseline(at.x(), at.y() + metrics.ascent());
    letters.emplace_back(baseline, CellText(cells_[i]));
    area |= QRect(at, QSize(TextWidth, TextHeight)) | metrics.boundingRect(letters.back().second).translated(baseline);
  }
  const plat::TRect covered = plat::Rect(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
  if (letters.empty()) return covered;
  plat::TBitmapPainter painter(Canvas(), covered);
  painter->setFont(CanvasFont);
  painter->setPen(ToQColor(CanvasFontColor));
  for (const auto& [baseline, text] : letters) painter->drawText(baseline, text);
  return covered;
}

void TSerifBox::DrawWaitCursor(const plat::TRect& r, bool full) {
  const int top = full ? r.Top : r.Top + TextHeight / 2;
  plat::TBitmapPainter painter(Canvas(), r);
  painter->setPen(ToQColor(Canvas().PenColor));
  painter->setBrush(ToQColor(CanvasFontColor));
  // GDI's ellipse fills its box without the right column and the bottom row.
  painter->drawEllipse(QRect(r.Left, top, r.Width() - 1, r.Bottom - top - 1));
}
