#include "world/loader.h"
#include "checker/checks.h"
