#pragma once
// The installation's own data for the about window: the two supplier firms, the maker's web
// site and the rights notice; the firm shown follows the setting Distributor.
class TInfo;

// Fills the window's installation data and the choice of the firm from the settings read.
void InfoDatenSetzen(TInfo &info);
