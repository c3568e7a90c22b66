// SPDX-License-Identifier: GPL-3.0-or-later
// The command buttons' look and focus policy, and the pause button's glyph.
#include "mainwin/speed_button.h"

#include <QPainter>
#include <QPixmap>

SpeedButton::SpeedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

QIcon pauseGlyph(const Zoom& zoom, double deviceRatio) {
    // The bars' edges land on the glyph's own device pixels by the zoom's rule.
    const Zoom device{zoom.at(20) * deviceRatio / 20};
    QPixmap glyph(device.at(20), device.at(20));
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.fillRect(device.box({2, 1, 6, 18}), Qt::black);  // columns 2-7, rows 1-18
    painter.fillRect(device.box({12, 1, 6, 18}), Qt::black);  // columns 12-17
    painter.end();
    glyph.setDevicePixelRatio(deviceRatio);
    QIcon icon(glyph);
    icon.addPixmap(glyph, QIcon::Disabled);
    return icon;
}
