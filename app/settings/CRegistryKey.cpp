/*
 * Reads and writes numbers and texts in one group of an INI file through QSettings. A null
 * m_settings is the closed state, left by a failed open or by Close, and the value methods test
 * for it before touching the file. Reading can also write: a missing or unusable value is replaced
 * in the store by the caller's fallback.
 */
#include "app/settings/CRegistryKey.h"

#include <QSettings>
#include <QStandardPaths>

namespace {
// QSettings takes a slash, and a backslash too, as a step into a subgroup, so such a name would
// leave this key's group.
bool ValidName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\');
}
}  // namespace

QString CRegistryKey::SettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kairova/Kairova.conf");
}

CRegistryKey::CRegistryKey(const QString& subKey, bool) {
    // Held in a local until the status is known, so that a failed open leaves m_settings null.
    auto settings = std::make_unique<QSettings>(SettingsPath(), QSettings::IniFormat);
    // A file that cannot be read is treated like a key that cannot be opened: defaults stay.
    if (settings->status() != QSettings::NoError)
        return;
    settings->beginGroup(subKey);
    m_settings = std::move(settings);
}

CRegistryKey::~CRegistryKey() {
    Close();
}

bool CRegistryKey::ValueExists(const QString& name) const {
    return m_settings && ValidName(name) && m_settings->contains(name);
}

uint32_t CRegistryKey::ReadDword(const QString& name, uint32_t fallback) {
    if (ValueExists(name)) {
        bool ok = false;
        // Parsed as a signed decimal of 64 bits and then cut to 32: "-1" gives 4294967295 and
        // "4294967296" gives 0, while "0x10" is not a number here.
        const qlonglong value = m_settings->value(name).toString().trimmed().toLongLong(&ok);
        if (ok)
            return static_cast<uint32_t>(value);
    }
    if (fallback != kNoStore)
        WriteDword(name, fallback);
    return fallback;
}

bool CRegistryKey::WriteDword(const QString& name, uint32_t value) {
    if (!m_settings || !ValidName(name))
        return false;
    m_settings->setValue(name, value);
    // Without the sync the status would not yet tell whether the file could be written.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString CRegistryKey::ReadString(const QString& name, const QString& fallback) {
    if (ValueExists(name)) {
        const QVariant value = m_settings->value(name);
        // The settings file reads an unquoted text with commas (a folder "a, b") as a list.
        if (value.typeId() == QMetaType::QStringList)
            return value.toStringList().join(QStringLiteral(", "));
        if (value.canConvert<QString>())
            return value.toString();
    }
    // Unlike ReadDword, this returns an empty text, not the fallback, when the fallback cannot be
    // stored, as on a closed key.
    if (!WriteString(name, fallback))
        return QString();
    return fallback;
}

bool CRegistryKey::WriteString(const QString& name, const QString& text) {
    if (!m_settings || !ValidName(name))
        return false;
    m_settings->setValue(name, text);
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool CRegistryKey::Close() {
    const bool had = m_settings != nullptr;
    m_settings.reset();
    return had;
}
