#include "editor/windows/TextEntry.h"

#include <cstdio>

#include "editor/rules/EditorUi.h"
#include "platform/core/Text.h"

namespace tessary {

TForm6* Form6 = nullptr;

namespace {
constexpr int kFormWidth = 205, kFormHeight = 138, kLeft = 387, kTop = 264;

// The characters of the text that CP932 cannot hold, each once in their order, by their code
// points ("U+D55C U+1F600"): CP932 cannot show them themselves.
std::string Unencodable(const QString& text) {
  std::string refused;
  QList<uint> seen;
  for (const uint codePoint : text.toUcs4()) {
    const char32_t c = codePoint;
    const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
    if (plat::EncodeCP932Strict(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
      continue;
    if (seen.contains(codePoint)) continue;
    seen.append(codePoint);
    char name[16];
    std::snprintf(name, sizeof name, "%sU+%04X", refused.empty() ? "" : " ", codePoint);
    refused += name;
  }
  return refused;
}
}  // namespace

TForm6::TForm6() : TEditorDialog(kFormWidth, kFormHeight, "Form6", kLeft, kTop) {
  Form6 = this;
  Edit1 = new plat::TEdit(Client(), 8, 24, 177, 21, "Edit1");
  Button1 = new plat::TButton(Client(), 40, 56, 75, 25, "Button1");
  Button1->OnClick = [this] { Button1Click(); };
}

TForm6::~TForm6() {
  if (Form6 == this) Form6 = nullptr;
}

std::optional<std::string> TForm6::AskText() {
  Decided = false;
  ShowModalAboveTools();
  if (!Decided) return std::nullopt;
  return Edit1->StrictText();
}

void TForm6::Button1Click() {
  if (!Edit1->StrictText()) {
    EditorUi().ShowNotice(SJ("エラー"), SJ("Shift-JISで表せない文字は使えません: ") + Unencodable(Edit1->text()));
    // Back to the text, to mend it.
    activateWindow();
    Edit1->setFocus();
    return;
  }
  Decided = true;
  close();
}

}  // namespace tessary
