/*
 * Joins file name, reason and sentence into notice texts, echoing the file line to standard error.
 */
#include "model/Refusal.h"

#include "platform/core/Text.h"

std::string RefusalLine(std::string_view cp932File, std::string_view reason) {
  std::string line(cp932File);
  line += SJ("：");
  line += reason;
  return line;
}

std::string FileNoticeText(std::string_view cp932Sentence, std::string_view cp932File, std::string_view reason) {
  const std::string line = RefusalLine(cp932File, reason);
  plat::PrintErrorLine(line);
  std::string text(cp932Sentence);
  // The break is a lone carriage return, without a line feed.
  text += "\r";
  text += line;
  return text;
}
