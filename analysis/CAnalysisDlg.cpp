/*
 * Builds the dialog that picks an analysis and carries the choice between its widgets and the
 * public members. DoDataExchange copies in either direction: members to widgets to show a choice,
 * widgets to members to keep it. Kind then works out the analysis from the members, not from the
 * widgets.
 */
#include "analysis/CAnalysisDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Items are added in kind order without gaps, so a kind is the item's index plus `firstKind`. Kind
// relies on this: with ten basic kinds, index 2 of the advanced list is kind 12.
QComboBox* MakeList(QWidget* parent, const QString& name, int firstKind, int count) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    for (int kind = firstKind; kind < firstKind + count; ++kind) list->addItem(AnalysisKindText(kind));
    return list;
}

}  // namespace

CAnalysisDlg::CAnalysisDlg(QWidget* parent) : CDialog(parent) {
    setObjectName(QStringLiteral("analysisDialog"));
    setWindowTitle(tr("Analysis"));
    SetTitleBand(tr("Analyze your time-spending"));

    // The two radio buttons share this parent, and Qt then keeps them exclusive without a button
    // group.
    m_basicRadio = new QRadioButton(tr("Basic analysis"), this);
    m_basicRadio->setObjectName(QStringLiteral("basicRadio"));
    m_basicList = MakeList(this, QStringLiteral("basicList"), 0, kBasicKindCount);
    m_advancedRadio = new QRadioButton(tr("Advance analysis"), this);
    m_advancedRadio->setObjectName(QStringLiteral("advancedRadio"));
    m_advancedList = MakeList(this, QStringLiteral("advancedList"), kBasicKindCount, kAdvancedKindCount);

    auto* analyzeButton = new QPushButton(tr("Analyze"), this);
    analyzeButton->setObjectName(QStringLiteral("analyzeButton"));
    analyzeButton->setDefault(true);
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(analyzeButton, &QPushButton::clicked, this, &CAnalysisDlg::accept);
    connect(cancelButton, &QPushButton::clicked, this, &CAnalysisDlg::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(analyzeButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    // The top margin keeps the widgets below the title band.
    layout->setContentsMargins(8, kTitleBandHeight + 8, 8, 8);
    layout->addWidget(m_basicRadio);
    layout->addWidget(m_basicList);
    layout->addSpacing(8);
    layout->addWidget(m_advancedRadio);
    layout->addWidget(m_advancedList);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(240, 200);
}

bool CAnalysisDlg::DoDataExchange(bool save) {
    if (save) {
        m_analysisGroup = m_advancedRadio->isChecked() ? 1 : 0;
        // Both selections are kept, whichever list counts, so the other list's choice is not lost.
        m_basicIndex = m_basicList->currentIndex();
        m_advancedIndex = m_advancedList->currentIndex();
        return true;
    }
    (m_analysisGroup != 0 ? m_advancedRadio : m_basicRadio)->setChecked(true);
    m_basicList->setCurrentIndex(m_basicIndex);
    m_advancedList->setCurrentIndex(m_advancedIndex);
    return true;
}
