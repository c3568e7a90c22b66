// A fresh, empty working directory for one test, so score files never leak between tests.
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ScratchDir {
public:
    ScratchDir() : previous_(QDir::currentPath()) {
        EXPECT_TRUE(dir_.isValid());
        QDir::setCurrent(dir_.path());
    }
    ~ScratchDir() { QDir::setCurrent(previous_); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QString previous_;
    QTemporaryDir dir_;
};
