#include "world/lists.h"
