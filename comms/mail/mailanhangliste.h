#pragma once
// The mail window's attachment drop-down: a tree "Anhang" of the full paths of the request's
// attachments. A double click opens an existing file on the desktop; "Löschen" (Del) removes an
// attachment from the request after asking.
#include <QComboBox>
#include <functional>

class QFrame;
class QTreeWidget;
class QTreeWidgetItem;

class TMailAnhangliste : public QComboBox {
public:
    explicit TMailAnhangliste(QWidget *parent = nullptr);

    // Rebuilt on every drop-down: the root "Anhang", one child per path, expanded, root selected.
    void showPopup() override;
    void hidePopup() override;
    void Aufbauen();
    void Doppelklick(QTreeWidgetItem *knoten);
    void Loeschen(QTreeWidgetItem *knoten);
    // Told after an attachment was removed.
    std::function<void()> Geaendert;

    QFrame *Popup;
    QTreeWidget *Baum;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};
