#pragma once
// The web options port: the window "Website", the live website's uploads of the current slot
// from the main window, and the FTP browser of the program options.
class IWeboptionen;

void WebPortsInstallieren();
// The implementation that WebPortsInstallieren installs.
IWeboptionen &WeboptionenKomm();
// The window "Website" and the FTP browser in the start order.
void WebStartobjekteRegistrieren();
