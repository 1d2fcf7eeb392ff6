#include "model/Refusal.h"

#include "platform/core/Text.h"

std::string RefusalLine(std::string_view cp932File, std::string_view reason) {
  std::string line(cp932File);
  line += SJ("：");
  line += reason;
  return line;
}
