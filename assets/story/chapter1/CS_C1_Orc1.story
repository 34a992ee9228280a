# Orc Isle, the first room.
[at orc-isle; intro; music musCutNormal]
zozizu!< happy: ORC ISLE! SMELL THAT AIR! THAT IS FEET! HURRY UP, SLOW PEOPLE! [inL zozizu]
d< shocked: She knocked over a palm tree by waving at it. I have fought a Dargon, and I think I'm more afraid of her. [outL zozizu; inL d]
lina>: She grew up here. The orcs taught her their ancient hammer art. It has one move, and she's the best there's ever been at it.
d<: Then let us follow the craters. At a respectful distance.
[outro]
