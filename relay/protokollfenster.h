/*
 * Declares the log window, which refers to a kernel and a filter dialog owned elsewhere; both must
 * outlive it.
 */
#pragma once
// The send log window: the grid of the log rows and its buttons.
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QWidget>

// Forward declarations are enough, as only references are held.
class TVarlinkKern;
class TFilter;

class TProtokoll : public QWidget {
    Q_OBJECT
public:
    TProtokoll(TVarlinkKern &kern, TFilter &filter, QWidget *parent = nullptr);

    void FormActivate();
    void BtnSchliessenClick();
    void BtnProtokollGoClick();
    void BtnProtokollStopClick();
    void BtnLoeschenClick();
    void BtnSpeichernClick();
    void BtnLadenClick();
    void BtnExcelExportClick();
    void BtnTextClick();
    void BtnSendenClick();
    void BtnFilterClick();
    // Slot for the log's change signal, also called directly by the constructor and FormActivate.
    void GridViewDataControllerRecordChanged();

    // The widgets are direct members with the window as parent; they are destroyed before the base
    // class deletes its remaining children.
    QToolButton BtnProtokollGo;
    QToolButton BtnProtokollStop;
    QToolButton BtnLoeschen;
    QToolButton BtnSpeichern;
    QToolButton BtnLaden;
    QToolButton BtnExcelExport;
    QToolButton BtnText;
    QToolButton BtnSenden;
    QToolButton BtnFilter;
    QTableView GridView;
    QLabel LAnzahl;
    QPushButton BtnSchliessen;

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    TVarlinkKern &m_kern;
    TFilter &m_filter;
};
