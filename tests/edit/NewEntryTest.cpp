/*
 * Adds time entries through the sheet and checks the rows this leaves in TimeRegister, RoleTime
 * and Autonumber. A test first sets the options and queues the script that fills the sheet, the
 * answers to its messages and, where the save is to be refused, a second script for the sheet that
 * opens again. One call of AddTimeEntry then plays all of it and returns true only if an entry was
 * stored in the end. Most checks read the database afterwards, since the entry, its links and its
 * counters have to agree.
 */
#include "app/settings/AppSettings.h"
#include "data/Identifiers.h"
#include "data/RoleLinks.h"
#include "platform/core/Clock.h"
#include "resources/StringTable.h"
#include "tests/edit/EditFixture.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/CTimeRegister2.h"
#include "ui/edit/TimeEntrySave.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <algorithm>

namespace {

using NewEntry = EditFixture;

const QString kEntryCount = QStringLiteral("SELECT COUNT(*) FROM TimeRegister");

}  // namespace

TEST_F(NewEntry, StoresTheRowItsLinksAndItsCounters) {
    Seed({"INSERT INTO Role VALUES(2,'Author',1,'')", "INSERT INTO Role VALUES(3,'Editor',2,'')",
          "INSERT INTO People VALUES(2,'Ann',1,'')", "INSERT INTO Category VALUES(2,'Work',1,'')",
          "INSERT INTO Subcategory VALUES(2,'Design',1,2,'')", "INSERT INTO Autonumber VALUES('Role',3)",
          "INSERT INTO Autonumber VALUES('People',2)"});
    AppSettings.defaultImportance = 3;
    // A further role for the entry besides the one typed in the sheet. The typed Author (2) is
    // linked first and Editor (3) second, which gives links 1 and 2.
    EntryRoleIds = {"3"};
    m_prompts.OnDialog([](QDialog& sheet) {
        FillRequired(sheet, {"Author", "Ann", "  Plan the week ", "2", "5"});
        SetText(RequiredPage(sheet), "urgency", "4");
        CTimeRegister2& page = OptionalPage(sheet);
        SetText(page, "category", "Work");
        SetText(page, "subcategory", "Design");
        SetText(page, "note", "Bring the drafts");
        Control<QComboBox>(page, "status")->setCurrentIndex(3);
        PressOk(sheet);
    });
    SavedEntry saved;
    ASSERT_TRUE(AddTimeEntry(m_sheet, saved));
    EXPECT_EQ(saved.id, "1");
    EXPECT_EQ(saved.description, "Plan the week");
    // 2 hours and 5 minutes are stored as 2 * 60 + 5 = 125 minutes.
    EXPECT_EQ(saved.minutes, 125);
    // The text for display follows the locale set by the fixture, while the table keeps the same
    // day as 2024-03-14.
    EXPECT_EQ(saved.dateText, "3/14/2024");
    EXPECT_EQ(saved.status, 3);
    // The last two values are the importance, taken from the default option of 3, and the urgency
    // 4 typed in the sheet. The description has lost its outer spaces.
    EXPECT_EQ(Query("SELECT * FROM TimeRegister"),
              "1|Plan the week|2024-03-14|125|2|2|2|3|Bring the drafts|3|4");
    EXPECT_EQ(Query("SELECT ID, Role, TimeRegister FROM RoleTime ORDER BY ID"), "1|2|1\n2|3|1");
    // No counter was seeded for these two tables, so the save has to create the rows, each holding
    // the last ID it gave out.
    EXPECT_EQ(Query("SELECT TableName, LastID FROM Autonumber WHERE TableName IN ('TimeRegister','RoleTime') "
                    "ORDER BY TableName"),
              "RoleTime|2\nTimeRegister|1");
    EXPECT_TRUE(m_prompts.MessageTexts().isEmpty());
}

// Names left empty are stored as ID 1, the reserved row of each table, not as null or 0. The
// Optional page is never opened here, so its fields must get their defaults without it.
TEST_F(NewEntry, EmptyNamesStoreTheReservedRows) {
    m_prompts.OnDialog([](QDialog& sheet) {
        FillRequired(sheet, {});
        PressOk(sheet);
    });
    SavedEntry saved;
    ASSERT_TRUE(AddTimeEntry(m_sheet, saved));
    EXPECT_EQ(Query("SELECT People, Category, Subcategory, Status, Note FROM TimeRegister"), "1|1|1|0|");
    EXPECT_EQ(Query("SELECT Role FROM RoleTime WHERE TimeRegister = 1"), "1");
}

