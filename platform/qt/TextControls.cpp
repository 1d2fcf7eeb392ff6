/*
 * Puts CP932 text on Qt controls: the bytes are held beside the displayed text, because decoding
 * and encoding again need not give the same bytes back. What the user does arrives through Qt
 * signals, or in the memo through guarded input events, and is stored before the owner's callback
 * runs. Changes made by the program are kept apart from it, mostly by the fromCode_ flags; they
 * still run the callback in the edit, the memo and the radio group, but not in the combo box.
 */
#include "platform/qt/TextControls.h"

#include <algorithm>
#include <unordered_map>

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

#include "platform/core/Text.h"
#include "platform/qt/Application.h"

namespace plat {

namespace {

std::string Utf8(const QString& s) {
  const QByteArray b = s.toUtf8();
  return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// Display text to CP932: the strict form when there is one, else the form with '?'.
std::string ToCP932(const QString& s, bool* strict) {
  const std::string utf8 = Utf8(s);
  if (std::optional<std::string> held = EncodeCP932Strict(utf8)) {
    if (strict) *strict = true;
    return *held;
  }
  if (strict) *strict = false;
  return EncodeCP932(utf8);
}

}  // namespace

// ---- TEdit ----

TEdit::TEdit(QWidget* parent, int left, int top, int width, int height, const std::string& cp932Text)
    : QLineEdit(parent), text_(cp932Text) {
  setGeometry(left, top, width, height);
  setText(ToQt(cp932Text));
  // Only what the user types: a text set by the program reports its change in SetText.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& shown) {
    text_ = ToCP932(shown, &strict_);
    if (OnChange) OnChange();
  });
}

// Typing a character that CP932 lacks leaves a '?' form in text_ and clears strict_; nothing is
// returned then, so a caller can tell a replaced character from a typed '?'.
std::optional<std::string> TEdit::StrictText() const {
  if (!strict_) return std::nullopt;
  return text_;
}

// OnChange runs last, when the bytes and the display are both new. A handler that sets the same
// text again returns at the first test, so it does not call itself without end.
void TEdit::SetText(const std::string& cp932) {
  if (cp932 == text_) return;
  text_ = cp932;
  strict_ = true;
  setText(ToQt(cp932));
  if (OnChange) OnChange();
}

void TEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressedLeft_ = true;
  QLineEdit::mousePressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !pressedLeft_) return;
  // Cleared before OnClick runs and also when the release falls outside the box, so no press stays
  // pending. The base class has handled the release by then, and the handler finds the caret and
  // selection settled.
  pressedLeft_ = false;
  if (rect().contains(event->position().toPoint()) && OnClick) OnClick();
}

// ---- TComboBox ----

TComboBox::TComboBox(QWidget* parent, int left, int top, int width, int height) : QComboBox(parent) {
  setGeometry(left, top, width, height);
  setEditable(false);
  // A list of eight rows that scrolls, below the box (some styles would otherwise open the whole
  // list over it, taller than the screen for a long list).
  setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  setMaxVisibleItems(8);
  // Qt signals only a change of index, so choosing the item already selected does not run
  // OnChange.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!fromCode_ && OnChange) OnChange();
  });
}

void TComboBox::Clear() {
  // Clearing drops the current index to -1, which Qt signals like a choice of the user.
  fromCode_ = true;
  clear();
  fromCode_ = false;
}

void TComboBox::AddItem(const std::string& cp932) {
  const int selected = currentIndex();
  fromCode_ = true;
  // The original bytes travel with the item as its user data, and ItemText returns those, not the
  // display text encoded again.
  addItem(ToQt(cp932), QByteArray(cp932.data(), static_cast<qsizetype>(cp932.size())));
  // Qt selects the first item added to an empty list; the list's own selection stays.
  if (currentIndex() != selected) setCurrentIndex(selected);
  fromCode_ = false;
}

