#pragma once
// Windows of the programs: a fixed client area in which controls sit at pixel positions, an
// optional menu bar above it, modal showing with a nested loop, and the placement rules.
//
// A window's design gives its outer size (Width and Height, frame and title bar included, as
// the desktop the programs were designed on draws them). The client area is what the picture or
// panel at (0, 0) fills when the window has one; otherwise the outer size less that desktop's
// frame (FrameWidth by FrameHeight) and less the menu bar's height. Here the window manager
// draws the frame, so the client size is what holds.
#include <functional>
#include <string>
#include <QWidget>

class QMenuBar;

namespace plat {

// What the designed-on desktop's frame and title bar add to a client area.
constexpr int FrameWidth = 12;
constexpr int FrameHeight = 37;

class TForm : public QWidget {
  Q_OBJECT
public:
  explicit TForm(QWidget* parent = nullptr);

  // The widget that holds the controls; its (0, 0) is the client area's top-left corner.
  QWidget* Client() const { return client_; }
  // The menu bar above the client area, created on first use; call Relayout once it has its
  // entries.
  QMenuBar* MenuBar();

  // The design's outer size; the client area follows the rule above. clientWidth or
  // clientHeight, when above 0, is the size of the picture or panel at (0, 0) that fills the
  // client area in that direction.
  void SetFormSize(int width, int height, int clientWidth = 0, int clientHeight = 0);
  // A fixed client size of the window's own choosing (a window whose design gives no outer
  // size); the window grows by the menu bar's height when there is one.
  void SetClientSize(int width, int height);
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }

  void SetCaption(const std::string& cp932);
  const std::string& Caption() const { return caption_; }
  // A title bar without border icons (no system menu, minimise, maximise or close button). It
  // sets the window's flags afresh: call it before SetStayOnTop.
  void SetNoBorderIcons();
  void SetStayOnTop(bool onTop);
  // Shows the window without waiting for it, and returns once the window system has put it on
  // the screen (dispatching events meanwhile; at most a second): what is drawn on it from then on
  // is seen at once, also when no events are dispatched, as on the original platform.
  void ShowOnScreen();

  // Shows the window modally and runs a nested loop until ModalResult is set non-zero, the
  // window is hidden or the program is ending; then hides it and returns ModalResult. Once the
  // program is ending (Application.Terminated) it returns 0 at once without showing the window.
  int ShowModal();
  int ModalResult = 0;
  bool InModalLoop() const { return inModal_; }

  // Placement: centred on the main window (halves truncated), extraTop pixels lower.
  void PlaceCentredOn(const QWidget* mainWindow, int extraTop = 0);
  // Placement: the window's bottom-left corner on the main window's bottom-left corner.
  void PlaceOnBottomLeftOf(const QWidget* mainWindow);

  // Asked when the user closes the window; returning false keeps it open.
  std::function<bool()> OnCloseQuery;
  // Called when the window closes (after OnCloseQuery allowed it).
  std::function<void()> OnClose;
  // Called when the window is shown.
  std::function<void()> OnShow;

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

  // Lays the menu bar and the client area out again; called once the menu bar has its entries,
  // when its height is known.
  void Relayout();

private:
  // The window's size with its frame, and the move that puts its frame's corner at (left, top);
  // before the window manager has framed the window, with a frame like the main window's.
  QSize FramedSize(const QWidget* mainWindow) const;
  void MoveFrameTo(int left, int top, const QWidget* mainWindow);
  // Gives the focus to the first control that can take it, unless a shown one still has it.
  void FocusFirstControl();
  QWidget* client_;
  QMenuBar* menuBar_ = nullptr;
  int formWidth_ = 0, formHeight_ = 0;              // design outer size, 0 when not given
  int clientOverrideWidth_ = 0, clientOverrideHeight_ = 0;  // the (0, 0) picture's size
  int clientWidth_ = 0, clientHeight_ = 0;
  std::string caption_;
  bool inModal_ = false;
};

}  // namespace plat
