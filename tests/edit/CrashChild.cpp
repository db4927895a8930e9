// The child of the crash test: saves new time entries and edits stored ones through the real
// sheet and save sequence, endlessly, until the test kills it. After each save has committed it
// appends a line to the log (one write per line):
//   N <id> <minutes> <primary role> <further role ids, comma separated, or -> <description>
//   B <id> <description>   before an edit is saved
//   E <id> <description>   after the edit has committed
#include "app/AppSettings.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Identifiers.h"
#include "data/NamedItems.h"
#include "tests/edit/EditFixture.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/CTimeRegister2.h"
#include "ui/edit/TimeEntrySave.h"

#include <QApplication>
#include <QLocale>

#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace {

const QStringList kRoles = {"Author", "Editor", "Coach"};  // IDs 2, 3, 4
const QStringList kPeople = {"Ann", "Bob"};

void Log(int fd, const QString& line) {
    const QByteArray bytes = (line + u'\n').toUtf8();
    if (::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
        ::_exit(3);
}

QStringList StoredIds() {
    QStringList ids;
    CAdoRecordset rs(AppDatabase);
    if (rs.Open(QStringLiteral("SELECT ID FROM TimeRegister"))) {
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) ids << rs.GetFieldText(0);
    }
    return ids;
}

void SaveNew(std::mt19937& dice, int fd, const QString& tag) {
    // Now and then a role and a category that do not exist yet, created silently on the way.
    const bool newRole = dice() % 4 == 0;
    const QString primary = newRole ? QStringLiteral("Role ") + tag : kRoles[int(dice() % 3)];
    EntryRoleIds.clear();
    for (int id = 2; id <= 4; ++id) {
        if (dice() % 3 == 0)
            EntryRoleIds << QString::number(id);
    }
    const int minutes = 1 + int(dice() % 600);
    const QString description = QStringLiteral("Entry ") + tag;
    CScriptedPrompts prompts;
    prompts.OnDialog([&](QDialog& sheet) {
        FillRequired(sheet, {primary, kPeople[int(dice() % 2)], description, QString::number(minutes / 60),
                             QString::number(minutes % 60)});
        CTimeRegister2& page = OptionalPage(sheet);
        SetText(page, "category", dice() % 5 == 0 ? QStringLiteral("Area ") + tag : QStringLiteral("Work"));
        SetText(page, "note", QStringLiteral("note ") + tag);
        PressOk(sheet);
    });
    SavedEntry saved;
    if (AddTimeEntry(saved)) {
        Log(fd,
            QStringLiteral("N %1 %2 %3 %4 %5")
                .arg(saved.id)
                .arg(saved.minutes)
                .arg(QString(primary).replace(u' ', u'_'),
                     EntryRoleIds.isEmpty() ? QStringLiteral("-") : EntryRoleIds.join(u','), description));
    }
}

void EditStored(std::mt19937& dice, int fd, const QString& tag) {
    const QStringList ids = StoredIds();
    if (ids.isEmpty())
        return;
    const QString id = ids[int(dice() % ids.size())];
    const QString description = QStringLiteral("Edited ") + tag;
    Log(fd, QStringLiteral("B %1 %2").arg(id, description));
    CScriptedPrompts prompts;
    prompts.OnDialog([&](QDialog& sheet) {
        SetText(RequiredPage(sheet), "description", description);
        PressOk(sheet);
    });
    SavedEntry saved;
    if (EditTimeEntry(id, saved) == EditOutcome::Saved)
        Log(fd, QStringLiteral("E %1 %2").arg(id, description));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 4)
        return 2;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    AppDatabase.SetPath(QString::fromLocal8Bit(argv[1]));
    const int fd = ::open(argv[2], O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0)
        return 2;
    {
        CAdoRecordset rs(AppDatabase);
        LoadLastIds(rs);
    }
    AppSettings.silent = true;
    AppSettings.autoAddNew = true;
    const int run = std::atoi(argv[3]);
    std::mt19937 dice{unsigned(run)};
    for (int i = 0;; ++i) {
        const QString tag = QStringLiteral("%1.%2").arg(run).arg(i);
        if (dice() % 10 < 7)
            SaveNew(dice, fd, tag);
        else
            EditStored(dice, fd, tag);
    }
}
