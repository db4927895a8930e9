#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// Base of the program's dialogs: a one-time initialisation when first shown, one data exchange
// that moves members to controls and back with range checks, and the optional title band
// painted across the top.
class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(QWidget* parent = nullptr);

    // Moves members into the controls (save false) or the controls into the members (save true).
    // Returns false when a check failed; the check has then told the user and focused the control.
    bool UpdateData(bool save);

    // Text of the title band; an empty text paints none.
    void SetTitleBand(const QString& text);
    QString TitleBand() const { return m_titleBand; }

    // Height of the title band in logical pixels, for the layouts of the dialogs that paint one.
    static constexpr int kTitleBandHeight = 25;

    // Paints the title band: `text` in a bold copy of `widget`'s font, colour (0, 0, 156), left-aligned
    // and vertically centred from x 8 to the width and y 0 to 24, then a black line at y 24. In the
    // dark scheme the line takes the window text's colour and the text a blue light enough to read.
    static void DrawDialogTitle(QWidget& widget, const QString& text);
    // The width the title band needs to show `text` whole on `widget`, with the same room after
    // the text as before it.
    static int TitleBandWidth(const QWidget& widget, const QString& text);

    void accept() override;

    // A label of this dialog that names `field`, for a screen reader too.
    QLabel* FieldLabel(const QString& text, QWidget* field);

    // A dialog used once more: its next show runs OnInitDialog again.
    void InitialiseAgain() { m_initialised = false; }

protected:
    // Called once, when the dialog is first shown, after the controls exist. Its messages come
    // once the dialog is up (a CPromptHold is held).
    virtual void OnInitDialog();
    virtual bool DoDataExchange(bool save);
    // OK: by default the exchange into the members, then accept when it passed.
    virtual void OnOK();

    // Exchange of an unsigned number shown in `edit`, accepted only within [lo, hi].
    bool ExchangeUInt(bool save, QLineEdit* edit, unsigned& value, unsigned lo, unsigned hi);
    // True while a failed check moves the focus to the value it refused.
    bool Refocusing() const { return m_refocusing; }

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_initialised = false;
    bool m_inOnOK = false;
    bool m_refocusing = false;
    QString m_titleBand;
};
