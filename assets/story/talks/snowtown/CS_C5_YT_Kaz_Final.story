kaz>: The final battle is ahead of us. We carry the crystals to the portal, and we close it. Do not drop them. [at tavern-fireside; stand kaz>; inR d]
kaz>: Rita will do anything to stop us. Stay near me, dragon. ...I have grown used to the clutter.
