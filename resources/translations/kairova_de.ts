<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Kairova</source>
        <translation>Über Kairova</translation>
    </message>
    <message>
        <source>Visit website</source>
        <translation>Website besuchen</translation>
    </message>
    <message>
        <source>Email us</source>
        <translation>E-Mail an uns</translation>
    </message>
    <message>
        <source>Maximize efficiency of your time spending.</source>
        <translation>Nutzen Sie Ihre Zeit so wirksam wie möglich.</translation>
    </message>
    <message>
        <source>Version 1.00 Build 608</source>
        <translation>Version 1.00 Build 608</translation>
    </message>
    <message>
        <source>Copyright © Velmorand. Your time records stay on this computer, in one database file.</source>
        <translation>Copyright © Velmorand. Ihre Zeiteinträge bleiben auf diesem Computer, in einer einzigen Datenbankdatei.</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Kontakt:</translation>
    </message>
</context>
<context>
    <name>CAddRoleDlg</name>
    <message>
        <source>Add role</source>
        <translation>Rolle hinzufügen</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Rolle:</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Rollen</translation>
    </message>
</context>
<context>
    <name>CAnalysisDlg</name>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Analyze your time-spending</source>
        <translation>Ihre Zeit analysieren</translation>
    </message>
    <message>
        <source>Basic analysis</source>
        <translation>Grundanalyse</translation>
    </message>
    <message>
        <source>Advance analysis</source>
        <translation>Erweiterte Analyse</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Verläufe</translation>
    </message>
</context>
<context>
    <name>CAwayQuestion</name>
    <message>
        <source>You were away 1 minute. Keep it, discard it, or stop the timer at the moment you left?</source>
        <translation>Sie waren 1 Minute weg. Behalten, verwerfen oder den Timer zum Zeitpunkt Ihres Weggehens stoppen?</translation>
    </message>
    <message>
        <source>You were away %1 minutes. Keep them, discard them, or stop the timer at the moment you left?</source>
        <translation>Sie waren %1 Minuten weg. Behalten, verwerfen oder den Timer zum Zeitpunkt Ihres Weggehens stoppen?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Stop when I left</source>
        <translation>Beim Weggehen stoppen</translation>
    </message>
</context>
<context>
    <name>CCategoryDlg</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Subcategory of:</source>
        <translation>Unterkategorie von:</translation>
    </message>
    <message>
        <source>Please enter the category this subcategory belongs to.</source>
        <translation>Bitte geben Sie die Kategorie ein, zu der diese Unterkategorie gehört.</translation>
    </message>
</context>
<context>
    <name>CChangeHistory</name>
    <message>
        <source>new entry &apos;%1&apos;</source>
        <extracomment>Named by the Undo and Redo items: &quot;Undo new entry &apos;Team meeting&apos;&quot;.</extracomment>
        <translation>neuer Eintrag „%1“</translation>
    </message>
    <message>
        <source>edit of &apos;%1&apos;</source>
        <extracomment>Named by the Undo and Redo items: &quot;Undo edit of &apos;Team meeting&apos;&quot;.</extracomment>
        <translation>Bearbeiten von „%1“</translation>
    </message>
    <message>
        <source>delete of &apos;%1&apos;</source>
        <extracomment>Named by the Undo and Redo items: &quot;Undo delete of &apos;Team meeting&apos;&quot;.</extracomment>
        <translation>Löschen von „%1“</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The Undo item with the change it takes back: &quot;Undo delete of &apos;Team meeting&apos;&quot;.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>The Redo item with the change it makes again: &quot;Redo delete of &apos;Team meeting&apos;&quot;.</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Cannot undo the %1: its records have been changed since, by another program. Nothing was changed.</source>
        <translation>Rückgängig nicht möglich (%1): Die Datensätze wurden inzwischen von einem anderen Programm geändert. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Cannot redo the %1: its records have been changed since, by another program. Nothing was changed.</source>
        <translation>Wiederherstellen nicht möglich (%1): Die Datensätze wurden inzwischen von einem anderen Programm geändert. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>CChartWnd</name>
    <message>
        <source>Graph options</source>
        <translation>Diagrammoptionen</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Pie</source>
        <translation>&amp;Kreis</translation>
    </message>
    <message>
        <source>&amp;Bar</source>
        <translation>&amp;Balken</translation>
    </message>
    <message>
        <source>L&amp;ine</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>&amp;Legends</source>
        <translation>L&amp;egenden</translation>
    </message>
    <message>
        <source>Legends</source>
        <translation>Legenden</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>CEntryLineEdit</name>
    <message>
        <source>1:30 Write report @role +person #category/subcategory !4 ^2 yesterday</source>
        <extracomment>What the one-line entry takes, shown while it is empty.</extracomment>
        <translation>1:30 Bericht schreiben @Rolle +Person #Kategorie/Unterkategorie !4 ^2 Montag</translation>
    </message>
    <message>
        <source>One-line entry</source>
        <extracomment>The one-line entry&apos;s name, for a screen reader.</extracomment>
        <translation>Eintrag in einer Zeile</translation>
    </message>
