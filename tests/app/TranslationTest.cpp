#include "analysis/ui/CChartWnd.h"
#include "app/Translations.h"
#include "app/shell/COptionsDlg.h"
#include "platform/CDialog.h"
#include "platform/Prompts.h"
#include "resources/StringTable.h"
#include "tests/app/WindowsFixture.h"
#include "tests/support/CScriptedPrompts.h"
#include "tests/support/TestEnv.h"
#include "ui/edit/CPropertySheetEx.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainView.h"
#include "ui/main/CModeBar.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Answers every lookup with the English text in brackets and keeps what was looked up: a text a
// window shows without brackets never went through the translation.
class CBracketTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (!source || !*source)
            return QString();
        m_asked.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        return u'[' + QString::fromUtf8(source) + u']';
    }
    bool isEmpty() const override { return false; }
    const QSet<std::pair<QString, QString>>& Asked() const { return m_asked; }

private:
    mutable QSet<std::pair<QString, QString>> m_asked;
};

// A text without words (a number, a date, a duration) needs no translation.
bool Translated(const QString& text) {
    const QString plain = QString(text).remove(u'&').trimmed();
    const bool words = std::any_of(plain.begin(), plain.end(), [](QChar c) { return c.isLetter(); });
    return !words || (plain.startsWith(u'[') && plain.endsWith(u']'));
}

// The maker's addresses are the same in every language.
const QStringList kAddresses = {"webSite", "mailAddress"};

// Every text `window` shows, with where, that did not come through the translation. Names and
// descriptions the user typed are data: list cells, typed boxes and editable name lists are left
// out, and so is the calendar, whose month and day names are the locale's.
QStringList Untranslated(QWidget& window) {
    QStringList found;
    auto check = [&found](const QObject& where, const char* what, const QString& text) {
        if (!Translated(text))
            found << QStringLiteral("%1 %2 %3: \"%4\"")
                         .arg(where.metaObject()->className(), where.objectName(), what, text);
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        bool inCalendar = false;
        for (QWidget* up = w; up && !inCalendar; up = up->parentWidget())
            inCalendar = qobject_cast<QCalendarWidget*>(up) != nullptr;
        if (inCalendar)
            continue;
        if (w->isWindow())
            check(*w, "title", w->windowTitle());
        check(*w, "tip", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w); label && !kAddresses.contains(label->objectName()))
            check(*w, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            check(*w, "text", button->text());
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) check(*w, "tab", tabs->tabText(i));
        }
        if (auto* box = qobject_cast<QComboBox*>(w); box && !box->isEditable()) {
            for (int i = 0; i < box->count(); ++i) check(*w, "item", box->itemText(i));
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            check(*w, "placeholder", edit->placeholderText());
        if (auto* menu = qobject_cast<QMenu*>(w))
            check(*w, "title", menu->title());
        if (auto* dialog = qobject_cast<CDialog*>(w))
            check(*w, "title band", dialog->TitleBand());
        if (auto* table = qobject_cast<QTableView*>(w); table && table->model()) {
            for (int column = 0; column < table->model()->columnCount(); ++column)
                check(*w, "heading", table->model()->headerData(column, Qt::Horizontal).toString());
        }
        if (auto* bar = qobject_cast<CModeBar*>(w)) {
            for (int item = 0; item < 2; ++item) {
                if (bar->IsItemShown(item))
                    check(*w, "item", bar->ShownText(item));
            }
        }
        for (QAction* action : w->actions()) {
            check(*action, "text", action->text());
            check(*action, "tip", action->toolTip());
        }
    }
    return found;
}

// What the prompts showed that did not come through the translation: captions, texts, menu items.
QStringList Untranslated(const CScriptedPrompts& prompts) {
    QStringList found;
    for (const CScriptedPrompts::Shown& shown : prompts.Prompts()) {
        if (shown.kind == CScriptedPrompts::Kind::Dialog || shown.kind == CScriptedPrompts::Kind::Url)
            continue;
        QStringList texts{shown.caption};
        texts +=
            shown.kind == CScriptedPrompts::Kind::Menu ? shown.text.split(u'|') : QStringList{shown.text};
        for (const QString& text : texts) {
            if (!Translated(text))
                found << QStringLiteral("prompt: \"%1\"").arg(text);
        }
    }
    return found;
}

