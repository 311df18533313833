#include <gtest/gtest.h>
// TODO: tests not written yet
