// A save that the store refuses, with the default options (Silent and AutoAddNew on): whatever
// fails (a lookup, the creation of a typed name, the entry itself) is told, nothing of the entry
// is stored, and the sheet opens again with everything typed, so that OK stores it once the
// cause is gone.
#include "app/settings/AppSettings.h"
#include "resources/StringTable.h"
#include "tests/edit/EditFixture.h"
#include "tests/reliability/CFileSizeLimit.h"
#include "tests/reliability/FileChecks.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/CTimeRegister2.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/Commands.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {

// What the sheet holds: both pages' texts, in the order the sheet shows them.
struct Typed {
    QString role, person, description, hours, minutes, category, subcategory, note;

    QString Stored() const {
        return QStringList{description, QString::number(hours.toInt() * 60 + minutes.toInt()),
                           role,        person,
                           category,    subcategory,
                           note}
            .join(u'|');
    }
};

void Fill(QDialog& sheet, const Typed& typed) {
    FillRequired(sheet, {typed.role, typed.person, typed.description, typed.hours, typed.minutes});
    CTimeRegister2& page = OptionalPage(sheet);
    SetText(page, "category", typed.category);
    SetText(page, "subcategory", typed.subcategory);
    SetText(page, "note", typed.note);
}

QString Text(QWidget& page, const char* name) {
    QWidget* control = Control<QWidget>(page, name);
    if (auto* box = qobject_cast<QComboBox*>(control))
        return box->currentText();
    if (auto* note = qobject_cast<QPlainTextEdit*>(control))
        return note->toPlainText();
    return qobject_cast<QLineEdit*>(control)->text();
}

Typed Shown(QDialog& sheet) {
    CTimeRegister1& required = RequiredPage(sheet);
    Typed shown;
    shown.role = Text(required, "role");
    shown.person = Text(required, "keyPerson");
    shown.description = Text(required, "description");
    shown.hours = Text(required, "hours");
    shown.minutes = Text(required, "minutes");
    CTimeRegister2& optional = OptionalPage(sheet);
    shown.category = Text(optional, "category");
    shown.subcategory = Text(optional, "subcategory");
    shown.note = Text(optional, "note");
    return shown;
}

const Typed kKnown{"Author", "Ann", "Plan", "0", "30", "Work", "Design", "note"};

// Known names: the role Author, the person Ann, the category Work with its subcategory Design;
// entry 1 with all of them. The database lies in a folder of its own.
class SaveFailures : public EditFixture {
protected:
    SaveFailures() {
        Seed({"INSERT INTO Role VALUES(2,'Author',1,'')", "INSERT INTO People VALUES(2,'Ann',1,'')",
              "INSERT INTO Category VALUES(2,'Work',1,'')",
              "INSERT INTO Subcategory VALUES(2,'Design',1,2,'')",
              "INSERT INTO TimeRegister VALUES(1,'Old','2024-03-13',90,2,2,2,0,'',1,1)",
              "INSERT INTO RoleTime VALUES(1,2,1)", "INSERT INTO Autonumber VALUES('Role',2)",
              "INSERT INTO Autonumber VALUES('People',2)", "INSERT INTO Autonumber VALUES('Category',2)",
              "INSERT INTO Autonumber VALUES('Subcategory',2)",
              "INSERT INTO Autonumber VALUES('TimeRegister',1)",
              "INSERT INTO Autonumber VALUES('RoleTime',1)"});
        m_view.SetPeriod(ID_PERIOD_ALL);
    }

    // The entry `id` as Typed::Stored() writes it.
    QString StoredEntry(const QString& id) const {
        return Query(
            "SELECT t.Description, t.Duration, r.Name, p.Name, c.Name, s.Name, t.Note FROM TimeRegister t "
            "JOIN RoleTime l ON l.TimeRegister = t.ID JOIN Role r ON r.ID = l.Role JOIN People p ON p.ID = "
            "t.People JOIN Category c ON c.ID = t.Category JOIN Subcategory s ON s.ID = t.Subcategory "
            "WHERE t.ID = " +
            id);
    }
    QString Entries() const {
        return Query("SELECT group_concat(ID || ':' || Description, ' ') FROM TimeRegister");
    }

