#pragma once
// The web options port: the window "Website", the live website's uploads of the current slot
// from the main window, and the FTP browser of the program options; the live ticker, web report
// and result service port.
class IWeboptionen;
class ILiveweb;

void WebPortsInstallieren();
// The implementation that WebPortsInstallieren installs.
IWeboptionen &WeboptionenKomm();
// The control centre's live ticker, web report and result service.
ILiveweb &LivewebKomm();
// The window "Website" in the start order; its texts and the FTP browser's for the translation.
void WebStartobjekteRegistrieren();
