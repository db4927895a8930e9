<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Kairova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize efficiency of your time spending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.00 Build 608</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © Velmorand. Your time records stay on this computer, in one database file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddRoleDlg</name>
    <message>
        <source>Add role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAnalysisDlg</name>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze your time-spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trends</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAwayQuestion</name>
    <message>
        <source>You were away 1 minute. Keep it, discard it, or stop the timer at the moment you left?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You were away %1 minutes. Keep them, discard them, or stop the timer at the moment you left?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop when I left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCategoryDlg</name>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subcategory of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the category this subcategory belongs to.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChangeHistory</name>
    <message>
        <source>new entry &apos;%1&apos;</source>
        <extracomment>Named by the Undo and Redo items: &quot;Undo new entry &apos;Team meeting&apos;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit of &apos;%1&apos;</source>
        <extracomment>Named by the Undo and Redo items: &quot;Undo edit of &apos;Team meeting&apos;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete of &apos;%1&apos;</source>
        <extracomment>Named by the Undo and Redo items: &quot;Undo delete of &apos;Team meeting&apos;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The Undo item with the change it takes back: &quot;Undo delete of &apos;Team meeting&apos;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>The Redo item with the change it makes again: &quot;Redo delete of &apos;Team meeting&apos;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot undo the %1: its records have been changed since, by another program. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot redo the %1: its records have been changed since, by another program. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChartWnd</name>
    <message>
        <source>Graph options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;ine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Legends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legends</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEntryLineEdit</name>
    <message>
        <source>1:30 Write report @role +person #category/subcategory !4 ^2 yesterday</source>
        <extracomment>What the one-line entry takes, shown while it is empty.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-line entry</source>
        <extracomment>The one-line entry&apos;s name, for a screen reader.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEntryTimer</name>
    <message>
        <source>The timer has been running for %1. Was it forgotten? Yes stops it and opens its entry, where you can correct the time; No lets it run on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Kairova...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Kairova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kairova.htm</source>
        <extracomment>The file name of the help page in the language of this translation, installed beside Kairova.htm (Kairova_de.htm). Without that page the English one opens.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start &amp;timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop &amp;timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The window&apos;s title while the timer runs: its time and what it is for, then the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainView</name>
    <message>
        <source>0 Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CModeBar</name>
    <message>
        <source>Working mode and filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNamedItemDlg</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <source>Uses alter-colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use color trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silent mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto add new record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kairova Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max graph items:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default importance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default urgency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away after (minutes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgotten after (hours):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 turns a question off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time away is not available: this desktop does not report it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the week at a glance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPeopleDlg</name>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPropertySheetEx</name>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordListCtrl</name>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSearchDlg</name>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSpinEdit</name>
    <message>
        <source>Increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimeRangeDlg</name>
    <message>
        <source>Select range of time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Time Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimeRegister1</name>
    <message>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key person:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimeRegister2</name>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subcategory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWeekStrip</name>
    <message>
        <source>Week at a glance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>There is no database %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file; without it, the one the window uses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See: kairova %1 --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes entries or a named list as CSV or JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entries in the order of the list (by day, importance and ID), with the columns id, date, minutes, duration, description, person, roles, importance, urgency, category, subcategory, status and note; a named list with its id, name, priority and note, and the parent category of each subcategory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the entries that hold TEXT, in any letter case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where --search looks: description (the default), note, or description,note (in both).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIELDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A named list instead of entries: roles, people or categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>csv or json; without it, json for an --output name ending in .json, else csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file to write; without it, the standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a format of export: %1 (csv or json).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a named list: %1 (roles, people or categories).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--list takes no --period and no --search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a field to search: %1 (description, note, or description,note).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--in needs --search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rows and figures of the window&apos;s Analysis list for the period, as the list shows them, with the count and the total below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text (an aligned table, the default), csv or json.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names the analyses, in their order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The analysis, by its name (report --list names them) or its number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KIND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name one analysis; report --list names them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an analysis: %1; report --list names them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a format of report: %1 (text, csv or json).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without arguments Kairova opens its window. The commands work on the same database, beside a running window too:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kairova COMMAND --help tells more of each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of the commands above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMAND [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See: kairova --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a period: %1 (week, month, 3months, year, all, or FROM..TO with days as YYYY-MM-DD).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entries of week (Sunday to Saturday), month, 3months, year, all (the default), or FROM..TO, days as YYYY-MM-DD, either may be left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stores an entry typed on one line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The words of the one-line entry: a duration (1:30, 90m, 1.5h), the description, @role (the first is the primary role), +person, #category or #category/subcategory, !importance and ^urgency (1 to 5), and a day (today, yesterday, a weekday for the last such day, or YYYY-MM-DD); names with spaces in quotes (@&quot;Team lead&quot;). What the line leaves out takes the new-entry sheet&apos;s defaults; a name not in its list is made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tells what would be stored and made, and changes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry, in one argument or in several.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LINE...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the entry to add, such as: kairova add &quot;1:30 Write report @Developer&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;, at &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stores the entries of a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s entries are stored all or none, in one transaction; a name not in its list is made, as the window&apos;s save makes it with Silent and Auto add new on. A file with a bad line is refused with its line and field, and nothing is stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>csv or json (Kairova&apos;s own, as export writes them), timewarrior (the JSON of timew export) or hamster (Hamster&apos;s TSV export); without it, json for a name ending in .json, hamster for one ending in .tsv, else csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file to read; - reads the standard input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name one file to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a format of import: %1 (csv, json, timewarrior or hamster).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals left out, still running: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would store 1 entry; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would store %1 entries; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry stored: ID %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries stored: %1, IDs %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No entries to store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New roles: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New people: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New categories: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New subcategories: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 could not be changed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Writes one of the analyses or trends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts, stops or shows the timer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start [LINE...] starts the timer for what the words of the one-line entry say (the description, @role, +person, #category...); status tells what runs and for how long; stop tells the entries the timer makes, one a day when it ran longer than a day, and with --yes stores them and ends the timer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop: stores the timer&apos;s entries and ends it; without it, stop only tells what it would store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start, stop or status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start [LINE...]|stop|status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--yes is an option of stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give start, stop or status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an action of the timer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer started at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A timer is already running; kairova timer status tells what for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No timer is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer runs on; kairova timer stop --yes stores this and stops it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer: %1, since %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer: %1 %2, since %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>Line %1, field %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quote is not closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the record is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quote stands inside a field that does not start with one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text follows the closing quote.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryFormat</name>
    <message>
        <source>a subcategory needs its category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a day such as 2026-12-25.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a duration such as 1:30.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a duration is from 1 minute to 24 hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the duration is not the minutes&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a level is a number from 1 to 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not N/A, Completed, In process or Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, field &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 1: the column &quot;%1&quot; is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: this is no JSON list of entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: this is no entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, field &quot;%2&quot;: not a text or number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryLine</name>
    <message>
        <source>A quote is not closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importance is a number from 1 to 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The importance is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgency is a number from 1 to 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The urgency is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A role needs a name after @.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The role is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A key person needs a name after +.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one key person can be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one category can be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A category needs a name after #.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A subcategory needs a name after the slash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The duration is given twice. Put a time that belongs to the description in quotes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A duration is at least one minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A duration is at most 24:00.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day is given twice. Put a day that belongs to the description in quotes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HamsterReader</name>
    <message>
        <source>Line %1, field &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line ends before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a time such as 2026-12-25 08:30:00.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fact ends before it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the activity is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 1: a Hamster export names the column &quot;%1&quot; in its first line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fact is longer than a year.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kairova</name>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time-spending by Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time spending for roles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time-spending by Key Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time spending for people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time-spending by Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time spending for categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average time-spending by Role/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average time spending for roles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average time-spending by Key Person/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average time spending for people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average time-spending by Category/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average time spending for categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time-spending by important level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time spending for important levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time-spending by urgent level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time spending for urgent levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average time-spending/day by importance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average time spending for important levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average time-spending/day by urgency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average time spending for urgent levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role&apos;s priority vs Important, Urgent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key person&apos;s priority vs Important, Urgent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category&apos;s priority vs Important, Urgent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistic of status on Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistic of status on Key person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistic of status on Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1 Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1 Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1 Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1 Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the database %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kairova is already running with the database %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not a Kairova database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 was made by another version of Kairova.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 is damaged and cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 is read-only: changes cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in updating data. Please check your data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This category does not exist. Create?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when accessing database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qelbra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail to create category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This role does not exist. Create?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail to create role.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This person does not exist. Create?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail to create person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration should not be longer than 24 hours and shorter than 1 minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This subcategory does not exist. Create?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail to create subcategory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this item! Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot process this action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kairova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In 3 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In range...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kairova cannot lock the database %1 (the lock file %2 cannot be used) and does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s copy of the database could not be made as %1; Kairova goes on without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly time-spending by Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spending for roles by week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly time-spending by Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spending for roles by month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly time-spending by Key Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spending for people by week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly time-spending by Key Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spending for people by month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly time-spending by Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spending for categories by week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly time-spending by Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spending for categories by month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spent against targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h/week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h/month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bringing the database up to date...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamedEntryStore</name>
    <message>
        <source>Entry %1 has no day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1: a duration is from 1 minute to 24 hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1: a subcategory needs its category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entries could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimewarriorReader</name>
    <message>
        <source>Line %1: this is no JSON (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 1: a Timewarrior export is a list of intervals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval %1, field &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval %1: this is no interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a time such as 20261225T083000Z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the interval ends before it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a list of names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the interval is longer than a year.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
