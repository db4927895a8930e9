#include "app/settings/AppState.h"
#include "tests/edit/EditFixture.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/CTimeRegister2.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/Commands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Hostile texts typed into every name, description, note and search box of the real dialogs:
// each is stored as typed (the apostrophe as a grave accent, as every typed text is kept) and
// shown back the same way, and nothing of it reaches the SQL, so the schema stays as it was.
// Every box holds a text of any length.

namespace {

struct HostileText {
    const char* what;
    QString typed;
    QString stored;
};

QString Repeated(const QString& piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

const QList<HostileText>& Texts() {
    static const QList<HostileText> texts = {
        {"quotes", R"(He said "it's" ok)", R"(He said "it`s" ok)"},
        {"injection", "'); DROP TABLE Role; --", "`); DROP TABLE Role; --"},
        {"date literal", "#1/2/24#", "#1/2/24#"},
        {"wildcards", "50% of a_b", "50% of a_b"},
        {"NUL", QStringLiteral("before") + QChar(0) + QStringLiteral("after"),
         QStringLiteral("before") + QChar(0) + QStringLiteral("after")},
        {"64 KiB", Repeated("0123456789abcdef", 4096), Repeated("0123456789abcdef", 4096)},
        {"emoji",
         QString::fromUtf8(
             "Plan \xF0\x9F\x97\x93\xEF\xB8\x8F with \xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"),
         QString::fromUtf8(
             "Plan \xF0\x9F\x97\x93\xEF\xB8\x8F with \xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB")},
        {"right to left",
         QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A mixed"),
         QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A mixed")},
    };
    return texts;
}

class HostileInput : public EditFixture {
protected:
    HostileInput() {
        Seed({"INSERT INTO Autonumber VALUES('Role',1)", "INSERT INTO Autonumber VALUES('People',1)",
              "INSERT INTO Autonumber VALUES('Category',1)", "INSERT INTO Autonumber VALUES('Subcategory',1)",
              "INSERT INTO Autonumber VALUES('TimeRegister',0)",
              "INSERT INTO Autonumber VALUES('RoleTime',0)"});
        m_view.resize(CMainView::kBaseWidth, CMainView::kBaseHeight);
        m_view.SetPeriod(ID_PERIOD_ALL);
        m_schema = Schema();
    }
    ~HostileInput() override { EXPECT_EQ(Schema(), m_schema) << "the schema changed"; }

    QString Schema() const { return Query("SELECT type, name, sql FROM sqlite_master ORDER BY name"); }

    // The row of the current mode's list with `text` in one of its cells; -1 when none.
    int RowOf(const QString& text) const {
        for (int row = 0; row < m_view.Model()->rowCount(); ++row) {
            for (int column = 0; column < 3; ++column) {
                if (m_view.CellText(row, column) == text)
                    return row;
            }
        }
        return -1;
    }

    // A new entry through the sheet, every text box of both pages and the Add-role dialog filled
    // with the text behind its own prefix.
    void SaveEntry(const QString& tag, const QString& text) {
        m_prompts.OnDialog([&](QDialog& sheet) {
            FillRequired(sheet, {"R" + tag + text, "P" + tag + text, text, "1", "0"});
            CTimeRegister2& page = OptionalPage(sheet);
            SetText(page, "category", "C" + tag + text);
            SetText(page, "subcategory", "S" + tag + text);
            SetText(page, "note", text);
            sheet.findChild<QAction*>("split")->trigger();
            PressOk(sheet);
        });
        m_prompts.OnDialog([&](QDialog& addRole) {
            SetText(addRole, "role", "A" + tag + text);
            Control<QPushButton>(addRole, "add")->click();
            PressOk(addRole);
        });
        m_view.NewTimeEntry();
    }

    // The texts the sheet shows for the entry of `row`: role, person, description, category,
    // subcategory and note; the sheet is closed with Cancel.
    QStringList SheetTexts(int row) {
        QStringList shown;
        m_prompts.OnDialog([&](QDialog& sheet) {
            CTimeRegister1& required = RequiredPage(sheet);
            shown << Control<QComboBox>(required, "role")->currentText()
                  << Control<QComboBox>(required, "keyPerson")->currentText()
                  << Control<QLineEdit>(required, "description")->text();
            CTimeRegister2& optional = OptionalPage(sheet);
            shown << Control<QComboBox>(optional, "category")->currentText()
                  << Control<QComboBox>(optional, "subcategory")->currentText()
                  << Control<QPlainTextEdit>(optional, "note")->toPlainText();
            sheet.reject();
        });
        m_view.EditRow(row);
        return shown;
    }

    // Opens the item listed as `listed` in the current mode, checks that its dialog shows `name`,
    // and saves it with a new name and `note`. Its ID; empty when it is not listed.
    QString RenameItem(const QString& listed, const QString& name, const QString& newName,
                       const QString& note) {
        const int row = RowOf(listed);
        if (row < 0)
            return QString();
        const QString id = m_view.CellText(row, 0);
        m_prompts.OnDialog([&](QDialog& dialog) {
            EXPECT_EQ(Control<QLineEdit>(dialog, "name")->text(), name);
            SetText(dialog, "name", newName);
            SetText(dialog, "note", note);
            PressOk(dialog);
        });
        m_view.EditRow(row);
        m_view.RefreshList(CurrentMode);
        return id;
    }

    QStringList Search(const QString& text) {
        m_prompts.OnDialog([&](QDialog& dialog) {
            SetText(dialog, "findText", text);
            Control<QCheckBox>(dialog, "inDescription")->setChecked(true);
            Control<QCheckBox>(dialog, "inNote")->setChecked(false);
            Control<QPushButton>(dialog, "search")->click();
        });
        m_view.OnSearch();
        QStringList found;
        for (int row = 0; row < m_view.Model()->rowCount(); ++row) found << m_view.CellText(row, 2);
        return found;
    }

    CMainView m_view;
    QString m_schema;
};

TEST_F(HostileInput, TimeEntrySheetStoresAndShowsEveryText) {
    for (int i = 0; i < Texts().size(); ++i) {
        const HostileText& t = Texts()[i];
        SCOPED_TRACE(t.what);
        const QString tag = QString::number(i) + u' ';
        SaveEntry(tag, t.typed);
        const QString id = Query("SELECT MAX(ID) FROM TimeRegister");
        ASSERT_EQ(Query("SELECT COUNT(*) FROM TimeRegister"), QString::number(i + 1)) << "not saved";
        EXPECT_EQ(Query("SELECT Description FROM TimeRegister WHERE ID = " + id), t.stored);
        EXPECT_EQ(Query("SELECT Note FROM TimeRegister WHERE ID = " + id), t.stored);
        EXPECT_EQ(Query("SELECT People.Name FROM TimeRegister JOIN People ON People.ID = People WHERE "
                        "TimeRegister.ID = " +
                        id),
                  "P" + tag + t.stored);
        EXPECT_EQ(Query("SELECT Category.Name FROM TimeRegister JOIN Category ON Category.ID = Category "
                        "WHERE TimeRegister.ID = " +
                        id),
                  "C" + tag + t.stored);
        EXPECT_EQ(Query("SELECT Subcategory.Name FROM TimeRegister JOIN Subcategory ON Subcategory.ID = "
                        "Subcategory WHERE TimeRegister.ID = " +
                        id),
                  "S" + tag + t.stored);
        EXPECT_EQ(Query("SELECT Role.Name FROM RoleTime JOIN Role ON Role.ID = RoleTime.Role WHERE "
                        "TimeRegister = " +
                        id + " ORDER BY RoleTime.ID"),
                  "R" + tag + t.stored + u'\n' + "A" + tag + t.stored);

        m_view.SetWorkingMode(ID_MODE_TIME_REGISTER);
        const int row = RowOf(id);
        ASSERT_GE(row, 0);
        EXPECT_EQ(m_view.CellText(row, 2), t.stored);
        EXPECT_EQ(SheetTexts(row), QStringList({"R" + tag + t.stored, "P" + tag + t.stored, t.stored,
                                                "C" + tag + t.stored, "S" + tag + t.stored, t.stored}));
        m_view.SetWorkingMode(ID_MODE_ROLES);
        EXPECT_GE(RowOf("A" + tag + t.stored), 0);
        m_view.SetWorkingMode(ID_MODE_CATEGORIES);
        EXPECT_GE(RowOf("  - S" + tag + t.stored), 0);
    }
}

TEST_F(HostileInput, CategoryAndRoleAndPersonDialogsStoreAndShowEveryText) {
    for (int i = 0; i < Texts().size(); ++i) {
        const HostileText& t = Texts()[i];
        SCOPED_TRACE(t.what);
        const QString tag = QString::number(i) + u' ';
        SaveEntry(tag, t.typed);
        const struct {
            int mode;
            const char* table;
            const char* prefix;
            const char* listedAs;  // before the name in the list
        } items[] = {{ID_MODE_CATEGORIES, "Category", "C", ""},
                     {ID_MODE_CATEGORIES, "Subcategory", "S", "  - "},
                     {ID_MODE_ROLES, "Role", "R", ""},
                     {ID_MODE_PEOPLE, "People", "P", ""}};
        for (const auto& item : items) {
            SCOPED_TRACE(item.table);
            m_view.SetWorkingMode(item.mode);
            const QString renamed = "N" + QLatin1String(item.prefix) + tag;
            const QString name = item.prefix + tag + t.stored;
            const QString id = RenameItem(item.listedAs + name, name, renamed + t.typed, t.typed);
            ASSERT_FALSE(id.isEmpty()) << "not listed";
            const QString table = QLatin1String(item.table);
            const QString stored = renamed + t.stored;
            EXPECT_EQ(Query("SELECT Name FROM " + table + " WHERE ID = " + id), stored);
            EXPECT_EQ(Query("SELECT Note FROM " + table + " WHERE ID = " + id), t.stored);
            EXPECT_GE(RowOf(item.listedAs + stored), 0) << "the new name is not listed";
        }
    }
}

// Pastes `text` into the one-line box `name` (a combo box's edit field) with the paste key.
void Paste(QWidget& page, const char* name, const QString& text) {
    auto* box = Control<QWidget>(page, name);
    auto* combo = qobject_cast<QComboBox*>(box);
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(box);
    ASSERT_NE(edit, nullptr);
    QApplication::clipboard()->setText(text);
    edit->clear();
    QTest::keySequence(edit, QKeySequence::Paste);
}

// A megabyte pasted into the description and the name boxes is stored whole, and the entry is
// listed with it and counted under its role by the analyses.
TEST_F(HostileInput, AMegabytePastedIntoTheSheetIsStoredWhole) {
    const QString text = Repeated("0123456789abcdef", 65536);
    m_prompts.OnDialog([&](QDialog& sheet) {
        FillRequired(sheet, {"", "", "", "1", "0"});
        for (const char* box : {"description", "role", "keyPerson"})
            Paste(RequiredPage(sheet), box, box + text);
        Paste(OptionalPage(sheet), "category", "category" + text);
        PressOk(sheet);
    });
    m_view.NewTimeEntry();
    EXPECT_EQ(Query("SELECT Description FROM TimeRegister"), "description" + text);
    EXPECT_EQ(Query("SELECT Name FROM Role WHERE ID <> 1"), "role" + text);
    EXPECT_EQ(Query("SELECT Name FROM People WHERE ID <> 1"), "keyPerson" + text);
    EXPECT_EQ(Query("SELECT Name FROM Category WHERE ID <> 1"), "category" + text);

    m_view.SetWorkingMode(ID_MODE_TIME_REGISTER);
    ASSERT_EQ(m_view.Model()->rowCount(), 1);
    EXPECT_EQ(m_view.CellText(0, 2), "description" + text);
    EXPECT_FALSE(m_view.grab().isNull());
    m_view.SetAnalysisKind(0);
    m_view.SetWorkingMode(ID_MODE_ANALYSIS);
    const int row = RowOf("role" + text);
    ASSERT_GE(row, 0);
    EXPECT_EQ(m_view.CellText(row, 2), "1: 0");
    EXPECT_FALSE(m_view.grab().isNull());
}

// The search text is matched as typed: an apostrophe finds nothing the editors wrote (they
// store a grave accent in its place), and the grave accent finds it.
TEST_F(HostileInput, SearchFindsEveryTextLiterally) {
    for (int i = 0; i < Texts().size(); ++i) SaveEntry(QString::number(i) + u' ', Texts()[i].typed);
    for (const HostileText& t : Texts()) {
        SCOPED_TRACE(t.what);
        const QStringList found = {t.stored};
        EXPECT_EQ(Search(t.typed), t.typed == t.stored ? found : QStringList());
        EXPECT_EQ(Search(t.stored), found);
    }
}

}  // namespace
