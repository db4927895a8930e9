/*
 * Offers three lists of analyses, each under its own radio button, and turns the choice into one
 * analysis kind. The lists are filled from KindsOfGroup, and Kind() looks the row up in that same
 * sequence, so the row number is the only link between an item and its kind. DoDataExchange
 * carries the choice between the widgets and the public members. Kind() reads the members alone,
 * so a click shows in it only after an exchange with save set.
 */
#include "analysis/ui/CAnalysisDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Row n must stay the nth kind of the group, because KindAt relies on it: sorting or filtering the
// list here would make it return the wrong kind.
QComboBox* MakeList(QWidget* parent, const QString& name, AnalysisGroup group) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    for (const int kind : KindsOfGroup(group)) list->addItem(AnalysisKindText(kind));
    return list;
}

// A list without a selection has index -1; that, like an index past the end, gives the group's
// first kind. The group must therefore hold at least one kind.
int KindAt(AnalysisGroup group, int index) {
    const std::vector<int> kinds = KindsOfGroup(group);
    return index >= 0 && size_t(index) < kinds.size() ? kinds[size_t(index)] : kinds.front();
}

}  // namespace

// The three radio buttons share this dialog as parent, which makes them exclude one another
// without a button group.
CAnalysisDlg::CAnalysisDlg(QWidget* parent) : CDialog(parent) {
    setObjectName(QStringLiteral("analysisDialog"));
    setWindowTitle(tr("Analysis"));
    SetTitleBand(tr("Analyze your time-spending"));

    m_basicRadio = new QRadioButton(tr("Basic analysis"), this);
    m_basicRadio->setObjectName(QStringLiteral("basicRadio"));
    m_basicList = MakeList(this, QStringLiteral("basicList"), AnalysisGroup::Basic);
    m_advancedRadio = new QRadioButton(tr("Advance analysis"), this);
    m_advancedRadio->setObjectName(QStringLiteral("advancedRadio"));
    m_advancedList = MakeList(this, QStringLiteral("advancedList"), AnalysisGroup::Advanced);
    m_trendRadio = new QRadioButton(tr("Trends"), this);
    m_trendRadio->setObjectName(QStringLiteral("trendRadio"));
    m_trendList = MakeList(this, QStringLiteral("trendList"), AnalysisGroup::Trends);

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
    // The layout covers the whole dialog, so the top margin keeps the widgets below the title
    // band.
    layout->setContentsMargins(8, kTitleBandHeight + 8, 8, 8);
    layout->addWidget(m_basicRadio);
    layout->addWidget(m_basicList);
    layout->addSpacing(8);
    layout->addWidget(m_advancedRadio);
    layout->addWidget(m_advancedList);
    layout->addSpacing(8);
    layout->addWidget(m_trendRadio);
    layout->addWidget(m_trendList);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(240, 250);
}

int CAnalysisDlg::Kind() const {
    switch (m_analysisGroup) {
        case 0:
            return KindAt(AnalysisGroup::Basic, m_basicIndex);
        case 1:
            return KindAt(AnalysisGroup::Advanced, m_advancedIndex);
        default:
            return KindAt(AnalysisGroup::Trends, m_trendIndex);
    }
}

bool CAnalysisDlg::DoDataExchange(bool save) {
    if (save) {
        // With no button checked the group is 0, the basic analyses.
        m_analysisGroup = m_trendRadio->isChecked() ? 2 : m_advancedRadio->isChecked() ? 1 : 0;
        m_basicIndex = m_basicList->currentIndex();
        m_advancedIndex = m_advancedList->currentIndex();
        m_trendIndex = m_trendList->currentIndex();
        return true;
    }
    (m_analysisGroup == 2   ? m_trendRadio
     : m_analysisGroup == 1 ? m_advancedRadio
                            : m_basicRadio)
        ->setChecked(true);
    // Each list gets its row back, also the two whose group is not chosen.
    m_basicList->setCurrentIndex(m_basicIndex);
    m_advancedList->setCurrentIndex(m_advancedIndex);
    m_trendList->setCurrentIndex(m_trendIndex);
    return true;
}
