# The Landing, the first room: a legend.
[give Q_AUTOGRAPH 1; give Q_WHISTLE 1; at cliff-landing; intro; music musCutNormal]
d>: This is the northern cliff. There's a lot of cloud and a lot of down, but I don't see anybody.
(hiro?)<: So. Four heroes, four crystals, and one last fight with Rita. Are you ready to face her?
lina> shocked: That voice. No. No way. I've got that voice on a commemorative plate.
hiro?< happy: Sorry, I was behind the rock. It's out of the wind. Hi.
lina> happy: EEEEEEE! It's HIM! It's Hiro! THE Hiro! Scales, is my braid straight?
d>: Which hero? Is he a friend of yours? [voice v_d_conv_huh]
kaz>: He defeated Rita two years ago, single-handed. Even I have heard of him. He is shorter than his statue. [outR d]
mari> shocked: I've never seen her like this. She's right next to his pockets and she isn't even looking at them. [outR kaz]
lina> happy: Mr Hiro, sir, I'm your biggest... would you sign this? It's the only paper I've got. It's a warrant. [outR mari]
hiro< happy: Sure. "Stay out of trouble, love, Hiro." Huh, that's a good likeness of you.
narrator: Received Hiro's Autograph!
lina> happy: Thank you! I'm never selling this. I've never said that about anything. [voice v_l_thanks2]
narrator: RRRRUMMMBLE... [at cliff-landing-portal; music musCutEvil; sound Sound_Thunder; shake 30 10]
lina> shocked: The clouds! They're peeling right off! That's Aurora Island. It's real!
mari> shocked: What's that above it? It looks like somebody's put their thumb through the sky.
kaz> angry: The portal. She has begun. [outR lina]
d> shocked: We must get up there at once! Mr Hiro, Koras said that you could take us. [outL hiro; outR mari kaz]
hiro>: Better. I can lend you the wind. Blow this, and it'll pick you up and put you on the island. Bend your knees.
narrator: Received the Wind Wistle!
hiro>: I'd come, but I've had my turn, and she knows all my moves. Both of them. I'll catch whatever gets past you.
hiro> happy: I did it alone, you know, and everyone says how great that was. It was awful. Your way's better. Off you go!
[outro]
