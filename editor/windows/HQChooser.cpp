/*
 * Runs the HQ list as a modal question: ChooseHQ fills the list, the buttons and the double click
 * record in Decided how the window was closed, and ChooseHQ turns that into a row or -1.
 */
#include "editor/windows/HQChooser.h"

namespace tessary {

TForm7* Form7 = nullptr;

namespace {
constexpr int kFormWidth = 397, kFormHeight = 371;
}  // namespace

TForm7::TForm7() : TEditorDialog(kFormWidth, kFormHeight, "Form7", kCentred, kCentred) {
  Form7 = this;
  ListBox1 = new plat::TListBox(Client(), 4, 8, 377, 273, 13);
  Button1 = new plat::TButton(Client(), 64, 296, 75, 25, "OK");
  Button2 = new plat::TButton(Client(), 246, 296, 75, 25, "CANCEL");
  ListBox1->OnDblClick = [this] { ListBox1DblClick(); };
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
}

TForm7::~TForm7() {
  if (Form7 == this) Form7 = nullptr;
}

int TForm7::ChooseHQ(const std::vector<std::string>& names) {
  ListBox1->Clear();
  for (const std::string& name : names) ListBox1->AddItem(name);
  if (names.empty()) return -1;
  ListBox1->SetItemIndex(0);
  // Cleared before each showing because the close box runs none of the handlers below and has to
  // count as a cancel.
  Decided = false;
  ShowModalAboveTools();
  return Decided ? ListBox1->ItemIndex() : -1;
}

void TForm7::ListBox1DblClick() {
  if (ListBox1->ItemIndex() < 0) return;
  Decided = true;
  close();
}

void TForm7::Button1Click() {
  Decided = true;
  close();
}

void TForm7::Button2Click() {
  ListBox1->SetItemIndex(-1);
  Decided = false;
  close();
}

}  // namespace tessary
