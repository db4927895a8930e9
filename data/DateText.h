#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>

// Writes a date in a picture of the handheld's date-picture syntax (d, M, y, w, q, g, h, H, m, s, t
// runs; text between apostrophes copied as it stands). Names and AM/PM designators come from QLocale().
// One object that writes many dates keeps the names it looked up until the default locale changes.
class DateText {
public:
    DateText() = default;

    // A valid value is taken and marks the date as set; an invalid one keeps the previous date
    // and clears the mark.
    void SetDate(const QDateTime& value);
    // The day alone, at midnight. Kept apart from QDateTime: in a time zone whose summer time
    // starts at midnight that local midnight does not exist and its QDateTime is invalid.
    void SetDate(const QDate& value);
    bool HasDate() const { return m_hasDate; }

    // The date in `picture`; an empty picture gives an empty text. Unknown run lengths give "???".
    QString Format(const QString& picture);

    // The letters that make fields: d, M, y, w, q, g, h, H, m, s, t.
    static bool IsPictureLetter(QChar c);

private:
    // Appends one run of `length` times `letter`.
    void AppendRun(QString& out, QChar letter, int length);
    // The locale's name of a day (1-7) or month (1-12), long or short, looked up once.
    const QString& Name(bool month, int index, bool longForm);

    QLocale m_namesLocale;
    std::array<QString, 2 * (12 + 7)> m_names;  // [longForm][month ? 0-11 : 12-18]

    QDate m_date = QDate(1899, 12, 30);
    QTime m_time = QTime(0, 0);
    bool m_hasDate = false;
};
