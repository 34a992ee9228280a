lina> smug: Have you noticed {kaz} whenever anyone says "Orrora"? He's polished that scythe three times. He's nervous! [at tavern-port; stand lina>; inR d]
lina> happy: I bet she's pretty. I bet she's so pretty that he has to go and glare at a wall afterwards.
