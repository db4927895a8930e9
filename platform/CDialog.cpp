#include "platform/CDialog.h"

#include "platform/CPromptHold.h"
#include "platform/ColorScheme.h"
#include "platform/Prompts.h"
#include "resources/StringTable.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace {

// Where the title band's text starts.
constexpr int kTitleBandIndent = 8;

}  // namespace

CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

bool CDialog::UpdateData(bool save) {
    return DoDataExchange(save);
}

void CDialog::SetTitleBand(const QString& text) {
    m_titleBand = text;
    update();
}

void CDialog::DrawDialogTitle(QWidget& widget, const QString& text) {
    QPainter painter(&widget);
    QFont bold = widget.font();
    bold.setWeight(QFont::Bold);
    painter.setFont(bold);
    // The band's dark blue, made lighter where the window is too dark for it.
    painter.setPen(ReadableColor(QColor(0, 0, 156), widget.palette().color(QPalette::Window)));
    const int width = widget.width();
    painter.drawText(QRect(kTitleBandIndent, 0, width - kTitleBandIndent, 24),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.setPen(QPen(InkColor(widget.palette(), QPalette::WindowText), 1));
    painter.drawLine(0, 24, width, 24);
}

int CDialog::TitleBandWidth(const QWidget& widget, const QString& text) {
    QFont bold = widget.font();
    bold.setWeight(QFont::Bold);
    return 2 * kTitleBandIndent + int(std::ceil(QFontMetricsF(bold).horizontalAdvance(text)));
}

QLabel* CDialog::FieldLabel(const QString& text, QWidget* field) {
    auto* label = new QLabel(text, this);
    label->setBuddy(field);
    return label;
}

void CDialog::accept() {
    // Buttons wired to accept() still go through OnOK, so every OK runs the checks.
    if (m_inOnOK) {
        QDialog::accept();
        return;
    }
    m_inOnOK = true;
    OnOK();
    m_inOnOK = false;
}

void CDialog::OnInitDialog() {
    UpdateData(false);
}

bool CDialog::DoDataExchange(bool) {
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true))
        QDialog::accept();
}

bool CDialog::ExchangeUInt(bool save, QLineEdit* edit, unsigned& value, unsigned lo, unsigned hi) {
    if (!save) {
        edit->setText(QString::number(value));
        return true;
    }
    bool ok = false;
    const qulonglong number = edit->text().trimmed().toULongLong(&ok);
    if (ok && number >= lo && number <= hi) {
        value = static_cast<unsigned>(number);
        return true;
    }
    Prompts::MessageBox(this, tr("Please enter an integer between %1 and %2.").arg(lo).arg(hi), AppTitle(),
                        MsgIcon::Exclamation);
    // A control left on the way to the refused value must not run the checks again.
    m_refocusing = true;
    edit->setFocus();
    m_refocusing = false;
    edit->selectAll();
    return false;
}

void CDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_initialised) {
        m_initialised = true;
        // What the initialisation finds wrong is told once the dialog is up.
        CPromptHold hold;
        OnInitDialog();
    }
}

void CDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!m_titleBand.isEmpty())
        DrawDialogTitle(*this, m_titleBand);
}
