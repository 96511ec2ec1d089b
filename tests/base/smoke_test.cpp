#include "base/error_text.h"
#include <gtest/gtest.h>

TEST(ErrorText, NamesTheProcedureThenTheDescription)
{
    EXPECT_EQ(errorIn("GetRegsettings", "Type mismatch"), "Error in GetRegsettings Type mismatch");
    EXPECT_EQ(errorIn("SaveDropped"), "Error in SaveDropped ");
}
