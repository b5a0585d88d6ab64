#include <QApplication>

#include <gtest/gtest.h>

// Widget tests need one application object for the whole run. They run
// offscreen unless told otherwise, so that a plain shell without a display can
// list and run them as well as CTest does; a platform the environment names
// (xcb, to watch a test) is kept. Their fonts are always those of the tests'
// own font configuration: a line's height, which font supplies a letter and
// whether an italic has it must not follow the fonts a machine has installed.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", FIVARO_TEST_FONTS);
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
