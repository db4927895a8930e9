#pragma once

class QCoreApplication;

// Loads the translation of the program (kairova_<language>.qm) for the first of the user's
// languages that has one, from "translations" beside the executable or in the installed data
// folder, and Qt's own texts in the same language. English before any translated language, or no
// translation for the user's languages, leaves the program in English.
void InstallTranslations(QCoreApplication& application);
