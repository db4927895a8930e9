#include "app/settings/AppSettings.h"
#include "resources/StringTable.h"
#include "tests/capture/CaptureFixture.h"
#include "ui/main/CEntryLineEdit.h"
#include "ui/main/CEntryTimer.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainView.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QTest>

namespace {

// The last entry stored: description, day, minutes, key person, category, subcategory, importance,
// urgency and its roles in link order.
const QString kLastEntry = QStringLiteral(
    "SELECT T.Description, T.OccurTime, T.Duration, P.Name, C.Name, S.Name, T.Importance, T.Urgency, "
    "(SELECT group_concat(Name, ',') FROM (SELECT R.Name FROM RoleTime L JOIN Role R ON R.ID = L.Role "
    "WHERE L.TimeRegister = T.ID ORDER BY L.ID)) FROM TimeRegister T JOIN People P ON P.ID = T.People "
    "JOIN Category C ON C.ID = T.Category JOIN Subcategory S ON S.ID = T.Subcategory "
    "ORDER BY T.ID DESC LIMIT 1");
const QString kCount = QStringLiteral("SELECT COUNT(*) FROM TimeRegister");

// The one-line entry of the main window, on Thursday 14 March 2024.
class EntryLineBox : public CaptureFixture {
protected:
    CEntryLineEdit& Line() { return *Frame().EntryLine(); }

    // `text` in the line, then Enter.
    void Enter(const QString& text) {
        Line().setText(text);
        QTest::keyClick(&Line(), Qt::Key_Return);
    }

    QString LastEntry() const { return Query(kLastEntry); }

    // The names the completion offers now, when it shows them.
    QStringList Offered() {
        QCompleter& completer = *Line().Completer();
        if (!completer.popup()->isVisible())
            return {};
        QStringList names;
        for (int row = 0; row < completer.completionCount(); ++row) {
            completer.setCurrentRow(row);
            names << completer.currentCompletion();
        }
        return names;
    }
};

}  // namespace

// Each kind of word reaches its field; the list shows the entry at once and the line empties.
TEST_F(EntryLineBox, EachWordReachesItsFieldAndTheListShowsTheEntry) {
    struct Case {
        QString line;
        QString stored;
    };
    const Case cases[] = {
        {"1:30 Write report @Developer +Anna #Work/Docs !4 ^2 yesterday",
         "Write report|2024-03-13|90|Anna|Work|Docs|4|2|Developer"},
        {"90m Call the bank", "Call the bank|2024-03-14|90|~|~|~|1|1|~"},
        {"1.5h Read", "Read|2024-03-14|90|~|~|~|1|1|~"},
        {"Read 1h15m", "Read|2024-03-14|75|~|~|~|1|1|~"},
        {"0:45 Plan @\"Team lead\" @Developer +\"Ann Lee\"",
         "Plan|2024-03-14|45|Ann Lee|~|~|1|1|Team lead,Developer"},
        {"0:20 Gym monday", "Gym|2024-03-11|20|~|~|~|1|1|~"},
        {"0:20 Gym Thursday", "Gym|2024-03-14|20|~|~|~|1|1|~"},
        {"0:20 Gym 2024-02-29", "Gym|2024-02-29|20|~|~|~|1|1|~"},
        {"0:10 \"Read 2:00 book\"", "Read 2:00 book|2024-03-14|10|~|~|~|1|1|~"},
        {"today 0:30 #Work", "|2024-03-14|30|~|Work|~|1|1|~"},
        {"0:30 Plan ^5 !2", "Plan|2024-03-14|30|~|~|~|2|5|~"},
    };
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        Enter(c.line);
        EXPECT_EQ(LastEntry(), c.stored);
        EXPECT_EQ(Line().text(), "");
        ++count;
        EXPECT_EQ(Frame().View()->CountLabel()->text(), count == 1
                                                            ? QStringLiteral("Total: 1 Item")
                                                            : QStringLiteral("Total: %1 Items").arg(count));
    }
    EXPECT_TRUE(m_prompts.MessageTexts().isEmpty());
}

