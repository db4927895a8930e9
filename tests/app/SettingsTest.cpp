/*
 * Exercises loading and saving of the program's options in an INI file, and the registry-style key
 * that reads and writes single values there. Tests plant values with QSettings or raw bytes, load
 * them into the global AppSettings, compare its fields, then read the file again to see what was
 * left in it. Because AppSettings outlives a test, the fixture resets it first, and a test that
 * needs a second clean load resets it again itself.
 */
#include "app/settings/AppSettings.h"
#include "app/settings/AppState.h"
#include "app/settings/CRegistryKey.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStartupState(); }

    // Writes the options' values as they stand in the settings file (texts, as a hand edit would).
    static void Store(const QList<QPair<QString, QString>>& values) {
        // A local object: its destructor writes the values out, so they are in the file before the
        // code under test opens it.
        QSettings file(CRegistryKey::SettingsPath(), QSettings::IniFormat);
        for (const auto& [name, value] : values) file.setValue(kSettingsKey + u'/' + name, value);
    }
    // Reads the file, not AppSettings. A value that is absent comes back as an empty text.
    static QString Stored(const QString& name) {
        return QSettings(CRegistryKey::SettingsPath(), QSettings::IniFormat)
            .value(kSettingsKey + u'/' + name)
            .toString();
    }

    // As a member it is constructed before SetUp runs, and each test gets its own.
    TestEnv m_env;
};

TEST_F(SettingsTest, FreshStoreKeepsTheDefaultsAndWritesNothing) {
    LoadAppSettings();
    EXPECT_TRUE(AppSettings.silent);
    EXPECT_TRUE(AppSettings.autoAddNew);
    EXPECT_TRUE(AppSettings.alterColor);
    EXPECT_TRUE(AppSettings.colorStrips);
    EXPECT_EQ(AppSettings.maxGraphItems, 20);
    EXPECT_EQ(AppSettings.defaultImportance, 1);
    EXPECT_EQ(AppSettings.defaultUrgency, 1);
    // An absent value takes its default in memory only; loading must not create the file.
    EXPECT_FALSE(QFileInfo::exists(CRegistryKey::SettingsPath()));
}

TEST_F(SettingsTest, LoadingRules) {
    Store({{"Silent", "2"},
           {"AutoAddNew", "0"},
           {"AlterColor", "yes"},  // not a number: replaced by the fallback 1
           {"MaxGraphItems", "300"},
           {"DefaultImportance", "50"},  // no range check on loading
           {"DefaultUrgency", ""}});
    LoadAppSettings();
    EXPECT_TRUE(AppSettings.silent);
    EXPECT_FALSE(AppSettings.autoAddNew);
    EXPECT_TRUE(AppSettings.alterColor);
    EXPECT_TRUE(AppSettings.colorStrips);
    // 300 is 256 + 44, so 44 remains.
    EXPECT_EQ(AppSettings.maxGraphItems, 44);  // the low 8 bits
    EXPECT_EQ(AppSettings.defaultImportance, 50);
    // An empty text counts as unreadable, not as 0, so the fallback 1 is used and also written
    // back.
    EXPECT_EQ(AppSettings.defaultUrgency, 1);
    EXPECT_EQ(Stored("AlterColor"), "1");
    EXPECT_EQ(Stored("DefaultUrgency"), "1");
    EXPECT_EQ(Stored("Silent"), "2");  // readable values are left as they are
    // Only unreadable values are replaced in the file; one that was absent stays absent.
    EXPECT_FALSE(QSettings(CRegistryKey::SettingsPath(), QSettings::IniFormat)
                     .contains(kSettingsKey + "/ColorStrips"));

    Store({{"MaxGraphItems", "many"}});
    LoadAppSettings();
    // The fallback for an unreadable number is 7, while an absent one gives the default 20.
    EXPECT_EQ(AppSettings.maxGraphItems, 7);
    EXPECT_EQ(Stored("MaxGraphItems"), "7");
}

TEST_F(SettingsTest, SaveWritesEveryOptionAsANumber) {
    // Any nonzero number loads as true, and saving turns this 2 into 1.
    Store({{"Silent", "2"}});
    LoadAppSettings();
    AppSettings.autoAddNew = false;
    AppSettings.maxGraphItems = 12;
    AppSettings.defaultUrgency = 5;
    AppSettings.awayMinutes = 0;
    SaveAppSettings();
    const QStringList names = {"Silent",         "AutoAddNew",    "AlterColor",
                               "ColorStrips",    "MaxGraphItems", "DefaultImportance",
                               "DefaultUrgency", "AwayMinutes",   "ForgottenHours"};
    QStringList stored;
    for (const QString& name : names) stored << Stored(name);
    // In the order of `names`. The options not set above are written too, with the values they had
    // after loading, such as 8 for ForgottenHours.
    EXPECT_EQ(stored, QStringList({"1", "0", "1", "1", "12", "1", "5", "0", "8"}));
    // Clears the values set above, so the checks below can only pass from the file.
    ResetStartupState();
    LoadAppSettings();
    EXPECT_FALSE(AppSettings.autoAddNew);
    EXPECT_EQ(AppSettings.maxGraphItems, 12);
    EXPECT_EQ(AppSettings.awayMinutes, 0);
}

