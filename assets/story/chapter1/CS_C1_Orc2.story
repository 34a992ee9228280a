# Orc Isle, before the boss.
[at orc-isle; intro]
orc-master< angry: Halt! None may trouble the oracle. Turn back, or be made shorter. [music musCutNormal]
zozizu!> happy: HELLO! MOVE!
orc-master< shocked: That stance. That volume. Can it be? Grand Master Zozizu, who cracked the Uncrackable Anvil?
orc-master<: It is an honour. But the law is the law: the way opens only to one who bests me.
zozizu!> happy: ZOZIZU CHALLENGES YOU! TAIL BOY AND GOGGLES CHALLENGE YOU ALSO!
orc-master< happy: I accept! And out of respect, I shall hit all three of you as hard as I possibly can.
d< shocked: Pardon? All three? I don't remember challenging anyone. [outL orc-master zozizu; inL d lina; voice v_d_conv_huh]
lina> shocked: They're warming up. Scales, he's warming up with a boat.
lina>: Weapons out! And whichever hammer comes at you, duck. Including ours.
[outro]
