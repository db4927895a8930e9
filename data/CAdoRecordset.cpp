#include "data/CAdoRecordset.h"

#include "data/CAdoConnection.h"
#include "data/ShortDate.h"
#include "data/SqlHelpers.h"

#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace {

const QString kEmpty = QStringLiteral("Empty");

// Turns every #date# outside quotes into the stored 'YYYY-MM-DD' literal. False when a literal
// cannot be read in the short-date picture, so the statement fails like any bad SQL.
bool TranslateDateLiterals(const QString& sql, const QString& picture, QString& out) {
    out.clear();
    out.reserve(sql.size());
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            out += c;
            continue;
        }
        if (c != u'#') {
            out += c;
            continue;
        }
        const qsizetype end = sql.indexOf(u'#', i + 1);
        if (end < 0)
            return false;
        const QDate date = ParseDateText(sql.mid(i + 1, end - i - 1).trimmed(), picture);
        if (!date.isValid())
            return false;
        out += u'\'' + date.toString(Qt::ISODate) + u'\'';
        i = end;
    }
    return true;
}

// "YYYY-MM-DD" as the number YYYYMMDD without going through the general parser (it runs once per
// listed row); -1 for any other text.
qint64 StoredDateKey(const char* text, int bytes) {
    if (bytes != 10 || text[4] != '-' || text[7] != '-')
        return -1;
    qint64 key = 0;
    for (int i = 0; i < 10; ++i) {
        if (i == 4 || i == 7)
            continue;
        if (text[i] < '0' || text[i] > '9')
            return -1;
        key = key * 10 + (text[i] - '0');
    }
    return key;
}

// Integers in decimal. The small ones (status, levels, priorities, durations of up to a day) are
// shared texts made once, so reading them costs no allocation.
QString NumberText(qint64 value) {
    constexpr qint64 kShared = 1440;
    static const QStringList shared = [] {
        QStringList texts;
        for (qint64 i = 0; i <= kShared; ++i) texts << QString::number(i);
        return texts;
    }();
    return value >= 0 && value <= kShared ? shared[value] : QString::number(value);
}

int BindValue(sqlite3_stmt* stmt, int index, const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::UnknownType:
            return sqlite3_bind_null(stmt, index);
        case QMetaType::LongLong:
        case QMetaType::Int:
            return sqlite3_bind_int64(stmt, index, value.toLongLong());
        case QMetaType::Double:
            return sqlite3_bind_double(stmt, index, value.toDouble());
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            return sqlite3_bind_blob64(stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                       SQLITE_TRANSIENT);
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            return sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
}

}  // namespace

CAdoRecordset::CAdoRecordset(CAdoConnection& connection) : m_connection(connection) {}

CAdoRecordset::~CAdoRecordset() {
    Close();
}

bool CAdoRecordset::Open(const QString& sql, const QStringList& params) {
    return OpenValues(sql, QVariantList(params.begin(), params.end()));
}

