bengal>: The Bird King nests on top of the Light Tower. Watch out for his eggs. [at castle-hall; stand bengal>; inR d]
bengal>: They hatch in the middle of a fight, and the chicks come out casting spells. At that age I could barely wrestle.
bengal>: When I was a youth, he snatched the princess for his nest. I had only a ladle and a thunderstorm.
bengal> smug: So I climbed the spire, held the ladle high, and turned the whole tower into a lightning rod!
bengal>: She was saved, and he was done to a turn. Why do you think they call it the LIGHT Tower? I glowed until spring.
