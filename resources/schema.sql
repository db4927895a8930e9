-- Kairova database, format 2. The program issues every ID itself (Autonumber holds the counters)
-- and removes dependants itself; nothing here cascades.
CREATE TABLE Role (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '',
    Priority INTEGER NOT NULL DEFAULT 1,
    Note TEXT NOT NULL DEFAULT ''
);
CREATE TABLE People (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '',
    Priority INTEGER NOT NULL DEFAULT 1,
    Note TEXT NOT NULL DEFAULT ''
);
CREATE TABLE Category (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '',
    Priority INTEGER NOT NULL DEFAULT 1,
    Note TEXT NOT NULL DEFAULT ''
);
CREATE TABLE Subcategory (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '',
    Priority INTEGER NOT NULL DEFAULT 1,
    Parent INTEGER NOT NULL DEFAULT 1,
    Note TEXT NOT NULL DEFAULT ''
);
CREATE TABLE TimeRegister (
    ID INTEGER PRIMARY KEY,
    Description TEXT NOT NULL DEFAULT '',
    OccurTime DATE NOT NULL,
    Duration INTEGER NOT NULL,
    People INTEGER NOT NULL DEFAULT 1,
    Category INTEGER NOT NULL DEFAULT 1,
    Subcategory INTEGER NOT NULL DEFAULT 1,
    Status INTEGER NOT NULL DEFAULT 0,
    Note TEXT NOT NULL DEFAULT '',
    Importance INTEGER NOT NULL DEFAULT 1,
    Urgency INTEGER NOT NULL DEFAULT 1
);
CREATE TABLE RoleTime (
    ID INTEGER PRIMARY KEY,
    Role INTEGER NOT NULL,
    TimeRegister INTEGER NOT NULL
);
CREATE TABLE Autonumber (
    TableName TEXT NOT NULL COLLATE NOCASE,
    LastID INTEGER NOT NULL
);

CREATE INDEX TimeRegisterByDate ON TimeRegister (OccurTime, Importance, ID);
CREATE INDEX TimeRegisterByPeople ON TimeRegister (People);
CREATE INDEX TimeRegisterByCategory ON TimeRegister (Category, Subcategory);
CREATE INDEX TimeRegisterBySubcategory ON TimeRegister (Subcategory);
CREATE INDEX RoleTimeByEntry ON RoleTime (TimeRegister, Role);
CREATE INDEX RoleTimeByRole ON RoleTime (Role);
CREATE INDEX SubcategoryByParent ON Subcategory (Parent, Priority, Name);
CREATE INDEX AutonumberByName ON Autonumber (TableName);

-- The reserved "none" rows.
INSERT INTO Role (ID, Name, Priority, Note) VALUES (1, '~', 1, '');
INSERT INTO People (ID, Name, Priority, Note) VALUES (1, '~', 1, '');
INSERT INTO Category (ID, Name, Priority, Note) VALUES (1, '~', 1, '');
INSERT INTO Subcategory (ID, Name, Priority, Parent, Note) VALUES (1, '~', 1, 1, '');

PRAGMA user_version = 2;

