kaz> angry: Again? I do not owe you my life story because we have shared a tent. [at tavern-port; stand kaz>; inR d]
kaz>: Understand this. I am helping Orrora. You merely happen to be standing where the help is going.
