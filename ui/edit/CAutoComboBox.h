#pragma once

#include <QComboBox>

#include <optional>

// An editable combo box over a sorted list that completes what the user types: as soon as the
// typed text begins an item, the box shows that item and selects the part not typed, so the next
// key replaces it. Delete and Backspace never complete.
class CAutoComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CAutoComboBox(QWidget* parent = nullptr);

    // Makes the texts the box's list, sorted (letter case ignored, as the list search; equal
    // texts keep their order). The edit field keeps its text.
    void SetStrings(QStringList texts);
    // The first item current, as in a box just filled; the edit field keeps its text.
    void ShowFirstItem();

    // The version of the table the list was read from (CAdoConnection::TableVersion), while the
    // list holds exactly that table's names.
    std::optional<quint64> ListedVersion() const { return m_listedVersion; }
    void SetListedVersion(std::optional<quint64> version) { m_listedVersion = version; }

    // One pixel of inner margin left and right of the edit field.
    void SetEditMargins();

signals:
    // The user changed the text by typing (completion included).
    void TextEdited();
    // The box lost the keyboard focus to another control of its window.
    void FocusLost();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Complete();

    bool m_autoComplete = true;
    std::optional<quint64> m_listedVersion;
};
