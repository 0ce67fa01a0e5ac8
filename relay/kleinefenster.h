#pragma once
// The relay's small windows: the program-end question, the input window for marker rows and
// the filter window of the send log; and the dialog backend that shows the first two for the
// foundation's question and prompt functions.
#include "foundation/dialoghook.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

class TSendeprotokoll;

class TProgende : public QDialog {
    Q_OBJECT
public:
    explicit TProgende(QWidget *parent = nullptr);
    // Shows the question modally; mrJa or mrNein.
    int fragen(const QString &text);

    QLabel LText;
    QPushButton BtnJa;
    QPushButton BtnNein;
};

class TEingabefenster : public QDialog {
    Q_OBJECT
public:
    explicit TEingabefenster(QWidget *parent = nullptr);
    // Shows the window modally; mrOk with the text, or mrAbbrechen.
    int eingeben(const QString &beschriftung, QString &text);

    QLabel LEingabe;
    QLineEdit EEingabe;
    QPushButton BtnOk;
    QPushButton BtnAbbrechen;
};

class TFilter : public QDialog {
    Q_OBJECT
public:
    explicit TFilter(TSendeprotokoll &protokoll, QWidget *parent = nullptr);

    void FormActivate();   // boxes from the flags
    void BtnOkClick();     // flags from the boxes, close

    std::array<QCheckBox *, 16> CBMonitor{};
    std::array<QCheckBox *, 4> CBAnzeige{};
    QPushButton BtnOk;
    QPushButton BtnAbbrechen;

protected:
    void showEvent(QShowEvent *e) override;

private:
    TSendeprotokoll &m_protokoll;
};

// Questions go to TProgende, prompts to TEingabefenster, notices to a message box.
class TRelayDialoge : public DialogBackend {
public:
    TRelayDialoge(TProgende &progende, TEingabefenster &eingabe) : m_progende(progende), m_eingabe(eingabe) {}
    int zeigen(const DialogAnfrage &anfrage, QString &text) override;

private:
    TProgende &m_progende;
    TEingabefenster &m_eingabe;
};
