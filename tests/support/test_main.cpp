#include <QApplication>
#include <gtest/gtest.h>

// Widget tests need an application object; CTest runs them on the offscreen platform.
int main(int argc, char** argv)
{
    // CTest sets the offscreen platform for the runs; test discovery runs the
    // program without that environment, so default to it here as well.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("brenvoke-tests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