bool CAdoRecordset::OpenValues(const QString& sql, const QVariantList& params) {
    Close();
    m_lastError = 0;
    m_rowsChanged = 0;
    sqlite3* db = m_connection.Handle();
    if (!db) {
        m_lastError = SQLITE_CANTOPEN;
        return false;
    }
    if (m_connection.TransactionLost()) {
        m_lastError = SQLITE_ABORT_ROLLBACK;
        TraceComError(m_lastError);
        return false;
    }
    // The short-date picture serves the date literals and the DATE columns read back: a statement
    // with neither (an import's inserts) does not look it up.
    m_lastDateKey = -1;
    const bool literals = sql.contains(u'#');
    if (literals)
        KeepDateTextsFor(ShortDatePicture());
    QString translated = sql;
    if (literals && !TranslateDateLiterals(sql, m_datePicture, translated)) {
        m_lastError = SQLITE_ERROR;
        TraceComError(m_lastError);
        return false;
    }
    m_sql = translated.toUtf8();
    const char* tail = nullptr;
    int rc = m_connection.Prepare(m_sql, m_stmt, tail, m_writes);
    if (rc == SQLITE_OK && tail && *tail) {
        // One statement at a time: anything after the first one is refused.
        const QByteArray rest = QByteArray(tail).trimmed();
        if (!rest.isEmpty() && rest != ";")
            rc = SQLITE_ERROR;
    }
    if (rc == SQLITE_OK && !m_stmt)
        rc = SQLITE_MISUSE;  // an empty statement
    // Only a statement of the whole text is kept for the next Open of the same text.
    m_keepable = rc == SQLITE_OK;
    if (rc == SQLITE_OK && sqlite3_bind_parameter_count(m_stmt) != params.size())
        rc = SQLITE_RANGE;
    for (int i = 0; rc == SQLITE_OK && i < params.size(); ++i) rc = BindValue(m_stmt, i + 1, params[i]);
    if (rc != SQLITE_OK) {
        m_lastError = rc;
        TraceComError(rc);
        Close();
        return false;
    }
    if (!sqlite3_stmt_readonly(m_stmt) && m_connection.TransactionDepth() == 0)
        m_connection.BeforeChange();
    m_columns = sqlite3_column_count(m_stmt);
    m_isDate.assign(size_t(m_columns), false);
    for (int i = 0; i < m_columns; ++i) {
        const char* type = sqlite3_column_decltype(m_stmt, i);
        m_isDate[size_t(i)] = type && sqlite3_stricmp(type, "DATE") == 0;
    }
    if (!literals && std::find(m_isDate.begin(), m_isDate.end(), true) != m_isDate.end())
        KeepDateTextsFor(ShortDatePicture());
    if (!Step()) {
        Close();
        return false;
    }
    if (!sqlite3_stmt_readonly(m_stmt))
        m_rowsChanged = sqlite3_changes64(db);
    m_open = true;
    m_atFirst = true;
    return true;
}

bool CAdoRecordset::Step() {
    const int rc = sqlite3_step(m_stmt);
    m_hasRow = rc == SQLITE_ROW;
    if (rc == SQLITE_ROW || rc == SQLITE_DONE)
        return true;
    m_lastError = rc;
    TraceComError(rc);
    return false;
}

bool CAdoRecordset::MoveFirst() {
    if (!m_open)
        return false;
    if (m_atFirst || !sqlite3_stmt_readonly(m_stmt))
        return true;
    sqlite3_reset(m_stmt);
    m_atFirst = true;
    return Step();
}

bool CAdoRecordset::MoveNext() {
    if (!m_open || !m_hasRow)
        return false;
    m_atFirst = false;
    return Step();
}

bool CAdoRecordset::IsEOF() const {
    return !m_open || !m_hasRow;
}

QString CAdoRecordset::GetFieldText(int index) {
    if (!m_open)
        return QString();
    if (index < 0 || index >= m_columns)
        return QStringLiteral("0");
    if (!m_hasRow)
        return kEmpty;
    // One column call, then the value's own accessors (the connection is used from one thread).
    sqlite3_value* value = sqlite3_column_value(m_stmt, index);
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL)
        return kEmpty;
    if (type == SQLITE_INTEGER)
        return NumberText(sqlite3_value_int64(value));
    // A value SQLite cannot turn into text gives no pointer.
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (!text)
        return kEmpty;
    const int bytes = sqlite3_value_bytes(value);
    if (m_isDate[size_t(index)])
        return DateColumnText(text, bytes);
    return QString::fromUtf8(text, bytes);
}

int CAdoRecordset::GetFieldInt(int index) {
    return static_cast<int>(std::clamp<qint64>(GetFieldInt64(index), INT32_MIN, INT32_MAX));
}

qint64 CAdoRecordset::GetFieldInt64(int index) {
    if (m_open && m_hasRow && index >= 0 && index < m_columns && !m_isDate[size_t(index)]) {
        // Read in place: the connection is used by this thread only.
        sqlite3_value* value = sqlite3_column_value(m_stmt, index);
        if (sqlite3_value_type(value) == SQLITE_INTEGER)
            return sqlite3_value_int64(value);
    }
    return TextToInt64(GetFieldText(index));
}

