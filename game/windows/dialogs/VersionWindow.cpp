/*
 * Builds the version window once, in its constructor: a bevelled panel carries the title, the
 * headings and the credits as labels at fixed positions. Nothing is updated later; showing the
 * window only places it.
 */
#include "game/windows/dialogs/VersionWindow.h"

#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "platform/qt/Fonts.h"

TForm6* Form6 = nullptr;

TForm6::TForm6() {
  Form6 = this;
  // The panel at (0, 0) fills the client area.
  SetFormSize(485, 308, 473, 273);
  SetCaption(SJ("バージョン"));
  SetStayOnTop(true);

  Panel1 = new plat::TPanel(Client(), 0, 0, 473, 273);
  Panel1->SetBevels(plat::TBevel::Lowered, plat::TBevel::Raised);
  QFont font = plat::VclFont(SJ("ＭＳ Ｐゴシック"), 13);
  // Qt passes a parent's font and palette on to child widgets that set none of their own; Label2
  // below sets its own larger italic font.
  Panel1->setFont(font);
  QPalette pal = Panel1->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  Panel1->setPalette(pal);

  Label2 = new plat::TLabel(Panel1, 16, 16);
  QFont title = plat::VclFont(SJ("ＭＳ Ｐ明朝"), 48, true);
  title.setItalic(true);
  Label2->setFont(title);
  Label2->SetCaption("Corvane");

  auto line = [this](int left, int top, const std::string& text) { return new plat::TLabel(Panel1, left, top, text); };
  ProductName = line(32, 80, "Corvane");
  Version = line(32, 96, SJ("Version　0.15"));
  Label3 = line(0, 112, SJ("ゲームデザイン"));
  Label4 = line(0, 128, "BGM");
  Label9 = line(0, 168, SJ("エンディンググラフィック"));

  // text is a reference, yet even a temporary bound in the brace initialisation below lives as
  // long as the array, which covers the loop.
  struct Credit {
    int left, top;
    const std::string& text;
  };
  const Credit credits[] = {
      {96, 112, SJ("Corvane 開発チーム")},
      {160, 80, SJ("Kelvarn ― Corvane プロジェクト")},
      {160, 96, SJ("Copyright (C) Corvane 開発チーム")},
      {96, 128, SJ("Corvane 開発チーム（書き下ろし曲「orvessa」）")},
      {96, 144, SJ("演奏: FluidSynth と General MIDI SoundFont")},
      {136, 184, SJ("Corvane 開発チーム")},
      {136, 208, SJ("絵: Corvane プロジェクトの作画ツールによる描き下ろし")},
  };
  for (const Credit& c : credits) CreditLines.push_back(line(c.left, c.top, c.text));

  // Centred on the main window, 20 pixels lower.
  OnShow = [this] { PlaceCentredOn(plat::Application.MainForm, 20); };
}
