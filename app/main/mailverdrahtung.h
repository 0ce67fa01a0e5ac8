#pragma once
// The mail ports: the mail window and the default mail program, the address book lookup,
// the log's and the club lists' mail, and the periodic clock update.
void MailPortsInstallieren();
// The mail window and the clock update in the start order (the update's start rule runs
// once the settings are read).
void MailStartobjekteRegistrieren();