-- Kept totals. Derived from the entries and their role links, and written only by the triggers
-- below, in the same transaction as every change (an undo's too); made again from the entries when
-- a file lacks any of them. EntryReadings reads an entry as the analyses do: identifiers and minutes
-- as integers, importance, urgency and status by their low byte, and the month of its day
-- ('YYYY-MM'; an OccurTime that is not text has no month); EntryFigures adds what it counts for
-- each of its items: its minutes, its minutes times its importance and urgency, one entry, and one
-- of its status. Its items: its key person (Kind 1), its category with its subcategory (2), its
-- pair of levels (3: importance, urgency), and each of its role links (0, LinkContributions).
-- EntryTotals holds the sums by kind, month and item, for the entries with a month.
CREATE TABLE EntryTotals (
    Kind INTEGER NOT NULL,
    Month TEXT NOT NULL,
    Item INTEGER NOT NULL,
    Sub INTEGER NOT NULL,
    Minutes INTEGER NOT NULL,
    ImportanceMinutes INTEGER NOT NULL,
    UrgencyMinutes INTEGER NOT NULL,
    Entries INTEGER NOT NULL,
    Status0 INTEGER NOT NULL,
    Status1 INTEGER NOT NULL,
    Status2 INTEGER NOT NULL,
    Status3 INTEGER NOT NULL,
    PRIMARY KEY (Kind, Month, Item, Sub)
) WITHOUT ROWID;
CREATE VIEW EntryReadings AS
    SELECT ID, OccurTime, CASE WHEN typeof(OccurTime) = 'text' THEN substr(OccurTime, 1, 7) END AS Month,
           CAST(Duration AS INTEGER) AS Minutes, CAST(People AS INTEGER) AS People,
           CAST(Category AS INTEGER) AS Category, CAST(Subcategory AS INTEGER) AS Subcategory,
           max(min(CAST(Importance AS INTEGER), 2147483647), -2147483648) & 255 AS Importance,
           max(min(CAST(Urgency AS INTEGER), 2147483647), -2147483648) & 255 AS Urgency,
           max(min(CAST(Status AS INTEGER), 2147483647), -2147483648) & 255 AS Status
    FROM TimeRegister;
CREATE VIEW EntryFigures AS
    SELECT ID, OccurTime, Month, People, Category, Subcategory, Importance, Urgency, Minutes,
           Minutes * Importance AS ImportanceMinutes, Minutes * Urgency AS UrgencyMinutes, 1 AS Entries,
           Status = 0 AS Status0, Status = 1 AS Status1, Status = 2 AS Status2, Status = 3 AS Status3
    FROM EntryReadings;
CREATE VIEW LinkContributions AS
    SELECT EntryFigures.ID AS Entry, RoleTime.ID AS Link, 0 AS Kind, OccurTime, Month,
           CAST(RoleTime.Role AS INTEGER) AS Item, 0 AS Sub, Minutes, ImportanceMinutes, UrgencyMinutes,
           Entries, Status0, Status1, Status2, Status3
    FROM RoleTime INNER JOIN EntryFigures ON RoleTime.TimeRegister = EntryFigures.ID;
CREATE VIEW EntryContributions AS
    SELECT ID AS Entry, NULL AS Link, 1 AS Kind, OccurTime, Month, People AS Item, 0 AS Sub, Minutes,
           ImportanceMinutes, UrgencyMinutes, Entries, Status0, Status1, Status2, Status3
    FROM EntryFigures
    UNION ALL
    SELECT ID, NULL, 2, OccurTime, Month, Category, Subcategory, Minutes, ImportanceMinutes,
           UrgencyMinutes, Entries, Status0, Status1, Status2, Status3
    FROM EntryFigures
    UNION ALL
    SELECT ID, NULL, 3, OccurTime, Month, Importance, Urgency, Minutes, ImportanceMinutes, UrgencyMinutes,
           Entries, Status0, Status1, Status2, Status3
    FROM EntryFigures
    UNION ALL
    SELECT * FROM LinkContributions;
-- Inserting a contribution into EntryTotalsChanges adds it to the totals, with the sign -1 takes
-- it away; a sum that no entry counts for any more goes.
CREATE VIEW EntryTotalsChanges AS
    SELECT 1 AS Sign, Entry, Link, Kind, OccurTime, Month, Item, Sub, Minutes, ImportanceMinutes,
           UrgencyMinutes, Entries, Status0, Status1, Status2, Status3
    FROM EntryContributions;
CREATE TRIGGER EntryTotalsCount INSTEAD OF INSERT ON EntryTotalsChanges WHEN NEW.Month IS NOT NULL BEGIN
    INSERT INTO EntryTotals
        VALUES (NEW.Kind, NEW.Month, NEW.Item, NEW.Sub, NEW.Sign * NEW.Minutes,
                NEW.Sign * NEW.ImportanceMinutes, NEW.Sign * NEW.UrgencyMinutes, NEW.Sign * NEW.Entries,
                NEW.Sign * NEW.Status0, NEW.Sign * NEW.Status1, NEW.Sign * NEW.Status2,
                NEW.Sign * NEW.Status3)
        ON CONFLICT (Kind, Month, Item, Sub) DO UPDATE SET Minutes = Minutes + excluded.Minutes,
            ImportanceMinutes = ImportanceMinutes + excluded.ImportanceMinutes,
            UrgencyMinutes = UrgencyMinutes + excluded.UrgencyMinutes, Entries = Entries + excluded.Entries,
            Status0 = Status0 + excluded.Status0, Status1 = Status1 + excluded.Status1,
            Status2 = Status2 + excluded.Status2, Status3 = Status3 + excluded.Status3;
    DELETE FROM EntryTotals
        WHERE Kind = NEW.Kind AND Month = NEW.Month AND Item = NEW.Item AND Sub = NEW.Sub AND Entries = 0;
END;
-- An entry's contributions, and a link's, are taken away before it changes or goes and added
-- once it is there.
CREATE TRIGGER EntryTotalsAddEntry AFTER INSERT ON TimeRegister BEGIN
    INSERT INTO EntryTotalsChanges SELECT 1, * FROM EntryContributions WHERE Entry = NEW.ID;
END;
CREATE TRIGGER EntryTotalsRemoveEntry BEFORE DELETE ON TimeRegister BEGIN
    INSERT INTO EntryTotalsChanges SELECT -1, * FROM EntryContributions WHERE Entry = OLD.ID;
END;
CREATE TRIGGER EntryTotalsChangeEntryFrom BEFORE UPDATE OF ID, OccurTime, Duration, People, Category,
    Subcategory, Status, Importance, Urgency ON TimeRegister BEGIN
    INSERT INTO EntryTotalsChanges SELECT -1, * FROM EntryContributions WHERE Entry = OLD.ID;
END;
CREATE TRIGGER EntryTotalsChangeEntryTo AFTER UPDATE OF ID, OccurTime, Duration, People, Category,
    Subcategory, Status, Importance, Urgency ON TimeRegister BEGIN
    INSERT INTO EntryTotalsChanges SELECT 1, * FROM EntryContributions WHERE Entry = NEW.ID;
END;
CREATE TRIGGER EntryTotalsAddLink AFTER INSERT ON RoleTime BEGIN
    INSERT INTO EntryTotalsChanges SELECT 1, * FROM LinkContributions WHERE Link = NEW.ID;
END;
CREATE TRIGGER EntryTotalsRemoveLink BEFORE DELETE ON RoleTime BEGIN
    INSERT INTO EntryTotalsChanges SELECT -1, * FROM LinkContributions WHERE Link = OLD.ID;
END;
CREATE TRIGGER EntryTotalsChangeLinkFrom BEFORE UPDATE OF ID, Role, TimeRegister ON RoleTime BEGIN
    INSERT INTO EntryTotalsChanges SELECT -1, * FROM LinkContributions WHERE Link = OLD.ID;
END;
CREATE TRIGGER EntryTotalsChangeLinkTo AFTER UPDATE OF ID, Role, TimeRegister ON RoleTime BEGIN
    INSERT INTO EntryTotalsChanges SELECT 1, * FROM LinkContributions WHERE Link = NEW.ID;
END;
INSERT INTO EntryTotals
    SELECT Kind, Month, Item, Sub, SUM(Minutes), SUM(ImportanceMinutes), SUM(UrgencyMinutes), SUM(Entries),
           SUM(Status0), SUM(Status1), SUM(Status2), SUM(Status3)
    FROM EntryContributions WHERE Month IS NOT NULL GROUP BY Kind, Month, Item, Sub;
