/*
 * Loads the gift bag hub, builds it from the older records when none is stored, and writes it back
 * whole after each edit.
 */
#include "playerdata/offers/GiftBagHub.h"

#include "playerdata/offers/LegacyOfferRecords.h"
#include "playerdata/save/SubDocument.h"

namespace UserGiftBagData_Utility {

std::shared_ptr<const GiftBagHub> GetHub() {
  if (auto stored = PeekSubDocument<GiftBagHub>(GiftBagHubKey)) return stored;

  auto hub = std::make_shared<GiftBagHub>();
  MigrateLegacyDataIntoHub(*hub);
  // Saved at once, because the migration has already emptied the old records.
  SaveHub(*hub);
  return hub;
}

void SaveHub(const GiftBagHub& hub) { WriteSubDocument(GiftBagHubKey, hub); }

void EditHub(const std::function<void(GiftBagHub&)>& change) {
  // Edits a copy, so a nested edit would be overwritten by the save below.
  GiftBagHub hub = *GetHub();
  change(hub);
  SaveHub(hub);
}

}  // namespace UserGiftBagData_Utility
