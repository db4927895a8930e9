#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The SHA-256 of a file's bytes; "missing" when there is no file.
QByteArray FileDigest(const QString& path);

// The names in a folder (hidden ones included), sorted.
QStringList FolderEntries(const QString& folder);

// Root passes every permission check, so a read-only file or folder would still be written.
// This takes the capabilities that override permission bits away from the calling thread for the
// rest of the process; files the tests make are their own, so they still reach them. False when
// the thread still holds one of them afterwards.
bool DropFileAccessOverride();
