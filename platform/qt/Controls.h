#pragma once
// Controls of the programs' windows on Qt widgets. Every control is placed at a client position
// and size; texts are CP932.
#include <cstddef>
#include <functional>
#include <string>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <QFrame>
#include <QImage>
#include <QPainter>

#include "platform/core/Bitmap.h"
#include "platform/core/Text.h"

namespace plat {

enum class TMouseButton { Left, Right, Middle };

// Mouse callbacks shared by the picture controls: button, x, y in the control's pixels.
struct TMouseEvents {
  std::function<void(TMouseButton, int, int)> OnMouseDown;
  std::function<void(TMouseButton, int, int)> OnMouseUp;
  std::function<void(int, int)> OnMouseMove;
  // A left press and release inside the control (a double click gives one click).
  std::function<void()> OnClick;
};

// A surface that shows a picture kept in memory (Canvas). Handlers write to the canvas at any
// time and call Invalidate, which puts the canvas on the screen at once; a paint that the window
// system asks for (the surface shown or uncovered) first calls OnPaint, so the picture is
// recomposed from the state.
class TPaintBox : public QWidget, public TMouseEvents {
  Q_OBJECT
public:
  TPaintBox(QWidget* parent, int left, int top, int width, int height);
  TBitmap& Canvas() { return canvas_; }
  // Shows the canvas as it is now (nothing while the surface is hidden: it recomposes when shown).
  void Invalidate();
  // The same for the part r of the canvas.
  void Invalidate(const TRect& r);
  std::function<void()> OnPaint;

protected:
  // Recomposes the canvas for a paint that the window system asks for: runs OnPaint. A control
  // that draws on the canvas itself extends it. False when there is nothing to recompose.
  virtual bool Paint();
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  TBitmap canvas_;
  bool ownPaint_ = false;       // the paint under way shows the canvas only
  bool pendingOwnPaint_ = false;
  bool inPaint_ = false;
  bool pressedLeft_ = false;
};

// A picture control: shows Picture at (0, 0), clipped to the control.
class TImage : public QWidget, public TMouseEvents {
  Q_OBJECT
public:
  TImage(QWidget* parent, int left, int top, int width, int height);
  // The picture; its canvas is written directly. Call Invalidate() after writing.
  TBitmap& Picture() { return picture_; }
  void Invalidate() { update(); }
  // Shows the part r of the picture again.
  void Invalidate(const TRect& r) { update(QRect(r.Left, r.Top, r.Width(), r.Height())); }
  // Makes the picture at least the control's size (VCL gives an image a canvas of its size).
  void EnsureCanvas();
  // Shows source, a picture kept by its owner for as long as the control shows it, in place of
  // Picture (nullptr: Picture again). Call Invalidate() after the owner has drawn into it.
  void SetSource(const TBitmap* source) { source_ = source; update(); }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  TBitmap picture_;
  const TBitmap* source_ = nullptr;
  bool pressedLeft_ = false;
};

// A text label (transparent background). It sizes itself to its text, every line whole in its
// font, as the labels of the original windows do; a right-aligned label keeps the width it is
// given and sizes only its height.
class TLabel : public QLabel {
  Q_OBJECT
public:
  TLabel(QWidget* parent, int left, int top, const std::string& cp932Caption = std::string());
  void SetCaption(const std::string& cp932);
  const std::string& Caption() const { return caption_; }
  void SetRightAligned(int width);

protected:
  void changeEvent(QEvent* event) override;

private:
  void AdjustBounds();
  std::string caption_;
  bool widthFixed_ = false;
};

// One label of a window's table of labels: the window's member that holds it, where it sits, its
// fixed caption (UTF-8 source text; empty for a value label) and, for a right-aligned number, its
// width.
template <class Form>
struct TLabelSpec {
  TLabel* Form::*Member;
  int Left, Top;
  const char* Caption;
  int RightAlignedWidth = 0;
};

// Creates the labels of the table on parent in its order (each later one above the earlier ones)
// and puts each into its member of form.
template <class Form, std::size_t N>
void CreateLabels(Form& form, QWidget* parent, const TLabelSpec<Form> (&labels)[N]) {
  for (const TLabelSpec<Form>& l : labels) {
    auto* label = new TLabel(parent, l.Left, l.Top, EncodeCP932(l.Caption));
    if (l.RightAlignedWidth > 0) label->SetRightAligned(l.RightAlignedWidth);
    form.*l.Member = label;
  }
}

// The bevels of a panel, drawn from the outside in, each one pixel wide.
enum class TBevel { None, Lowered, Raised };

// A panel with a left-aligned caption; by default its outer bevel is raised and it has no inner
// bevel.
class TPanel : public QFrame {
  Q_OBJECT
public:
  TPanel(QWidget* parent, int left, int top, int width, int height);
  void SetCaption(const std::string& cp932);
  const std::string& Caption() const { return caption_; }
  void SetBevels(TBevel outer, TBevel inner);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QLabel* text_;
  std::string caption_;
  TBevel outer_ = TBevel::Raised, inner_ = TBevel::None;
};

class TButton : public QPushButton {
  Q_OBJECT
public:
  TButton(QWidget* parent, int left, int top, int width, int height, const std::string& cp932Caption);
  void SetCaption(const std::string& cp932);
  std::function<void()> OnClick;

protected:
  // Enter or Return on the button that has the focus presses it, as Space does.
  void keyPressEvent(QKeyEvent* event) override;
};

// A scroll bar: OnChange after every change of Position; OnKeyDown before a key moves it.
class TScrollBar : public QScrollBar {
  Q_OBJECT
public:
  TScrollBar(QWidget* parent, Qt::Orientation o, int left, int top, int width, int height);
  void SetParams(int min, int max, int smallChange, int largeChange);
  int Position() const { return value(); }
  void SetPosition(int p) { setValue(p); }
  std::function<void()> OnChange;
  std::function<void(int key)> OnKeyDown;
  // Where the thumb lies in the bar, as the style places it.
  QRect ThumbRect() const;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The style's bar with its thumb drawn over it as a raised button, as a windowed scroll bar
  // shows it: the style's own thumb is hardly told from the groove.
  void paintEvent(QPaintEvent* event) override;
};

// A list of text rows (no horizontal scroll bar).
class TListBox : public QListWidget {
  Q_OBJECT
public:
  TListBox(QWidget* parent, int left, int top, int width, int height, int rowHeight = 12);
  // Shortens the list to the whole rows that fit in its height, so that no row shows in part.
  void SetIntegralHeight();
  void Clear() { clear(); }
  void AddItem(const std::string& cp932);
  // Removes the row; the selection stays on the row it was on, or none when that one goes.
  void DeleteItem(int row);
  int ItemIndex() const { return currentRow(); }
  // Selects the row (-1: none) without a click.
  void SetItemIndex(int row);
  std::string ItemText(int row) const;
  // A click on a row (also on the row already selected), or a key that moves the selection to
  // another row; not a selection that the program makes.
  std::function<void()> OnClick;
  // A double click on a row (after the click of its first press).
  std::function<void()> OnDblClick;

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  int rowHeight_;
};

// A timer on the user-interface thread.
class TTimer : public QObject {
  Q_OBJECT
public:
  explicit TTimer(QObject* parent = nullptr, int intervalMs = 1000);
  void SetInterval(int ms);
  int Interval() const { return timer_.interval(); }
  void SetEnabled(bool on);
  bool Enabled() const { return timer_.isActive(); }
  std::function<void()> OnTimer;

private:
  QTimer timer_;
};

// Image of a bitmap for Qt painting (shares the pixels; valid while the bitmap is unchanged in size).
QImage AsQImage(const TBitmap& bmp);
// Qt's painting onto a bitmap, within area. When it ends, the pixels of area take the bitmap's
// own form again (Qt writes its opaque alpha into their top byte) and the bitmap is changed.
class TBitmapPainter {
public:
  TBitmapPainter(TBitmap& bmp, const TRect& area);
  ~TBitmapPainter();
  TBitmapPainter(const TBitmapPainter&) = delete;
  TBitmapPainter& operator=(const TBitmapPainter&) = delete;
  QPainter* operator->() { return &painter_; }

private:
  TBitmap& bmp_;
  QRect area_;
  QImage image_;
  QPainter painter_;
};

}  // namespace plat
