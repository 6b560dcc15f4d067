RARITY_NAMES = {1: "Common", 2: "Rare", 3: "Epic", 4: "Legendary", 5: "Mythic"}