std::string TComboBox::ItemText(int index) const {
  if (index < 0 || index >= count()) return {};
  const QByteArray b = itemData(index).toByteArray();
  return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

void TComboBox::SetItemIndex(int index) {
  fromCode_ = true;
  // Any index outside the list removes the selection: with 3 items, both 3 and -5 become -1.
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
  fromCode_ = false;
}

// ---- TMemo ----

TMemo::TMemo(QWidget* parent, int left, int top, int width, int height) : QPlainTextEdit(parent) {
  setGeometry(left, top, width, height);
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (fromCode_) return;
    // One input event may change the text several times; it is only noted here, and Guarded judges
    // the final text once.
    if (inInput_ > 0) {
      changedInInput_ = true;
      return;
    }
    // A change outside the input events watched (none is known): checked the same way, and
    // refused by showing the lines held.
    bool encodable = true;
    std::vector<std::string> lines = ReadLines(&encodable);
    if (OnCanChange && !OnCanChange(lines, encodable)) {
      // The text is put back after this signal has returned. The refused change never reached
      // lines_, so the lines shown are the accepted ones; with the memo as its context, the call
      // is dropped if the memo is gone by then.
      QTimer::singleShot(0, this, [this] {
        QStringList shown;
        for (const std::string& line : lines_) shown << ToQt(line);
        fromCode_ = true;
        setPlainText(shown.join('\n'));
        fromCode_ = false;
      });
      return;
    }
    lines_ = std::move(lines);
    if (OnChange) OnChange();
  });
}

int TMemo::LineCount() const { return static_cast<int>(lines_.size()); }

std::string TMemo::Line(int i) const {
  if (i < 0 || i >= LineCount()) return {};
  return lines_[static_cast<std::size_t>(i)];
}

void TMemo::SetLine(int i, const std::string& cp932) {
  if (i < 0 || i >= LineCount()) return;
  std::vector<std::string> lines = lines_;
  lines[static_cast<std::size_t>(i)] = cp932;
  Show(lines);
}

void TMemo::AddLine(const std::string& cp932) {
  std::vector<std::string> lines = lines_;
  lines.push_back(cp932);
  Show(lines);
}

void TMemo::SetLines(const std::vector<std::string>& cp932Lines) { Show(cp932Lines); }

void TMemo::SetWordWrap(bool on) { setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); }

void TMemo::Show(const std::vector<std::string>& cp932Lines) {
  QStringList shown;
  for (const std::string& line : cp932Lines) shown << ToQt(line);
  const QString text = shown.join('\n');
  // Both are compared because different bytes can display alike; new bytes behind the same text
  // must still be stored and reported.
  if (text == toPlainText() && cp932Lines == lines_) return;
  fromCode_ = true;
  setPlainText(text);
  fromCode_ = false;
  // The lines as the memo holds them (a line given with a line end in it becomes two).
  lines_ = cp932Lines;
  lines_ = ReadLines(nullptr);
  if (OnChange) OnChange();
}

std::vector<std::string> TMemo::ReadLines(bool* encodable) const {
  // The bytes of the lines held, by their display text: an unchanged line keeps its bytes, also
  // bytes that do not decode.
  std::unordered_map<std::string, const std::string*> held;
  // The pointers reach into lines_, which does not change during this method, and the result holds
  // copies, so a caller may replace lines_ with it. Of lines that display alike, emplace keeps the
  // first.
  for (const std::string& line : lines_) held.emplace(Utf8(ToQt(line)), &line);
  QStringList shown = toPlainText().split('\n');
  // A final line break ends the last line and does not start another: "a\nb\n" is two lines, and
  // an empty memo has none.
  if (!shown.isEmpty() && shown.last().isEmpty()) shown.removeLast();
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(shown.size()));
  bool all = true;
  for (const QString& s : shown) {
    const auto it = held.find(Utf8(s));
    if (it != held.end()) {
      lines.push_back(*it->second);
      continue;
    }
    // A line that does not encode is still returned, with '?' in it; it only makes encodable false
    // for the whole text, and OnCanChange decides what follows.
    bool strict = true;
    lines.push_back(ToCP932(s, &strict));
    all = all && strict;
  }
  if (encodable) *encodable = all;
  return lines;
}

