#include "analysis/ui/CChartWnd.h"

#include "analysis/ui/CPainterChartDevice.h"
#include "platform/ColorScheme.h"

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Labels and legends in the handheld's small dialog font, in logical pixels.
constexpr int kChartFontPixels = 11;

}  // namespace

CChartWnd::CChartWnd(QWidget* parent) : CDialog(parent) {
    setObjectName(QStringLiteral("chartWindow"));
    setWindowTitle(tr("Graph options"));

    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("chartMenuBar"));
    m_propertiesMenu = m_menuBar->addMenu(tr("&Properties"));
    m_propertiesMenu->setObjectName(QStringLiteral("propertiesMenu"));
    m_pieAction = m_propertiesMenu->addAction(tr("&Pie"), this, &CChartWnd::OnPie);
    m_pieAction->setCheckable(true);
    m_barAction = m_propertiesMenu->addAction(tr("&Bar"), this, &CChartWnd::OnBar);
    m_barAction->setCheckable(true);
    // A line chart was planned but never drawn for the totals: only a trend has lines.
    m_lineAction = m_propertiesMenu->addAction(tr("L&ine"), this, &CChartWnd::OnLine);
    m_lineAction->setCheckable(true);
    m_lineAction->setEnabled(false);
    m_propertiesMenu->addSeparator();
    m_propertiesMenu->addAction(tr("&Legends"), this, &CChartWnd::OnLegends);

    m_canvas = new QWidget(this);
    m_canvas->setObjectName(QStringLiteral("chartCanvas"));
    m_canvas->setMinimumSize(kLogicalWidth, kLogicalHeight);
    m_canvas->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_canvas);
    UpdateMarks();
}

void CChartWnd::SetTitle(const QString& title) {
    m_title = title;
    // The window widens for a title longer than the handheld's width; the chart stays centred.
    m_canvas->setMinimumWidth(std::max(
        {int(kLogicalWidth), TitleBandWidth(*m_canvas, title), TitleBandWidth(*m_canvas, tr("Legends"))}));
    Redraw();
}

QString CChartWnd::BandText() const {
    return m_showLegends ? tr("Legends") : m_title;
}

void CChartWnd::OnPie() {
    ShowChart(CChart::Pie);
}

void CChartWnd::OnBar() {
    ShowChart(CChart::Bar);
}

void CChartWnd::OnLine() {
    ShowChart(CChart::Line);
}

void CChartWnd::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_chart.IsTrend() && !m_chart.HasTargets())
        return;
    // A trend is shown as bars or lines, the targets as bars against their marks.
    m_pieAction->setEnabled(false);
    m_lineAction->setEnabled(m_chart.IsTrend());
    ShowChart(CChart::Bar);
}

void CChartWnd::OnLegends() {
    m_showLegends = true;
    UpdateMarks();
    Redraw();
}

void CChartWnd::ShowChart(int type) {
    m_showLegends = false;
    m_chartType = type;
    UpdateMarks();
    Redraw();
}

void CChartWnd::Redraw() {
    // The band's text names the drawing, for a screen reader too.
    m_canvas->setAccessibleName(BandText());
    m_canvas->update();
}

// The marks follow the chart type, also while the legends are shown.
void CChartWnd::UpdateMarks() {
    m_pieAction->setChecked(m_chartType == CChart::Pie);
    m_barAction->setChecked(m_chartType == CChart::Bar);
    m_lineAction->setChecked(m_chartType == CChart::Line);
}

QTransform CChartWnd::LogicalTransform() const {
    const qreal scale =
        qMin(qreal(m_canvas->width()) / kLogicalWidth, qreal(m_canvas->height()) / kLogicalHeight);
    QTransform transform;
    transform.translate((m_canvas->width() - kLogicalWidth * scale) / 2, 0);
    transform.scale(scale, scale);
    return transform;
}

bool CChartWnd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_canvas && event->type() == QEvent::Paint) {
        PaintCanvas();
        return true;
    }
    return CDialog::eventFilter(watched, event);
}

void CChartWnd::PaintCanvas() {
    DrawDialogTitle(*m_canvas, BandText());
    QPainter painter(m_canvas);
    painter.setTransform(LogicalTransform());
    QFont font = painter.font();
    font.setPixelSize(kChartFontPixels);
    painter.setFont(font);
    const ChartRect area = m_chart.Area();
    // The entries keep their colours in both schemes; only the paper under them follows the desktop.
    const QColor paper = PaperColor(SchemeOf(m_canvas->palette()));
    painter.fillRect(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top), paper);
    CPainterChartDevice device(painter, paper);
    m_chart.SetDevice(&device);
    const QColor ink = InkColor(m_canvas->palette(), QPalette::WindowText);
    m_chart.SetInk(ChartColor{uint8_t(ink.red()), uint8_t(ink.green()), uint8_t(ink.blue())});
    if (m_showLegends) {
        m_chart.DrawLegends();
    } else {
        painter.setPen(QPen(QColor(153, 0, 255), 1));
        m_chart.Reset();
        m_chart.SetChartType(m_chartType);
        m_chart.Draw();
    }
    m_chart.SetDevice(nullptr);
}
