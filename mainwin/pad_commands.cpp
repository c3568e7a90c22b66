// SPDX-License-Identifier: GPL-3.0-or-later
// Which window a pad's button is for, and what it does there.
#include "mainwin/pad_commands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <algorithm>

#include "mainwin/high_score_pad.h"
#include "platform/error_report.h"

namespace {

// PadDirections holds left, up, right, down in that order, so up is at 1 and down at 3.
constexpr std::size_t upIndex = 1;
constexpr std::size_t downIndex = 3;

bool contains(const std::vector<PadButton>& buttons, PadButton button) {
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

// South answers a message as Enter does, East as Esc does.
void answerMessage(QMessageBox& box, PadButton button) {
    QAbstractButton* answer = nullptr;
    // A button with no command falls back to steer, which neither case takes, so it clicks
    // nothing.
    switch (commandOfButton(button).value_or(Command::steer)) {
    case Command::confirm: answer = box.defaultButton(); break;
    case Command::close: answer = box.escapeButton(); break;
    default: break;
    }
    // The box may have no default or no escape button; then the press does nothing.
    if (answer != nullptr) {
        answer->click();
    }
}

}  // namespace

PadCommands::PadCommands(QWidget& window, std::function<void(Command)> runInWindow)
    : QObject(&window), window_(window), runInWindow_(std::move(runInWindow)) {
    // Single-shot: each step restarts it, the first after firstRepeatMs (400 ms), then every
    // repeatMs (125 ms).
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, &PadCommands::repeatStep);
}

void PadCommands::read(const std::vector<PadButton>& pressed, const PadDirections& held) {
    std::vector<PadButton> presses = pressed;
    for (const auto& [index, button] : {std::pair{upIndex, PadButton::up},
                                        std::pair{downIndex, PadButton::down}}) {
        // A direction held now but not at the last read becomes one press, unless the D-pad's own
        // press of it is already in the list, so a hold steps once and a D-pad press is not
        // doubled.
        if (held[index] && !held_[index] && !contains(presses, button)) {
            presses.push_back(button);
        }
    }
    // Saved before the queued handling runs, so handle sees the current hold when deciding to
    // repeat.
    held_ = held;
    // Letting go of the repeating direction stops the repeat at once, even on a read with no
    // presses.
    if (repeating_ && !held_[*repeating_ == PadButton::up ? upIndex : downIndex]) {
        repeating_.reset();
        repeat_.stop();
    }
    if (presses.empty()) {
        return;
    }
    // Queued, so the presses run from the event loop after this read returns; the list is copied
    // into the lambda because it runs later.
    QMetaObject::invokeMethod(
        this,
        [this, presses] {
            for (const PadButton button : presses) {
                handle(button);
            }
        },
        Qt::QueuedConnection);
}

void PadCommands::handle(PadButton button) {
    QWidget* modal = QApplication::activeModalWidget();
    // With no modal window up, the command goes to the main window.
    if (modal == nullptr) {
        if (const std::optional<Command> command = commandOfButton(button)) {
            guarded(&window_, [this, command] { runInWindow_(*command); });
        }
        return;
    }
    if (auto* dialog = qobject_cast<TFrmhigh*>(modal)) {
        pressInHighScoreDialog(*dialog, button);
        const std::size_t index = button == PadButton::up ? upIndex : downIndex;
        // The repeat starts only if the direction is still held when the queued press is handled,
        // so a quick tap steps once; index matters only for up and down.
        if ((button == PadButton::up || button == PadButton::down) && held_[index]) {
            repeating_ = button;
            repeat_.start(firstRepeatMs);
        }
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        answerMessage(*box, button);
    }
}

void PadCommands::repeatStep() {
    auto* dialog = qobject_cast<TFrmhigh*>(QApplication::activeModalWidget());
    // The repeat ends if the dialog is no longer the active modal window, for instance closed or
    // under a message; the timer is then not restarted.
    if (!repeating_ || dialog == nullptr) {
        repeating_.reset();
        return;
    }
    pressInHighScoreDialog(*dialog, *repeating_);
    // Every later step comes at the faster pace.
    repeat_.start(repeatMs);
}
