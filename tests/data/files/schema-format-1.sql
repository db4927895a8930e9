-- Kairova database, format 1. The program issues every ID itself (Autonumber holds the counters)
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

PRAGMA user_version = 1;
