#pragma once
// Notice "Starte Bahnen !" shown without waiting while the start sequence switches lanes on;
// a click hides it. It follows the start sequence once it is registered as a lane view
// (BahnAnsichtAnmelden) by whoever creates it at start-up.
#include "lanes/bus/bahnspiel.h"

#include <QWidget>

class QLabel;

class THinweisStart : public QWidget, public IBahnAnsicht {
public:
    explicit THinweisStart(QWidget *parent = nullptr);
    ~THinweisStart() override;

    QLabel *LHinweis1;
    QLabel *LHinweis2;
    QLabel *LHinweis3;

    void StartHinweis(bool sichtbar) override;

protected:
    void mousePressEvent(class QMouseEvent *e) override;
};
