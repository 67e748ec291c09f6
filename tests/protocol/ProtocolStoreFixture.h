#pragma once

#include "tests/support/StoreFixture.h"

// The shared store fixture, for tests in which the store must never fail.
class ProtocolStoreFixture : public StoreFixture
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(fatalCount, 0);
        StoreFixture::TearDown();
    }
};
