#pragma once
// The team window's print through the report layer and its mail drop-downs.
void MannschaftdiensteInstallieren();
