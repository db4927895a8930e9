#pragma once

#include "data/EntryLine.h"
#include "data/NamedEntry.h"

#include <QLineEdit>
#include <QString>

#include <optional>

class QCompleter;
class QStringListModel;

// The one-line entry above the list: a whole time entry on one line, as EntryLine.h reads it. The
// name after @, + or #, and after the slash of #category/, offers the names of its list that begin
// with what is typed, letter case ignored, as the sheet's boxes complete; choosing one puts it in
// (in quotes when it holds a space). Enter hands the line on, Esc empties it.
class CEntryLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CEntryLineEdit(QWidget* parent = nullptr);

    // The entry the line gives, its day words taken from today. A line that does not parse gives
    // nothing: the reason is told and the word at fault is selected, the text kept.
    std::optional<NamedEntry> TakeEntry();

    QCompleter* Completer() const { return m_completer; }

    // Narrow: the line takes the room the tool bar has, down to the handheld's width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Enter on a line that holds more than spaces.
    void Entered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The example shown while the line is empty, in a grey that reads against the line's
    // background in either scheme.
    void FitPlaceholderColor();
    // After each edit: the names for the word at the cursor, or none.
    void OfferNames();
    // The names of the list `word` asks for, read again only when that list changed.
    void ListNamesFor(const EntryLineWord& word);
    void InsertName(const QString& name);

    QCompleter* m_completer;
    QStringListModel* m_names;
    EntryLineWord m_word;
    // What m_names holds: the table, the category of subcategories, and the table's version.
    QString m_listedKey;
    quint64 m_listedVersion = 0;
};
