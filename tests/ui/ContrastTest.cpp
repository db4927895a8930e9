#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisText.h"
#include "analysis/ChartData.h"
#include "analysis/ui/CChartWnd.h"
#include "app/settings/AppSettings.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Targets.h"
#include "platform/ColorScheme.h"
#include "tests/support/CDrawnTexts.h"
#include "tests/support/DarkPalette.h"
#include "tests/ui/MainViewFixture.h"
#include "ui/edit/CPropertySheetEx.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CWeekStrip.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QAction>
#include <QHash>
#include <QImage>
#include <QToolBar>

#include <set>
#include <string>

namespace {

// A text as drawn: the commonest colour in its box is its background, and the pixel in the box
// that stands out most from that is its ink (anti-aliased edges stand out less).
struct DrawnText {
    QString text;
    QRect box;
    QColor background;
    QColor ink;
    double contrast = 1;
};

DrawnText Measure(const QImage& image, const QString& text, const QRect& box) {
    DrawnText measured{text, box & image.rect(), {}, {}};
    QHash<QRgb, int> counts;
    for (int y = measured.box.top(); y <= measured.box.bottom(); ++y)
        for (int x = measured.box.left(); x <= measured.box.right(); ++x) ++counts[image.pixel(x, y)];
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > most) {
            most = count.value();
            measured.background = QColor(count.key());
        }
    }
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        const double contrast = ContrastRatio(QColor(count.key()), measured.background);
        if (contrast > measured.contrast) {
            measured.contrast = contrast;
            measured.ink = QColor(count.key());
        }
    }
    return measured;
}

// Every text `widget` draws, measured in its own picture.
std::vector<DrawnText> MeasureTexts(QWidget& widget) {
    QApplication::processEvents();
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    CDrawnTexts drawn(widget.size());
    drawn.Render(widget);
    std::vector<DrawnText> measured;
    for (const CDrawnTexts::Text& text : drawn.Texts()) {
        if (!text.text.trimmed().isEmpty())
            measured.push_back(Measure(image, text.text, text.box.toAlignedRect()));
    }
    return measured;
}

std::string Describe(const DrawnText& text) {
    return '"' + text.text.toStdString() + "\" " + text.ink.name().toStdString() + " on " +
           text.background.name().toStdString() + ": " + std::to_string(text.contrast);
}

const char* SchemeName(ColorScheme scheme) {
    return scheme == ColorScheme::Dark ? "dark" : "light";
}

// The application in `scheme`: its own light palette, or a dark desktop's for as long as it lives.
class CSchemeSwitch {
public:
    explicit CSchemeSwitch(ColorScheme scheme) : m_saved(QApplication::palette()) {
        if (scheme == ColorScheme::Dark)
            QApplication::setPalette(DarkPalette());
    }
    ~CSchemeSwitch() { QApplication::setPalette(m_saved); }
    CSchemeSwitch(const CSchemeSwitch&) = delete;
    CSchemeSwitch& operator=(const CSchemeSwitch&) = delete;

private:
    QPalette m_saved;
};

// The scheme's backgrounds are light under the light scheme, dark under the dark one.
void ExpectSchemeBackground(const QColor& background, ColorScheme scheme, const std::string& context) {
    if (scheme == ColorScheme::Dark)
        EXPECT_LT(background.lightness(), 96) << context << ": " << background.name().toStdString();
    else
        EXPECT_GT(background.lightness(), 160) << context << ": " << background.name().toStdString();
}

constexpr ColorScheme kSchemes[] = {ColorScheme::Light, ColorScheme::Dark};

class Contrast : public MainViewFixture {
protected:
    // Eight entries, two of each status, so that every status colour lies on a plain row and on a
    // strip.
    static void AddEntriesOfEachStatus() {
        for (int entry = 0; entry < 8; ++entry)
            AddEntry({.id = entry + 2,
                      .date = QDate(2004, 1, 12).addDays(entry % 3).toString(Qt::ISODate),
                      .minutes = 30 + 15 * entry,
                      .description = QStringLiteral("Weekly planning %1").arg(entry),
                      .status = entry / 2,
                      .category = 2});
        AddNamedItem("Category", 2, "Work", 1);
        AddNamedItem("Category", 3, "Home", 2);
        AddNamedItem("Category", 4, "Garden", 3);
    }
};

