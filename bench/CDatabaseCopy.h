#pragma once

#include <QString>
#include <QTemporaryDir>

// A private copy of the cached database of `entries` entries, so that a benchmark's changes do
// not reach the shared one; it goes with the object.
class CDatabaseCopy {
public:
    explicit CDatabaseCopy(int entries);

    QString Path() const { return m_dir.path() + QStringLiteral("/Kairova.cdb"); }
    bool Ok() const { return m_ok; }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};
