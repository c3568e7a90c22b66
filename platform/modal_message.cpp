#include "platform/modal_message.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/app_title.h"

namespace {

void showModalBox(QMessageBox::Icon icon, const QString& text) {
    // No parent: the box is centred on the screen and blocks every window of the game.
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);  // names come from files: never read them as markup
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

void ShowMessage(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    showModalBox(QMessageBox::NoIcon, lines);
}

void showErrorReport(const QString& errorText) {
    showModalBox(QMessageBox::Critical, withFullStop(errorText));
}

QString withFullStop(const QString& text) {
    if (text.isEmpty() || text.back() <= QChar('.')) {
        return text;
    }
    return text + QChar('.');
}
