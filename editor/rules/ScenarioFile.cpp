#include "editor/rules/ScenarioFile.h"

namespace tessary {

void PackScenario() {}       // built with the file commands
void UnpackScenario() {}     // built with the file commands
void UnpackOldScenario() {}  // built with the file commands
void K5Click() {}            // built with the file commands
void K6Click() {}            // built with the file commands
void Button2Click() {}       // built with the file commands

} // namespace tessary
