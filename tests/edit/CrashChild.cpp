// The child of the crash test: runs the program's own save, edit and delete paths in a loop until
// the test kills it: new entries and edits through the real sheet and save sequence, deletes of
// an entry, a role and a category through the main view's Delete command, and CreateIfMissing.
// Before each change it appends a line saying what the change will be, and after the change has
// committed a line saying so (one write per line, tab-separated fields):
//   n <tag> <minutes> <primary role> <roles, comma separated> <description>   N <tag> <id>
//   e <id> <minutes> <primary role> <roles> <description>                     E <id>
//   d <entry id>                                                              D <entry id>
//   r <role id> <ids of the entries it takes, comma separated>                R <role id>
//   c <category id> <ids of the entries it takes>                             C <category id>
//   m <table> <name>                                                          M <table> <id> <name>
// Anything unexpected (a failed change, a prompt nobody asked for) ends the child with code 4.
// Usage: kairova_crash_child <database> <log> <run> [--no-transactions]
#include "app/settings/AppSettings.h"
#include "app/settings/AppState.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Identifiers.h"
#include "data/NamedItems.h"
#include "data/RoleLinks.h"
#include "tests/edit/EditFixture.h"
#include "ui/edit/CTimeEntrySheet.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/CTimeRegister2.h"
#include "ui/edit/TimeEntrySave.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/Commands.h"

#include <QApplication>
#include <QLocale>

#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace {

const QStringList kRoles = {"Author", "Editor", "Coach"};  // IDs 2, 3, 4: never deleted
const QStringList kPeople = {"Ann", "Bob"};

class CChild {
public:
    CChild(int fd, int run) : m_fd(fd), m_dice(unsigned(run)), m_run(run) { m_view.SetPeriod(ID_PERIOD_ALL); }
    void Step(int step);

private:
    void Log(const QStringList& fields);
    [[noreturn]] void Fail(const QString& what);
    QStringList Column(const QString& sql);
    QString Tag(int step) const { return QStringLiteral("%1.%2").arg(m_run).arg(step); }
    // Some of the three fixed roles as further roles (IDs), their names added to `names`.
    QStringList FurtherRoles(QStringList& names);
    void SaveNew(const QString& tag);
    void EditStored(const QString& tag);
    bool DeleteListed(int modeCommand, const QString& id);
    void DeleteEntry();
    void DeleteOwner(const char* line, int modeCommand, const QString& table, const QString& column);
    void CreateItem(const QString& tag);

    int m_fd;
    std::mt19937 m_dice;
    int m_run;
    CMainView m_view;
    CTimeEntrySheet m_sheet;
};

