#include "world/loader.h"
#include "shell/shell.h"
