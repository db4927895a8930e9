#pragma once

#include "platform/CDialog.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class CPropertyPageEx;
class QAction;
class QDialogButtonBox;
class QTabWidget;
class QToolBar;

// The time-entry sheet: the pages as tabs, a command bar with the "Split" button that opens the
// entry's role list, and OK / Cancel. OK first checks the fields of the page on show; a page that
// fails its checks also keeps the user from switching to another tab.
class CPropertySheetEx : public CDialog {
    Q_OBJECT
public:
    explicit CPropertySheetEx(const QString& caption, QWidget* parent = nullptr);
    ~CPropertySheetEx() override;

    // The sheet shows the page but does not own it.
    void AddPage(CPropertyPageEx* page);
    // Starts over for another entry: no roles, the first page on show, no field holding the
    // focus (the first field takes it at the next show), initialisation again at the next show.
    // The pages start over on their own.
    void Reset();
    // The next opening shows the page of `field` and starts in it instead of the page's first
    // field: the sheet opens again on the value the save refused.
    void StartIn(QWidget* field);
    CPropertyPageEx* CurrentPage() const;
    QTabWidget* Tabs() const { return m_tabs; }
    QToolBar* CommandBar() const { return m_commandBar; }

    // Names of the entry's roles in link order (the primary role first).
    QStringList m_roleNames;
    // 1 once the role list was confirmed with changes.
    int m_rolesChanged = 0;
    // The entry's identifier; empty for a new entry.
    QString m_entryId;

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The first widget of `page` that Tab stops at; nullptr when it has none.
    static QWidget* FirstField(QWidget* page);
    void OnTabChanged(int index);
    // The "Split" button: the entry's role list.
    void OnAddRole();
    void LoadRoleNames();
    // The Split button's picture in the sheet's scheme.
    void ShowSplitPicture();

    QTabWidget* m_tabs;
    QToolBar* m_commandBar;
    QAction* m_split;
    QDialogButtonBox* m_buttons;
    QList<QPointer<CPropertyPageEx>> m_pages;
    int m_shownTab = 0;
    bool m_switchingBack = false;
    QPointer<QWidget> m_startField;
};