void CAdoRecordset::GetFieldsInt64(int first, int count, qint64* values) {
    const bool inRow = m_open && m_hasRow && first >= 0 && first + count <= m_columns;
    for (int i = 0; i < count; ++i) {
        const int index = first + i;
        sqlite3_value* value =
            inRow && !m_isDate[size_t(index)] ? sqlite3_column_value(m_stmt, index) : nullptr;
        values[i] = value && sqlite3_value_type(value) == SQLITE_INTEGER ? sqlite3_value_int64(value)
                                                                         : GetFieldInt64(index);
    }
}

double CAdoRecordset::GetFieldDouble(int index) {
    if (m_open && m_hasRow && index >= 0 && index < m_columns) {
        // One look at the value for both kinds of number (long reads of figures read so).
        sqlite3_value* value = sqlite3_column_value(m_stmt, index);
        const int type = sqlite3_value_type(value);
        if (type == SQLITE_FLOAT)
            return sqlite3_value_double(value);
        if (type == SQLITE_INTEGER && !m_isDate[size_t(index)])
            return double(sqlite3_value_int64(value));
    }
    return double(GetFieldInt64(index));
}

QDate CAdoRecordset::GetFieldDay(int index) {
    if (!m_open || !m_hasRow || index < 0 || index >= m_columns)
        return QDate();
    sqlite3_value* value = sqlite3_column_value(m_stmt, index);
    if (sqlite3_value_type(value) != SQLITE_TEXT)
        return QDate();
    const qint64 key =
        StoredDateKey(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
    return key < 0 ? QDate() : QDate(int(key / 10000), int(key / 100 % 100), int(key % 100));
}

QVariant CAdoRecordset::GetFieldValue(int index) {
    if (!m_open || !m_hasRow || index < 0 || index >= m_columns)
        return QVariant();
    sqlite3_value* value = sqlite3_column_value(m_stmt, index);
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            return qint64(sqlite3_value_int64(value));
        case SQLITE_FLOAT:
            return sqlite3_value_double(value);
        case SQLITE_TEXT:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                     sqlite3_value_bytes(value));
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_value_blob(value)),
                              sqlite3_value_bytes(value));
        default:
            return QVariant();
    }
}

void CAdoRecordset::KeepDateTextsFor(const QString& picture) {
    const QLocale locale;
    // A list rebuilt again and again reads the same few thousand days: their texts are kept
    // while the picture and the locale's names stay the same (and the set stays small).
    if (picture != m_datePicture || locale != m_datesLocale || m_dateTexts.size() > kKeptDateTexts) {
        m_datePicture = picture;
        m_datesLocale = locale;
        m_dateTexts.clear();
    }
    m_lastDateKey = -1;
}

QString CAdoRecordset::DateColumnText(const char* stored, int bytes) {
    const qint64 key = StoredDateKey(stored, bytes);
    if (key < 0)
        return QString::fromUtf8(stored, bytes);
    if (key == m_lastDateKey)
        return m_lastDateText;
    QString& text = m_dateTexts[key];
    if (text.isNull()) {
        const QDate date(int(key / 10000), int(key / 100 % 100), int(key % 100));
        if (date.isValid()) {
            m_dateFormatter.SetDate(date);
            text = m_dateFormatter.Format(m_datePicture);
        } else {
            text = QString::fromUtf8(stored, bytes);
        }
    }
    m_lastDateKey = key;
    m_lastDateText = text;
    return text;
}

bool CAdoRecordset::Close() {
    if (m_stmt) {
        if (m_keepable)
            m_connection.Keep(m_sql, m_stmt, std::move(m_writes));
        else
            sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    m_open = false;
    m_hasRow = false;
    m_atFirst = false;
    m_columns = 0;
    return true;
}
