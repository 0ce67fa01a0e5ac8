#pragma once
// The installation's own data for the about window: the two supplier firms from the file
// "Distributoren.inf" of the program folder, the maker's web site and the rights notice; the
// firm shown follows the setting Distributor.
class TInfo;
class QString;

// File name of the supplier firms' contact data in the program folder.
QString DistributorenDatei();

// Fills the window's installation data and the choice of the firm from the settings read and the
// program folder's contact file. A missing or unreadable file, or one without the chosen firm,
// leaves that firm's block with a notice naming the file instead of contact data.
void InfoDatenSetzen(TInfo &info);
