#pragma once
// Printing a data list through its list project "<liste>.lst" in the forms folder.
#include <QString>

class QAbstractItemModel;
class QTableView;
class QWidget;

enum class TListenAusgabe { Drucker, Vorschau, Formular };

// Drucker: prints the list on the chosen printer; Vorschau: shows the preview; Formular: opens the
// designer on the project. A list without its project is laid out from its columns (the
// designer starts from that layout). The model's columns are the project's
// fields (by header caption), its rows the records; columns the view hides are left out. False
// when nothing was put out; the reason was shown.
bool ListeAusgeben(const QString &liste, QAbstractItemModel *daten, TListenAusgabe art, QWidget *eltern,
                   const QTableView *ansicht = nullptr);
