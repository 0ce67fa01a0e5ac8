#pragma once
// The updater's windows: the main window "Update", the folder prompt, the end notice and the
// yes/no question, and the dialog backend that shows the last three.
#include "foundation/dialoghook.h"
#include "updater/installation.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

class TEingabe : public QDialog {
    Q_OBJECT
public:
    explicit TEingabe(QWidget *parent = nullptr);
    int eingeben(const QString &frage, QString &text);   // mrOk or mrAbbrechen

    QLabel LFrage;
    QLineEdit EPfad;
    QPushButton BtnOk;
    QPushButton BtnAbbrechen;
};

class TBeenden : public QDialog {
    Q_OBJECT
public:
    explicit TBeenden(QWidget *parent = nullptr);
    void zeigen(const QString &zeile1, const QString &zeile2);
    void BtnBeendenClick();

    QLabel LText;
    QPushButton BtnBeenden;
};

class THinweisJa : public QDialog {
    Q_OBJECT
public:
    explicit THinweisJa(QWidget *parent = nullptr);
    int fragen(const QString &zeile1, const QString &zeile2);   // mrJa or mrNein
    void FormActivate();

    QLabel LZeile1;
    QLabel LZeile2;
    QPushButton BtnJa;
    QPushButton BtnNein;
};

class TUpdateDialoge : public DialogBackend {
public:
    TUpdateDialoge(TEingabe &eingabe, TBeenden &beenden, THinweisJa &frage)
        : m_eingabe(eingabe), m_beenden(beenden), m_frage(frage) {}
    int zeigen(const DialogAnfrage &anfrage, QString &text) override;

private:
    TEingabe &m_eingabe;
    TBeenden &m_beenden;
    THinweisJa &m_frage;
};

class TMain : public QWidget {
    Q_OBJECT
public:
    explicit TMain(TInstallation &installation, QWidget *parent = nullptr);

    void FormCreate();
    void BtnInstallierenClick();
    void BtnAbbrechenClick();

    QLabel LBild;
    QLabel LTitel;
    QLabel LVersion;
    QLabel LLaden;
    QProgressBar Fortschritt;
    QPushButton BtnInstallieren;
    QPushButton BtnAbbrechen;

signals:
    void beenden();   // the updater ends

private:
    TInstallation &m_installation;
};
