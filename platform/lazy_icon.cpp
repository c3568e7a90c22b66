// SPDX-License-Identifier: GPL-3.0-or-later
// The icon engine behind lazyIcon: it makes the real icon on first use and hands every request to it.
#include "platform/lazy_icon.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>
#include <utility>

namespace {

class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::function<QIcon()> make)
        : state_(std::make_shared<State>(State{std::move(make), {}})) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Known not to be null without making it: that is the caller's promise.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("veltrix-lazy"); }
    // Copies share one made icon, so it is read at most once.
    QIconEngine* clone() const override { return new LazyIconEngine(state_); }

private:
    struct State {
        std::function<QIcon()> make;
        QIcon made;
    };

    explicit LazyIconEngine(std::shared_ptr<State> state) : state_(std::move(state)) {}

    const QIcon& icon() {
        if (state_->make) {
            state_->made = state_->make();
            state_->make = nullptr;
        }
        return state_->made;
    }

    std::shared_ptr<State> state_;
};

}  // namespace

QIcon lazyIcon(std::function<QIcon()> make) { return QIcon(new LazyIconEngine(std::move(make))); }
