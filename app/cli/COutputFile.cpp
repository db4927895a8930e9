/*
 * Lets a command write without asking where to: an empty file name leaves m_file null, Device() is
 * then standard output, and Open() and Commit() succeed at once. The order is Open(), Device(),
 * Commit().
 */
#include "app/cli/COutputFile.h"

#include "app/cli/CCliCommand.h"

COutputFile::COutputFile(const QString& fileName) : m_fileName(fileName) {
    if (!m_fileName.isEmpty())
        m_file = std::make_unique<QSaveFile>(m_fileName);
}

bool COutputFile::Open() {
    return !m_file || m_file->open(QIODevice::WriteOnly);
}

QIODevice& COutputFile::Device() {
    return m_file ? static_cast<QIODevice&>(*m_file) : CCliCommand::StandardOutput();
}

// QSaveFile keeps what is written in a temporary file until commit(); without this call the named
// file is not replaced.
bool COutputFile::Commit() {
    return !m_file || m_file->commit();
}

QString COutputFile::ErrorText() const {
    return QCoreApplication::translate("CommandLine", "Cannot write %1: %2")
        .arg(m_fileName.isEmpty() ? QCoreApplication::translate("CommandLine", "the standard output")
                                  : m_fileName,
             m_file ? m_file->errorString() : CCliCommand::StandardOutput().errorString());
}
