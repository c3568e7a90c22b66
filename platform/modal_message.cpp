// SPDX-License-Identifier: GPL-3.0-or-later
// The modal notice and error boxes: owned by the main window, shown in the screen's middle.
#include "platform/modal_message.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "platform/app_title.h"
#include "platform/zoom.h"

namespace {

// A box that belongs to its owner's window, yet comes up in the middle of the screen as the
// game's notices always have, not over the middle of its owner.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // The zoom of the window that opens the box, which the box is shown at.
    void setZoom(const Zoom& zoom) {
        zoom_ = zoom;
        zoomLaidOutWindow(this, zoom);
    }

protected:
    bool event(QEvent* event) override {
        // QMessageBox wraps the text again on every layout request; lines kept whole stay so.
        if (event->type() == QEvent::LayoutRequest && linesKeptWhole_) {
            return QDialog::event(event);
        }
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible()) {
            keepLinesWhole();
        }
        return handled;
    }

    // A font change wraps it again too, as when the box comes up on a screen of another ratio.
    void changeEvent(QEvent* event) override {
        QMessageBox::changeEvent(event);
        if (isVisible()) {
            keepLinesWhole();
        }
    }

    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // settles the box's size and places it over its owner
        if (!event->spontaneous()) {
            keepLinesWhole();
            moveToScreenCentre();
        }
    }

private:
    // Qt wraps a text wider than 500 pixels whatever its font, so zoomed in full screen even a
    // short notice would break its lines. Zoomed, they stay whole while the box fits the screen.
    void keepLinesWhole() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QScreen* screen = this->screen();
        if (zoom_.factor == 1 || label == nullptr || !label->wordWrap() || screen == nullptr) {
            return;
        }
        label->setWordWrap(false);
        layout()->activate();
        const QSize whole = layout()->totalMinimumSize();
        if (whole.width() <= screen->availableGeometry().width()) {
            linesKeptWhole_ = true;
            setFixedSize(whole);
        } else {
            label->setWordWrap(true);
        }
    }

    Zoom zoom_;
    bool linesKeptWhole_ = false;

    void moveToScreenCentre() {
        const QWidget* owner = parentWidget();
        const QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
        if (screen == nullptr) {
            return;
        }
        // The box has no frame yet; the owner's frame is the best guess of the one it will get.
        QSize outer = size();
        if (owner != nullptr) {
            outer += owner->frameGeometry().size() - owner->geometry().size();
        }
        const QPoint centre = screen->availableGeometry().center();
        move(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2);
    }
};

// A hidden window, such as the dialog before it is shown, cannot keep a box above it: its own
// opener does.
QWidget* shownWindowOf(QWidget* parent) {
    QWidget* window = parent != nullptr ? parent->window() : nullptr;
    while (window != nullptr && !window->isVisible()) {
        window = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
    }
    return window;
}

void showModalBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    CentredBox box(icon, applicationTitle(), text, QMessageBox::NoButton, shownWindowOf(parent));
    box.setTextFormat(Qt::PlainText);  // names come from files: never read them as markup
    QPushButton* ok =
        box.addButton(QCoreApplication::translate("ModalMessage", "OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);  // blocks every window of the game
    box.setZoom(zoomOf(parent));  // as large as the full-screen window opening it
    box.exec();
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    showModalBox(parent, QMessageBox::NoIcon, lines);
}

void showErrorReport(QWidget* parent, const QString& errorText) {
    showModalBox(parent, QMessageBox::Critical, withFullStop(errorText));
}

QString withFullStop(const QString& text) {
    if (text.isEmpty() || text.back() <= QChar('.')) {
        return text;
    }
    return text + QChar('.');
}
