#pragma once
// Why a file or a record was refused, in the words both programs show.
#include <string>
#include <string_view>

// One short Japanese phrase (CP932) naming what is wrong, with the slot and the value where there
// is one: "ファイルがありません", "ユニット12の所属(Superior)が範囲外です（200）". Empty when
// nothing was refused.
struct TRefusal {
  std::string Reason;
  bool Refused() const { return !Reason.empty(); }
};

// The line that a notice adds below its sentence, and that standard error repeats:
// "<file>：<reason>" (CP932).
std::string RefusalLine(std::string_view cp932File, std::string_view reason);

// The text of the notice of a file that could not be used: the sentence, then the file and the
// reason on a line of their own (RefusalLine), which is also written to standard error.
std::string FileNoticeText(std::string_view cp932Sentence, std::string_view cp932File, std::string_view reason);
