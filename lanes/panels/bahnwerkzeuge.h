#pragma once
// What the main window calls to wire the lane tools in: at start-up BahnwerkzeugeAnlegen
// (correction window and both keypads, created once; the lanes window registered with the
// child-window management, hosted in the child-window area), at exit BahnwerkzeugeFreigeben.
#include <QWidget>

void BahnwerkzeugeAnlegen(QWidget *hauptfenster, QWidget *arbeitsbereich);
void BahnwerkzeugeFreigeben();
