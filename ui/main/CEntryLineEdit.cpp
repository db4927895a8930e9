/*
 * Completes names inside a one-line time entry while it is typed, and turns the finished line into
 * an entry on request. Each edit by the user runs OfferNames, which stores the word at the cursor
 * in m_word, has ListNamesFor fill the completer's model and opens the popup. Choosing a name runs
 * InsertName, which relies on that same m_word to know what to replace. Enter only emits Entered;
 * the line is parsed when TakeEntry is called.
 */
#include "ui/main/CEntryLineEdit.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/NamedItems.h"
#include "data/SqlHelpers.h"
#include "platform/ColorScheme.h"
#include "platform/Prompts.h"
#include "platform/core/Clock.h"
#include "resources/StringTable.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStringListModel>

#include <algorithm>

namespace {

constexpr QChar kQuote = u'"';
// The width the line asks for; it takes whatever more the tool bar has.
constexpr int kNarrowWidth = 80;

// Gives nullptr for None, so OfferNames turns that kind away before ListNamesFor asks for a table.
const char* TableOf(EntryLineName kind) {
    switch (kind) {
        case EntryLineName::Role:
            return "Role";
        case EntryLineName::Person:
            return "People";
        case EntryLineName::Category:
            return "Category";
        case EntryLineName::Subcategory:
            return "Subcategory";
        case EntryLineName::None:
            break;
    }
    return nullptr;
}

// The names of `table`, or the subcategories of the category named `category`.
QStringList ReadNames(const QString& table, const QString& category) {
    CAdoRecordset rs(AppDatabase);
    QStringList names;
    if (table != QLatin1String("Subcategory")) {
        ListNames(rs, table, names);
        return names;
    }
    // Subcategories are listed by the id of their category, so the typed category name is looked
    // up first. Unless that lookup gives FindFound the list stays empty, and OfferNames then shows
    // no popup.
    QString parent;
    if (FindByName(rs, QStringLiteral("Category"), SqlText(category), parent) == FindFound)
        ListSubcategories(rs, parent.toLongLong(), ItemOrder::AsStored,
                          [&](const NamedItem& item) { names << item.name; });
    return names;
}

// Where the word that starts at `start` ends: after its closing quote when it is quoted there,
// else at the next space.
qsizetype WordEnd(const QString& text, qsizetype from, bool quoted) {
    // When quoted, `from` must lie past the opening quote, or that one would be taken for the
    // closing one. In +"Ann Lee" x with `from` at 2, the closing quote is at 9 and the word ends
    // at 10. A quote still open takes in the rest of the line.
    if (quoted) {
        const qsizetype quote = text.indexOf(kQuote, from);
        return quote < 0 ? text.size() : quote + 1;
    }
    qsizetype end = from;
    while (end < text.size() && !text[end].isSpace()) ++end;
    return end;
}

}  // namespace

CEntryLineEdit::CEntryLineEdit(QWidget* parent)
    : QLineEdit(parent), m_completer(new QCompleter(this)), m_names(new QStringListModel(this)) {
    //: What the one-line entry takes, shown while it is empty.
    setPlaceholderText(tr("1:30 Write report @role +person #category/subcategory !4 ^2 yesterday"));
    //: The one-line entry's name, for a screen reader.
    setAccessibleName(tr("One-line entry"));
    FitPlaceholderColor();
    m_completer->setModel(m_names);
    // Attached with setWidget and not with QLineEdit::setCompleter, which would complete and
    // replace the whole text instead of the one word at the cursor.
    m_completer->setWidget(this);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    // A promise to the completer, which searches the model by this order: ListNamesFor has to sort
    // without regard to case too, or names that match could be missed.
    m_completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    m_completer->popup()->setObjectName(QStringLiteral("entryLineNames"));
    // textEdited comes from the user's edits and not from setText, so putting in a chosen name or
    // emptying the line does not open the list again.
    connect(this, &QLineEdit::textEdited, this, &CEntryLineEdit::OfferNames);
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this,
            &CEntryLineEdit::InsertName);
}

std::optional<NamedEntry> CEntryLineEdit::TakeEntry() {
    const EntryLineParse parse = ParseEntryLine(text(), Clock::Now().date());
    if (!parse.error)
        return parse.entry;
    Prompts::MessageBox(window(), parse.error->message, LoadString(IDS_ATTENTION), MsgIcon::Exclamation);
    // The message box took the focus; with it back on the line, typing replaces the selected word
    // at once.
    setFocus(Qt::OtherFocusReason);
    setSelection(parse.error->start, parse.error->length);
    return std::nullopt;
}

QSize CEntryLineEdit::sizeHint() const {
    return QSize(kNarrowWidth, QLineEdit::sizeHint().height());
}

QSize CEntryLineEdit::minimumSizeHint() const {
    return sizeHint();
}