// The texts of the program's sources as Qt's lupdate gathered them at build time.
QSet<std::pair<QString, QString>> GatheredTexts(const QString& path) {
    QSet<std::pair<QString, QString>> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            texts.insert({context, xml.readElementText()});
    }
    return texts;
}

// WindowsFixture's records, dates and clock; every lookup of a text goes through the bracket
// translator.
class Translation : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        QCoreApplication::installTranslator(&m_translator);
    }

    // Each text looked up in the program's own contexts is one a translator finds in the file
    // the sources make: a text lupdate cannot see (a variable handed to tr(), a context that
    // differs from the class) could never be translated.
    void TearDown() override {
        QCoreApplication::removeTranslator(&m_translator);
        WindowsFixture::TearDown();
#ifdef KAIROVA_AUDIT_TS
        const QSet<std::pair<QString, QString>> gathered = GatheredTexts(QStringLiteral(KAIROVA_AUDIT_TS));
        ASSERT_FALSE(gathered.isEmpty()) << KAIROVA_AUDIT_TS;
        for (const auto& [context, source] : m_translator.Asked()) {
            // Qt's own texts come with Qt's translations.
            if (!context.startsWith(u'Q')) {
                EXPECT_TRUE(gathered.contains({context, source}))
                    << context.toStdString() << ": " << source.toStdString();
            }
        }
#endif
    }

    CBracketTranslator m_translator;
};

}  // namespace

TEST_F(Translation, MainWindowInEveryModeWithItsMenusAndQuestions) {
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    CMainView& view = *frame.View();
    QStringList found;
    VisitEveryMode(view, [&](const QString&) { found += Untranslated(frame); });
    // The importance levels the analysis ends in name their rows themselves.
    for (int row = 0; row < view.Model()->rowCount(); ++row) {
        if (!Translated(view.CellText(row, 1)))
            found << view.CellText(row, 1);
    }

    CScriptedPrompts prompts;
    CModeBar& bar = *frame.ModeBar();
    view.SetWorkingMode(ID_MODE_TIME_REGISTER);
    for (int item = 0; item < 2; ++item) {
        prompts.OnMenu([&, item](QMenu&) {
            if (!Translated(bar.ShownText(item)))
                found << bar.ShownText(item);
            return nullptr;
        });
        bar.OpenMenu(item);
    }
    CRecordListCtrl& list = *view.List();
    list.setFocus();
    list.selectRow(0);
    prompts.OnMenu([](QMenu&) { return nullptr; });
    QTest::keyClick(&list, Qt::Key_F10, Qt::ShiftModifier);
    prompts.AnswerMessage(AnswerNo);
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_EQ(prompts.Prompts().size(), 4);
    found += Untranslated(prompts);
    EXPECT_EQ(found, QStringList());
    frame.close();
}

TEST_F(Translation, EveryDialog) {
    VisitEveryDialog([](const QString& where, QDialog& shown, CScriptedPrompts& prompts) {
        QStringList found = Untranslated(shown);
        if (qobject_cast<COptionsDlg*>(&shown)) {
            // The range message too.
            prompts.AnswerMessage(AnswerOk);
            shown.findChild<QLineEdit*>("maxGraphItems")->setText("99");
            shown.accept();
        }
        if (auto* chart = qobject_cast<CChartWnd*>(&shown)) {
            chart->OnLegends();
            if (!Translated(chart->BandText()))
                found << chart->BandText();
        }
        EXPECT_EQ(found + Untranslated(prompts), QStringList()) << where.toStdString();
    });
}

TEST_F(Translation, StringTableAndProgramName) {
    QStringList found;
    for (int id = IDS_NEW; id <= IDS_NEW + 99; ++id) {
        const QString text = LoadString(StringId(id));
        if (!Translated(text))
            found << QString::number(id) + u' ' + text;
    }
    if (!Translated(AppTitle()))
        found << AppTitle();
    EXPECT_EQ(found, QStringList());
}