</context>
<context>
    <name>CEntryTimer</name>
    <message>
        <source>The timer has been running for %1. Was it forgotten? Yes stops it and opens its entry, where you can correct the time; No lets it run on.</source>
        <translation>Der Timer läuft seit %1. Wurde er vergessen? Ja stoppt ihn und öffnet seinen Eintrag, in dem Sie die Zeit berichtigen können; Nein lässt ihn weiterlaufen.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>&amp;Analysieren</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Show &amp;chart</source>
        <translation>&amp;Diagramm anzeigen</translation>
    </message>
    <message>
        <source>Show chart</source>
        <translation>Diagramm anzeigen</translation>
    </message>
    <message>
        <source>&amp;About Kairova...</source>
        <translation>Ü&amp;ber Kairova...</translation>
    </message>
    <message>
        <source>About Kairova</source>
        <translation>Über Kairova</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Bericht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Kairova.htm</source>
        <extracomment>The file name of the help page in the language of this translation, installed beside Kairova.htm (Kairova_de.htm). Without that page the English one opens.</extracomment>
        <translation>Kairova_de.htm</translation>
    </message>
    <message>
        <source>Start &amp;timer</source>
        <translation>&amp;Timer starten</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer starten</translation>
    </message>
    <message>
        <source>Stop &amp;timer</source>
        <translation>&amp;Timer stoppen</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Timer stoppen</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The window&apos;s title while the timer runs: its time and what it is for, then the program&apos;s name.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Timer: %1</source>
        <translation>Timer: %1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;earbeiten</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>CMainView</name>
    <message>
        <source>0 Item</source>
        <translation>0 Einträge</translation>
    </message>
    <message>
        <source>Time Register</source>
        <translation>Zeiterfassung</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Working mode</source>
        <translation>Arbeitsmodus</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erreicht</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>CModeBar</name>
    <message>
        <source>Working mode and filter</source>
        <translation>Arbeitsmodus und Filter</translation>
    </message>
</context>
<context>
    <name>CNamedItemDlg</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorität:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>hours a week</source>
        <translation>Stunden pro Woche</translation>
    </message>
    <message>
        <source>hours a month</source>
        <translation>Stunden pro Monat</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ziel:</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <source>Uses alter-colors</source>
        <translation>Farben nach Status</translation>
    </message>
    <message>
        <source>Use color trips</source>
        <translation>Farbige Streifen</translation>
    </message>
    <message>
        <source>Silent mode</source>
        <translation>Ohne Rückfragen</translation>
    </message>
    <message>
        <source>Auto add new record</source>
        <translation>Neue Einträge automatisch anlegen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Kairova Options</source>
        <translation>Kairova-Optionen</translation>
    </message>
    <message>
        <source>Max graph items:</source>
        <translation>Höchstzahl der Diagrammeinträge:</translation>
    </message>
    <message>
        <source>Default importance:</source>
        <translation>Vorgabe für Wichtigkeit:</translation>
    </message>
    <message>
        <source>Default urgency:</source>
        <translation>Vorgabe für Dringlichkeit:</translation>
    </message>
    <message>
        <source>Away after (minutes):</source>
        <translation>Abwesend nach (Minuten):</translation>
    </message>
    <message>
        <source>Forgotten after (hours):</source>
        <translation>Vergessen nach (Stunden):</translation>
    </message>
    <message>
        <source>0 turns a question off.</source>
        <translation>0 schaltet eine Frage ab.</translation>
    </message>
    <message>
        <source>Time away is not available: this desktop does not report it.</source>
        <translation>Abwesenheit ist nicht verfügbar: Dieser Desktop meldet sie nicht.</translation>
    </message>
    <message>
        <source>Show the week at a glance</source>
        <translation>Die Woche auf einen Blick zeigen</translation>
    </message>
</context>
<context>
    <name>CPeopleDlg</name>
    <message>
        <source>People</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
</context>
<context>
    <name>CPropertySheetEx</name>
    <message>
        <source>Split</source>
        <translation>Aufteilen</translation>
    </message>
</context>
<context>
    <name>CRecordListCtrl</name>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
</context>
<context>
    <name>CSearchDlg</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Suchen nach:</translation>
    </message>
</context>
<context>
    <name>CSpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>CTimeRangeDlg</name>
    <message>
        <source>Select range of time</source>
        <translation>Zeitraum auswählen</translation>
    </message>
    <message>
        <source>Select Time Range</source>
        <translation>Zeitraum auswählen</translation>
    </message>
    <message>
        <source>From date:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To date:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CTimeRegister1</name>
    <message>
        <source>Required</source>
        <translation>Pflichtangaben</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Rolle:</translation>
    </message>
    <message>
        <source>Importance:</source>
        <translation>Wichtigkeit:</translation>
    </message>
    <message>
        <source>Urgency:</source>
        <translation>Dringlichkeit:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Key person:</source>
        <translation>Bezugsperson:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>min(s)</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
</context>
<context>
    <name>CTimeRegister2</name>
    <message>
        <source>Optional</source>
        <translation>Weitere Angaben</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>In process</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Gescheitert</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Subcategory:</source>
        <translation>Unterkategorie:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
