#pragma once

#include "tests/support/AppFixture.h"

// The shared store fixture, for tests in which the store must never fail.
class ProtocolStoreFixture : public AppFixture
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(fatalCount, 0);
        AppFixture::TearDown();
    }
};
