#pragma once

#include "analysis/AnalysisKinds.h"
#include "platform/CDialog.h"

class QComboBox;
class QRadioButton;

// Picks an analysis: a basic one from the first list or an advanced one from the second; the
// radio buttons alone decide which list counts.
class CAnalysisDlg : public CDialog {
    Q_OBJECT
public:
    explicit CAnalysisDlg(QWidget* parent = nullptr);

    // 0 basic, 1 advanced; the selected item of each list.
    int m_analysisGroup = 0;
    int m_basicIndex = 0;
    int m_advancedIndex = 0;

    // The chosen analysis kind, 0 to 15.
    int Kind() const { return m_analysisGroup != 0 ? kBasicKindCount + m_advancedIndex : m_basicIndex; }

protected:
    bool DoDataExchange(bool save) override;

private:
    QRadioButton* m_basicRadio;
    QRadioButton* m_advancedRadio;
    QComboBox* m_basicList;
    QComboBox* m_advancedList;
};
