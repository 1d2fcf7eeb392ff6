#include "editor/rules/Settings.h"

namespace tessary {

void SetEditText(int, const std::string&) {}  // built with the settings tab
void ShowScenarioSettings() {}                // built with the settings tab

} // namespace tessary
