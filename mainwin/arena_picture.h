// SPDX-License-Identifier: GPL-3.0-or-later
// The arena picture of the main window: shows the image the arena canvas keeps.
#pragma once

#include <QWidget>

#include <functional>

#include "draw/qt_canvas.h"

class ArenaPicture final : public QWidget {
public:
    explicit ArenaPicture(QWidget* parent);

    Canvas& canvas() { return canvas_; }
    const QImage& image() const { return canvas_.image(); }
    // Something was drawn: show what changed. The picture stays blank until the first drawing.
    void drawn();
    // How to draw the arena again, once its picture has been remade for a screen of another scale.
    void setRedraw(std::function<void(Canvas&)> redraw) { redraw_ = std::move(redraw); }
    // The picture zoomed to this size, drawn at the screen's ratio times the zoom.
    void setZoom(double zoom, QSize size);
    double zoom() const { return zoom_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QtCanvas canvas_;
    std::function<void(Canvas&)> redraw_;
    bool everDrawn_ = false;
    double zoom_ = 1;
};
