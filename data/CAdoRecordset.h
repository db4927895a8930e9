#pragma once

#include "data/DateText.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

struct sqlite3_stmt;
class CAdoConnection;

// Runs one SQL statement at a time on a connection and walks its rows forward. Every column
// value comes back as text: NULL reads as "Empty", a column past the last reads as "0", and a
// DATE column reads in the user's short-date form. `#date#` literals outside quotes are turned
// into the stored form before the statement runs; user text goes in as bound `?` parameters.
class CAdoRecordset {
public:
    explicit CAdoRecordset(CAdoConnection& connection);
    ~CAdoRecordset();
    CAdoRecordset(const CAdoRecordset&) = delete;
    CAdoRecordset& operator=(const CAdoRecordset&) = delete;

    // Runs `sql` (SELECT, INSERT or DELETE), closing the previous result first. `params` are
    // bound to the `?` marks in order, as text. Returns the is-open flag.
    bool Open(const QString& sql, const QStringList& params = {});
    // The same with each value bound as its type: an integer, a real, a text, a byte array as a
    // blob, and a null QVariant as NULL.
    bool OpenValues(const QString& sql, const QVariantList& params);
    bool IsOpen() const { return m_open; }
    bool MoveFirst();
    bool MoveNext();
    bool IsEOF() const;
    QString GetFieldText(int index);
    // TextToInt(GetFieldText(index)) without making the text when the value is stored as an
    // integer (long lists read their counts and levels this way).
    int GetFieldInt(int index);
    // TextToInt64(GetFieldText(index)) likewise: identifiers and durations are read this way.
    qint64 GetFieldInt64(int index);
    // GetFieldInt64 of the `count` columns from `first` on, into `values`: a long read of figures
    // takes a row's integers with one call.
    void GetFieldsInt64(int first, int count, qint64* values);
    // A number as it is stored, a real one too (a sum past 64 bits); other values as GetFieldInt64.
    double GetFieldDouble(int index);
    // The day of a column stored as 'YYYY-MM-DD', read from the stored text without its list form
    // (the trends read a day per entry this way); an invalid date for any other value.
    QDate GetFieldDay(int index);
    // The value as it is stored, of its own type (DATE columns too), as OpenValues binds it.
    QVariant GetFieldValue(int index);
    // 0: the store does not know the count of a forward-only result before it is walked.
    int GetRecordCount() const { return 0; }
    bool Close();

    // The store's error code of the last failed Open (0 after a success).
    int LastError() const { return m_lastError; }
    // The rows the last successful INSERT or DELETE added or removed; 0 after any other Open.
    qint64 RowsChanged() const { return m_rowsChanged; }

private:
    bool Step();
    void KeepDateTextsFor(const QString& picture);
    QString DateColumnText(const char* stored, int bytes);

    static constexpr qsizetype kKeptDateTexts = 50000;  // about 137 years of days

    CAdoConnection& m_connection;
    sqlite3_stmt* m_stmt = nullptr;
    QByteArray m_sql;            // the statement's text, to keep it by
    QList<QByteArray> m_writes;  // the tables it writes
    bool m_keepable = false;
    bool m_open = false;
    bool m_hasRow = false;
    bool m_atFirst = false;
    int m_columns = 0;
    int m_lastError = 0;
    qint64 m_rowsChanged = 0;
    std::vector<bool> m_isDate;
    QString m_datePicture;
    QLocale m_datesLocale;
    DateText m_dateFormatter;
    QHash<qint64, QString> m_dateTexts;  // by stored day (YYYYMMDD), in m_datePicture and m_datesLocale
    qint64 m_lastDateKey = -1;
    QString m_lastDateText;
};
