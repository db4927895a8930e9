#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class QSettings;

// One key of the program's settings store (a group of the settings file of the same path,
// e.g. "Software/Velmorand/Kairova"). Every value is a 32-bit number or a text.
class CRegistryKey {
public:
    // A fallback of this value is returned but never stored.
    static constexpr uint32_t kNoStore = 0xDEF0;

    // Opens the key; `create` is kept for the callers' sake (a group exists once it holds a value).
    CRegistryKey(const QString& subKey, bool create);
    ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    bool IsOpen() const { return m_settings != nullptr; }
    bool ValueExists(const QString& name) const;
    // The value's low 32 bits; a value missing or not a number is replaced by `fallback`
    // (stored unless it is kNoStore) and `fallback` is returned.
    uint32_t ReadDword(const QString& name, uint32_t fallback);
    bool WriteDword(const QString& name, uint32_t value);
    QString ReadString(const QString& name, const QString& fallback);
    bool WriteString(const QString& name, const QString& text);
    bool Close();

    // Where the settings file lives (in the user's configuration folder).
    static QString SettingsPath();

private:
    std::unique_ptr<QSettings> m_settings;
};
