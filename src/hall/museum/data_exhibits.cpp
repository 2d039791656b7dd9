/*
 * Keeps the list of found exhibits free of duplicates and opens the matching stand for each new
 * one.
 */
#include "hall/museum/data_exhibits.h"

#include "data/config/object_tables.h"
#include "data/save/data_manager.h"
#include "hall/data_exhibition_hall.h"
#include "platform/lists.h"

namespace tide {

TIDE_RECORD(DataExhibits, 15);

// A repeated id stops here, so it neither raises the new flag nor unlocks again. An id with no
// table row is still kept.
void DataExhibits::AddNewExhibits(int objectId) {
    if (!AddOnce(exhibits, objectId)) return;
    isNewAdd = true;
    if (const CfgValuableitemTable* row = CfgValuableitem::First(&CfgValuableitemTable::ObjectId, objectId))
        GetData<DataExhibitionHall>()->UnlockNewArea(row->ExhibitionStandName);
    SetDirty();
}

bool DataExhibits::HaveGetExhibits(int objectId) const {
    return Contains(exhibits, objectId);
}

int DataExhibits::GetNewExhibitsID() {
    isNewAdd = false;
    return exhibits.at(exhibits.size() - 1);
}

}  // namespace tide
