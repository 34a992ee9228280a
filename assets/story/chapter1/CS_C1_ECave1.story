# Evil Cave, the first room.
[heal; join lina; at evil-cave; intro; music musCutSad]
d<: So this is the Evil Cave. The sign did not exaggerate. [inL d]
d< sad: That smell, like a storm gone sour... I know it. It hung over the mountains at home on the day they came.
d< sad: But they can't be here. Not yet. Be brave, now. You're all alone, so there is nobody to see you shaking.
lina> happy: HEY, SCALES! Who are you talking to? [slideL d; shake; voice v_lina_conv_hey]
d< shocked: GYAAH! Take the scarf, just don't eat... oh. It's you. [music musCutNormal; voice v_d_conv_surprise]
lina> smug: You hit the ceiling. I didn't know you could fly.
d<: I can't, very. What are you doing here? We said goodbye. I thought it went rather well.
lina>: It did! Then I pictured you wishing good morning to something with too many legs, and I couldn't finish my lunch.
d< happy: You followed me all this way because you were worried?
lina>: Also, nobody has come out of this cave in years. Which means nobody has carried anything out of it, either.
d<: Ah. So it's partly me and partly treasure.
d< sad: I must warn you, I think I know what is down there. If I'm right, it is much worse than a cow.
lina>: Then it's a bad thing to meet on your own, isn't it?
d<: ...Yes. It really is.
lina> happy: Settled. You get the horrible thing, I get the chests, and we split the screaming.
d< happy: Agreed. Stay close, please. It's at the very bottom.
[outro]
