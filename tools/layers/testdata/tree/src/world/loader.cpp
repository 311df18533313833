#include "world/loader.h"

#include "text/styles.h"
#include "xml/tag_reader.h"
