#pragma once
// The one place that installs the implementations of the lower layers' ports, in start-up order
// (foundation, data, lanes, engine, competitions, club, printing). A port left out here is one
// whose subsystem is not built yet; its default says so.
void PortsInstallieren();
