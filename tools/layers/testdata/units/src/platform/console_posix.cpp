#include <unistd.h>

#include "platform/console.h"