// The main window in each working mode that colours its rows, in both schemes: every text of it
// (mode bar, rows, totals) keeps 4.5:1 against what it is drawn on, the rows' texts lie on the
// scheme's backgrounds, the room below the rows is as the plain rows, and the strips show.
TEST_F(Contrast, MainWindowTextsInBothSchemes) {
    AddEntriesOfEachStatus();
    CMainFrame frame;
    frame.show();
    CMainView& view = *frame.View();
    view.SetPeriod(ID_PERIOD_ALL);
    const CRecordListCtrl& list = *view.List();
    const QRect rows(list.viewport()->mapTo(&frame, QPoint(0, 0)), list.viewport()->size());
    for (const ColorScheme scheme : kSchemes) {
        CSchemeSwitch desktop(scheme);
        ASSERT_EQ(SchemeOf(QApplication::palette()), scheme);
        std::set<std::pair<int, bool>> statusesOnStrips;
        for (const int mode : {ID_MODE_TIME_REGISTER, ID_MODE_CATEGORIES, ID_MODE_ANALYSIS}) {
            view.SetAnalysisKind(2);
            view.SetWorkingMode(mode);
            const std::string context =
                std::string(SchemeName(scheme)) + " scheme, mode " + std::to_string(mode);
            std::set<QRgb> rowBackgrounds;
            QColor plainRows;
            for (const DrawnText& text : MeasureTexts(frame)) {
                EXPECT_GE(text.contrast, kMinimumContrast) << context << ": " << Describe(text);
                if (!rows.contains(text.box.center()))
                    continue;
                ExpectSchemeBackground(text.background, scheme, context + ": " + Describe(text));
                const int row = list.indexAt(list.viewport()->mapFrom(&frame, text.box.center())).row();
                rowBackgrounds.insert(text.background.rgb());
                if (row % 2 == 0)
                    plainRows = text.background;
                statusesOnStrips.insert({view.RowStatus(row), row % 2 == 1});
            }
            EXPECT_EQ(rowBackgrounds.size(), 2u) << context << ": plain rows and strips";
            const QImage room = list.viewport()->grab().toImage();
            EXPECT_EQ(room.pixelColor(2, room.height() - 2).name(), plainRows.name())
                << context << ": below the rows";
        }
        EXPECT_EQ(statusesOnStrips.size(), 8u) << SchemeName(scheme);
    }
    frame.close();
}

// The week at a glance in both schemes: its names and times keep 4.5:1 against its paper, which is
// the list's.
TEST_F(Contrast, WeekStripTextsInBothSchemes) {
    AddEntriesOfEachStatus();
    CMainFrame frame;
    frame.show();
    CMainView& view = *frame.View();
    view.RefreshList(WorkingMode::TimeRegister);
    for (const ColorScheme scheme : kSchemes) {
        CSchemeSwitch desktop(scheme);
        const std::vector<DrawnText> texts = MeasureTexts(*view.WeekStrip());
        EXPECT_EQ(texts.size(), 14u) << SchemeName(scheme);
        for (const DrawnText& text : texts) {
            EXPECT_GE(text.contrast, kMinimumContrast) << SchemeName(scheme) << ": " << Describe(text);
            ExpectSchemeBackground(text.background, scheme, SchemeName(scheme) + (": " + Describe(text)));
        }
    }
    frame.close();
}

