kaz>: South of this town, across the desert, there is a tomb. The Fire Guardian is in it, and so is the crystal. [at tavern-desert; stand kaz>; inR d]
kaz>: I will lead the way. We should have left an hour ago. Finish your juice.