// Every cut of a good file: nothing crashes, and each option is its default, its stored value or
// the fallback that replaces a value cut short.
TEST_F(SettingsTest, FileCutInTheMiddle) {
    Store({{"Silent", "0"}, {"AlterColor", "0"}, {"MaxGraphItems", "5"}, {"DefaultUrgency", "3"}});
    QFile file(CRegistryKey::SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        // Starts again from `whole` each time, since loading may have written fallbacks into the
        // shortened file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(whole.left(cut));
        file.close();
        ResetStartupState();
        LoadAppSettings();
        // These three options were not stored, so no cut may change them.
        EXPECT_TRUE(AppSettings.autoAddNew) << cut;
        EXPECT_TRUE(AppSettings.colorStrips) << cut;
        EXPECT_EQ(AppSettings.defaultImportance, 1) << cut;
        // 20 if the cut comes before the entry, 5 if its digit survived, 7 if only
        // "MaxGraphItems=" is left. For the urgency, default and fallback are both 1.
        EXPECT_TRUE(QList<int>({20, 5, 7}).contains(AppSettings.maxGraphItems)) << cut;
        EXPECT_TRUE(QList<int>({1, 3}).contains(AppSettings.defaultUrgency)) << cut;
    }
}

TEST_F(SettingsTest, UnreadableFileKeepsTheDefaultsAndSavesNothing) {
    ASSERT_TRUE(QDir().mkpath(CRegistryKey::SettingsPath()));  // a folder where the file should be
    LoadAppSettings();
    EXPECT_EQ(AppSettings.maxGraphItems, 20);
    SaveAppSettings();
    EXPECT_TRUE(QFileInfo(CRegistryKey::SettingsPath()).isDir());
}

TEST_F(SettingsTest, RegistryKeyValues) {
    CRegistryKey key("PMail/Attachments", true);
    ASSERT_TRUE(key.IsOpen());
    EXPECT_FALSE(key.ValueExists("TopDir"));
    EXPECT_EQ(key.ReadDword("Count", CRegistryKey::kNoStore), CRegistryKey::kNoStore);
    EXPECT_FALSE(key.ValueExists("Count"));  // that fallback is never stored
    // Any other fallback is stored as it is returned, which is why Count exists afterwards.
    EXPECT_EQ(key.ReadDword("Count", 9), 9u);
    EXPECT_TRUE(key.ValueExists("Count"));
    // The largest 32-bit value must come back unsigned and unclipped.
    EXPECT_TRUE(key.WriteDword("Big", 0xFFFFFFFFu));
    EXPECT_EQ(key.ReadDword("Big", 0), 0xFFFFFFFFu);
    EXPECT_EQ(key.ReadString("TopDir", "/somewhere"), "/somewhere");
    EXPECT_TRUE(key.ValueExists("TopDir"));
    EXPECT_TRUE(key.WriteString("TopDir", "/a, b"));
    EXPECT_EQ(key.ReadString("TopDir", QString()), "/a, b");
    // QSettings treats slashes in a name as group separators, so such names are refused, as is an
    // empty one.
    for (const char* bad : {"", "a/b", "a\\b"}) {
        EXPECT_FALSE(key.WriteDword(bad, 1)) << bad;
        EXPECT_FALSE(key.ValueExists(bad)) << bad;
    }
    EXPECT_TRUE(key.Close());
    EXPECT_FALSE(key.Close());
    EXPECT_FALSE(key.WriteDword("Count", 1));
    // A new key object finds the last text written, not the fallback stored before it.
    EXPECT_EQ(CRegistryKey("PMail/Attachments", true).ReadString("TopDir", QString()), "/a, b");
}

TEST_F(SettingsTest, HandWrittenTextWithCommasReadsAsOneText) {
    // QFile does not create missing folders.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(CRegistryKey::SettingsPath()).absolutePath()));
    QFile file(CRegistryKey::SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // QSettings separates nested groups with a backslash in INI files, and splits an unquoted
    // value at its commas into a list. ReadString has to give the whole text all the same.
    file.write("[PMail]\nAttachments\\TopDir=/home/me/Work, private\n");
    file.close();
    EXPECT_EQ(CRegistryKey("PMail/Attachments", true).ReadString("TopDir", QString()),
              "/home/me/Work, private");
}

}  // namespace
