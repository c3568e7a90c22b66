// SPDX-License-Identifier: GPL-3.0-or-later
// Running a widget test's scripted answers to the modal boxes and dialogs it opens.
#include "tests/support/modal_script.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

ModalScript::ModalScript() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalScript::poll);
    timer_.start();
}

ModalScript::~ModalScript() {
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " scripted modal steps never ran";
}

ModalScript& ModalScript::then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

ModalScript& ModalScript::thenAnswerMessage() {
    return then([this](QWidget* modal) {
        record(modal);
        answer(modal);
    });
}

void ModalScript::answer(QWidget* modal) {
    QTest::keyClick(modal, Qt::Key_Return);
}

void ModalScript::record(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        ADD_FAILURE() << "expected a message box, got " << modal->metaObject()->className();
        return;
    }
    seen_.push_back({box->windowTitle(), box->text(), box->icon()});
}

namespace {
std::vector<QPointer<QWidget>> openModalWindows() {
    std::vector<QPointer<QWidget>> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->isModal()) {
            open.emplace_back(w);
        }
    }
    return open;
}
}  // namespace

bool ModalScript::mayStartFor(QWidget* modal) const {
    if (running_.empty()) {
        return true;
    }
    for (const QPointer<QWidget>& w : running_.back()) {
        if (w == modal) {
            return false;
        }
    }
    return true;
}

void ModalScript::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || (!handled_.isNull() && handled_ == modal) || !mayStartFor(modal)) {
        idlePolls_ = 0;
        return;
    }
    if (steps_.empty()) {
        // Nothing scripted for this window: fail, and close it rather than hang the test.
        if (++idlePolls_ > 100) {
            ADD_FAILURE() << "unexpected modal window " << modal->metaObject()->className() << " "
                          << modal->windowTitle().toStdString();
            handled_ = modal;
            modal->hide();
        }
        return;
    }
    handled_ = modal;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    // Run the step from its own event, so this poll returns and keeps watching while the step
    // itself may open a nested modal window.
    QPointer<QWidget> target = modal;
    QTimer::singleShot(0, this, [this, step = std::move(step), target] {
        if (!target.isNull()) {
            running_.push_back(openModalWindows());
            step(target);
            running_.pop_back();
        }
    });
}