// The German translation, loaded the way the program loads its own from "translations" beside it,
// changes the windows' texts, and Help opens the German page.
TEST(GermanTranslation, ChangesTheTextsAndOpensTheGermanHelpPage) {
#ifndef KAIROVA_TEST_QM
    GTEST_SKIP() << "built without Qt's lrelease";
#else
    ASSERT_TRUE(QFile::exists(QStringLiteral(KAIROVA_TEST_QM))) << KAIROVA_TEST_QM;
#endif
    TestEnv env;
    env.MakeDatabase();
    ResetStartupState();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    InstallTranslations(*qApp);
    {
        CMainFrame frame;
        const QList<QAction*> menus = frame.menuBar()->actions();
        ASSERT_EQ(menus.size(), 3);
        EXPECT_EQ(menus[0]->text(), "B&earbeiten");
        EXPECT_EQ(menus[1]->text(), "&Bericht");
        EXPECT_EQ(menus[2]->text(), "E&xtras");
        EXPECT_EQ(frame.Action(ID_EDIT_UNDO)->text(), "&Rückgängig");
        EXPECT_EQ(frame.ModeBar()->ShownText(1), "Diese Woche");
        CScriptedPrompts prompts;
        frame.OnCommand(ID_TOOLS_HELP);
        ASSERT_EQ(prompts.Prompts().size(), 1);
        EXPECT_TRUE(prompts.Prompts().first().text.endsWith("/Kairova_de.htm#Main_Contents"))
            << prompts.Prompts().first().text.toStdString();
        // The Split button's picture has the English word on it: in German the button shows its text.
        CPropertySheetEx sheet(QStringLiteral("Zeiterfassung"));
        const QAction* split = sheet.findChild<QAction*>("split");
        ASSERT_NE(split, nullptr);
        EXPECT_EQ(split->text(), "Aufteilen");
        EXPECT_TRUE(split->icon().isNull());
    }
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

namespace {

struct Message {
    QString context, source, translation, type;
};

// The messages of a Qt translation file.
QList<Message> Messages(const QString& path) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    return messages;
}

// The placeholders of a text (%1, %L2, %n), sorted: a translation keeps every one of them.
QStringList Placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) found << match.captured();
    found.sort();
    return found;
}

// The letter a text's mnemonic picks, lower case; empty without one ("&&" is a plain "&").
QString Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return QString();
}

}  // namespace

// Every message of the German translation is finished and still in the sources, keeps the
// placeholders and the mnemonic of its English text, and every text lupdate finds in the sources
// has a German translation.
TEST(GermanTranslation, TranslatesEveryTextOfTheSources) {
#if !defined(KAIROVA_DE_TS) || !defined(KAIROVA_AUDIT_TS)
    GTEST_SKIP() << "built without Qt's lupdate";
#else
    const QList<Message> german = Messages(QStringLiteral(KAIROVA_DE_TS));
    ASSERT_FALSE(german.isEmpty()) << KAIROVA_DE_TS;
    QSet<std::pair<QString, QString>> translated;
    for (const Message& m : german) {
        const std::string where = (m.context + u' ' + m.source).toStdString();
        EXPECT_EQ(m.type, QString()) << where;
        EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
        EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where;
        EXPECT_EQ(Mnemonic(m.translation).isEmpty(), Mnemonic(m.source).isEmpty()) << where;
        EXPECT_LE(m.translation.count(u'&') - 2 * m.translation.count(QStringLiteral("&&")), 1) << where;
        if (m.type.isEmpty() && !m.translation.isEmpty())
            translated.insert({m.context, m.source});
    }
    const QList<Message> sources = Messages(QStringLiteral(KAIROVA_AUDIT_TS));
    ASSERT_FALSE(sources.isEmpty()) << KAIROVA_AUDIT_TS;
    for (const Message& m : sources) {
        EXPECT_TRUE(translated.contains({m.context, m.source}))
            << "no German for " << m.context.toStdString() << ": " << m.source.toStdString();
    }
    EXPECT_EQ(german.size(), sources.size());
#endif
}

