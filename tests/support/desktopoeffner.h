#pragma once
// Takes the files and web addresses the desktop would open (QDesktopServices' "file", "http"
// and "https" handlers) while it lives.
#include <QObject>
#include <QStringList>
#include <QUrl>

class TDesktopOeffner : public QObject {
    Q_OBJECT
public:
    TDesktopOeffner();
    ~TDesktopOeffner() override;
    QStringList Dateien;
    QStringList Adressen;
public slots:
    void oeffnen(const QUrl &u);
    void adresseOeffnen(const QUrl &u);
};
