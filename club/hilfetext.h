#pragma once
// The help texts of the help folder, shown in the help window.
class QString;
class QWidget;

// Shows the rich-text file `name` of the help folder modally in the help window over `eltern`,
// in the middle of the screen when asked; a missing file gets the notice of HilfedateiPfad.
void RtfHilfeZeigen(QWidget *eltern, const QString &name, bool bildschirmMitte = false);
