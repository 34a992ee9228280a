bengal>: The Wolf King was once an ordinary dog. His name was Biscuit. He belonged to somebody's grandmother. [at tavern-fireside; stand bengal>; inR d]
bengal>: Then one day he rolled in some radiation.
bengal>: Now he is the size of a barn, and roams the wilds, searching for grandmothers to devour.
bengal> sad: He loves them, you see. He just can't stop at a lick.
bengal>: His sworn enemies hunt him to this day. If you hear knitting in the forest, get down.