TEST_F(NewEntry, UnknownRoleAndPersonFollowTheOptions) {
    const QString roleQuestion = LoadString(IDS_CREATE_ROLE);
    const QString personQuestion = LoadString(IDS_CREATE_PERSON);
    // The role is settled before the person. Declining the role therefore leaves the person
    // unasked, while declining the person comes too late to undo the new role. With silent mode
    // off, the option to add names on its own has no effect.
    struct Case {
        const char* name;
        bool silent;
        bool autoAddNew;
        QList<int> answers;
        QStringList questions;
        bool stored;
        QString roles;   // roles named Visitor
        QString people;  // people named Zoe
    } cases[] = {
        {"asked, both created",
         false,
         true,
         {AnswerYes, AnswerYes},
         {roleQuestion, personQuestion},
         true,
         "1",
         "1"},
        {"asked, AutoAddNew does not matter",
         false,
         false,
         {AnswerYes, AnswerYes},
         {roleQuestion, personQuestion},
         true,
         "1",
         "1"},
        {"role declined", false, true, {AnswerNo}, {roleQuestion}, false, "0", "0"},
        {"person declined, role stays created",
         false,
         true,
         {AnswerYes, AnswerNo},
         {roleQuestion, personQuestion},
         false,
         "1",
         "0"},
        {"silent, added", true, true, {}, {}, true, "1", "1"},
        // Refused, and told: the sheet opens again with what was typed.
        {"silent, not added", true, false, {AnswerOk}, {LoadString(IDS_ITEM_NOT_FOUND)}, false, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own database and prompts in place of the fixture's, so a role or
        // person created by one case isn't already known in the next.
        TestEnv env;
        env.MakeDatabase();
        CScriptedPrompts prompts;
        AppSettings.silent = c.silent;
        AppSettings.autoAddNew = c.autoAddNew;
        prompts.OnDialog([](QDialog& sheet) {
            FillRequired(sheet, {"Visitor", "Zoe"});
            PressOk(sheet);
        });
        for (int answer : c.answers) prompts.AnswerMessage(answer);
        // Only this case opens the sheet a second time, so only here is a second script queued.
        const bool refused = c.silent && !c.autoAddNew;
        if (refused)
            prompts.OnDialog([](QDialog& sheet) {
                EXPECT_EQ(Control<QComboBox>(RequiredPage(sheet), "role")->currentText(), "Visitor");
                EXPECT_EQ(Control<QComboBox>(RequiredPage(sheet), "keyPerson")->currentText(), "Zoe");
                sheet.reject();
            });
        SavedEntry saved;
        EXPECT_EQ(AddTimeEntry(m_sheet, saved), c.stored);
        EXPECT_EQ(prompts.MessageTexts(), c.questions);
        EXPECT_EQ(env.Query(kEntryCount), c.stored ? "1" : "0");
        EXPECT_EQ(env.Query("SELECT COUNT(*) FROM Role WHERE Name = 'Visitor' AND Priority = 1"), c.roles);
        EXPECT_EQ(env.Query("SELECT COUNT(*) FROM People WHERE Name = 'Zoe' AND Priority = 1"), c.people);
        // Counts links to the new role by its name, which shows that the entry points to Visitor
        // and not to the reserved role.
        const QString linked = env.Query(
            "SELECT COUNT(*) FROM RoleTime JOIN Role ON Role.ID = RoleTime.Role "
            "WHERE Name = 'Visitor'");
        EXPECT_EQ(linked, c.stored ? "1" : "0");
    }
}

// A duration outside one minute to a day is refused with its message in either mode, and the
// sheet opens again with what was typed and the hours box focused, so the user can correct it.
TEST_F(NewEntry, DurationMustLieBetweenOneMinuteAndADay) {
    // Only the total counts, not the single boxes: 23 hours and 60 minutes make 23 * 60 + 60 =
    // 1440 and are accepted, while 24 hours and 1 minute make 1441 and are refused.
    struct Case {
        const char* hours;
        const char* minutes;
        QString stored;  // Duration stored, empty when refused
    } cases[] = {{"0", "0", ""}, {"0", "1", "1"}, {"24", "0", "1440"}, {"23", "60", "1440"}, {"24", "1", ""}};
    for (const bool silent : {true, false}) {
        AppSettings.silent = silent;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.hours) + ":" + c.minutes + (silent ? " silent" : ""));
            TestEnv env;
            env.MakeDatabase();
            CScriptedPrompts prompts;
            prompts.OnDialog([&c](QDialog& sheet) {
                FillRequired(sheet, {"", "", "Work", c.hours, c.minutes});
                PressOk(sheet);
            });
            if (c.stored.isEmpty()) {
                prompts.AnswerMessage(AnswerOk);
                prompts.OnDialog([&c, &env](QDialog& sheet) {
                    // Nothing was stored the first time.
                    EXPECT_EQ(env.Query(kEntryCount), "0");
                    CTimeRegister1& page = RequiredPage(sheet);
                    EXPECT_EQ(Control<QLineEdit>(page, "description")->text(), "Work");
                    EXPECT_EQ(Control<QLineEdit>(page, "hours")->text(), c.hours);
                    EXPECT_EQ(Control<QLineEdit>(page, "minutes")->text(), c.minutes);
                    // Asks the sheet for its own focus widget, which doesn't depend on the window
                    // being the active one on the desktop.
                    EXPECT_EQ(sheet.focusWidget(), Control<QWidget>(page, "hours"));
                    SetText(page, "hours", "1");
                    SetText(page, "minutes", "0");
                    PressOk(sheet);
                });
            }
            SavedEntry saved;
            // True in the refused cases too, because this one call covers both the refusal and the
            // corrected second try. That try stores 1 hour, hence the 60 below.
            EXPECT_TRUE(AddTimeEntry(m_sheet, saved));
            EXPECT_EQ(env.Query("SELECT Duration FROM TimeRegister"), c.stored.isEmpty() ? "60" : c.stored);
            EXPECT_EQ(env.Query("SELECT COUNT(*) FROM RoleTime"), "1");
            if (c.stored.isEmpty()) {
                ASSERT_EQ(prompts.MessageTexts(), QStringList{LoadString(IDS_DURATION_RANGE)});
                const auto& shown = prompts.Prompts();
                // The list holds the dialogs shown as well as the messages, so the message has to
                // be picked out by kind. The ASSERT above makes sure there is one before the
                // iterator is used.
                const auto message = std::find_if(shown.begin(), shown.end(), [](const auto& prompt) {
                    return prompt.kind == CScriptedPrompts::Kind::Message;
                });
                EXPECT_EQ(message->caption, LoadString(IDS_ATTENTION));
                EXPECT_EQ(message->icon, MsgIcon::Exclamation);
            }
        }
    }
}

