#include <vector>
#include "../../foundation/GameConst.h"
#include "generated/Key.h"
#include "screens/farm/FarmArt.h"
