bengal> angry: The Bat King! That fiend once drank the princess's blood as she slept. Without even a coaster! [at tavern-desert; stand bengal>; inR d]
bengal>: Now it hangs at the top of its tower, too high for justice, and for me.
bengal>: To learn its weakness I climbed six mountains, answered the riddle of the Silent Yak, and was briefly married to a well.
bengal>: At last, after seven years, a hermit whispered the secret. It is weak to fire and lightning.
bengal> sad: Like most things. I could have guessed. I still get letters from the well.
