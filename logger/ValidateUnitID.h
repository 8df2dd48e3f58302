#pragma once

#include <QString>

// Decides whether the program may work with the unit ID a logger returned; shows why not.
bool ValidateUnitID(const QString& unitID);
