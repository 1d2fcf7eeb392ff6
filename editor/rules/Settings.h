#pragma once
// The settings tab: each value chosen with a picker and stored at once, and the tab filled again
// from the variables after a load.
#include <string>

namespace tessary {

// Sets the text of EditN (1..16) as code does: the edit's change handler runs, if it has one.
void SetEditText(int n, const std::string& text);
// The variables into the settings tab.
void ShowScenarioSettings();

} // namespace tessary