namespace {

// The mnemonics of `actions` that more than one of them uses, with the texts.
QStringList Clashes(const QList<QAction*>& actions) {
    QMap<QString, QStringList> byLetter;
    for (const QAction* action : actions) {
        if (!action->isSeparator() && !Mnemonic(action->text()).isEmpty())
            byLetter[Mnemonic(action->text())] << action->text();
    }
    QStringList clashes;
    for (const QStringList& texts : byLetter) {
        if (texts.size() > 1)
            clashes << texts.join(QStringLiteral(" / "));
    }
    return clashes;
}

// Every clash in the menu bar of `window` and in each of its menus.
QStringList MenuClashes(QWidget& window) {
    QStringList clashes;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        clashes += Clashes(bar->actions());
        for (QAction* action : bar->actions()) {
            if (action->menu())
                clashes += Clashes(action->menu()->actions());
        }
    }
    return clashes;
}

}  // namespace

// In German no two commands of one menu, nor two menus of one bar, share their mnemonic.
TEST(GermanTranslation, MnemonicsDifferWithinEachMenu) {
#ifndef KAIROVA_TEST_QM
    GTEST_SKIP() << "built without Qt's lrelease";
#else
    TestEnv env;
    env.MakeDatabase();
    ResetStartupState();
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(KAIROVA_TEST_QM)));
    QCoreApplication::installTranslator(&german);
    {
        CMainFrame frame;
        EXPECT_EQ(MenuClashes(frame), QStringList());
        CChartWnd chart;
        EXPECT_EQ(MenuClashes(chart), QStringList());
    }
    QCoreApplication::removeTranslator(&german);
#endif
}

// The program starts in the first of the user's languages that it speaks, English included, and
// Qt's own texts follow it: Qt's translation of a language the program does not speak would mix
// two languages in one window.
TEST(UserLanguages, ChooseTheTranslationAsTheProgramStarts) {
#ifndef KAIROVA_TEST_QM
    GTEST_SKIP() << "built without Qt's lrelease";
#else
    ASSERT_TRUE(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        << "Qt's translations (Debian qt6-translations-l10n) are not installed";
    struct Case {
        QStringList environment;
        const char* programText;
        const char* qtText;
    };
    const Case cases[] = {
        {{"LANG=de_DE.UTF-8"}, "E&xtras", "&Ja"},
        {{"LANG=de_AT.UTF-8"}, "E&xtras", "&Ja"},
        {{"LC_ALL=de_CH.UTF-8", "LANG=en_US.UTF-8"}, "E&xtras", "&Ja"},
        {{"LANGUAGE=de", "LANG=en_US.UTF-8"}, "E&xtras", "&Ja"},
        {{"LANGUAGE=fr:de", "LANG=fr_FR.UTF-8"}, "E&xtras", "&Ja"},
        {{"LANGUAGE=en_US:en", "LANG=de_DE.UTF-8"}, "&Tools", "&Yes"},
        {{"LANGUAGE=en:de", "LANG=en_US.UTF-8"}, "&Tools", "&Yes"},
        {{"LANG=fr_FR.UTF-8"}, "&Tools", "&Yes"},
        {{"LANG=C"}, "&Tools", "&Yes"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(name);
        for (const QString& variable : c.environment)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(KAIROVA_TRANSLATION_CHILD), {});
        ASSERT_TRUE(child.waitForFinished(30000)) << KAIROVA_TRANSLATION_CHILD;
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
        ASSERT_GE(lines.size(), 2) << c.environment.join(u' ').toStdString();
        EXPECT_EQ(lines[0], QString::fromUtf8(c.programText)) << c.environment.join(u' ').toStdString();
        EXPECT_EQ(lines[1], QString::fromUtf8(c.qtText)) << c.environment.join(u' ').toStdString();
    }
#endif
}