// No answers are queued, so the test relies on the starting options to add the unknown role and
// person. ID 1 is left out of the queries because it is the reserved row.
TEST_F(NewEntry, ApostrophesAreStoredAsGraveAccents) {
    m_prompts.OnDialog([](QDialog& sheet) {
        FillRequired(sheet, {"Team's", "O'Neil", "Bob's plan"});
        SetText(OptionalPage(sheet), "note", "it's done");
        PressOk(sheet);
    });
    SavedEntry saved;
    ASSERT_TRUE(AddTimeEntry(m_sheet, saved));
    EXPECT_EQ(Query("SELECT Description, Note FROM TimeRegister"), "Bob`s plan|it`s done");
    EXPECT_EQ(Query("SELECT Name FROM Role WHERE ID <> 1"), "Team`s");
    EXPECT_EQ(Query("SELECT Name FROM People WHERE ID <> 1"), "O`Neil");
}

// A subcategory is looked up within its category. Garden exists under Home (2) but not under the
// new Work (3), so it is asked about and created a second time, as row 3 with parent 3.
TEST_F(NewEntry, TypedCategoryAndSubcategoryAreCreatedUnderEachOther) {
    Seed({"INSERT INTO Category VALUES(2,'Home',1,'')", "INSERT INTO Subcategory VALUES(2,'Garden',1,2,'')",
          "INSERT INTO Autonumber VALUES('Category',2)", "INSERT INTO Autonumber VALUES('Subcategory',2)"});
    AppSettings.silent = false;
    m_prompts.OnDialog([](QDialog& sheet) {
        FillRequired(sheet, {});
        CTimeRegister2& page = OptionalPage(sheet);
        SetText(page, "category", "Work");
        SetText(page, "subcategory", "Garden");
        PressOk(sheet);
    });
    m_prompts.AnswerMessage(AnswerYes);
    m_prompts.AnswerMessage(AnswerYes);
    SavedEntry saved;
    ASSERT_TRUE(AddTimeEntry(m_sheet, saved));
    EXPECT_EQ(m_prompts.MessageTexts(),
              QStringList({LoadString(IDS_CREATE_CATEGORY), LoadString(IDS_CREATE_SUBCATEGORY)}));
    EXPECT_EQ(Query("SELECT ID, Name, Parent FROM Subcategory WHERE ID > 1 ORDER BY ID"),
              "2|Garden|2\n3|Garden|3");
    EXPECT_EQ(Query("SELECT Category, Subcategory FROM TimeRegister"), "3|3");
}