// The chart window of twenty roles, as pie, bars and legends, in both schemes: every label and
// legend (each of the twenty entry colours) and the title keep 4.5:1 against what they are drawn
// on, and the chart's paper follows the scheme.
TEST_F(Contrast, ChartLabelsAndLegendsInBothSchemes) {
    const uint8_t savedMax = AppSettings.maxGraphItems;
    AppSettings.maxGraphItems = 20;
    std::vector<AnalysisRow> roles;
    for (int i = 0; i < 20; ++i) {
        AnalysisRow row;
        row.name = QStringLiteral("Role %1").arg(i + 1);
        row.figure = MinutesFigure(600 - 25 * i);
        roles.push_back(row);
    }
    CChartWnd window;
    ASSERT_TRUE(FillChartSeries(0, roles, window.Chart()));
    window.SetTitle(AnalysisChartTitle(0));
    window.show();
    const QRect paper = window.LogicalTransform().mapRect(QRect(5, 35, 230, 230));
    for (const ColorScheme scheme : kSchemes) {
        CSchemeSwitch desktop(scheme);
        for (const char* view : {"Pie", "Bar", "Legends"}) {
            if (view == std::string("Pie"))
                window.OnPie();
            else if (view == std::string("Bar"))
                window.OnBar();
            else
                window.OnLegends();
            const std::string context = std::string(SchemeName(scheme)) + " scheme, " + view;
            int onPaper = 0;
            for (const DrawnText& text : MeasureTexts(*window.Canvas())) {
                EXPECT_GE(text.contrast, kMinimumContrast) << context << ": " << Describe(text);
                if (!paper.contains(text.box))
                    continue;
                ++onPaper;
                ExpectSchemeBackground(text.background, scheme, context + ": " + Describe(text));
            }
            EXPECT_GE(onPaper, view == std::string("Legends") ? 20 : 5) << context;
        }
    }
    window.close();
    AppSettings.maxGraphItems = savedMax;
}

// The time-entry sheet's Split button, whose picture is the word in blue, reads in both schemes.
TEST_F(Contrast, SplitPictureInBothSchemes) {
    CPropertySheetEx sheet(QStringLiteral("Edit"));
    sheet.show();
    QWidget* button = sheet.CommandBar()->widgetForAction(sheet.findChild<QAction*>("split"));
    for (const ColorScheme scheme : kSchemes) {
        CSchemeSwitch desktop(scheme);
        QApplication::processEvents();
        const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const DrawnText split = Measure(image, QStringLiteral("Split"), image.rect());
        EXPECT_GE(split.contrast, kMinimumContrast) << SchemeName(scheme) << ": " << Describe(split);
        ExpectSchemeBackground(split.background, scheme, SchemeName(scheme));
    }
    sheet.close();
}

}  // namespace

// The targets met and behind, on plain rows and strips, in both schemes: every text keeps 4.5:1
// against what it is drawn on.
TEST_F(Contrast, TargetColoursInBothSchemes) {
    for (int role = 2; role <= 5; ++role) {
        AddNamedItem("Role", role, QStringLiteral("Role %1").arg(role), role);
        AddEntry({.id = role, .date = "2004-01-12", .minutes = 60});
        AddRoleLink(role, role, role);
        CAdoRecordset rs(AppDatabase);
        // Two met, two behind, alternating with the strips.
        ASSERT_TRUE(WriteTarget(rs, "Role", role, Target{role % 4 < 2 ? 1 : 5, TargetPer::Week}));
    }
    CMainFrame frame;
    frame.show();
    CMainView& view = *frame.View();
    view.SetAnalysisKind(22);
    for (const ColorScheme scheme : kSchemes) {
        CSchemeSwitch desktop(scheme);
        view.SetWorkingMode(ID_MODE_ANALYSIS);
        std::set<std::pair<int, bool>> coloured;
        const CRecordListCtrl& list = *view.List();
        for (const DrawnText& text : MeasureTexts(frame)) {
            EXPECT_GE(text.contrast, kMinimumContrast) << SchemeName(scheme) << ": " << Describe(text);
            const QPoint at = list.viewport()->mapFrom(&frame, text.box.center());
            const int row = list.indexAt(at).row();
            if (list.viewport()->rect().contains(at) && row >= 0)
                coloured.insert({view.RowStatus(row), row % 2 == 1});
        }
        EXPECT_TRUE(coloured.count({3, false}) && coloured.count({3, true}) && coloured.count({4, false}) &&
                    coloured.count({4, true}))
            << SchemeName(scheme);
    }
    frame.close();
}
