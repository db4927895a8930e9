/*
 * Seeds a handful of time entries, drives the search dialog as a user would, and compares the IDs
 * its condition selects with an expected list. Find is the shared path: a dialog handler enters
 * the choices and clicks search, the dialog then yields a condition with its parameters, and a
 * recordset runs both against TimeRegister. The entries come from the fixture's constructor, so
 * the IDs in the expected texts depend on the rows seeded there.
 */
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "platform/Prompts.h"
#include "tests/edit/EditFixture.h"
#include "ui/main/CSearchDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Entries whose descriptions and notes hold "meet" in different places, an apostrophe, a
// backtick written by the editors, and a percent sign.
class Search : public EditFixture {
protected:
    Search() {
        // Entries 5 and 6 form a pair: read as a wildcard pattern, "50%" would match both "50%"
        // and "500", while the literal text stands only in entry 5. Changing a description or note
        // here changes the expected IDs in the tests below.
        Seed(
            {"INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,Note) VALUES(1,'Team "
             "meeting','2024-03-11',"
             "30,'')",
             "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,Note) VALUES(2,'meet "
             "client','2024-03-12',"
             "30,'meet again')",
             "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,Note) "
             "VALUES(3,'Lunch','2024-03-12',30,"
             "'we meet')",
             "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,Note) VALUES(4,'Bob`s "
             "review','2024-03-13',"
             "30,'')",
             "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,Note) VALUES(5,'Growth 50% "
             "up','2024-03-13',"
             "30,'')",
             "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,Note) VALUES(6,'Growth 500 "
             "up','2024-03-13',"
             "30,'a_b')"});
    }

    // Runs the dialog with the user's choices and the resulting condition over the entries.
    QString Find(const QString& typed, bool inDescription, bool inNote) {
        CSearchDlg dialog;
        // Set before RunModal, since the click inside this handler is what should end the dialog
        // as accepted.
        m_prompts.OnDialog([&](QDialog& shown) {
            SetText(shown, "findText", typed);
            Control<QCheckBox>(shown, "inDescription")->setChecked(inDescription);
            Control<QCheckBox>(shown, "inNote")->setChecked(inNote);
            Control<QPushButton>(shown, "search")->click();
        });
        EXPECT_EQ(Prompts::RunModal(dialog), QDialog::Accepted);
        QString condition;
        QStringList params;
        // The condition and its parameters belong together: the typed values travel in `params`,
        // so both must reach the same Open call.
        dialog.Condition(condition, params);
        CAdoRecordset rs(AppDatabase);
        // An empty condition means no filter. WHERE must then go too, as the keyword with nothing
        // after it is a syntax error.
        const QString where = condition.isEmpty() ? QString() : " WHERE " + condition;
        // The order is fixed because the IDs are compared as one joined text.
        EXPECT_TRUE(rs.Open("SELECT ID FROM TimeRegister" + where + " ORDER BY ID", params));
        QStringList ids;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) ids << rs.GetFieldText(0);
        return ids.join(u' ');
    }
};

}  // namespace

// Ticking both boxes requires the text in both fields: "meet" then finds only entry 2, as entry 1
// has it just in the description and entry 3 just in the note. With no box ticked, or no text, all
// six entries come back. Blanks around the text do not count.
TEST_F(Search, FindsTheTextInTheChosenFields) {
    const struct {
        const char* typed;
        bool inDescription;
        bool inNote;
        const char* found;
    } cases[] = {
        {"meet", true, false, "1 2"},     {"meet", false, true, "2 3"},
        {"meet", true, true, "2"},        {"meet", false, false, "1 2 3 4 5 6"},
        {"  meet  ", true, false, "1 2"}, {"", true, false, "1 2 3 4 5 6"},
        {"Bob's", true, false, ""},  // the editors store a backtick in its place
        {"Bob`s", true, false, "4"},      {"50%", true, false, "5"},
        {"a_b", false, true, "6"},        {"_", true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Find(QLatin1String(c.typed), c.inDescription, c.inNote), QLatin1String(c.found));
    }
}

TEST_F(Search, StartsEmptyInTheDescriptionAndRaisesTheInputPanel) {
    CSearchDlg dialog;
    // The starting state can only be seen while the dialog is up, so the checks run inside the
    // handler, which then rejects to let RunModal return.
    m_prompts.OnDialog([](QDialog& shown) {
        EXPECT_EQ(Control<QLineEdit>(shown, "findText")->text(), "");
        EXPECT_TRUE(Control<QCheckBox>(shown, "inDescription")->isChecked());
        EXPECT_FALSE(Control<QCheckBox>(shown, "inNote")->isChecked());
        EXPECT_EQ(static_cast<CSearchDlg&>(shown).TitleBand(), "Search");
        shown.reject();
    });
    EXPECT_EQ(Prompts::RunModal(dialog), QDialog::Rejected);
    EXPECT_EQ(m_prompts.InputPanelRequests(), 1);
}

// Letter case is folded in full for every script (so "STRASSE" finds "Straße", and the other way
// round); accents are not letter case. The text stays literal: % and _ are characters.
TEST_F(Search, FoldsLetterCaseOfEveryScriptAndTakesTheTextLiterally) {
    QStringList rows;
    const char16_t* descriptions[] = {u"Café Lumière", u"ΣΊΣΥΦΟΣ",      u"σίσυφος",
                                      u"Straße",       u"STRASSE",      u"Встреча в МОСКВЕ",
                                      u"ЁЛКА",         u"\U00010400 x", u"\uFB01le"};
    // Entries 1 to 6 are taken by the fixture, so the descriptions get 7 to 15 in array order:
    // "Café Lumière" is 7 and the last one, with the fi ligature, is 15.
    int id = 7;
    for (const char16_t* description : descriptions) {
        // The number is filled in before the description. The description goes straight between
        // single quotes, so none in the array may hold an apostrophe.
        rows << QStringLiteral(
                    "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,Note) "
                    "VALUES(%1,'%2','2024-03-14',"
                    "30,'')")
                    .arg(id++)
                    .arg(QString::fromUtf16(description));
    }
    Seed(rows);
    const struct {
        const char16_t* typed;
        const char* found;
    } cases[] = {
        {u"CAFÉ", "7"},      {u"lumière", "7"},     {u"cafe", ""},         {u"σίσυφος", "8 9"},
        {u"ΣΊΣΥΦΟΣ", "8 9"}, {u"STRASSE", "10 11"}, {u"straße", "10 11"},  {u"\u1E9E", "10 11"},
        {u"москве", "12"},   {u"ёлка", "13"},       {u"\U00010428", "14"}, {u"FILE", "15"},
        {u"MEET", "1 2"},    {u"0%", "5"},          {u"%", "5"},           {u"_", ""},
    };
    // Folding can change the length of a text: U+1E9E becomes "ss" and so finds entries 10 and 11,
    // and the ligature in entry 15 becomes "fi", so "FILE" finds it. Both forms of small sigma
    // fold alike, which gives "8 9".
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(Find(typed, true, false), QLatin1String(c.found));
    }
}
