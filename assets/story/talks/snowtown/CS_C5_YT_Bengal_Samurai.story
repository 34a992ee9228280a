bengal>: The Samurai King. I shall tell you a secret. Under that armour, he is a ROBOT. [at tavern-fireside; stand bengal>; inR d]
bengal> smug: Cogs and springs! He only thinks that he is a mighty warrior because somebody built him to think so. Ha!
bengal>: Imagine it. Standing about all day, saying the same few boasts to anyone who walks up.
bengal>: ...Though I suppose he would not know. It would feel just like being a real person.
bengal>: Can a machine want things? If he believes that he loves a princess, say, is that love?
bengal> shocked: How would one check? I have never seen my own insides. I have never seen myself ARRIVE anywhere.
bengal> shocked: I am simply in every town. Before you. In the tavern. Waiting to be asked about kings.
bengal>: And you! Do you choose where you go? Or does some great finger point, and off you trot?
bengal> shocked: Is anyone in there, dragon? IS ANYONE IN HERE?
d<: I think you may have been too near the fire, sir. Shall I fetch you a glass of water?
bengal> angry: RRRRAAAAAAAAARGH! I FLEX, THEREFORE I AM!
