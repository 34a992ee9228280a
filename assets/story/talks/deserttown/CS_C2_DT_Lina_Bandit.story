lina> angry: I can't stand bandits. No style, no planning. It's people like them that give stealing a bad name. [at tavern-desert; stand lina>; inR d]
d< sad: They have certainly made a mess of this town. Even the well has been broken into.
lina>: Right? And then they all troop back to that mine, west of here, and sit in the dark.
lina>: Makes you wonder. We're looking for a Fire Guardian, somewhere south, somewhere hot. What if Malloc's down there?
lina> smug: Sitting on a big heap of treasure that they're after. We'd have to rescue it. Him. Rescue him.
