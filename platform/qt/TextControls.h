#pragma once
// The text controls of the programs' windows: a one-line edit, a drop-down list, a memo and a
// group of radio buttons. Every control is placed at a client position and size; texts are CP932
// bytes, decoded only for display, and what the user types is given back as CP932.
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace plat {

// A one-line edit.
class TEdit : public QLineEdit {
  Q_OBJECT
public:
  TEdit(QWidget* parent, int left, int top, int width, int height = 21, const std::string& cp932Text = std::string());

  // The text as CP932; a character typed that CP932 cannot hold reads as '?' (StrictText tells).
  const std::string& Text() const { return text_; }
  // The text typed, or nothing when it holds a character that CP932 cannot hold.
  std::optional<std::string> StrictText() const;
  // Shows the text; runs OnChange when it differs from the text shown before.
  void SetText(const std::string& cp932);

  // A read-only edit takes the focus and its text can be selected, but not typed into.
  void SetReadOnly(bool on) { setReadOnly(on); }
  bool ReadOnly() const { return isReadOnly(); }

  // After every change of the text: typed by the user or set by SetText.
  std::function<void()> OnChange;
  // A left press and release inside the edit (after the press has placed the caret).
  std::function<void()> OnClick;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  std::string text_;
  bool strict_ = true;  // every character of the text has a CP932 form
  bool pressedLeft_ = false;
};

// A drop-down list that cannot be typed into: the text shown is always one of its items, or
// nothing when no item is selected.
class TComboBox : public QComboBox {
  Q_OBJECT
public:
  TComboBox(QWidget* parent, int left, int top, int width, int height = 20);

  // The list; none of these runs OnChange. Adding items leaves the selection as it was (none at
  // first).
  void Clear();
  void AddItem(const std::string& cp932);
  int ItemCount() const { return count(); }
  std::string ItemText(int index) const;

  // The selected item, -1 for none.
  int ItemIndex() const { return currentIndex(); }
  // Selects the item (-1 or any index outside the list: none). Does not run OnChange.
  void SetItemIndex(int index);
  // The selected item's text, empty when none is selected.
  std::string Text() const { return ItemText(currentIndex()); }

  // After the user has chosen another item (from the list, by the keys or the wheel); not after
  // a selection that the program makes.
  std::function<void()> OnChange;

private:
  bool fromCode_ = false;
};

// A multi-line edit. Its lines are the text's lines without the line ends; a last empty line
// (the text ending in a line end) does not count, so an empty memo has no lines.
class TMemo : public QPlainTextEdit {
  Q_OBJECT
public:
  TMemo(QWidget* parent, int left, int top, int width, int height);

  int LineCount() const;
  // Line i as CP932 (empty outside 0 .. LineCount() - 1).
  std::string Line(int i) const;
  std::vector<std::string> Lines() const { return lines_; }
  // Replaces line i, when the memo has it.
  void SetLine(int i, const std::string& cp932);
  // Appends a line at the end.
  void AddLine(const std::string& cp932);
  void SetLines(const std::vector<std::string>& cp932Lines);
  void Clear() { SetLines({}); }

  // Long lines are broken at the memo's width for display (the lines stay as they are).
  void SetWordWrap(bool on);
  void SetReadOnly(bool on) { setReadOnly(on); }

  // Asked after each change that the user makes (typed keys, input-method text once committed,
  // a paste, a cut, a deletion, an undo), before OnChange: lines are the memo's lines as they
  // would stand, in CP932; encodable is false when the new text holds a character that CP932
  // cannot hold (it reads as '?' in lines). Returning false refuses the change: the memo shows
  // the text and the caret as they were before it, and OnChange does not run.
  std::function<bool(const std::vector<std::string>& lines, bool encodable)> OnCanChange;
  // After every change of the text: one the user made (and OnCanChange allowed) or one the
  // program made through the calls above.
  std::function<void()> OnChange;
  // A key that types a character, before the character reaches the memo: key holds its CP932
  // bytes (one or two); emptying it drops the key. Keys whose character CP932 cannot hold, and
  // input-method text, come to OnCanChange only.
  std::function<void(std::string& key)> OnKeyPress;
  // Every key pressed in the memo, before it acts: a Qt key code; setting it to 0 drops the key.
  std::function<void(int& key)> OnKeyDown;

protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  // Runs an input event with the user's change checked (see OnCanChange).
  template <class Handle>
  bool Guarded(Handle handle);
  // The memo's lines from its text, keeping the CP932 bytes of every line that is unchanged.
  std::vector<std::string> ReadLines(bool* encodable) const;
  void Show(const std::vector<std::string>& cp932Lines);
  std::vector<std::string> lines_;   // what the memo holds, in CP932
  int inInput_ = 0;                  // depth of the input events under way
  bool changedInInput_ = false;
  bool fromCode_ = false;
};

// A framed group of radio buttons laid out in columns, of which at most one is selected.
class TRadioGroup : public QGroupBox {
  Q_OBJECT
public:
  TRadioGroup(QWidget* parent, int left, int top, int width, int height, const std::string& cp932Caption = std::string());

  void SetCaption(const std::string& cp932);
  const std::string& Caption() const { return caption_; }
  // The items; the selection is cleared.
  void SetItems(const std::vector<std::string>& cp932Items);
  void AddItem(const std::string& cp932);
  int ItemCount() const { return static_cast<int>(items_.size()); }
  std::string ItemText(int index) const;
  // Items fill the columns from the top, the first column first.
  void SetColumns(int columns);
  int Columns() const { return columns_; }

  // The selected item, -1 for none.
  int ItemIndex() const { return index_; }
  // Selects the item (-1 or an index outside the list: none); runs OnClick when that changes
  // the selection.
  void SetItemIndex(int index);

  // After every change of the selection: a click on another button, a key, or SetItemIndex.
  std::function<void()> OnClick;

  // The button of an item (for tests and focus).
  QRadioButton* Button(int index) const;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void Arrange();
  void Select(int index);
  std::string caption_;
  std::vector<std::string> items_;
  std::vector<QRadioButton*> buttons_;
  int columns_ = 1;
  int index_ = -1;
  bool fromCode_ = false;
};

}  // namespace plat