// Lets Qt carry out an input event first and judges the result afterwards, since the text it will
// produce is not known before. An accepted text becomes lines_ and runs OnChange; a refused one is
// replaced by the text, selection and scroll position saved here. inInput_ counts nested calls,
// and only the outermost one judges, against the text from before the whole input.
template <class Handle>
bool TMemo::Guarded(Handle handle) {
  const bool outer = inInput_ == 0;
  const QTextCursor cursor = textCursor();
  const int position = cursor.position(), anchor = cursor.anchor();
  const int scrolled = verticalScrollBar()->value();
  const QString before = toPlainText();
  if (outer) changedInInput_ = false;
  ++inInput_;
  const bool result = handle();
  --inInput_;
  if (!outer || !changedInInput_) return result;
  changedInInput_ = false;
  // Changes that cancel out within one event are not reported.
  if (toPlainText() == before) return result;
  bool encodable = true;
  std::vector<std::string> lines = ReadLines(&encodable);
  if (OnCanChange && !OnCanChange(lines, encodable)) {
    fromCode_ = true;
    // Replacing the text resets the cursor, so the selection and scroll position are set again
    // below, all under fromCode_ to keep the textChanged handler out of it.
    setPlainText(before);
    QTextCursor back = textCursor();
    // The anchor goes first and the caret is then moved away from it, which keeps the direction:
    // anchor 5 and position 2 select 2 to 5 with the caret at 2.
    back.setPosition(std::min(anchor, static_cast<int>(before.size())));
    back.setPosition(std::min(position, static_cast<int>(before.size())), QTextCursor::KeepAnchor);
    setTextCursor(back);
    verticalScrollBar()->setValue(scrolled);
    fromCode_ = false;
    return result;
  }
  lines_ = std::move(lines);
  if (OnChange) OnChange();
  return result;
}

namespace {
// The events through which the user changes a memo's text.
bool IsInput(const QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Drop:
    case QEvent::ContextMenu: return true;
    default: return false;
  }
}
}  // namespace

// Key and input method events come to the memo itself, mouse and drop events to its viewport, so
// both entry points need the guard.
bool TMemo::event(QEvent* e) {
  if (!IsInput(e)) return QPlainTextEdit::event(e);
  return Guarded([&] { return QPlainTextEdit::event(e); });
}

bool TMemo::viewportEvent(QEvent* e) {
  if (!IsInput(e)) return QPlainTextEdit::viewportEvent(e);
  return Guarded([&] { return QPlainTextEdit::viewportEvent(e); });
}

void TMemo::keyPressEvent(QKeyEvent* e) {
  if (OnKeyDown) {
    int key = e->key();
    OnKeyDown(key);
    // A handler drops the key by setting it to 0; the second test keeps a key whose own code is 0
    // from counting as dropped.
    if (key == 0 && e->key() != 0) {
      e->accept();
      return;
    }
  }
  const QString typed = e->text();
  // A character is offered whole, so a kanji arrives as its two CP932 bytes. Text without a strict
  // form skips the handler and goes on to the editor, where OnCanChange can still refuse it.
  if (OnKeyPress && typed.size() >= 1 && typed.size() <= 2) {
    if (std::optional<std::string> bytes = EncodeCP932Strict(Utf8(typed)); bytes && !bytes->empty()) {
      std::string key = *bytes;
      OnKeyPress(key);
      // Only an emptied key is acted on; otherwise the editor handles the event as it came.
      if (key.empty()) {
        e->accept();
        return;
      }
    }
  }
  QPlainTextEdit::keyPressEvent(e);
}

// ---- TRadioGroup ----

TRadioGroup::TRadioGroup(QWidget* parent, int left, int top, int width, int height, const std::string& cp932Caption)
    : QGroupBox(parent) {
  setGeometry(left, top, width, height);
  SetCaption(cp932Caption);
}

void TRadioGroup::SetCaption(const std::string& cp932) {
  caption_ = cp932;
  setTitle(ToQt(cp932));
}

