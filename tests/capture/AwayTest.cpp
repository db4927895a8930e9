#include "app/settings/AppSettings.h"
#include "platform/IdleTime.h"
#include "tests/capture/CaptureFixture.h"
#include "ui/main/CAwayQuestion.h"
#include "ui/main/CEntryTimer.h"
#include "ui/main/CMainFrame.h"

#include <QAbstractButton>

namespace {

// The timer's questions: the user's idle time is the test's.
class Away : public CaptureFixture {
protected:
    Away() {
        IdleTime::SetSource([this] { return m_idle; });
    }
    ~Away() override { IdleTime::ResetSource(); }

    // The desktop says the user has been idle `seconds` at `now`; the timer looks.
    void LookAt(const QDateTime& now, std::optional<qint64> seconds) {
        SetNow(now);
        m_idle = seconds;
        Frame().Timer()->PollIdle();
    }

    // The next away question is answered `answer`; its text goes to `text`.
    void AnswerAway(CAwayQuestion::Answer answer, QString& text) {
        m_prompts.OnDialog([answer, &text](QDialog& dialog) {
            auto& question = dynamic_cast<CAwayQuestion&>(dialog);
            text = question.text();
            question.Button(answer)->click();
        });
    }

    std::optional<qint64> m_idle;
};

const QDate kDay(2024, 3, 14);

QDateTime At(int hour, int minute, int second = 0) {
    return QDateTime(kDay, QTime(hour, minute, second));
}

}  // namespace

// Started at 9:00, left at 9:30, back at 10:19:55, stopped at 11:00.
TEST_F(Away, EachAnswerGivesItsDuration) {
    struct Case {
        CAwayQuestion::Answer answer;
        QString sheet;
    };
    const Case cases[] = {
        {CAwayQuestion::Answer::Keep, "2:00 3/14/2024 "},
        {CAwayQuestion::Answer::Discard, "1:10 3/14/2024 "},
        {CAwayQuestion::Answer::Stop, "0:30 3/14/2024 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet.toStdString());
        const qsizetype before = m_prompts.Prompts().size();
        SetNow(At(9, 0));
        ToggleTimer();
        LookAt(At(9, 40), 600);
        LookAt(At(10, 0), 1800);
        EXPECT_EQ(m_prompts.Prompts().size(), before) << "nothing asked while the user is away";
        QString asked;
        QStringList sheets;
        AnswerAway(c.answer, asked);
        if (c.answer == CAwayQuestion::Answer::Stop)
            ReadNextSheet(sheets);
        LookAt(At(10, 20), 5);
        EXPECT_EQ(
            asked,
            "You were away 50 minutes. Keep them, discard them, or stop the timer at the moment you left?");
        LookAt(At(10, 21), 10);
        if (Frame().Timer()->IsRunning()) {
            SetNow(At(11, 0));
            ReadNextSheet(sheets);
            ToggleTimer();
        }
        EXPECT_EQ(sheets, QStringList({c.sheet}));
        EXPECT_FALSE(Frame().Timer()->IsRunning());
        EXPECT_TRUE(m_prompts.Exhausted());
    }
}

// A short absence, a desktop that reports nothing and the option at 0 ask nothing; a question
// waits while a dialog is open and then tells the time until the return, not until it is asked.
TEST_F(Away, AsksOnlyAfterTheOptionsMinutesAndNeverOverADialog) {
    SetNow(At(9, 0));
    ToggleTimer();
    LookAt(At(9, 20), 599);
    LookAt(At(9, 21), 1);
    LookAt(At(9, 40), std::nullopt);
    AppSettings.awayMinutes = 0;
    LookAt(At(10, 0), 1800);
    LookAt(At(10, 1), 1);
    EXPECT_TRUE(m_prompts.Prompts().isEmpty());

    AppSettings.awayMinutes = 10;
    LookAt(At(11, 0), 1200);
    QDialog open;
    open.setModal(true);
    open.show();
    LookAt(At(11, 5), 2);
    open.hide();
    QString asked;
    AnswerAway(CAwayQuestion::Answer::Keep, asked);
    LookAt(At(11, 30), 3);
    EXPECT_TRUE(asked.startsWith("You were away 25 minutes.")) << asked.toStdString();
    EXPECT_TRUE(Frame().Timer()->IsRunning());
}

// Past the option's hours the timer asks once, in this run or the next, whether it was forgotten.
TEST_F(Away, AForgottenTimerIsAskedAboutOnce) {
    SetNow(At(9, 0));
    ToggleTimer();
    SetNow(At(16, 59));
    Frame().Timer()->OnMinute();
    EXPECT_TRUE(m_prompts.Prompts().isEmpty());
    m_prompts.AnswerMessage(AnswerNo);
    SetNow(At(17, 0));
    Frame().Timer()->OnMinute();
    ASSERT_EQ(m_prompts.MessageTexts(),
              QStringList("The timer has been running for 8:00. Was it forgotten? Yes stops it and opens its "
                          "entry, where you can correct the time; No lets it run on."));
    SetNow(At(17, 1));
    Frame().Timer()->OnMinute();
    Restart().Timer()->OnMinute();
    EXPECT_EQ(m_prompts.Prompts().size(), 1);
    EXPECT_TRUE(Frame().Timer()->IsRunning());

    // Answered Yes, it stops into its sheet.
    ChangeElsewhere(m_env, "UPDATE Timer SET AskedForgotten = 0");
    m_prompts.AnswerMessage(AnswerYes);
    QStringList sheets;
    ReadNextSheet(sheets);
    SetNow(At(17, 30));
    Frame().Timer()->OnMinute();
    EXPECT_EQ(sheets, QStringList("8:30 3/14/2024 "));
    EXPECT_FALSE(Frame().Timer()->IsRunning());
}
