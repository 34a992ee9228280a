# Shoreline, before the boss: who stole the rudder.
[at shore; intro; music musCutNormal]
koohii< smug: Take one rudder off one holy boat, and it washes up right at your feet. I'm a genius!
koohii< happy: And there you are. Hello, you. Did you miss me? ...Yes. I know. I know they do.
lina> shocked: She's got it. Koohii, put it down. Don't listen to it.
koohii< angry: It says you'd say that.
lina>: Then let's trade. Thief to thief. I'll give you every gem we've got.
koohii<: Not interested.
lina>: The gems, and a genuine dragon's sword. One careful owner.
d> shocked: I beg your pardon? I'm using it!
lina>: Hardly a scratch. He mostly apologises with it.
d> sad: It was my grandfather's! ...Oh, very well, if it will save her. But I should like it noted that I protested.
koohii< shocked: You'd give up loot? YOU? For me?
lina> sad: All of it. I'll throw in the goggles.
koohii< sad: I... It says it's a trick. It says you'll take it and leave again. It's always right about you.
koohii< angry: No deal! Stop looking at me like that! BOMBS! BIG ONES!
[outro]
