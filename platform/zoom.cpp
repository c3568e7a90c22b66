// Zooming the windows a full-screen window opens, and bringing them back to their 1x selves.
#include "platform/zoom.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace {

double openedZoom = 1;
QPointer<QScreen> openedScreen;

// What a widget was at 1x, kept on the widget itself while it is zoomed.
constexpr const char* box1x = "veltrixBox1x";
constexpr const char* font1x = "veltrixFont1x";
constexpr const char* fontPixels1x = "veltrixFontPixels1x";
constexpr const char* iconSize1x = "veltrixIconSize1x";
constexpr const char* zoomShown = "veltrixZoom";

int pixelSizeOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

void remember1x(QWidget* widget) {
    widget->setProperty(box1x, widget->geometry());
    widget->setProperty(font1x, widget->font());
    widget->setProperty(fontPixels1x, pixelSizeOf(widget->font()));
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        widget->setProperty(iconSize1x, button->iconSize());
    }
}

void zoomFixedBoxes(QWidget* widget, const Zoom& zoom) {
    const QFont font = widget->property(font1x).value<QFont>();
    widget->setFont(zoom.factor == 1 ? font
                                     : zoom.font(font, widget->property(fontPixels1x).toInt()));
    widget->setGeometry(zoom.box(widget->property(box1x).toRect()));
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setIconSize(zoom.size(widget->property(iconSize1x).toSize()));
    }
}

// The window's child widgets, all the way down, but no window of their own.
QList<QWidget*> insideOf(QWidget* window) {
    QList<QWidget*> inside;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isWindow()) {
            inside.push_back(child);
        }
    }
    return inside;
}

// Places the window's frame so that the whole window sits in the screen's middle.
void centreOn(QWidget* window, const QScreen* screen) {
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize outer = window->size() + frame;
    const QRect area = screen->geometry();
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}

}  // namespace

double Zoom::toFit(QSize content, QSize area) {
    if (content.isEmpty() || area.isEmpty()) {
        return 1;
    }
    return std::min(static_cast<double>(area.width()) / content.width(),
                    static_cast<double>(area.height()) / content.height());
}

void setOpenedWindowsZoom(double factor, QScreen* screen) {
    openedZoom = screen != nullptr ? factor : 1;
    openedScreen = screen;
}

double openedWindowsZoom() { return openedScreen ? openedZoom : 1; }

void zoomWithOpener(QWidget* window) {
    const double now = window->property(zoomShown).isValid() ? window->property(zoomShown).toDouble()
                                                              : 1;
    const double wanted = openedWindowsZoom();
    if (wanted == now) {
        return;
    }
    const QList<QWidget*> inside = insideOf(window);
    if (now == 1) {
        remember1x(window);
        for (QWidget* widget : inside) {
            remember1x(widget);
        }
    }
    const Zoom zoom{wanted};
    for (QWidget* widget : inside) {
        zoomFixedBoxes(widget, zoom);
    }
    const QRect own = window->property(box1x).toRect();
    window->setFont(window->property(font1x).value<QFont>());
    if (wanted == 1) {
        // Its own size and place, as before it was zoomed.
        window->resize(own.size());
        window->move(window->pos() + own.topLeft() - window->geometry().topLeft());
    } else {
        window->setFont(zoom.font(window->font(), window->property(fontPixels1x).toInt()));
        window->resize(zoom.size(own.size()));
        centreOn(window, openedScreen);
    }
    window->setProperty(zoomShown, wanted);
}

void zoomLaidOutWindow(QWidget* window) {
    const Zoom zoom{openedWindowsZoom()};
    if (zoom.factor == 1) {
        return;
    }
    window->setFont(zoom.font(window->font(), pixelSizeOf(window->font())));
    QList<QLayout*> layouts = window->findChildren<QLayout*>();
    for (QLayout* layout : layouts) {
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(zoom.at(m.left()), zoom.at(m.top()), zoom.at(m.right()),
                                   zoom.at(m.bottom()));
        if (layout->spacing() > 0) {
            layout->setSpacing(zoom.at(layout->spacing()));
        }
    }
    // A notice's sign is drawn again at its zoomed size, from the style, not enlarged.
    if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && !box->iconPixmap().isNull()) {
        const QStyle::StandardPixmap signs[] = {QStyle::SP_MessageBoxInformation,
                                                QStyle::SP_MessageBoxWarning,
                                                QStyle::SP_MessageBoxCritical,
                                                QStyle::SP_MessageBoxQuestion};
        const int kind = static_cast<int>(box->icon());
        if (kind >= 1 && kind <= 4) {
            const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
            box->setIconPixmap(box->style()->standardIcon(signs[kind - 1], nullptr, box)
                                   .pixmap(QSize(zoom.at(side), zoom.at(side)),
                                           box->devicePixelRatioF()));
        }
    }
}