void CChild::Log(const QStringList& fields) {
    const QByteArray bytes = (fields.join(u'\t') + u'\n').toUtf8();
    if (::write(m_fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
        ::_exit(3);
}

void CChild::Fail(const QString& what) {
    Log({QStringLiteral("F"), what});
    ::_exit(4);
}

QStringList CChild::Column(const QString& sql) {
    QStringList values;
    CAdoRecordset rs(AppDatabase);
    if (!rs.Open(sql))
        Fail(sql);
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) values << rs.GetFieldText(0);
    return values;
}

QStringList CChild::FurtherRoles(QStringList& names) {
    QStringList ids;
    for (int id = 2; id <= 4; ++id) {
        if (m_dice() % 3 == 0) {
            ids << QString::number(id);
            names << kRoles[id - 2];
        }
    }
    names.removeDuplicates();
    return ids;
}

void CChild::SaveNew(const QString& tag) {
    // Now and then a role and a category that do not exist yet, created silently on the way.
    const QString primary = m_dice() % 4 == 0 ? QStringLiteral("Role ") + tag : kRoles[int(m_dice() % 3)];
    QStringList names = {primary};
    EntryRoleIds = FurtherRoles(names);
    const int minutes = 1 + int(m_dice() % 600);
    const QString description = QStringLiteral("Entry ") + tag;
    const QString category = m_dice() % 5 == 0 ? QStringLiteral("Area ") + tag : QStringLiteral("Work");
    const QString person = kPeople[int(m_dice() % 2)];
    Log({"n", tag, QString::number(minutes), primary, names.join(u','), description});
    CScriptedPrompts prompts;
    prompts.OnDialog([&](QDialog& sheet) {
        FillRequired(sheet, {primary, person, description, QString::number(minutes / 60),
                             QString::number(minutes % 60)});
        CTimeRegister2& page = OptionalPage(sheet);
        SetText(page, "category", category);
        SetText(page, "note", QStringLiteral("note ") + tag);
        PressOk(sheet);
    });
    SavedEntry saved;
    if (!AddTimeEntry(m_sheet, saved) || !prompts.MessageTexts().isEmpty())
        Fail(QStringLiteral("new entry ") + tag);
    Log({"N", tag, saved.id});
}

void CChild::EditStored(const QString& tag) {
    const QStringList ids = Column(QStringLiteral("SELECT ID FROM TimeRegister"));
    if (ids.isEmpty())
        return SaveNew(tag);
    const QString id = ids[int(m_dice() % ids.size())];
    // A new description, duration, primary role and further roles: the row and its links rewritten.
    const QString primary = kRoles[int(m_dice() % 3)];
    QStringList names = {primary};
    const QStringList further = FurtherRoles(names);
    const int minutes = 1 + int(m_dice() % 600);
    const QString description = QStringLiteral("Edited ") + tag;
    Log({"e", id, QString::number(minutes), primary, names.join(u','), description});
    CScriptedPrompts prompts;
    prompts.OnDialog([&](QDialog& sheet) {
        CTimeRegister1& page = RequiredPage(sheet);
        SetText(page, "role", primary);
        SetText(page, "description", description);
        SetText(page, "hours", QString::number(minutes / 60));
        SetText(page, "minutes", QString::number(minutes % 60));
        // As the Add-role dialog leaves them: the entry's primary role first (its row at the
        // bottom), which the Role box replaces, then the further roles.
        EntryRoleIds = EntryRoleIds.mid(0, 1) + further;
        PressOk(sheet);
    });
    SavedEntry saved;
    if (EditTimeEntry(m_sheet, id, saved) != EditOutcome::Saved || !prompts.MessageTexts().isEmpty())
        Fail(QStringLiteral("edit of ") + id);
    Log({"E", id});
}

// Selects the row of `id` in the list of a mode and deletes it with the Delete command, answering
// its question with Yes. False when the list has no such row.
bool CChild::DeleteListed(int modeCommand, const QString& id) {
    m_view.SetWorkingMode(modeCommand);
    for (int row = 0; row < m_view.Model()->rowCount(); ++row) {
        if (m_view.CellText(row, 0) != id)
            continue;
        CScriptedPrompts prompts;
        prompts.AnswerMessage(AnswerYes);
        m_view.SetSelectedRow(row);
        m_view.DeleteRow();
        if (prompts.MessageTexts().size() != 1)
            Fail(QStringLiteral("delete of ") + id);
        return true;
    }
    return false;
}

void CChild::DeleteEntry() {
    const QStringList ids = Column(QStringLiteral("SELECT ID FROM TimeRegister"));
    if (ids.isEmpty())
        return;
    const QString id = ids[int(m_dice() % ids.size())];
    Log({"d", id});
    if (!DeleteListed(ID_MODE_TIME_REGISTER, id) ||
        !Column(QStringLiteral("SELECT ID FROM TimeRegister WHERE ID = ") + id).isEmpty())
        Fail(QStringLiteral("delete of entry ") + id);
    Log({"D", id});
}

// Deletes one of the roles or categories the child made, with the entries that refer to it.
void CChild::DeleteOwner(const char* line, int modeCommand, const QString& table, const QString& column) {
    const QStringList owners =
        Column(QStringLiteral("SELECT ID FROM %1 WHERE ID > %2").arg(table).arg(table == "Role" ? 4 : 2));
    if (owners.isEmpty())
        return;
    const QString id = owners[int(m_dice() % owners.size())];
    const QString entries = column.isEmpty()
                                ? QStringLiteral("SELECT TimeRegister FROM RoleTime WHERE Role = ")
                                : QStringLiteral("SELECT ID FROM TimeRegister WHERE %1 = ").arg(column);
    Log({QLatin1String(line), id, Column(entries + id).join(u',')});
    if (!DeleteListed(modeCommand, id) ||
        !Column(QStringLiteral("SELECT ID FROM %1 WHERE ID = %2").arg(table, id)).isEmpty())
        Fail(QStringLiteral("delete of ") + table + u' ' + id);
    Log({QString::fromLatin1(line).toUpper(), id});
}

void CChild::CreateItem(const QString& tag) {
    const QString table = QStringList{"Role", "People", "Category"}[int(m_dice() % 3)];
    const QString name = QStringLiteral("Made ") + tag;
    Log({"m", table, name});
    CAdoRecordset rs(AppDatabase);
    QString id;
    if (CreateIfMissing(rs, name, table, id, 1 + int(m_dice() % 5)) != CreateDone)
        Fail(QStringLiteral("create ") + name);
    Log({"M", table, id, name});
}

void CChild::Step(int step) {
    const unsigned roll = m_dice() % 100;
    if (roll < 45)
        SaveNew(Tag(step));
    else if (roll < 65)
        EditStored(Tag(step));
    else if (roll < 77)
        DeleteEntry();
    else if (roll < 83)
        DeleteOwner("r", ID_MODE_ROLES, QStringLiteral("Role"), QString());
    else if (roll < 89)
        DeleteOwner("c", ID_MODE_CATEGORIES, QStringLiteral("Category"), QStringLiteral("Category"));
    else
        CreateItem(Tag(step));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 4 || argc > 5)
        return 2;
    if (argc == 5 && QByteArray(argv[4]) == "--no-transactions")
        CAdoConnection::SetTransactionsEnabled(false);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    AppDatabase.SetPath(QString::fromLocal8Bit(argv[1]));
    const int fd = ::open(argv[2], O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0)
        return 2;
    ResetStartupState();
    {
        CAdoRecordset rs(AppDatabase);
        LoadLastIds(rs);
    }
    AppSettings.silent = true;
    AppSettings.autoAddNew = true;
    CChild child(fd, std::atoi(argv[3]));
    for (int step = 0;; ++step) child.Step(step);
}
