# Arriving in Warm Yeti: a girl nobody will listen to.
[at snow-town; intro]
mari> sad: H-houses. With ch-chimneys. I can't feel my hat.
lina>: Tavern. Fire. Now. The world can be saved when I've got toes. [outR mari]
[outL lina; outro]

[at tavern-fireside; intro]
snow-girl< sad: Please, sir. You have a sword. It isn't far, and she has been gone three days.
mercenary>: Brr, there's that draught again. The Frost Fort? Not for all the soup in the north. I'm moving nearer the fire.
snow-girl< sad: That was the last one. Nobody ever seems to hear me properly.
snow-girl> shocked: Oh! You four. You're looking right at me. [inR lina mari]
snow-girl>: Are you heroes? You look tired enough.
lina<: Hello. We're mostly puddles at the moment. What's the matter? [voice v_lina_conv_hello]
snow-girl> sad: It's my friend. Monsters started coming out of the old ice fort, and she went to make them stop.
snow-girl> sad: She always goes alone, and she never says when it hurts. And now she hasn't come back.
snow-girl>: I would go myself, but I can't leave the town. Please. She's the only one who still visits me.
mari< sad: Um. I asked for help like that once, and everybody was asleep. [voice v_mari_conv_um]
lina<: Steady, {mari}. We do have a witch to catch, and not much time to do it in.
mari< angry: We had a witch to catch when it was me, too! [voice v_mari_conv_mad]
mari> sad: Here, have my mittens, you poor thing. Your hands are like ice. [turn mari]
lina<: Hmmm. Hang on, though. A quiet old fort, suddenly full of monsters? That's got Rita's fingerprints all over it. [voice v_lina_conv_hmmm]
d<: Then we must look into the fort in any case. And we shan't come back without your friend, miss.
mari< happy: Okay! That's a promise, and he's awful about keeping those. He keeps all of them. [voice v_mari_conv_okay]
snow-girl> happy: Thank you. She will tell you she doesn't need help. Please don't listen.
[outL d lina mari; outR snow-girl; outro]

[at snow-town; intro]
kaz>: While you were thawing, I asked questions. The Frost Fort is east, past the Icy Forest. If the last guardian is anywhere, it is there.
lina<: Hmmm. Did anyone else notice something about that girl? [voice v_lina_conv_hmmm]
d>: She had very nice manners. Why?
lina<: It's just that we all came out of the same door, and I count four sets of footprints.
lina< happy: ...No. Forget it. Brain freeze. East it is!
[outro]
