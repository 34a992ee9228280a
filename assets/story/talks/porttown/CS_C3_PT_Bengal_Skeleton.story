bengal>: The Skeleton King once carried off the princess. He wanted someone with a bit of meat on her. [at tavern-port; stand bengal>; inR d]
bengal> smug: I took him apart with my bare hands. Two hundred and six blows. I counted.
bengal>: Then I dropped the pieces down a sewer pit, and the princess said, "Who are you?" So playful.
bengal>: But he has pulled himself together, and he wants revenge.
bengal>: You will know when he is near. He was in that sewer for a very long time.
