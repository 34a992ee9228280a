kaz>: Orrora has kept the Earth Shrine since before there were roads. It stood in a meadow. It stands in a swamp now. [at tavern-port; stand kaz>; inR d]
kaz>: Sylandra's demons throw themselves at it day and night.
kaz>: They need not even break in. The Earth Crystal draws on the living land. Every tree they burn weakens it.
kaz> sad: She could flee. She will not. She says that the seedlings would not understand.
kaz> angry: So we must reach her before they do. Why are you still sitting down?
