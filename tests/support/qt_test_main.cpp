// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the widget tests: a real QApplication (on the offscreen platform) around GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/app_title.h"

int main(int argc, char** argv) {
    // ctest sets the platform; listing the tests at build time and a run by hand need no
    // screen either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
