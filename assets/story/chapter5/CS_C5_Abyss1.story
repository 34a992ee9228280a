# The Abyss, before the last boss.
[at abyss; intro; music musCutEvil]
dargon-king< angry: WHAT CRAWLS INTO MY LARDER? I HAVE NOT HAD FOOD DELIVER ITSELF BEFORE. [sound Sound_MonsterRoar2]
d> angry: King of the Dargons! I have come to defeat you and close this portal for good!
dargon-king< happy: HA! I HAVE EATEN DRAGONS WHOSE TEETH WERE TALLER THAN YOU. I HAVE EATEN SUNS. [sound Sound_MonsterRoar2]
dargon-king< smug: AND THE ELDERS SEND ME A CRUMB, IN A NAPKIN, WITH THREE SMALLER CRUMBS. KNEEL.
lina> shocked: Whoa. My knees just did it by themselves. That's only his voice?
kaz> angry: Tch... such weight. It is like holding up a mountain. {mari}, stay behind me. [voice v_kaz_conv_tch]
mari> sad: I c-can't lift my gun. I can't even lift my hat.
d>: Then lean on me. We were all too small for every one of these fights, and we have won them all. Up you get. That's it.
d> angry: And it is not a napkin, sir, it's a SCARF. My mother made it. For once, I am not going to apologise! [voice v_d_letsdothis]
[outro]
