#include <gtest/gtest.h>

#include <QCoreApplication>

// The tests of the floors below the screens run in a QCoreApplication: timers and the event loop
// behave as in the client, and nothing there needs a window.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
