// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal boxes and dialogs that a widget test opens, one scripted step for each time a
// modal window comes up, so a test can go through a whole modal conversation with real events.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget* modal)>;

    ModalScript();
    ~ModalScript() override;

    // The next modal window to come up runs this step.
    ModalScript& then(Step step);
    // The next modal window must be a message box; it is recorded and answered with Enter.
    ModalScript& thenAnswerMessage();

    // Every message box that came up, in order.
    const std::vector<SeenBox>& seenBoxes() const { return seen_; }
    bool finished() const { return steps_.empty(); }

    // Presses Enter in a message box, as the player would.
    static void answer(QWidget* modal);
    // Records a message box's title, text and icon.
    void record(QWidget* modal);

private:
    void poll();

    // Whether a step may start for this window now: while a step runs, only a window it opened
    // itself may start the next one, not one that was open before it and is active again.
    bool mayStartFor(QWidget* modal) const;

    std::deque<Step> steps_;
    // For each step under way, innermost last: the modal windows open when it started.
    std::vector<std::vector<QPointer<QWidget>>> running_;
    std::vector<SeenBox> seen_;
    QPointer<QWidget> handled_;
    QTimer timer_;
    int idlePolls_ = 0;
};
