duzeraz>: Orc Isle is just east of town. You can wade it at low tide. [at guild-hall; stand duzeraz>; inR d]
duzeraz>: People often ask how it got the name. It's an interesting story. It's named after the Orc Isle Ferry.
d<: I see. And what is the ferry named after?
duzeraz>: Where it goes.
d<: ...Thank you, sir.
duzeraz>: Now get along, at once. Zozizu swears your Oracle is there, and she'll guide you, if you can keep up.
