#pragma once

#include <QDate>
#include <QWidget>

#include <array>

class CRecordListCtrl;
class CTimeEntryRows;

// The week at a glance: the seven days of the current week, Sunday to Saturday, each with its name,
// a small bar of its time against the week's fullest day and the time as H:MM, today marked. It
// takes the paper and plain text of the list it stands above and the desktop's highlight for the
// bars and the mark. A click on a day, or Enter or Space on the day the arrow keys move to, asks for
// that day's first entry; a click leaves the focus where it was.
class CWeekStrip : public QWidget {
    Q_OBJECT
public:
    explicit CWeekStrip(const CRecordListCtrl& list, QWidget* parent = nullptr);

    // The week of `today` with the minutes of each of its days among `rows`.
    void Show(const CTimeEntryRows& rows, const QDate& today);

    QDate Sunday() const { return m_sunday; }
    const std::array<qint64, 7>& DayMinutes() const { return m_minutes; }
    // The day the keys act on: today when the week is shown, then where the arrows moved it.
    QDate CurrentDay() const { return m_sunday.addDays(m_current); }

    // As wide as seven days whose widest name and time show whole, one above the other.
    QSize minimumSizeHint() const override;
    // The name and the time side by side with the bar below where `width` has the room for them,
    // else the name above the bar and the time below it.
    bool OneLine(int width) const;
    int HeightFor(int width) const;

signals:
    void DayChosen(const QDate& day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect DayRect(int day) const;
    // The widest name (today's is bold) and the widest time; at least a full day's.
    int NameWidth() const;
    int TimeWidth() const;
    QString DayName(int day) const;
    void SetCurrent(int day);
    void PaintDay(QPainter& painter, int day, qint64 fullest, bool oneLine) const;

    const CRecordListCtrl& m_list;
    QDate m_sunday;
    int m_today = -1;  // the day of the week that is today; -1 before the first Show
    int m_current = 0;
    std::array<qint64, 7> m_minutes{};
};
