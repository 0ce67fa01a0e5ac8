#pragma once
// A port for a test server on 127.0.0.1 (the database servers, the X sessions' buses).
#include <QtGlobal>

// A free port below the range the system hands out to other sockets by itself, so that no
// socket of a parallel test takes it between this check and the server's start; 0 when none.
quint16 FreierTestport();