    // Runs `command` on the sheet filled with `typed`: `block` makes the store fail just before OK,
    // the failure must be told once, and the sheet that opens again must show `typed`; `lift` then
    // takes the cause away, nothing may have been stored, and OK is pressed again.
    void SaveThroughAFailure(const std::function<void()>& command, const Typed& typed,
                             const std::function<void()>& block, const std::function<void()>& lift) {
        const QString before = Entries();
        const qsizetype shownBefore = m_prompts.Prompts().size();
        m_prompts.OnDialog([&](QDialog& sheet) {
            Fill(sheet, typed);
            block();
            PressOk(sheet);
        });
        m_prompts.AnswerMessage(AnswerOk);
        m_prompts.OnDialog([&](QDialog& sheet) {
            EXPECT_EQ(Shown(sheet).Stored(), typed.Stored());
            lift();
            EXPECT_EQ(Entries(), before);
            PressOk(sheet);
        });
        command();
        EXPECT_TRUE(m_prompts.Exhausted());
        QStringList told;
        for (const auto& shown : m_prompts.Prompts().mid(shownBefore)) {
            if (shown.kind == CScriptedPrompts::Kind::Message)
                told << shown.caption + ": " + shown.text + (shown.icon == MsgIcon::Stop ? " (stop)" : "");
        }
        EXPECT_EQ(told, QStringList(LoadString(IDS_APP_CAPTION) + ": " + LoadString(IDS_DATABASE_ERROR) +
                                    " (stop)"));
    }

    // Each way the store can refuse: `table` is the one another program renames.
    struct Block {
        const char* name;
        std::function<void()> block;
        std::function<void()> lift;
    };
    QList<Block> Blocks(const QString& table) {
        const QString folder = QFileInfo(m_env.DatabasePath()).path();
        const auto setMode = [folder](mode_t mode) {
            ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), mode), 0);
        };
        QList<Block> blocks = {
            {"full disk", [this] { m_limit.emplace(1024); }, [this] { m_limit.reset(); }},
            {"table renamed by another program",
             [this, table] {
                 ChangeElsewhere(m_env, QStringLiteral("ALTER TABLE %1 RENAME TO Kept").arg(table));
             },
             [this, table] {
                 ChangeElsewhere(m_env, QStringLiteral("ALTER TABLE Kept RENAME TO %1").arg(table));
             }},
        };
        // Root writes whatever the permission bits say, unless it gives up its override.
        if (m_readOnlyWorks)
            blocks.append({"read-only folder", [setMode] { setMode(0555); }, [setMode] { setMode(0755); }});
        return blocks;
    }

    const bool m_readOnlyWorks = DropFileAccessOverride();
    std::optional<CFileSizeLimit> m_limit;
    CMainView m_view;
};

}  // namespace

// Each way the store can refuse, for each name the save has to create and for none.
TEST_F(SaveFailures, ANewEntryThatCannotBeStoredIsToldAndTheSheetOpensAgain) {
    ASSERT_TRUE(AppSettings.silent && AppSettings.autoAddNew);
    const struct {
        const char* what;
        QString Typed::*field;  // the name typed new; none: the entry's own write fails
        const char* table;      // its table
    } news[] = {{"new role", &Typed::role, "Role"},
                {"new key person", &Typed::person, "People"},
                {"new category", &Typed::category, "Category"},
                {"new subcategory", &Typed::subcategory, "Subcategory"},
                {"known names", nullptr, "TimeRegister"}};
    int run = 0;
    for (const auto& n : news) {
        for (const Block& b : Blocks(QLatin1String(n.table))) {
            SCOPED_TRACE(std::string(n.what) + ", " + b.name);
            Typed typed = kKnown;
            typed.description = QStringLiteral("Entry %1").arg(++run);
            if (n.field)
                typed.*n.field = QStringLiteral("%1 %2").arg(QLatin1String(n.what)).arg(run);
            const int listed = m_view.Model()->rowCount();
            SaveThroughAFailure([this] { m_view.NewTimeEntry(); }, typed, b.block, b.lift);
            EXPECT_EQ(StoredEntry(Query("SELECT MAX(ID) FROM TimeRegister")), typed.Stored());
            EXPECT_EQ(m_view.Model()->rowCount(), listed + 1);
        }
    }
    EXPECT_EQ(run, m_readOnlyWorks ? 15 : 10);
}

TEST_F(SaveFailures, AnEditThatCannotBeStoredIsToldAndTheSheetOpensAgain) {
    int run = 0;
    for (const bool newRole : {true, false}) {
        for (const Block& b : Blocks(newRole ? "Role" : "TimeRegister")) {
            SCOPED_TRACE(std::string(newRole ? "new role, " : "known names, ") + b.name);
            Typed typed = kKnown;
            typed.description = QStringLiteral("Edit %1").arg(++run);
            if (newRole)
                typed.role = QStringLiteral("Role %1").arg(run);
            SaveThroughAFailure([this] { m_view.EditRow(0); }, typed, b.block, b.lift);
            EXPECT_EQ(StoredEntry("1"), typed.Stored());
            EXPECT_EQ(m_view.CellText(0, 2), typed.description);
        }
    }
}
