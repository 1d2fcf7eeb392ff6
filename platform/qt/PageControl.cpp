/*
 * Keeps a list of sheets in step with the tabs of the widget it derives from, and reports a page
 * change only when its own calls did not cause it. AddSheet only appends, so a sheet's stored
 * index, its place in the list and its tab position agree; reordering or removing tabs through the
 * base class would break that.
 */
#include "platform/qt/PageControl.h"

#include "platform/qt/Application.h"

namespace plat {

TPageControl::TPageControl(QWidget* parent, int left, int top, int width, int height) : QTabWidget(parent) {
  setGeometry(left, top, width, height);
  // Every tab shows its caption whole.
  setUsesScrollButtons(true);
  setElideMode(Qt::ElideNone);
  connect(this, &QTabWidget::currentChanged, this, [this](int) {
    if (!fromCode_ && OnChange) OnChange();
  });
}

TTabSheet* TPageControl::AddSheet(const std::string& cp932Caption) {
  auto* sheet = new TTabSheet;
  sheet->caption_ = cp932Caption;
  sheet->index_ = static_cast<int>(sheets_.size());
  sheets_.push_back(sheet);
  // The first tab added becomes current and signals that from inside addTab, before the sheet has
  // been returned to the caller.
  fromCode_ = true;
  addTab(sheet, ToQt(cp932Caption));
  fromCode_ = false;
  return sheet;
}

TTabSheet* TPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  return sheets_[static_cast<std::size_t>(index)];
}

void TPageControl::SetCaption(int index, const std::string& cp932Caption) {
  TTabSheet* sheet = Pages(index);
  if (!sheet) return;
  sheet->caption_ = cp932Caption;
  setTabText(index, ToQt(cp932Caption));
}

void TPageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= PageCount()) return;
  fromCode_ = true;
  setCurrentIndex(index);
  fromCode_ = false;
}

void TPageControl::SetActivePage(TTabSheet* sheet) {
  if (sheet) SetActivePageIndex(sheet->PageIndex());
}

}  // namespace plat