void TRadioGroup::SetItems(const std::vector<std::string>& cp932Items) {
  // Pointers obtained earlier from Button() end here.
  for (QRadioButton* b : buttons_) delete b;
  buttons_.clear();
  items_.clear();
  const bool hadSelection = index_ != -1;
  index_ = -1;
  for (const std::string& item : cp932Items) AddItem(item);
  // Losing the selection counts as a change: OnClick runs once, after the new items are in place
  // and with nothing selected. Without an earlier selection it stays silent.
  if (hadSelection && OnClick) OnClick();
}

void TRadioGroup::AddItem(const std::string& cp932) {
  const int index = static_cast<int>(items_.size());
  items_.push_back(cp932);
  auto* button = new QRadioButton(ToQt(cp932), this);
  buttons_.push_back(button);
  // The captured index stays right because buttons are only appended or all replaced. One click
  // toggles two buttons, the old one off and the new one on, and only the second calls Select.
  connect(button, &QRadioButton::toggled, this, [this, index](bool checked) {
    if (checked && !fromCode_) Select(index);
  });
  // A child created after its parent was shown stays hidden until it is shown itself.
  button->show();
  Arrange();
}

std::string TRadioGroup::ItemText(int index) const {
  if (index < 0 || index >= ItemCount()) return {};
  return items_[static_cast<std::size_t>(index)];
}

QRadioButton* TRadioGroup::Button(int index) const {
  if (index < 0 || index >= ItemCount()) return nullptr;
  return buttons_[static_cast<std::size_t>(index)];
}

void TRadioGroup::SetColumns(int columns) {
  // Arrange divides by this value, so it must not reach 0.
  columns_ = std::clamp(columns, 1, 16);
  Arrange();
}

void TRadioGroup::SetItemIndex(int index) { Select(index >= 0 && index < ItemCount() ? index : -1); }

// Clicks and program calls meet here. index_ is set before the buttons are touched, and fromCode_
// stops their toggled signals from coming back in; -1 unchecks whichever button is on. Selecting
// the current index again does nothing, so OnClick runs once per change, with the buttons already
// in their new state.
void TRadioGroup::Select(int index) {
  if (index == index_) return;
  index_ = index;
  fromCode_ = true;
  for (int i = 0; i < ItemCount(); ++i) {
    QRadioButton* b = buttons_[static_cast<std::size_t>(i)];
    if (i == index) {
      b->setChecked(true);
    } else if (b->isChecked()) {
      // An auto-exclusive button cannot be unchecked while it is the checked one.
      b->setAutoExclusive(false);
      b->setChecked(false);
      b->setAutoExclusive(true);
    }
  }
  fromCode_ = false;
  if (OnClick) OnClick();
}

void TRadioGroup::Arrange() {
  // The buttons share the frame below the caption: as many rows as the fullest column, each
  // column (width - 10) / columns wide, from 8 pixels in.
  if (buttons_.empty()) return;
  const int count = ItemCount();
  // Rounded up, and filled column by column: 5 items in 2 columns give 3 per column, so items 0 to
  // 2 stand in the first and 3 and 4 in the second.
  const int perColumn = (count + columns_ - 1) / columns_;
  const int columnWidth = (width() - 10) / columns_;
  const int textHeight = QFontMetrics(font()).height();
  const int free = height() - textHeight - 5;
  // A group too low for its caption makes free negative; the rows then keep a height of 1.
  const int rowHeight = std::max(free / perColumn, 1);
  // Half of the pixels left over go above the first row: 101 free pixels for 3 rows give 33 each,
  // and the 2 that remain move it down by 1.
  const int topMargin = textHeight + 1 + (free % perColumn) / 2;
  for (int i = 0; i < count; ++i)
    buttons_[static_cast<std::size_t>(i)]->setGeometry((i / perColumn) * columnWidth + 8,
                                                       (i % perColumn) * rowHeight + topMargin, columnWidth, rowHeight);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  Arrange();
}

void TRadioGroup::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  // The caption's height comes from the font, and the room for the rows with it.
  if (event->type() == QEvent::FontChange) Arrange();
}

}  // namespace plat
