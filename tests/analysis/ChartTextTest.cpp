#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisText.h"
#include "analysis/ChartData.h"
#include "analysis/ui/CChartWnd.h"
#include "app/settings/AppSettings.h"
#include "tests/support/CDrawnTexts.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The chart window of a role analysis whose MaxGraphItems is `entries`, with a few more roles than
// it charts: long and short names, a few large shares and many small ones, "Others" at the end.
void FillChart(CChartWnd& window, int entries) {
    AppSettings.maxGraphItems = uint8_t(entries);
    std::vector<AnalysisRow> rows;
    for (int i = 0; i < entries + 3; ++i) {
        AnalysisRow row;
        row.name = i % 3 == 0 ? QStringLiteral("Quarterly planning with the regional sales team %1").arg(i)
                              : QStringLiteral("Role %1").arg(i);
        row.figure = MinutesFigure(i < 3 ? 60000 / (i + 1) : 90 + 7 * (entries - i));
        rows.push_back(row);
    }
    ASSERT_TRUE(FillChartSeries(0, rows, window.Chart()));
    // The longest of the chart titles.
    window.SetTitle(AnalysisChartTitle(8));
}

// The texts drawn on the window's canvas, in the canvas's pixels.
std::vector<CDrawnTexts::Text> DrawnTexts(CChartWnd& window) {
    QApplication::processEvents();
    CDrawnTexts drawn(window.Canvas()->size());
    drawn.Render(*window.Canvas());
    return drawn.Texts();
}

// Two texts closer side by side than two pixels read as one; a quarter pixel of anti-aliasing
// above and below does not count.
bool Overlap(const QRectF& a, const QRectF& b) {
    return a.adjusted(-1, 0.25, 1, -0.25).intersects(b.adjusted(-1, 0.25, 1, -0.25));
}

class ChartTexts : public ::testing::Test {
protected:
    void SetUp() override { m_savedMax = AppSettings.maxGraphItems; }
    void TearDown() override { AppSettings.maxGraphItems = m_savedMax; }
    uint8_t m_savedMax = 0;
};

}  // namespace

// Every text of the window whole on the canvas, the title on its band, the labels and legend lines
// clear of each other, and each entry still named by its legend.
TEST_F(ChartTexts, NoTextOverlapsAnotherOrLeavesTheWindow) {
    const QString ellipsis(QChar(0x2026));
    for (const int entries : {1, 9, 20, 25}) {
        for (const QSize size : {QSize(), QSize(480, 560)}) {
            CChartWnd window;
            FillChart(window, entries);
            window.show();
            if (size.isValid())
                window.resize(size);
            for (const char* view : {"Pie", "Bar", "Legends"}) {
                if (view == std::string("Pie"))
                    window.OnPie();
                else if (view == std::string("Bar"))
                    window.OnBar();
                else
                    window.OnLegends();
                const std::string context = std::to_string(entries) + " entries, " + view + " at " +
                                            std::to_string(window.width()) + " wide";
                const std::vector<CDrawnTexts::Text> texts = DrawnTexts(window);
                ASSERT_FALSE(texts.empty()) << context;
                EXPECT_EQ(texts[0].text, window.BandText()) << context;
                const QRectF canvas(QPointF(0, 0), QSizeF(window.Canvas()->size()));
                for (size_t i = 0; i < texts.size(); ++i) {
                    EXPECT_TRUE(canvas.contains(texts[i].box))
                        << context << ": " << texts[i].text.toStdString();
                    for (size_t j = i + 1; j < texts.size(); ++j)
                        EXPECT_FALSE(Overlap(texts[i].box, texts[j].box))
                            << context << ": " << texts[i].text.toStdString() << " on "
                            << texts[j].text.toStdString();
                }
                if (view != std::string("Legends"))
                    continue;
                const int count = window.Chart().EntryCount();
                EXPECT_EQ(count, entries) << context;
                for (int entry = 0; entry < count; ++entry) {
                    const QString name = window.Chart().Labels()[size_t(entry)];
                    EXPECT_TRUE(std::any_of(texts.begin() + 1, texts.end(),
                                            [&](const CDrawnTexts::Text& t) {
                                                const QString shown =
                                                    QString(t.text).remove(ellipsis).trimmed();
                                                return !shown.isEmpty() && name.startsWith(shown);
                                            }))
                        << context << ": no legend names " << name.toStdString();
                }
            }
            window.close();
        }
    }
}
