/*
 * Renders a widget into a device whose paint engine drops shapes and pixmaps and records just the
 * text items, so a test can check what was drawn and where. Render() makes Qt's painter call
 * drawTextItem(), which appends to the list that Texts() and Find() read. Nothing here clears that
 * list, so a second Render() adds to the first.
 */
#include "tests/support/CDrawnTexts.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QScreen>
#include <QTextItem>
#include <QWidget>

class CDrawnTexts::CEngine : public QPaintEngine {
public:
    explicit CEngine(CDrawnTexts& device) : QPaintEngine(AllFeatures), m_device(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& baseline, const QTextItem& item) override {
        // Qt passes the baseline, so the top edge lies one ascent above it: baseline y 20, ascent
        // 12 and descent 3 give a box from y 8 to y 23.
        const QRectF box(baseline.x(), baseline.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        // The box is still in the painter's logical coordinates; the current transform maps it to
        // the device's, so texts of different child widgets can be compared.
        m_device.m_texts.push_back({item.text(), state->transform().mapRect(box)});
    }
    Type type() const override { return User; }

private:
    CDrawnTexts& m_device;
};

CDrawnTexts::CDrawnTexts(const QSize& size) : m_size(size), m_engine(std::make_unique<CEngine>(*this)) {}

CDrawnTexts::~CDrawnTexts() = default;

void CDrawnTexts::Render(QWidget& widget) {
    widget.render(this, QPoint(), QRegion(), QWidget::DrawChildren);
}

std::vector<CDrawnTexts::Text> CDrawnTexts::Find(const QString& text) const {
    std::vector<Text> found;
    for (const Text& drawn : m_texts) {
        if (drawn.text == text)
            found.push_back(drawn);
    }
    return found;
}

QPaintEngine* CDrawnTexts::paintEngine() const {
    return m_engine.get();
}

int CDrawnTexts::metric(PaintDeviceMetric metric) const {
    // The screen's resolution, so fonts measure as they do on it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // An inch is 25.4 mm: 960 pixels at 96 dots per inch give 254 mm.
            return int(m_size.width() * 25.4 / screen->physicalDotsPerInchX());
        case PdmHeightMM:
            return int(m_size.height() * 25.4 / screen->physicalDotsPerInchY());
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return int(screen->logicalDotsPerInchX());
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return int(screen->logicalDotsPerInchY());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
    }
}
