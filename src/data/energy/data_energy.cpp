/*
 * Holds the saved energy record: names its members for the save and marks the record dirty when
 * the energy or a stamp is set.
 */
#include "data/energy/data_energy.h"

#include "data/config/constant_table.h"
#include "data/save/data_manager.h"

namespace tide {

TIDE_RECORD(DataEnergy, 3);

void DataEnergy::Members(SavedMembers& saved) {
    saved("Energy", Energy);
    saved("BeginRecoverTime", BeginRecoverTime);
    saved("WatchVideoTime", WatchVideoTime);
    saved("WatchedVideoCount", WatchedVideoCount);
}

// Starts full, which fits BeginRecoverTime at kNoTime: no recovery runs at the maximum.
void DataEnergy::OnFresh() {
    Energy = Constants().MaxChance;
}

void DataEnergy::SetEnergy(int energy) {
    Energy = energy;
    SetDirty();
}

void DataEnergy::SetEnergyBeginRecoverTime(int time) {
    BeginRecoverTime = time;
    SetDirty();
}

void DataEnergy::SetWatchVideoTime(int time) {
    WatchVideoTime = time;
    SetDirty();
}

}  // namespace tide