// A line that does not parse stays as typed, the word at fault selected, and says why.
TEST_F(EntryLineBox, ABadWordIsSelectedAndTold) {
    struct Case {
        QString line;
        QString word;
        QString message;
    };
    const Case cases[] = {
        {"1:30 Report !9", "!9", "Importance is a number from 1 to 5."},
        {"1:30 Report ^0", "^0", "Urgency is a number from 1 to 5."},
        {"1:30 Report +Ann +Ben", "+Ben", "Only one key person can be given."},
        {"1:30 Report 2:00", "2:00",
         "The duration is given twice. Put a time that belongs to the description in quotes."},
        {"1:30 Report @\"Team lead", "\"Team lead", "A quote is not closed."},
        {"25:00 Report", "25:00", "A duration is at most 24:00."},
        {"1:30 Report 2024-02-30", "2024-02-30", "There is no such day."},
        {"1:30 Report #Work/ now", "#Work/", "A subcategory needs a name after the slash."},
        {"1:30 @ Report", "@", "A role needs a name after @."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        m_prompts.AnswerMessage(AnswerOk);
        Enter(c.line);
        ASSERT_FALSE(m_prompts.Prompts().isEmpty());
        EXPECT_EQ(m_prompts.Prompts().last().text, c.message);
        EXPECT_EQ(m_prompts.Prompts().last().caption, "Attention");
        EXPECT_EQ(Line().text(), c.line);
        EXPECT_EQ(Line().selectedText(), c.word);
    }
    EXPECT_EQ(Query(kCount), "0");
}

// What the line leaves out takes the sheet's defaults, and the sheet's checks refuse what it
// would refuse: without a duration the entry would have the sheet's 0:00.
TEST_F(EntryLineBox, OmittedFieldsTakeTheSheetsDefaultsAndItsChecks) {
    AppSettings.defaultImportance = 3;
    AppSettings.defaultUrgency = 4;
    Enter("0:30 Call");
    EXPECT_EQ(LastEntry(), "Call|2024-03-14|30|~|~|~|3|4|~");
    m_prompts.AnswerMessage(AnswerOk);
    Enter("Call again");
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList(LoadString(IDS_DURATION_RANGE)));
    EXPECT_EQ(Line().text(), "Call again");
    EXPECT_EQ(Query(kCount), "1");
}

// Unknown names are asked about, made or refused as the sheet's save does, under each option;
// every @role of the line as the Role box's.
TEST_F(EntryLineBox, UnknownNamesFollowTheOptionsAsInTheSheet) {
    const QString role = LoadString(IDS_CREATE_ROLE);
    const QString person = LoadString(IDS_CREATE_PERSON);
    const QString category = LoadString(IDS_CREATE_CATEGORY);
    const QString subcategory = LoadString(IDS_CREATE_SUBCATEGORY);
    struct Case {
        const char* name;
        bool silent, autoAddNew;
        QList<int> answers;
        QStringList questions;
        QString stored;  // empty: nothing stored, the line kept
        QString made;    // roles, people, categories, subcategories
    };
    const Case cases[] = {
        {"silent, added", true, true, {}, {}, "Call|2024-03-14|30|Zoe|Fun|Games|1|1|Lead,Helper", "3|2|2|2"},
        {"asked, all made",
         false,
         true,
         {AnswerYes, AnswerYes, AnswerYes, AnswerYes, AnswerYes},
         {role, person, role, category, subcategory},
         "Call|2024-03-14|30|Zoe|Fun|Games|1|1|Lead,Helper",
         "3|2|2|2"},
        {"asked, the role declined", false, false, {AnswerNo}, {role}, "", "1|1|1|1"},
        {"asked, the further role declined",
         false,
         true,
         {AnswerYes, AnswerYes, AnswerNo},
         {role, person, role},
         "",
         "2|2|1|1"},
        {"asked, the category declined: stored without it",
         false,
         true,
         {AnswerYes, AnswerYes, AnswerYes, AnswerNo},
         {role, person, role, category},
         "Call|2024-03-14|30|Zoe|~|~|1|1|Lead,Helper",
         "3|2|1|1"},
        {"silent, not added: refused",
         true,
         false,
         {AnswerOk},
         {LoadString(IDS_ITEM_NOT_FOUND)},
         "",
         "1|1|1|1"},
    };
    const QString line = "0:30 Call @Lead @Helper +Zoe #Fun/Games";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnv env;
        env.MakeDatabase();
        AppSettings.silent = c.silent;
        AppSettings.autoAddNew = c.autoAddNew;
        const qsizetype before = m_prompts.MessageTexts().size();
        for (int answer : c.answers) m_prompts.AnswerMessage(answer);
        Enter(line);
        EXPECT_EQ(m_prompts.MessageTexts().mid(before), c.questions);
        EXPECT_EQ(env.Query(c.stored.isEmpty() ? kCount : kLastEntry), c.stored.isEmpty() ? "0" : c.stored);
        EXPECT_EQ(Line().text(), c.stored.isEmpty() ? line : "");
        EXPECT_EQ(
            env.Query("SELECT (SELECT COUNT(*) FROM Role) || '|' || (SELECT COUNT(*) FROM People) || '|' "
                      "|| (SELECT COUNT(*) FROM Category) || '|' || (SELECT COUNT(*) FROM Subcategory)"),
            c.made);
    }
}

