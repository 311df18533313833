#include "shell/shell.h"
#include "world/loader.h"
