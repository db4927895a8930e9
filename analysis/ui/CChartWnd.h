#pragma once

#include "analysis/CChart.h"
#include "platform/CDialog.h"

#include <QTransform>

class QAction;
class QMenu;
class QMenuBar;

// The window that shows a basic analysis as a pie or a bar chart, a trend as groups of bars or as
// lines, or the legends of its entries.
// Everything below the menu bar is painted: the title band, then the 230 x 230 chart area, whose
// logical pixels are scaled to the window and kept square.
class CChartWnd : public CDialog {
    Q_OBJECT
public:
    explicit CChartWnd(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    QString Title() const { return m_title; }
    CChart& Chart() { return m_chart; }
    int ChartType() const { return m_chartType; }
    bool ShowLegends() const { return m_showLegends; }
    QMenu* PropertiesMenu() const { return m_propertiesMenu; }
    QWidget* Canvas() const { return m_canvas; }

    // The text of the title band: "Legends" while they are shown, else the chart title.
    QString BandText() const;
    // From the chart's logical pixels (a 240 x 270 window) to the canvas.
    QTransform LogicalTransform() const;

    // The handheld window in logical pixels; the canvas never gets smaller.
    static constexpr int kLogicalWidth = 240;
    static constexpr int kLogicalHeight = 270;

    void OnPie();
    void OnBar();
    void OnLine();
    void OnLegends();

protected:
    // A trend's chart opens on its bars and offers lines instead of a pie.
    void OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowChart(int type);
    void UpdateMarks();
    void Redraw();
    void PaintCanvas();

    int m_chartType = CChart::Pie;
    bool m_showLegends = false;
    QString m_title;
    CChart m_chart;
    QWidget* m_canvas;
    QMenuBar* m_menuBar;
    QMenu* m_propertiesMenu;
    QAction* m_pieAction;
    QAction* m_barAction;
    QAction* m_lineAction;
};
