#pragma once
// Windows of the programs: a fixed client area in which controls sit at pixel positions, an
// optional menu bar above it, modal showing with a nested loop, and the placement rules.
#include <functional>
#include <string>
#include <QWidget>

class QMenuBar;

namespace plat {

class TForm : public QWidget {
  Q_OBJECT
public:
  explicit TForm(QWidget* parent = nullptr);

  // The widget that holds the controls; its (0, 0) is the client area's top-left corner.
  QWidget* Client() const { return client_; }
  // The menu bar above the client area, created on first use.
  QMenuBar* MenuBar();

  // Fixed client size; the window grows by the menu bar's height when there is one.
  void SetClientSize(int width, int height);
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }

  void SetCaption(const std::string& cp932);
  const std::string& Caption() const { return caption_; }
  void SetStayOnTop(bool onTop);

  // Shows the window modally and runs a nested loop until ModalResult is set non-zero or the
  // window is hidden; then hides it and returns ModalResult.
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

private:
  void Relayout();
  QWidget* client_;
  QMenuBar* menuBar_ = nullptr;
  int clientWidth_ = 0, clientHeight_ = 0;
  std::string caption_;
  bool inModal_ = false;
};

}  // namespace plat