void CEntryLineEdit::keyPressEvent(QKeyEvent* event) {
    // While names are offered, Enter, Tab and Esc are theirs: choose one, or close the list.
    if (m_completer->popup()->isVisible()) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Escape:
                // An ignored key goes back to the completer, which then does its own work with it.
                // Handled here, Enter would send the line off and Esc would empty it while the
                // user is only dealing with the list.
                event->ignore();
                return;
            default:
                break;
        }
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!text().trimmed().isEmpty())
                emit Entered();
            return;
        case Qt::Key_Escape:
            setText(QString());
            return;
        default:
            QLineEdit::keyPressEvent(event);
    }
}

void CEntryLineEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        FitPlaceholderColor();
}

void CEntryLineEdit::FitPlaceholderColor() {
    QPalette colors = palette();
    const QColor base = colors.color(QPalette::Base);
    const QColor placeholder = colors.color(QPalette::PlaceholderText);
    // The grey as drawn: Qt's own placeholder colour is the text colour half seen through.
    const double alpha = placeholder.alphaF();
    // Each channel is mixed by the alpha: black text at half alpha on a white base gives 0 * 0.5 +
    // 1 * 0.5 = 0.5, a middle grey. Contrast is judged on that mixed colour.
    const QColor drawn = QColor::fromRgbF(float(placeholder.redF() * alpha + base.redF() * (1 - alpha)),
                                          float(placeholder.greenF() * alpha + base.greenF() * (1 - alpha)),
                                          float(placeholder.blueF() * alpha + base.blueF() * (1 - alpha)));
    const QColor readable = ReadableColor(drawn, base);
    // The setPalette below raises another PaletteChange, which leads back here through
    // changeEvent; this return ends the round once the colour needs no more change.
    if (readable == placeholder)
        return;
    colors.setColor(QPalette::PlaceholderText, readable);
    setPalette(colors);
}

void CEntryLineEdit::OfferNames() {
    m_word = EntryLineWordAt(text(), cursorPosition());
    if (m_word.kind == EntryLineName::None) {
        m_completer->popup()->hide();
        return;
    }
    ListNamesFor(m_word);
    m_completer->setCompletionPrefix(m_word.typed);
    // Without a match an open popup has to be closed here, or it would go on catching Enter, Tab
    // and Esc.
    if (m_completer->completionCount() == 0) {
        m_completer->popup()->hide();
        return;
    }
    // Under the name being typed, as wide as the longest name offered.
    QAbstractItemView* popup = m_completer->popup();
    QRect under = cursorRect();
    // Moves from the cursor back over the typed letters: a cursor at 120 after 30 pixels of name
    // puts the list at 90. The lower bound of 0 keeps it from starting left of the line.
    under.moveLeft(std::max(0, under.left() - fontMetrics().horizontalAdvance(m_word.typed)));
    under.setWidth(popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width());
    m_completer->complete(under);
}

void CEntryLineEdit::ListNamesFor(const EntryLineWord& word) {
    const QString table = QLatin1String(TableOf(word.kind));
    const QString key = table + u'/' + word.category;
    // The version is read before the names. A change between the two reads then leaves an older
    // version noted, and the next edit reads the names again instead of keeping outdated ones.
    const quint64 version = AppDatabase.TableVersion(TableOf(word.kind));
    if (key == m_listedKey && version == m_listedVersion)
        return;
    QStringList names = ReadNames(table, word.category);
    // Sorted as the sheet's boxes sort their lists.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    m_names->setStringList(names);
    m_listedKey = key;
    m_listedVersion = version;
}

// For 1:00 +"An with the cursor at its end, nameStart is 7 and the quote before it moves `start`
// to 6. The text from 6 to the end gives way to "Ann Lee" in quotes and a space, and the cursor
// lands at 6 + 10 = 16.
void CEntryLineEdit::InsertName(const QString& name) {
    const QString line = text();
    qsizetype start = m_word.nameStart;
    const bool quoted = start > 0 && line[start - 1] == kQuote;
    if (quoted)
        --start;
    // The cursor may stand before the name by now, so the search for the end starts no earlier
    // than the name itself, past its opening quote.
    const qsizetype end =
        WordEnd(line, std::max<qsizetype>(cursorPosition(), start + (quoted ? 1 : 0)), quoted);
    // A quote already typed is part of what is replaced, so it is written again even for a name
    // without a space.
    const bool needsQuotes = quoted || name.contains(u' ');
    QString inserted = needsQuotes ? kQuote + name + kQuote : name;
    // A category may go on with the slash of its subcategory.
    if (m_word.kind != EntryLineName::Category && (end >= line.size() || !line[end].isSpace()))
        inserted += u' ';
    // setText leaves the cursor at the end of the line, so it is put behind the inserted name
    // afterwards, where typing goes on.
    setText(line.left(start) + inserted + line.mid(end));
    setCursorPosition(int(start + inserted.size()));
    m_completer->popup()->hide();
}
