#pragma once
// The endings tab and the chip-picture tab.
namespace tessary {

// The ending chosen in RadioGroup1 into the memo and the ending picture's half.
void RadioGroup1Click();

} // namespace tessary
