#include "editor/rules/Endings.h"

namespace tessary {

void RadioGroup1Click() {}  // built with the endings

} // namespace tessary
