#pragma once
// The images of the list bar above the data list: select, save (with the menu "Speichern und
// weiter"), delete, print, form, filter and "Tabellenhöhe festlegen". Their pictures are drawn
// here; a click carries out the command of the image's name.
#include <QPixmap>
#include <QString>
#include <QStringList>

class QHBoxLayout;
class TMain;

// The image names in the bar's order ("IAuswaehlen", "IAendern", …, "IFestlegen").
const QStringList &ListenleisteBildnamen();
// The picture of an image, `hoehe` pixels square; a null picture for an unknown name.
QPixmap ListenleisteBild(const QString &name, int hoehe);
// Creates the images in the bar's layout: after "zum nächsten Datensatz", and "Tabellenhöhe
// festlegen" at the right end; sets the main window's members.
void ListenleisteBilderBauen(TMain &main, QHBoxLayout &leiste);
// Redraws the pictures at the bar's height.
void ListenleisteBilderGroesse(TMain &main, int hoehe);
// "Datensatz auswählen" and "Datensatz speichern": the active child loads the focused row or
// stores its page into the list.
void ListenleisteBefehleRegistrieren();