</context>
<context>
    <name>CWeekStrip</name>
    <message>
        <source>Week at a glance</source>
        <translation>Woche auf einen Blick</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>There is no database %1.</source>
        <translation>Es gibt keine Datenbank %1.</translation>
    </message>
    <message>
        <source>The database file; without it, the one the window uses.</source>
        <translation>Die Datenbankdatei; ohne sie die, die das Fenster verwendet.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>See: kairova %1 --help</source>
        <translation>Siehe: kairova %1 --help</translation>
    </message>
    <message>
        <source>Writes entries or a named list as CSV or JSON.</source>
        <translation>Schreibt Einträge oder eine benannte Liste als CSV oder JSON.</translation>
    </message>
    <message>
        <source>The entries in the order of the list (by day, importance and ID), with the columns id, date, minutes, duration, description, person, roles, importance, urgency, category, subcategory, status and note; a named list with its id, name, priority and note, and the parent category of each subcategory.</source>
        <translation>Die Einträge in der Reihenfolge der Liste (nach Tag, Wichtigkeit und ID) mit den Spalten id, date, minutes, duration, description, person, roles, importance, urgency, category, subcategory, status und note; eine benannte Liste mit id, name, priority und note und bei jeder Unterkategorie ihrer Kategorie (parent).</translation>
    </message>
    <message>
        <source>Only the entries that hold TEXT, in any letter case.</source>
        <translation>Nur die Einträge, die TEXT enthalten, in beliebiger Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>Where --search looks: description (the default), note, or description,note (in both).</source>
        <translation>Wo --search sucht: description (die Beschreibung, Standard), note (die Notiz) oder description,note (in beiden).</translation>
    </message>
    <message>
        <source>FIELDS</source>
        <translation>FELDER</translation>
    </message>
    <message>
        <source>A named list instead of entries: roles, people or categories.</source>
        <translation>Eine benannte Liste statt der Einträge: roles (Rollen), people (Personen) oder categories (Kategorien).</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LISTE</translation>
    </message>
    <message>
        <source>csv or json; without it, json for an --output name ending in .json, else csv.</source>
        <translation>csv oder json; ohne die Angabe json für einen --output-Namen auf .json, sonst csv.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>The file to write; without it, the standard output.</source>
        <translation>Die zu schreibende Datei; ohne sie die Standardausgabe.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>Not a format of export: %1 (csv or json).</source>
        <translation>Kein Format von export: %1 (csv oder json).</translation>
    </message>
    <message>
        <source>Not a named list: %1 (roles, people or categories).</source>
        <translation>Keine benannte Liste: %1 (roles, people oder categories).</translation>
    </message>
    <message>
        <source>--list takes no --period and no --search.</source>
        <translation>--list nimmt kein --period und kein --search.</translation>
    </message>
    <message>
        <source>The database %1 could not be read.</source>
        <translation>Die Datenbank %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Not a field to search: %1 (description, note, or description,note).</source>
        <translation>Kein Feld zum Suchen: %1 (description, note oder description,note).</translation>
    </message>
    <message>
        <source>--in needs --search.</source>
        <translation>--in braucht --search.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the standard output</source>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <source>The rows and figures of the window&apos;s Analysis list for the period, as the list shows them, with the count and the total below.</source>
        <translation>Die Zeilen und Zahlen der Analyseliste des Fensters für den Zeitraum, wie die Liste sie zeigt, darunter die Anzahl und die Summe.</translation>
    </message>
    <message>
        <source>text (an aligned table, the default), csv or json.</source>
        <translation>text (eine ausgerichtete Tabelle, Standard), csv oder json.</translation>
    </message>
    <message>
        <source>Names the analyses, in their order.</source>
        <translation>Nennt die Analysen in ihrer Reihenfolge.</translation>
    </message>
    <message>
        <source>The analysis, by its name (report --list names them) or its number.</source>
        <translation>Die Analyse, mit ihrem Namen (report --list nennt sie) oder ihrer Nummer.</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>Name one analysis; report --list names them.</source>
        <translation>Nennen Sie eine Analyse; report --list nennt sie.</translation>
    </message>
    <message>
        <source>Not an analysis: %1; report --list names them.</source>
        <translation>Keine Analyse: %1; report --list nennt sie.</translation>
    </message>
    <message>
        <source>Not a format of report: %1 (text, csv or json).</source>
        <translation>Kein Format von report: %1 (text, csv oder json).</translation>
    </message>
    <message>
        <source>Without arguments Kairova opens its window. The commands work on the same database, beside a running window too:</source>
        <translation>Ohne Argumente öffnet Kairova sein Fenster. Die Befehle arbeiten auf derselben Datenbank, auch neben einem offenen Fenster:</translation>
    </message>
    <message>
        <source>kairova COMMAND --help tells more of each.</source>
        <translation>kairova BEFEHL --help sagt mehr zu jedem.</translation>
    </message>
    <message>
        <source>One of the commands above.</source>
        <translation>Einer der Befehle oben.</translation>
    </message>
    <message>
        <source>COMMAND [options]</source>
        <translation>BEFEHL [Optionen]</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>Unknown command: %1.</source>
        <translation>Unbekannter Befehl: %1.</translation>
    </message>
    <message>
        <source>See: kairova --help</source>
        <translation>Siehe: kairova --help</translation>
    </message>
    <message>
        <source>Not a period: %1 (week, month, 3months, year, all, or FROM..TO with days as YYYY-MM-DD).</source>
        <translation>Kein Zeitraum: %1 (week, month, 3months, year, all oder VON..BIS mit Tagen als JJJJ-MM-TT).</translation>
    </message>
    <message>
        <source>The entries of week (Sunday to Saturday), month, 3months, year, all (the default), or FROM..TO, days as YYYY-MM-DD, either may be left out.</source>
        <translation>Die Einträge von week (Woche, Sonntag bis Samstag), month (Monat), 3months (drei Monate), year (Jahr), all (alle, Standard) oder VON..BIS, Tage als JJJJ-MM-TT, eines davon darf fehlen.</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>ZEITRAUM</translation>
    </message>
    <message>
        <source>Stores an entry typed on one line.</source>
        <translation>Speichert einen Eintrag, der in einer Zeile geschrieben ist.</translation>
    </message>
    <message>
        <source>The words of the one-line entry: a duration (1:30, 90m, 1.5h), the description, @role (the first is the primary role), +person, #category or #category/subcategory, !importance and ^urgency (1 to 5), and a day (today, yesterday, a weekday for the last such day, or YYYY-MM-DD); names with spaces in quotes (@&quot;Team lead&quot;). What the line leaves out takes the new-entry sheet&apos;s defaults; a name not in its list is made.</source>
        <translation>Die Wörter des einzeiligen Eintrags: eine Dauer (1:30, 90m, 1.5h), die Beschreibung, @Rolle (die erste ist die Hauptrolle), +Person, #Kategorie oder #Kategorie/Unterkategorie, !Wichtigkeit und ^Dringlichkeit (1 bis 5) und ein Tag (today, yesterday, ein Wochentag für den letzten solchen Tag oder JJJJ-MM-TT); Namen mit Leerzeichen in Anführungszeichen (@&quot;Team lead&quot;). Was die Zeile weglässt, erhält die Vorgaben des Blatts für neue Einträge; ein Name, der nicht in seiner Liste steht, wird angelegt.</translation>
    </message>
    <message>
        <source>Tells what would be stored and made, and changes nothing.</source>
        <translation>Sagt, was gespeichert und angelegt würde, und ändert nichts.</translation>
    </message>
    <message>
        <source>The entry, in one argument or in several.</source>
        <translation>Der Eintrag, in einem Argument oder in mehreren.</translation>
    </message>
    <message>
        <source>LINE...</source>
        <translation>ZEILE...</translation>
    </message>
    <message>
        <source>Give the entry to add, such as: kairova add &quot;1:30 Write report @Developer&quot;</source>
        <translation>Geben Sie den Eintrag an, etwa: kairova add &quot;1:30 Bericht schreiben @Entwickler&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, at &quot;%2&quot;: %3</source>
        <translation>„%1“, bei „%2“: %3</translation>
    </message>
    <message>
        <source>Stores the entries of a file.</source>
        <translation>Speichert die Einträge einer Datei.</translation>
    </message>
    <message>
        <source>The file&apos;s entries are stored all or none, in one transaction; a name not in its list is made, as the window&apos;s save makes it with Silent and Auto add new on. A file with a bad line is refused with its line and field, and nothing is stored.</source>
        <translation>Die Einträge der Datei werden alle oder keiner gespeichert, in einer Transaktion; ein Name, der nicht in seiner Liste steht, wird angelegt, wie das Speichern im Fenster ihn mit „Ohne Rückfragen“ und „Neue Einträge automatisch anlegen“ anlegt. Eine Datei mit einer fehlerhaften Zeile wird mit Zeile und Feld abgelehnt, und nichts wird gespeichert.</translation>
    </message>
    <message>
        <source>csv or json (Kairova&apos;s own, as export writes them), timewarrior (the JSON of timew export) or hamster (Hamster&apos;s TSV export); without it, json for a name ending in .json, hamster for one ending in .tsv, else csv.</source>
        <translation>csv oder json (Kairovas eigene, wie export sie schreibt), timewarrior (das JSON von timew export) oder hamster (Hamsters TSV-Export); ohne die Angabe json für einen Namen auf .json, hamster für einen auf .tsv, sonst csv.</translation>
    </message>
    <message>
        <source>The file to read; - reads the standard input.</source>
        <translation>Die zu lesende Datei; - liest die Standardeingabe.</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Name one file to import.</source>
        <translation>Nennen Sie eine Datei zum Importieren.</translation>
    </message>
    <message>
        <source>Not a format of import: %1 (csv, json, timewarrior or hamster).</source>
        <translation>Kein Format von import: %1 (csv, json, timewarrior oder hamster).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Intervals left out, still running: %1.</source>
        <translation>Ausgelassene Intervalle, die noch laufen: %1.</translation>
    </message>
    <message>
        <source>Would store 1 entry; nothing was changed.</source>
        <translation>Würde 1 Eintrag speichern; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Would store %1 entries; nothing was changed.</source>
        <translation>Würde %1 Einträge speichern; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Entry stored: ID %1.</source>
        <translation>Eintrag gespeichert: ID %1.</translation>
    </message>
    <message>
        <source>Entries stored: %1, IDs %2 to %3.</source>
        <translation>Einträge gespeichert: %1, IDs %2 bis %3.</translation>
    </message>
    <message>
        <source>No entries to store.</source>
        <translation>Keine Einträge zu speichern.</translation>
    </message>
    <message>
        <source>New roles: %1</source>
        <translation>Neue Rollen: %1</translation>
    </message>
    <message>
        <source>New people: %1</source>
        <translation>Neue Personen: %1</translation>
    </message>
    <message>
        <source>New categories: %1</source>
        <translation>Neue Kategorien: %1</translation>
    </message>
    <message>
        <source>New subcategories: %1</source>
        <translation>Neue Unterkategorien: %1</translation>
    </message>
    <message>
        <source>The database %1 could not be changed.</source>
        <translation>Die Datenbank %1 konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Writes one of the analyses or trends.</source>
        <translation>Schreibt eine der Analysen oder einen der Verläufe.</translation>
    </message>
    <message>
        <source>Starts, stops or shows the timer.</source>
        <translation>Startet, stoppt oder zeigt den Timer.</translation>
    </message>
    <message>
        <source>start [LINE...] starts the timer for what the words of the one-line entry say (the description, @role, +person, #category...); status tells what runs and for how long; stop tells the entries the timer makes, one a day when it ran longer than a day, and with --yes stores them and ends the timer.</source>
        <translation>start [ZEILE...] startet den Timer für das, was die Wörter des Einzeileneintrags sagen (die Beschreibung, @Rolle, +Person, #Kategorie...); status sagt, was läuft und wie lange; stop nennt die Einträge, die der Timer ergibt, einen je Tag, wenn er länger als einen Tag lief, und speichert sie mit --yes und beendet den Timer.</translation>
    </message>
    <message>
        <source>stop: stores the timer&apos;s entries and ends it; without it, stop only tells what it would store.</source>
        <translation>stop: speichert die Einträge des Timers und beendet ihn; ohne dies sagt stop nur, was es speichern würde.</translation>
    </message>
    <message>
        <source>start, stop or status.</source>
        <translation>start, stop oder status.</translation>
    </message>
    <message>
        <source>start [LINE...]|stop|status</source>
        <translation>start [ZEILE...]|stop|status</translation>
    </message>
    <message>
        <source>--yes is an option of stop.</source>
        <translation>--yes ist eine Option von stop.</translation>
    </message>
    <message>
        <source>Give start, stop or status.</source>
        <translation>Geben Sie start, stop oder status an.</translation>
    </message>
    <message>
        <source>Not an action of the timer: %1</source>
        <translation>Keine Aktion des Timers: %1</translation>
    </message>
    <message>
        <source>Timer started at %1.</source>
        <translation>Timer gestartet um %1.</translation>
    </message>
    <message>
        <source>A timer is already running; kairova timer status tells what for.</source>
        <translation>Ein Timer läuft bereits; kairova timer status sagt, wofür.</translation>
    </message>
    <message>
        <source>No timer is running.</source>
        <translation>Kein Timer läuft.</translation>
    </message>
    <message>
        <source>The timer runs on; kairova timer stop --yes stores this and stops it.</source>
        <translation>Der Timer läuft weiter; kairova timer stop --yes speichert dies und stoppt ihn.</translation>
    </message>
    <message>
        <source>Timer: %1, since %2.</source>
        <translation>Timer: %1, seit %2.</translation>
    </message>
    <message>
        <source>Timer: %1 %2, since %3.</source>
        <translation>Timer: %1 %2, seit %3.</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>Line %1, field %2: %3</source>
        <translation>Zeile %1, Feld %2: %3</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text.</source>
        <translation>die Datei ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>a quote is not closed.</source>
        <translation>ein Anführungszeichen ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>the record is too long.</source>
        <translation>der Datensatz ist zu lang.</translation>
    </message>
    <message>
        <source>a quote stands inside a field that does not start with one.</source>
        <translation>ein Anführungszeichen steht in einem Feld, das nicht mit einem beginnt.</translation>
    </message>
    <message>
        <source>text follows the closing quote.</source>
        <translation>auf das schließende Anführungszeichen folgt Text.</translation>
    </message>
</context>
<context>
    <name>EntryFormat</name>
    <message>
        <source>a subcategory needs its category.</source>
        <translation>eine Unterkategorie braucht ihre Kategorie.</translation>
    </message>
    <message>
        <source>not a day such as 2026-12-25.</source>
        <translation>kein Tag wie 2026-12-25.</translation>
    </message>
    <message>
        <source>not a duration such as 1:30.</source>
        <translation>keine Dauer wie 1:30.</translation>
    </message>
    <message>
        <source>a duration is from 1 minute to 24 hours.</source>
        <translation>eine Dauer liegt zwischen 1 Minute und 24 Stunden.</translation>
    </message>
    <message>
        <source>the duration is not the minutes&apos;.</source>
        <translation>die Dauer weicht von den Minuten ab.</translation>
    </message>
    <message>
        <source>a level is a number from 1 to 5.</source>
        <translation>eine Stufe ist eine Zahl von 1 bis 5.</translation>
    </message>
    <message>
        <source>not N/A, Completed, In process or Failed.</source>
        <translation>nicht N/A, Completed, In process oder Failed.</translation>
    </message>
    <message>
        <source>%1, field &quot;%2&quot;: %3</source>
        <translation>%1, Feld „%2“: %3</translation>
    </message>
    <message>
        <source>Line 1: the column &quot;%1&quot; is missing.</source>
        <translation>Zeile 1: die Spalte „%1“ fehlt.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Line %1: this is no JSON list of entries.</source>
        <translation>Zeile %1: das ist keine JSON-Liste von Einträgen.</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>%1: this is no entry.</source>
        <translation>%1: das ist kein Eintrag.</translation>
    </message>
    <message>
        <source>%1, field &quot;%2&quot;: not a text or number.</source>
        <translation>%1, Feld „%2“: weder Text noch Zahl.</translation>
    </message>
</context>
<context>
    <name>EntryLine</name>
    <message>
        <source>A quote is not closed.</source>
        <translation>Ein Anführungszeichen ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>Importance is a number from 1 to 5.</source>
        <translation>Die Wichtigkeit ist eine Zahl von 1 bis 5.</translation>
    </message>
    <message>
        <source>The importance is given twice.</source>
        <translation>Die Wichtigkeit ist zweimal angegeben.</translation>
    </message>
    <message>
        <source>Urgency is a number from 1 to 5.</source>
        <translation>Die Dringlichkeit ist eine Zahl von 1 bis 5.</translation>
    </message>
    <message>
        <source>The urgency is given twice.</source>
        <translation>Die Dringlichkeit ist zweimal angegeben.</translation>
    </message>
    <message>
        <source>A role needs a name after @.</source>
        <translation>Nach @ fehlt der Name der Rolle.</translation>
    </message>
    <message>
        <source>The role is given twice.</source>
        <translation>Die Rolle ist zweimal angegeben.</translation>
    </message>
    <message>
        <source>A key person needs a name after +.</source>
        <translation>Nach + fehlt der Name der Bezugsperson.</translation>
    </message>
    <message>
        <source>Only one key person can be given.</source>
        <translation>Es kann nur eine Bezugsperson angegeben werden.</translation>
    </message>
    <message>
        <source>Only one category can be given.</source>
        <translation>Es kann nur eine Kategorie angegeben werden.</translation>
    </message>
    <message>
        <source>A category needs a name after #.</source>
        <translation>Nach # fehlt der Name der Kategorie.</translation>
    </message>
    <message>
        <source>A subcategory needs a name after the slash.</source>
        <translation>Nach dem Schrägstrich fehlt der Name der Unterkategorie.</translation>
    </message>
    <message>
        <source>There is no such day.</source>
        <translation>Diesen Tag gibt es nicht.</translation>
    </message>
    <message>
        <source>The duration is given twice. Put a time that belongs to the description in quotes.</source>
        <translation>Die Dauer ist zweimal angegeben. Setzen Sie eine Zeit, die zur Beschreibung gehört, in Anführungszeichen.</translation>
    </message>
    <message>
        <source>A duration is at least one minute.</source>
        <translation>Eine Dauer ist mindestens eine Minute lang.</translation>
    </message>
    <message>
        <source>A duration is at most 24:00.</source>
        <translation>Eine Dauer ist höchstens 24:00 lang.</translation>
    </message>
    <message>
        <source>The day is given twice. Put a day that belongs to the description in quotes.</source>
        <translation>Der Tag ist zweimal angegeben. Setzen Sie einen Tag, der zur Beschreibung gehört, in Anführungszeichen.</translation>
    </message>
</context>
<context>
    <name>HamsterReader</name>
    <message>
        <source>Line %1, field &quot;%2&quot;: %3</source>
        <translation>Zeile %1, Feld „%2“: %3</translation>
    </message>
    <message>
        <source>the line ends before it.</source>
        <translation>die Zeile endet davor.</translation>
    </message>
    <message>
        <source>not a time such as 2026-12-25 08:30:00.</source>
        <translation>keine Zeit wie 2026-12-25 08:30:00.</translation>
    </message>
    <message>
        <source>the fact ends before it starts.</source>
        <translation>der Eintrag endet, bevor er beginnt.</translation>
    </message>
    <message>
        <source>the activity is empty.</source>
        <translation>die Tätigkeit ist leer.</translation>
    </message>
    <message>
        <source>Line 1: a Hamster export names the column &quot;%1&quot; in its first line.</source>
        <translation>Zeile 1: ein Hamster-Export nennt die Spalte „%1“ in seiner ersten Zeile.</translation>
    </message>
    <message>
        <source>the fact is longer than a year.</source>
        <translation>der Eintrag ist länger als ein Jahr.</translation>
    </message>
</context>
<context>
    <name>Kairova</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>In process</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Gescheitert</translation>
    </message>
    <message>
        <source>Total time-spending by Role</source>
        <translation>Gesamtzeit nach Rolle</translation>
    </message>
    <message>
        <source>Total time spending for roles</source>
        <translation>Gesamtzeit für Rollen</translation>
    </message>
    <message>
        <source>Total time-spending by Key Person</source>
        <translation>Gesamtzeit nach Bezugsperson</translation>
    </message>
    <message>
        <source>Total time spending for people</source>
        <translation>Gesamtzeit für Personen</translation>
    </message>
    <message>
        <source>Total time-spending by Category</source>
        <translation>Gesamtzeit nach Kategorie</translation>
    </message>
    <message>
        <source>Total time spending for categories</source>
        <translation>Gesamtzeit für Kategorien</translation>
    </message>
    <message>
        <source>Average time-spending by Role/day</source>
        <translation>Durchschnitt pro Tag nach Rolle</translation>
    </message>
    <message>
        <source>Average time spending for roles</source>
        <translation>Durchschnittliche Zeit für Rollen</translation>
    </message>
    <message>
        <source>Average time-spending by Key Person/day</source>
        <translation>Durchschnitt pro Tag nach Bezugsperson</translation>
    </message>
    <message>
        <source>Average time spending for people</source>
        <translation>Durchschnittliche Zeit für Personen</translation>
    </message>
    <message>
        <source>Average time-spending by Category/day</source>
        <translation>Durchschnitt pro Tag nach Kategorie</translation>
    </message>
    <message>
        <source>Average time spending for categories</source>
        <translation>Durchschnittliche Zeit für Kategorien</translation>
    </message>
    <message>
        <source>Total time-spending by important level</source>
        <translation>Gesamtzeit nach Wichtigkeitsstufe</translation>
    </message>
    <message>
        <source>Total time spending for important levels</source>
        <translation>Gesamtzeit für Wichtigkeitsstufen</translation>
    </message>
    <message>
        <source>Total time-spending by urgent level</source>
        <translation>Gesamtzeit nach Dringlichkeitsstufe</translation>
    </message>
    <message>
        <source>Total time spending for urgent levels</source>
        <translation>Gesamtzeit für Dringlichkeitsstufen</translation>
    </message>
    <message>
        <source>Average time-spending/day by importance</source>
        <translation>Durchschnitt pro Tag nach Wichtigkeit</translation>
    </message>
    <message>
        <source>Average time spending for important levels</source>
        <translation>Durchschnittliche Zeit für Wichtigkeitsstufen</translation>
    </message>
    <message>
        <source>Average time-spending/day by urgency</source>
        <translation>Durchschnitt pro Tag nach Dringlichkeit</translation>
    </message>
    <message>
        <source>Average time spending for urgent levels</source>
        <translation>Durchschnittliche Zeit für Dringlichkeitsstufen</translation>
    </message>
    <message>
        <source>Role&apos;s priority vs Important, Urgent</source>
        <translation>Priorität der Rolle gegenüber Wichtigkeit, Dringlichkeit</translation>
    </message>
    <message>
        <source>Key person&apos;s priority vs Important, Urgent</source>
        <translation>Priorität der Bezugsperson gegenüber Wichtigkeit, Dringlichkeit</translation>
    </message>
    <message>
        <source>Category&apos;s priority vs Important, Urgent</source>
        <translation>Priorität der Kategorie gegenüber Wichtigkeit, Dringlichkeit</translation>
    </message>
    <message>
        <source>Statistic of status on Role</source>
        <translation>Statusstatistik nach Rolle</translation>
    </message>
    <message>
        <source>Statistic of status on Key person</source>
        <translation>Statusstatistik nach Bezugsperson</translation>
    </message>
    <message>
        <source>Statistic of status on Category</source>
        <translation>Statusstatistik nach Kategorie</translation>
    </message>
    <message>
        <source>Total: %1 Categories</source>
        <translation>Kategorien gesamt: %1</translation>
    </message>
    <message>
        <source>Total: %1 Category</source>
        <translation>Kategorien gesamt: %1</translation>
    </message>
    <message>
        <source>Total: %1 Items</source>
        <translation>Einträge gesamt: %1</translation>
    </message>
    <message>
        <source>Total: %1 Item</source>
        <translation>Einträge gesamt: %1</translation>
    </message>
    <message>
        <source>Important level %1</source>
        <translation>Wichtigkeitsstufe %1</translation>
    </message>
    <message>
        <source>Urgent level %1</source>
        <translation>Dringlichkeitsstufe %1</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Cannot create the database %1.</source>
        <translation>Die Datenbank %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Kairova is already running with the database %1.</source>
        <translation>Kairova läuft bereits mit der Datenbank %1.</translation>
    </message>
    <message>
        <source>The file %1 is not a Kairova database.</source>
        <translation>Die Datei %1 ist keine Kairova-Datenbank.</translation>
    </message>
    <message>
        <source>The database %1 was made by another version of Kairova.</source>
        <translation>Die Datenbank %1 wurde von einer anderen Version von Kairova angelegt.</translation>
    </message>
    <message>
        <source>The database %1 is damaged and cannot be used.</source>
        <translation>Die Datenbank %1 ist beschädigt und kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The database %1 is in use by another program.</source>
        <translation>Die Datenbank %1 wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The database %1 is read-only: changes cannot be saved.</source>
        <translation>Die Datenbank %1 ist schreibgeschützt: Änderungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Error in updating data. Please check your data.</source>
        <translation>Fehler beim Aktualisieren der Daten. Bitte überprüfen Sie Ihre Angaben.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>This category does not exist. Create?</source>
        <translation>Diese Kategorie gibt es noch nicht. Anlegen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error when accessing database.</source>
        <translation>Fehler beim Zugriff auf die Datenbank.</translation>
    </message>
    <message>
        <source>Qelbra</source>
        <translation>Qelbra</translation>
    </message>
    <message>
        <source>Fail to create category.</source>
        <translation>Die Kategorie konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>This role does not exist. Create?</source>
        <translation>Diese Rolle gibt es noch nicht. Anlegen?</translation>
    </message>
    <message>
        <source>Fail to create role.</source>
        <translation>Die Rolle konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>This person does not exist. Create?</source>
        <translation>Diese Person gibt es noch nicht. Anlegen?</translation>
    </message>
    <message>
        <source>Fail to create person.</source>
        <translation>Die Person konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Duration should not be longer than 24 hours and shorter than 1 minute.</source>
        <translation>Die Dauer muss mindestens 1 Minute und darf höchstens 24 Stunden betragen.</translation>
    </message>
    <message>
        <source>This subcategory does not exist. Create?</source>
        <translation>Diese Unterkategorie gibt es noch nicht. Anlegen?</translation>
    </message>
    <message>
        <source>Fail to create subcategory.</source>
        <translation>Die Unterkategorie konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Item not found.</source>
        <translation>Eintrag nicht gefunden.</translation>
    </message>
    <message>
        <source>Delete this item! Are you sure?</source>
        <translation>Diesen Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Cannot process this action.</source>
        <translation>Diese Aktion kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Kairova</source>
        <translation>Kairova</translation>
    </message>
    <message>
        <source>Time Register</source>
        <translation>Zeiterfassung</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>In 3 months</source>
        <translation>Letzte 3 Monate</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>In range...</source>
        <translation>Zeitraum...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Kairova cannot lock the database %1 (the lock file %2 cannot be used) and does not start.</source>
        <translation>Kairova kann die Datenbank %1 nicht sperren (die Sperrdatei %2 ist nicht verwendbar) und startet nicht.</translation>
    </message>
    <message>
        <source>Today&apos;s copy of the database could not be made as %1; Kairova goes on without it.</source>
        <translation>Die heutige Sicherungskopie der Datenbank konnte nicht als %1 angelegt werden; Kairova arbeitet ohne sie weiter.</translation>
    </message>
    <message>
        <source>Weekly time-spending by Role</source>
        <translation>Zeit pro Woche nach Rolle</translation>
    </message>
    <message>
        <source>Time spending for roles by week</source>
        <translation>Zeit für Rollen nach Woche</translation>
    </message>
    <message>
        <source>Monthly time-spending by Role</source>
        <translation>Zeit pro Monat nach Rolle</translation>
    </message>
    <message>
        <source>Time spending for roles by month</source>
        <translation>Zeit für Rollen nach Monat</translation>
    </message>
    <message>
        <source>Weekly time-spending by Key Person</source>
        <translation>Zeit pro Woche nach Bezugsperson</translation>
    </message>
    <message>
        <source>Time spending for people by week</source>
        <translation>Zeit für Personen nach Woche</translation>
    </message>
    <message>
        <source>Monthly time-spending by Key Person</source>
        <translation>Zeit pro Monat nach Bezugsperson</translation>
    </message>
    <message>
        <source>Time spending for people by month</source>
        <translation>Zeit für Personen nach Monat</translation>
    </message>
    <message>
        <source>Weekly time-spending by Category</source>
        <translation>Zeit pro Woche nach Kategorie</translation>
    </message>
    <message>
        <source>Time spending for categories by week</source>
        <translation>Zeit für Kategorien nach Woche</translation>
    </message>
    <message>
        <source>Monthly time-spending by Category</source>
        <translation>Zeit pro Monat nach Kategorie</translation>
    </message>
    <message>
        <source>Time spending for categories by month</source>
        <translation>Zeit für Kategorien nach Monat</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>Time spent against targets</source>
        <translation>Zeit gegenüber den Zielen</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>%1 h/week</source>
        <translation>%1 h/Woche</translation>
    </message>
    <message>
        <source>%1 h/month</source>
        <translation>%1 h/Monat</translation>
    </message>
    <message>
        <source>Bringing the database up to date...</source>
        <translation>Die Datenbank wird auf den neuesten Stand gebracht...</translation>
    </message>
</context>
<context>
    <name>NamedEntryStore</name>
    <message>
        <source>Entry %1 has no day.</source>
        <translation>Eintrag %1 hat keinen Tag.</translation>
    </message>
    <message>
        <source>Entry %1: a duration is from 1 minute to 24 hours.</source>
        <translation>Eintrag %1: eine Dauer liegt zwischen 1 Minute und 24 Stunden.</translation>
    </message>
    <message>
        <source>Entry %1: a subcategory needs its category.</source>
        <translation>Eintrag %1: eine Unterkategorie braucht ihre Kategorie.</translation>
    </message>
    <message>
        <source>Entry %1 could not be stored.</source>
        <translation>Eintrag %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The entries could not be stored.</source>
        <translation>Die Einträge konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>TimewarriorReader</name>
    <message>
        <source>Line %1: this is no JSON (%2).</source>
        <translation>Zeile %1: das ist kein JSON (%2).</translation>
    </message>
    <message>
        <source>Line 1: a Timewarrior export is a list of intervals.</source>
        <translation>Zeile 1: ein Timewarrior-Export ist eine Liste von Intervallen.</translation>
    </message>
    <message>
        <source>Interval %1, field &quot;%2&quot;: %3</source>
        <translation>Intervall %1, Feld „%2“: %3</translation>
    </message>
    <message>
        <source>Interval %1: this is no interval.</source>
        <translation>Intervall %1: das ist kein Intervall.</translation>
    </message>
    <message>
        <source>not a time such as 20261225T083000Z.</source>
        <translation>keine Zeit wie 20261225T083000Z.</translation>
    </message>
    <message>
        <source>the interval ends before it starts.</source>
        <translation>das Intervall endet, bevor es beginnt.</translation>
    </message>
    <message>
        <source>not a list of names.</source>
        <translation>keine Liste von Namen.</translation>
    </message>
    <message>
        <source>not a text.</source>
        <translation>kein Text.</translation>
    </message>
    <message>
        <source>the interval is longer than a year.</source>
        <translation>das Intervall ist länger als ein Jahr.</translation>
    </message>
</context>
</TS>
