duzeraz>: The Evil Cave is due west of town. Look for the great big sign with the skull. [at guild-hall; stand duzeraz>; inR d]
duzeraz>: It has a history, you know. That's where Rita went to ground.
d<: Who is Rita?
duzeraz> shocked: Who's Rita? The witch! The one who stole the kingdom's crystal of power!
d<: Goodness. Which kingdom?
duzeraz>: Lad, did you fall out of the sky? ...Ah. So you did. Well, she pinched it and fled to that cave.
duzeraz>: Along came a legendary hero and went in after her. Three days they fought. It curdled milk in this very town.
duzeraz>: He came out with the crystal under his arm, and the kingdom put up a statue of him. Sixty feet high.
duzeraz> smug: I have the contract for the pigeons.
d< happy: How thrilling! I don't know who any of those people are, but I'm very proud of them.
