# Shoreline, after the boss.
[at shore; intro; music musCutNormal]
koohii< angry: You can have the rudder, {lina}. But the crystal's mine, and so is all its power. You don't get to steal it twice!
lina> shocked: It's using you! Koohii, please!
narrator: POOF! Koohii vanishes in a puff of smoke. This time it is black. [outL koohii]
d> sad: She didn't even cough. I don't think that is a good sign.
kaz>: It is not. She has the stone, and since the wand she knows how to feed it. All she lacks is time. [outR d]
kaz>: It will need months to gorge. She will go to ground somewhere, and when she comes out she will not be small.
mari> sad: But she nearly said yes! I saw her! She's still in there! [outR kaz]
lina< sad: I know. That's what makes it so rotten. And I've no idea where she'll go.
kaz>: She has never done anything quietly in her life. Sooner or later she will steal something enormous. [outR mari]
d>: And then there will be a wanted poster. We'll look in every tavern we pass, for as long as it takes. [outR kaz]
lina<: Yeah. Every tavern. Hang on, Koohii. This time I'm going to turn up.
[outro]
