#pragma once

#include "analysis/AnalysisKinds.h"
#include "platform/CDialog.h"

class QComboBox;
class QRadioButton;

// Picks an analysis: a basic one from the first list, an advanced one from the second or a trend
// from the third; the radio buttons alone decide which list counts.
class CAnalysisDlg : public CDialog {
    Q_OBJECT
public:
    explicit CAnalysisDlg(QWidget* parent = nullptr);

    // 0 basic, 1 advanced, 2 trends; the selected item of each list.
    int m_analysisGroup = 0;
    int m_basicIndex = 0;
    int m_advancedIndex = 0;
    int m_trendIndex = 0;

    // The chosen analysis kind.
    int Kind() const;

protected:
    bool DoDataExchange(bool save) override;

private:
    QRadioButton* m_basicRadio;
    QRadioButton* m_advancedRadio;
    QRadioButton* m_trendRadio;
    QComboBox* m_basicList;
    QComboBox* m_advancedList;
    QComboBox* m_trendList;
};
