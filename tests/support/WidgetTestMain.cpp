#include <gtest/gtest.h>

#include <QApplication>

// Every test of the screens and the client gets a QApplication: widgets, timers and the event loop
// behave as in the client.
// The platform is offscreen unless the caller chose one.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
