#include <gtest/gtest.h>
#include "fiscal/modCasaMarcat.h"
#include "testsupport/mediutest.h"

using namespace modCasaMarcat;
TEST(LiniiBon, Provizoriu) { EXPECT_EQ(casa("PARTNER"), Casa::Partner); }
