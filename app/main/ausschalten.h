#pragma once
// The system's power-off request through the login manager (org.freedesktop.login1 on the
// system bus); interactive, so the manager may ask for authorisation. True when accepted.
bool SystemAusschaltenAnfordern();
