#pragma once
// Takes the files the desktop would open (QDesktopServices' "file" handler) while it lives.
#include <QObject>
#include <QStringList>
#include <QUrl>

class TDesktopOeffner : public QObject {
    Q_OBJECT
public:
    TDesktopOeffner();
    ~TDesktopOeffner() override;
    QStringList Dateien;
public slots:
    void oeffnen(const QUrl &u);
};
