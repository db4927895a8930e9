#pragma once

#include <QPaintDevice>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QWidget;

// A paint device that keeps only the texts drawn on it, each with the box it covers (its advance
// by the font's ascent and descent, in the device's pixels). A text that a widget elided or that
// runs past the edge of its cell or label shows as such here, whatever the drawing code thought.
class CDrawnTexts : public QPaintDevice {
public:
    struct Text {
        QString text;
        QRectF box;
    };

    explicit CDrawnTexts(const QSize& size);
    ~CDrawnTexts() override;

    // Paints `widget` and its children as they show, its top left at the device's.
    void Render(QWidget& widget);
    const std::vector<Text>& Texts() const { return m_texts; }
    // The texts exactly `text`, in the order drawn.
    std::vector<Text> Find(const QString& text) const;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class CEngine;
    friend class CEngine;

    QSize m_size;
    std::vector<Text> m_texts;
    std::unique_ptr<CEngine> m_engine;
};