// Unlike a declined role or person, a declined category doesn't stop the save. The entry falls
// back to category 1, and the note typed on the same page isn't stored either.
TEST_F(NewEntry, DecliningTheCategoryStillStoresTheEntry) {
    AppSettings.silent = false;
    m_prompts.OnDialog([](QDialog& sheet) {
        FillRequired(sheet, {});
        CTimeRegister2& page = OptionalPage(sheet);
        SetText(page, "category", "Work");
        SetText(page, "note", "kept?");
        PressOk(sheet);
    });
    m_prompts.AnswerMessage(AnswerNo);
    SavedEntry saved;
    ASSERT_TRUE(AddTimeEntry(m_sheet, saved));
    EXPECT_EQ(Query("SELECT Category, Note FROM TimeRegister"), "1|");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM RoleTime"), "1");
}

TEST_F(NewEntry, AFailedInsertStoresNothingAndSaysSo) {
    // The entry's counter lags behind the table, so its insert hits a stored ID. A change that was
    // not stored is told in silent mode too, and the sheet opens again.
    Seed({"INSERT INTO TimeRegister(ID,Description,OccurTime,Duration) VALUES(1,'old','2024-01-02',5)"});
    // The prompts are shared by both rounds and keep their messages, so the expected list grows by
    // one each time.
    QStringList told;
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "not silent");
        AppSettings.silent = silent;
        // Set back in each round so that the next ID given is 1 again, the one already taken by
        // the stored row.
        LastIds.timeRegister = 0;
        m_prompts.OnDialog([](QDialog& sheet) {
            FillRequired(sheet, {});
            PressOk(sheet);
        });
        m_prompts.AnswerMessage(AnswerOk);
        m_prompts.OnDialog([](QDialog& sheet) { CancelReopenedSheet(sheet, "Work"); });
        SavedEntry saved;
        EXPECT_FALSE(AddTimeEntry(m_sheet, saved));
        told << LoadString(IDS_DATABASE_ERROR);
        EXPECT_EQ(m_prompts.MessageTexts(), told);
        EXPECT_EQ(Query("SELECT ID, Description FROM TimeRegister"), "1|old");
        EXPECT_EQ(Query("SELECT COUNT(*) FROM RoleTime"), "0");
        // The counter must not be stored for an entry that was not, so its row is still absent.
        EXPECT_EQ(Query("SELECT COUNT(*) FROM Autonumber WHERE TableName = 'TimeRegister'"), "0");
    }
}

// The entry goes in before its links, so by the time the link fails the entry's own insert has
// succeeded. The save has to take back both the entry and the counters, or an entry without a role
// would remain.
TEST_F(NewEntry, AFailedLinkTakesTheEntryBackToo) {
    FailInsertsInto("RoleTime");
    m_prompts.OnDialog([](QDialog& sheet) {
        FillRequired(sheet, {});
        PressOk(sheet);
    });
    m_prompts.AnswerMessage(AnswerOk);
    m_prompts.OnDialog([](QDialog& sheet) { CancelReopenedSheet(sheet, "Work"); });
    SavedEntry saved;
    EXPECT_FALSE(AddTimeEntry(m_sheet, saved));
    EXPECT_EQ(Query(kEntryCount), "0");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM Autonumber"), "0");
}

TEST_F(NewEntry, CancelWritesNothing) {
    m_prompts.OnDialog([](QDialog& sheet) {
        FillRequired(sheet, {"Author", ""});
        sheet.reject();
    });
    SavedEntry saved;
    EXPECT_FALSE(AddTimeEntry(m_sheet, saved));
    // The two counts are joined as text: 0 entries and 1 role, the reserved one. Author was typed
    // but must not be created before OK.
    EXPECT_EQ(Query(kEntryCount) + Query("SELECT COUNT(*) FROM Role"), "01");
}
