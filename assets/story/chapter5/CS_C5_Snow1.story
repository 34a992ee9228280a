# The snowfield, the first room.
[at snowfield; intro; music musCutNormal]
mari> sad: S-so this is snow. It looked much warmer in the pictures. My tears keep going "tink".
kaz> angry: I am a prince of the underworld. I am not sh-shivering. The ground is. [outR mari]
lina> sad: Who packs one cape for the frozen north? Me, that's who. There has to be a town near here; I can smell soup. [outR kaz]
lina>: And you! Bare feet and a scarf! {d}, how are you not an ice lolly?
d> happy: Is it cold? I don't feel it at all. Dragons have an inner flame, you know. It's really very b-b-bracing. [outR lina]
mari> smug: Is that why your inner flame's got an icicle on its nose? [outR d]
[outro]
