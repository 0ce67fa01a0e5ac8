#pragma once
// The service page of the main window ("Service..."): its port, what it needs from the main
// program (update check, lane log window, remote-maintenance window), the installation test's
// answers, the lane states of the info window, and its creation at start-up.
class IService;

void ServicePortsInstallieren();
IService &ServiceKomm();
void ServiceStartobjekteRegistrieren();
