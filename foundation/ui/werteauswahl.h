#pragma once
// The pick-list window as the popup of a window's list box.
#include <QString>

class QComboBox;

// The pick list `art` shown modally with "Übernehmen" into `ziel`; false without the window.
bool WerteAuswahlZeigen(const QString &art, QComboBox *ziel);
