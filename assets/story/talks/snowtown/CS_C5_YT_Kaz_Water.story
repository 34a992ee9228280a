kaz>: Rita did not come north for the skiing. She is after Koras, the Water Guardian, and the last crystal. [at tavern-fireside; stand kaz>; inR d]
kaz>: If I wished to hide water, I would freeze it and build a fort on top. We should look there.
