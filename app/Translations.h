#pragma once

class QCoreApplication;

// Loads the translation of the program (kairova_<language>.qm) and of Qt's own texts for the user's
// language, from "translations" beside the executable or in the installed data folder. Without a
// translation file the program speaks English.
void InstallTranslations(QCoreApplication& application);
