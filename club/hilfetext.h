#pragma once
// The help texts of the help folder, shown in the help window.
class QString;
class QWidget;

// Shows the rich-text file `name` of the help folder modally in the help window over `eltern`,
// in the middle of the screen when asked; nothing when the file is missing or unreadable.
void RtfHilfeZeigen(QWidget *eltern, const QString &name, bool bildschirmMitte = false);
