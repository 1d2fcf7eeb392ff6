#pragma once
// A page control: a row of tabs above a stack of pages (tab sheets), one of them shown at a time.
#include <functional>
#include <string>
#include <vector>
#include <QTabWidget>

namespace plat {

// One page; controls are placed on it at its client positions.
class TTabSheet : public QWidget {
  Q_OBJECT
public:
  explicit TTabSheet(QWidget* parent = nullptr) : QWidget(parent) {}
  const std::string& Caption() const { return caption_; }
  // Its place among the pages of its page control.
  int PageIndex() const { return index_; }

private:
  friend class TPageControl;
  std::string caption_;
  int index_ = -1;
};

class TPageControl : public QTabWidget {
  Q_OBJECT
public:
  TPageControl(QWidget* parent, int left, int top, int width, int height);

  // Appends a page with its tab caption; the first page added becomes the active one.
  TTabSheet* AddSheet(const std::string& cp932Caption);
  int PageCount() const { return static_cast<int>(sheets_.size()); }
  TTabSheet* Pages(int index) const;
  void SetCaption(int index, const std::string& cp932Caption);

  // The page shown, -1 (nullptr) when there is none.
  int ActivePageIndex() const { return currentIndex(); }
  TTabSheet* ActivePage() const { return Pages(currentIndex()); }
  // Shows the page; does not run OnChange.
  void SetActivePageIndex(int index);
  void SetActivePage(TTabSheet* sheet);

  // After the user has brought another page to the front (a click on its tab, or the keys);
  // not after a page that the program shows.
  std::function<void()> OnChange;

private:
  std::vector<TTabSheet*> sheets_;
  bool fromCode_ = false;
};

}  // namespace plat
