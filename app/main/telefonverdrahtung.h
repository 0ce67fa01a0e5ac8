#pragma once
// Telephony of the main program on the modem line: the ports Telefon ("Telefon...") and
// Telefonwahl (the phone buttons of the windows and lists), and the line's binding at start-up.
void TelefonPortsInstallieren();
void TelefonStartobjektRegistrieren();
