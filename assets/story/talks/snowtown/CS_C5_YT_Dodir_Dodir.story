dodir>: Dodir. Traveller. [at tavern-fireside; stand dodir>; inR d]
d< happy: How interesting! Do go on.
d<: ...Was there any more?
dodir>: No.
dodir> angry: Hate talking. A week's worth, that.
d< sad: Oh, I'm so sorry. Please don't feel you have to say that it's all right.
