bengal>: Djinnie is the biggest of all the djinn, and made entirely of fire. They say that whoever beats him gets three wishes. [at castle-hall; stand bengal>; inR d]
bengal> angry: Well, I beat him, and he offered me ONE. He said that I had only won a third of the fight.
bengal> smug: So I said, "I wish you would keep your rotten wish." That showed him.
