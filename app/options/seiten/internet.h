/*
 * Gathers the page's controls as null-initialised pointers in a struct apart from the widget, so
 * the static Felder can run the same rows on an empty field set when no window exists.
 */
#pragma once
// Page 11 "Internet": the FTP server, the MySQL database, the internet test.
#include "app/options/seiten/seite.h"

class QLabel;
class QPushButton;
class TInternetTest;

struct TInternetFelder {
    QCheckBox *CBInternetVorhanden = nullptr;
    QLineEdit *EFtpHost = nullptr, *EFtpPort = nullptr, *EFtpKennung = nullptr, *EFtpPasswort = nullptr,
              *EFtpPfad = nullptr, *EMySQLHost = nullptr, *EMySQLDatenbank = nullptr, *EMySQLBenutzer = nullptr,
              *EMySQLPasswort = nullptr;
    QPushButton *LFtpStandard = nullptr, *LFtpServer = nullptr, *LInternetTest = nullptr;
    QLabel *LInternetTestErg = nullptr;
    // A raw pointer to a type only declared here: the struct does not delete it, and code that
    // does needs the full class.
    TInternetTest *InternetTest = nullptr;
};

class TSeiteInternet : public TFelderSeite<TSeiteInternet, TInternetFelder> {
public:
    TSeiteInternet(TInternetFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TInternetFelder &ui, TOptionenWerte &w);
    void Aktivieren() override;
    void Schliessen() override;

    void LInternetTestClick();
};
