#include "ui/main/CWeekStrip.h"

#include "analysis/AnalysisText.h"
#include "platform/ColorScheme.h"
#include "ui/main/CTimeEntryRows.h"
#include "ui/main/list/CRecordListCtrl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kFontPixels = 10;
constexpr int kDays = 7;
// Around the texts of a day, and the bar between its name and its time.
constexpr int kMargin = 2;
constexpr int kGap = 1;
constexpr int kBarHeight = 3;
// The widest time a day shows whole at the least width: a full day.
const QString kWidestTime = QStringLiteral("24:00");

// The lines between the days and under them: a fifth of the way from the paper to the ink.
QColor RuleColor(const QColor& paper, const QColor& ink) {
    const auto between = [](int from, int to) { return from + (to - from) / 5; };
    return QColor(between(paper.red(), ink.red()), between(paper.green(), ink.green()),
                  between(paper.blue(), ink.blue()));
}

// A screen reader finds a list of the days, the current one told in the description.
QAccessibleInterface* AccessibleStrip(const QString& className, QObject* object) {
    return className == QLatin1String("CWeekStrip") && object->isWidgetType()
               ? new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::List)
               : nullptr;
}

}  // namespace

CWeekStrip::CWeekStrip(const CRecordListCtrl& list, QWidget* parent) : QWidget(parent), m_list(list) {
    // Before the name is given: giving it makes the interface, which is then kept.
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(&AccessibleStrip);
        return true;
    }();
    setObjectName(QStringLiteral("weekStrip"));
    setAccessibleName(tr("Week at a glance"));
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab; a click chooses a day and leaves the focus in the list.
    setFocusPolicy(Qt::TabFocus);
    QFont small = font();
    small.setPixelSize(kFontPixels);
    setFont(small);
}

void CWeekStrip::Show(const CTimeEntryRows& rows, const QDate& today) {
    const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
    const int day = int(sunday.daysTo(today));
    // The day the keys act on stays where it was while today stays.
    if (sunday != m_sunday || day != m_today)
        m_current = day;
    m_sunday = sunday;
    m_today = day;
    m_minutes = rows.WeekMinutes(sunday);
    SetCurrent(m_current);
}

QString CWeekStrip::DayName(int day) const {
    return QLocale().dayName(m_sunday.addDays(day).dayOfWeek(), QLocale::ShortFormat);
}

int CWeekStrip::NameWidth() const {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics names(bold);
    int widest = 0;
    for (int day = 0; day < kDays; ++day) widest = std::max(widest, names.horizontalAdvance(DayName(day)));
    return widest;
}

int CWeekStrip::TimeWidth() const {
    int widest = fontMetrics().horizontalAdvance(kWidestTime);
    for (const qint64 minutes : m_minutes)
        widest = std::max(widest, fontMetrics().horizontalAdvance(HoursAndMinutes(minutes)));
    return widest;
}

QSize CWeekStrip::minimumSizeHint() const {
    return QSize(kDays * (std::max(NameWidth(), TimeWidth()) + 2 * kMargin), HeightFor(0));
}

bool CWeekStrip::OneLine(int width) const {
    return width / kDays >= NameWidth() + TimeWidth() + 4 * kMargin;
}

// The texts' lines, the bar, a margin at the top and the bottom and one between the parts.
int CWeekStrip::HeightFor(int width) const {
    const int lines = OneLine(width) ? 1 : 2;
    return 2 * kMargin + lines * fontMetrics().height() + lines * kGap + kBarHeight;
}

QRect CWeekStrip::DayRect(int day) const {
    const int left = width() * day / kDays;
    return QRect(left, 0, width() * (day + 1) / kDays - left, height() - 1);
}

void CWeekStrip::SetCurrent(int day) {
    m_current = std::clamp(day, 0, kDays - 1);
    const QDate date = CurrentDay();
    setAccessibleDescription(tr("%1: %2").arg(QLocale().toString(date, QLocale::LongFormat),
                                              HoursAndMinutes(m_minutes[size_t(m_current)])));
    update();
}

void CWeekStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor paper = m_list.BackgroundColor(0);
    painter.fillRect(rect(), paper);
    painter.setPen(RuleColor(paper, m_list.TextColor(0)));
    painter.drawLine(0, height() - 1, width(), height() - 1);
    for (int day = 1; day < kDays; ++day) {
        const int left = DayRect(day).left();
        painter.drawLine(left, kMargin, left, height() - 1 - kMargin);
    }
    const qint64 fullest = std::max<qint64>(1, *std::max_element(m_minutes.begin(), m_minutes.end()));
    const bool oneLine = OneLine(width());
    for (int day = 0; day < kDays; ++day) PaintDay(painter, day, fullest, oneLine);
}

// The name, the bar and the time; today framed and its name bold, the focus's day in a dotted frame.
void CWeekStrip::PaintDay(QPainter& painter, int day, qint64 fullest, bool oneLine) const {
    const QColor paper = m_list.BackgroundColor(0);
    const QColor ink = m_list.TextColor(0);
    const QColor accent = ReadableColor(palette().color(QPalette::Highlight), paper);
    const QRect cell = DayRect(day);
    const QRect inside = cell.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const int line = fontMetrics().height();
    const QRect top(inside.left(), inside.top(), inside.width(), line);
    const int barTop = top.bottom() + 1 + kGap;
    QFont name = font();
    name.setBold(day == m_today);
    painter.setFont(name);
    painter.setPen(ink);
    painter.drawText(top, oneLine ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter, DayName(day));
    painter.setFont(font());
    painter.drawText(oneLine ? top : QRect(inside.left(), barTop + kBarHeight + kGap, inside.width(), line),
                     oneLine ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter,
                     HoursAndMinutes(m_minutes[size_t(day)]));
    const qint64 minutes = std::max<qint64>(0, m_minutes[size_t(day)]);
    const int bar = minutes > 0 ? std::max(1, int(inside.width() * minutes / fullest)) : 0;
    painter.fillRect(QRect(inside.left(), barTop, bar, kBarHeight), accent);
    if (day == m_today) {
        painter.setPen(accent);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    if (day == m_current && hasFocus()) {
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
    }
}

void CWeekStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || width() <= 0)
        return QWidget::mousePressEvent(event);
    SetCurrent(int(event->position().x()) * kDays / width());
    emit DayChosen(CurrentDay());
}

void CWeekStrip::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            SetCurrent(m_current - 1);
            break;
        case Qt::Key_Right:
            SetCurrent(m_current + 1);
            break;
        case Qt::Key_Home:
            SetCurrent(0);
            break;
        case Qt::Key_End:
            SetCurrent(kDays - 1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            emit DayChosen(CurrentDay());
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}
