# Evil Cave, before the boss.
[at evil-cave; intro; music musCutEvil]
dargon< angry: DRAGON! I SMELL YOU! YOU DARE TO FOLLOW US EVEN HERE?!
d> shocked: A Dargon! Already? No, no, no. I hurried! Am I too late after all? [voice v_d_conv_surprise]
lina> happy: Whoa, look at the size of it! Wait, "Dargon"? Is that just you, spelled wrong? [voice v_lina_conv_giggle]
d> angry: We are nothing alike, {lina}! They eat worlds! Please get behind me!
lina> smug: And miss this? Every one of those teeth would buy a house.
dargon< angry: SPELLED WRONG?! I WILL CHEW THE SMALL LOUD ONE FIRST!
[outro]
