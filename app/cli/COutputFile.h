#pragma once

#include <QSaveFile>
#include <QString>

#include <memory>

class QIODevice;

// Where a command writes what it produces: the --output file, put in place only when the command
// succeeds (an old file of that name stays as it was otherwise), or standard output.
class COutputFile {
public:
    explicit COutputFile(const QString& fileName);

    // False, with ErrorText() set, when the file cannot be made.
    bool Open();
    QIODevice& Device();
    // Puts the file in place; false, with ErrorText() set, when that failed.
    bool Commit();
    QString ErrorText() const;

private:
    QString m_fileName;
    std::unique_ptr<QSaveFile> m_file;
};
