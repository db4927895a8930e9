#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>

// An icon whose pictures are made only when it is first drawn or measured. For icons of Qt's own
// that most runs never show, whose loading would otherwise cost the start.
class CDeferredIconEngine : public QIconEngine {
public:
    explicit CDeferredIconEngine(std::function<QIcon()> load);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    // Not null without loading: the icons deferred here always have pictures.
    bool isNull() override { return false; }
    QIconEngine* clone() const override;

private:
    const QIcon& Icon();

    std::function<QIcon()> m_load;
    QIcon m_icon;
    bool m_loaded = false;
};