// The name after a mark offers the names of its list that begin with what is typed, letter case
// ignored; the subcategories are the typed category's. A name with a space goes in quoted.
TEST_F(EntryLineBox, NamesCompleteFromTheirLists) {
    Seed({"INSERT INTO Role VALUES(2,'Developer',1,'')", "INSERT INTO Role VALUES(3,'designer',1,'')",
          "INSERT INTO Role VALUES(4,'Team lead',1,'')", "INSERT INTO People VALUES(2,'Anna',1,'')",
          "INSERT INTO Category VALUES(2,'Work',1,'')", "INSERT INTO Category VALUES(3,'Home',1,'')",
          "INSERT INTO Subcategory VALUES(2,'Docs',1,2,'')",
          "INSERT INTO Subcategory VALUES(3,'Design',1,2,'')",
          "INSERT INTO Subcategory VALUES(4,'Garden',1,3,'')"});
    Frame().show();
    Line().setFocus();
    auto choose = [&](const QString& name) {
        QCompleter& completer = *Line().Completer();
        for (int row = 0; row < completer.completionCount(); ++row) {
            completer.setCurrentRow(row);
            if (completer.currentCompletion() == name) {
                completer.popup()->setCurrentIndex(completer.currentIndex());
                QTest::keyClick(completer.popup(), Qt::Key_Return);
                return;
            }
        }
        ADD_FAILURE() << "not offered: " << name.toStdString();
    };
    QTest::keyClicks(&Line(), "1:30 Write @de");
    EXPECT_EQ(Offered(), QStringList({"designer", "Developer"}));
    choose("Developer");
    EXPECT_EQ(Line().text(), "1:30 Write @Developer ");
    QTest::keyClicks(&Line(), "@TE");
    EXPECT_EQ(Offered(), QStringList({"Team lead"}));
    choose("Team lead");
    QTest::keyClicks(&Line(), "+a");
    choose("Anna");
    QTest::keyClicks(&Line(), "#w");
    EXPECT_EQ(Offered(), QStringList({"Work"}));
    choose("Work");
    QTest::keyClicks(&Line(), "/d");
    EXPECT_EQ(Offered(), QStringList({"Design", "Docs"}));
    choose("Docs");
    EXPECT_EQ(Line().text(), "1:30 Write @Developer @\"Team lead\" +Anna #Work/Docs ");
    QTest::keyClicks(&Line(), "@x");
    EXPECT_EQ(Offered(), QStringList());
    QTest::keyClick(&Line(), Qt::Key_Escape);
    EXPECT_EQ(Line().text(), "");
    Frame().close();
}

// Start timer takes what the line says, and empties it; a line that does not parse starts nothing.
TEST_F(EntryLineBox, TheTimerStartsForWhatTheLineSays) {
    m_prompts.AnswerMessage(AnswerOk);
    Line().setText("Review +Ann +Ben");
    ToggleTimer();
    EXPECT_FALSE(Frame().Timer()->IsRunning());
    EXPECT_EQ(Line().selectedText(), "+Ben");

    Line().setText("  Review @Developer  ");
    ToggleTimer();
    ASSERT_TRUE(Frame().Timer()->IsRunning());
    EXPECT_EQ(Frame().Timer()->Timer()->line, "Review @Developer");
    EXPECT_EQ(Line().text(), "");
    EXPECT_EQ(Frame().windowTitle(), "0:00 Review @Developer - Kairova");
}

// Ctrl+L puts the cursor in the line, its text selected to be typed over.
TEST_F(EntryLineBox, CtrlLPutsTheCursorInTheLine) {
    Frame().show();
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    Line().setText("half typed");
    ASSERT_NE(QApplication::focusWidget(), &Line());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), &Line());
    EXPECT_EQ(Line().selectedText(), "half typed");
    Frame().close();
}
