/*
 * Builds the shared rank names as CP932 strings during static initialisation.
 */
#include "model/Corps.h"

#include "platform/core/Text.h"

const std::string RankNames[3] = {
    plat::EncodeCP932("部隊"), plat::EncodeCP932("中級司令部"), plat::EncodeCP932("上級司令部")};
